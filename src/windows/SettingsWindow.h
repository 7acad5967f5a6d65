#pragma once
// The settings window `frmenvopt` ("Settings"): the player's core rules, sound, shoe, speeds and starting money.
// It is modal. "&OK" stores what the controls show into the player record; Esc and the close box leave it
// without storing anything.
// ApplySettings (code 3) shows it through ShowSettingsWindow and puts the changes into effect afterwards.
#include <QString>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/PictureButton.h"
#include "platform/Spinner.h"
#include "shared/records/PlayerRecord.h"
#include "windows/SettingsWindowRules.h"

namespace dmbj {

class SettingsForm : public Form {
public:
    SettingsForm();

    // Design.
    Frame3D* fraRules;
    Frame3D* fraSound;
    Frame3D* fraSpeeds;
    Frame3D* fraCards;
    Frame3D* fraParams;
    Panel3D* lblHDD;  // " Hard DD on "
    Panel3D* lblSDD;  // " Soft DD on "
    ComboBox* cmbHDD;
    ComboBox* cmbSDD;
    ControlArray<Check3D> optx;  // rule boxes by option number
    ControlArray<Check3D> opte;  // environment boxes by option number
    ControlArray<HScrollBar> optspeed;
    ControlArray<Label> Panel3D2;  // the speed labels: 2 dealer, 3 players, 4 bet/insure, 5 payoffs, 13 animation
    HScrollBar* scrdealpercent;
    Label* optdealpercent;
    Panel3D* Panel3D3;  // "Penetration by Percent" / "Penetration by Rounds"
    Check3D* optRounds;
    Spinner* spnRounds;
    Panel3D* Panel3D4;  // " Decks"
    Spinner* optdecks;
    Panel3D* Panel3D5;  // " Other Players"
    Spinner* optplayers;
    Panel3D* Panel3D6;  // " Burn Cards"
    Spinner* optburn;
    ControlArray<Panel3D> Panel3D1;  // 0: " Starting Money"
    TextBox* startmoney;
    Panel3D* pnlExp;    // " Expertise:" (hidden)
    ControlArray<Option3D> optExp;
    CommandButton* cmdOptOK;
    PictureButton* cmdball;
    PictureButton* cmdhelp;

    // -1 once Load has finished.
    int LoadComplete = 0;

    // The window's public method that Load and the expertise buttons call; it does nothing.
    void DoExpert() {}

    // Handlers, public so that tests can raise them as the controls do.
    void OkClick();
    void RuleClick(int element, int value);
    void EnvironmentClick(int element, int value);
    void PenetrationChange();
    void HardDoubleClick();
    void SoftDoubleClick();
    void DecksChange();
    void PlayersChange();
    void RoundsClick(int value);
    // The start-money check: false (after the message) when the box holds no number.
    bool StartMoneyLostFocus();
    void ExpertiseClick(int index, int value);
    void BalloonClick();
    void HelpClick();
    // Esc: the values in play go back to the stored ones and the window closes, storing nothing.
    void CloseWithoutSaving();

    // Small procedures of the window that nothing calls: the caption highlight kept in HighlightedControl, the
    // box of the two-advance first round, and a choice kept in the names file's header (its field Block164,
    // written with the header record at once).
    void ClearControlHighlight();
    void ClearOrShiftControlHighlight();
    void UntickFirstRoundAdvanceOption(int value);
    void StoreNamesHeaderChoice(int value);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, UnloadMode mode) override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void ShowRoundsControls();
    // Undoes what the window changed before OK (the fixed rounds) and puts the stored values back in play.
    void DiscardChanges();
    int roundsAtLoad_ = 0;
    void SelectDoubleEntries();
    bool okRunning_ = false;
};

// The settings window (created when first referred to).
FormRef<SettingsForm>& SettingsWindow();

// ApplySettings' step with code 3: unloads any settings window, clears SettingsViewOnly, shows a fresh window
// modally and returns when it has closed. While a round is being played the changes wait for the round's end:
// the player record keeps its settings, and ApplyDeferredSettings takes the changes over then.
void ShowSettingsWindow();
// Unloads the settings window when it is loaded.
void UnloadSettingsWindow();

// At the end of a round: when settings were changed during it, applies them now (through ApplySettings).
void ApplyDeferredSettings();
// At the end of the program: settings changed during a round that has not ended go into the player's record and
// are written, so that the next start has them.
void KeepDeferredSettings();
// Copies the fields the settings window edits from one player record into another.
void CopySettingsWindowFields(const PlayerRecord& from, PlayerRecord& to);

// The start-money box's text as an amount: false when it is not a number; else the whole part held to
// 10..10000.
bool ParseStartMoney(const QString& text, int& amount);

// Stored values for the default computer-player seats when element 1 of SeatPlayStyle is 0.
void InitSeatTableIfEmpty();
void FillDefaultSeatTable();

}  // namespace dmbj
