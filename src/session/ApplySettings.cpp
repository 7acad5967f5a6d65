#include "session/ApplySettings.h"

namespace dmbj {

void ApplySettings(int code) { (void)code; }
void OpenSettings() { ApplySettings(SettingsCodeOpenWindow); }
void SelectCasino() { ApplySettings(4); }
void EditCasino() { ApplySettings(SettingsCodeEditCasino); }
void SearchCasinoDatabase() { ApplySettings(6); }
void ShowCasinoMaps(int kind) { (void)kind; ApplySettings(SettingsCodeCasinoMaps); }
void ApplyStrategyChanges() {}
QString TableCaption() { return {}; }
void SetTableCaption() {}
void ApplyCasinoRules() {}

}  // namespace dmbj
