#pragma once
// The window `frmCustStat` "Customize Stats": which rows the popup statistics panels show, and whether the
// shoe and discard hotspots of the table open their popups. Every change is written to the player record at once.
#include "platform/Form.h"

namespace dmbj {

class CustomizeStatsWindow : public Form {
public:
    CustomizeStatsWindow();

protected:
    void Form_Load() override;
};

// The window, created afresh after each unload.
FormRef<CustomizeStatsWindow>& CustStatWindow();

// The "customize popup stats" command and the popup panels' "Customize Stat Tables" buttons (`cmdAlter`): stops
// the auto-deal timer and shows `frmCustStat` modally; returns when it has closed.
void OpenCustomizePopupStats();

}  // namespace dmbj
