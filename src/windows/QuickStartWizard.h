#pragma once
// The quick start wizard `frmquick`: fourteen short lessons, each with a demonstration on the live table (the shoe
// empties, the limit sign blinks, the tray fills, the rack counts up, chips fly, arrows sweep, the menu band and
// the popups show). The table state the demonstrations change is saved at opening and put back at every click.
#include <cstdint>

#include "platform/Controls3D.h"
#include "platform/Currency.h"
#include "platform/Form.h"
#include "platform/Timer.h"

namespace dmbj {

class QuickStartForm : public Form {
public:
    QuickStartForm();

    Panel3D* pp;                  // the step text
    ControlArray<Command3D> cmdcmd;  // 0 Next, 1 Back, 2 Exit
    Timer Timer1;                 // the demonstration tick

    // The buttons' action (0 Next, 1 Back, 2 Exit), as a click runs it.
    void cmdcmd_Click(int index);
    // One demonstration tick of the current step.
    void Timer1_Timer();

    // The window's state.
    int WizardStep = -1;
    int WizardSavedDecks = 0;
    int WizardSavedCardsDealt = 0;
    Currency WizardSavedBankroll{};
    int WizardSavedAnimationSpeed = 0;
    std::uint32_t WizardSavedLimitBackColor = 0;
    std::uint32_t WizardSavedLimitForeColor = 0;
    bool WizardBlinkPhase = false;
    bool WizardSweepPhase = false;

    // The text of a step (0..13).
    static QString StepText(int step);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, UnloadMode mode) override;
    void Form_Unload(int& cancel) override;

private:
    void RestoreTable();
    void PlaceByFormat();
    void EnterStep();
    // Whether the step entered as `entry` is still the current one and the window still open.
    bool StillOn(int entry) const;
    bool closing_ = false;
    bool ticking_ = false;
    int entry_ = 0;  // counts the steps entered
};

FormRef<QuickStartForm>& QuickStartWizard();

// Shows the wizard modally and returns when it has closed. Refused (false, nothing shown) while a round is in
// progress: the demonstrations change the shoe, the bankroll and the spots the round is using.
bool ShowQuickStartWizard();

// The table window's first activation in normal play: shows the wizard once per player (not in team play or
// Wonging, not in a tournament). True when it was shown.
bool OfferQuickStartWizard();

}  // namespace dmbj
