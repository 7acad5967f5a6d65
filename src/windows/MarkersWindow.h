#pragma once
// The markers window `frmmarkers`: borrows casino credit in markers of the player's starting money and pays it
// back. The debt, `MarkersOwed`, lasts for the session: it is not stored, and every session start (a program
// start or a new session that resets the bankroll) begins with none.
#include "platform/Controls3D.h"
#include "platform/Currency.h"
#include "platform/Form.h"
#include "platform/PictureButton.h"

namespace dmbj {

class MarkersForm : public Form {
public:
    MarkersForm();

    ControlArray<Panel3D> WebBar;  // 4 the title strip, 5 the left strip
    Panel3D* text1;
    Panel3D* Panel3D2;
    Panel3D* outstanding;
    Panel3D* Panel3D1;
    Panel3D* chips;
    Command3D* cmdborrow;
    Command3D* cmdPayOff;
    Command3D* cmdcancel;
    PictureButton* cmdhelp;

    void cmdborrow_Click();
    void cmdPayOff_Click();

protected:
    void Form_Load() override;

private:
    void ShowAmounts();
};

FormRef<MarkersForm>& MarkersWindow();

// Shows the markers window modally and unloads it when it has closed.
void ShowMarkersWindow();

// The money of the markers window's amounts: "$###,##0", whole dollars with a half dollar rounded away from zero.
QString MarkerMoneyText(const Currency& amount);
// The next payment: one marker, or the smaller remainder owed.
Currency NextMarkerPayment();

}  // namespace dmbj
