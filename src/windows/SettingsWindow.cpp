#include "windows/SettingsWindow.h"

#include "shared/GameState.h"

namespace dmbj {

SettingsForm::SettingsForm() : Form(QStringLiteral("frmenvopt")) { SetCaption(QStringLiteral("Settings")); }

void SettingsForm::Form_Load() {}
void SettingsForm::Form_Activate() {}
void SettingsForm::Form_QueryUnload(int& cancel, UnloadMode mode) { (void)cancel, (void)mode; }
void SettingsForm::Form_Unload(int& cancel) { (void)cancel; }
void SettingsForm::OkClick() { Unload(); }
void SettingsForm::RuleClick(int, int) {}
void SettingsForm::EnvironmentClick(int, int) {}
void SettingsForm::PenetrationChange() {}
void SettingsForm::HardDoubleClick() {}
void SettingsForm::SoftDoubleClick() {}
void SettingsForm::DecksChange() {}
void SettingsForm::PlayersChange() {}
void SettingsForm::RoundsClick(int) {}
bool SettingsForm::StartMoneyLostFocus() { return true; }
void SettingsForm::ExpertiseClick(int, int) {}
void SettingsForm::BalloonClick() {}
void SettingsForm::HelpClick() {}
void SettingsForm::ShowRoundsControls() {}
void SettingsForm::SelectDoubleEntries() {}

FormRef<SettingsForm>& SettingsWindow() {
    static FormRef<SettingsForm> ref;
    return ref;
}

void ShowSettingsWindow() {
    UnloadSettingsWindow();
    game.SettingsViewOnly = false;
    SettingsWindow()->Show(vbModal);
}

void UnloadSettingsWindow() { SettingsWindow().Unload(); }
void ApplyDeferredSettings() {}
void CopySettingsWindowFields(const PlayerRecord&, PlayerRecord&) {}
bool ParseStartMoney(const QString&, int& amount) { amount = 10; return true; }
void InitSeatTableIfEmpty() {}
void FillDefaultSeatTable() {}

}  // namespace dmbj
