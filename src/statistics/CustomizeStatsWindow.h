#pragma once
// The window `frmCustStat` "Customize Stats": which rows the popup statistics panels show, and whether the
// shoe and discard hotspots of the table open their popups. Every change is written to the player record at once.
#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/Grid.h"

namespace dmbj {

class CustomizeStatsWindow : public Form {
public:
    CustomizeStatsWindow();

    Panel3D* text1;
    ControlArray<Check3D> optShow;  // 0..3: "Show " and the popup's title; 1 and 2 invisible
    ControlArray<Grid> GN;          // 0..3: the popups' row labels, red hidden, green shown
    CommandButton* cmdInit;         // "E&xit"
    CommandButton* cmdhelp;

    // A click in list p on its current row: toggles the row on the table's popup and stores it.
    void ToggleStatRowVisibility(int panel);

protected:
    void Form_Load() override;
};

// The window, created afresh after each unload.
FormRef<CustomizeStatsWindow>& CustStatWindow();

// The "customize popup stats" command and the popup panels' "Customize Stat Tables" buttons (`cmdAlter`): stops
// the auto-deal timer and shows `frmCustStat` modally; returns when it has closed.
void OpenCustomizePopupStats();

}  // namespace dmbj
