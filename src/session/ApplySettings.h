#pragma once
// Putting changed settings into effect at the running table: one procedure with a code telling who asks, and
// the thin commands of the toolbar that call it.

#include <QString>

namespace dmbj {

// Codes with actions of their own; every other code runs the general part alone.
enum ApplySettingsCode : int {
    SettingsCodeOpenWindow = 3,   // shows the settings window first
    SettingsCodeCasinoMaps = 5,   // rebuilds the card images
    SettingsCodeEditCasino = 7,   // refused while no casino record is in use
    SettingsCodeDrillStart = 8,   // frees the table graphics, sizes the table and returns
    SettingsCodeSeatSelection = 20,  // forces the felt to be repainted
    SettingsCodeDecksChanged = 100,  // counts the decks as changed
};

// Applies the player's settings to the table: rule interlocks, rebuilds where needed, the play buttons, the
// caption, the limits and the rack; restarts the betting phase when no round runs; writes the player record.
void ApplySettings(int code);

// The toolbar's commands that end in ApplySettings.
void OpenSettings();                // the "settings" tool (code 3)
void SelectCasino();                // "select casino" (code 4)
void EditCasino();                  // "edit casino" (code 7)
void SearchCasinoDatabase();        // "search casino data base" (code 6)
void ShowCasinoMaps(int kind);      // "city maps" (2), "state maps" (3): code 5
void ApplyStrategyChanges();        // "playing strategies (complex)"

// The table window's caption: the product, the casino, the playing strategy and the betting strategy.
QString TableCaption();
// Sets the table window's caption (casino name refreshed from the casino record in use).
void SetTableCaption();

// Takes the rule options of the casino record in use over into the player's options (the rule part of a
// chosen casino), and its deck count when it states one; nothing when no casino record is in use.
void ApplyCasinoRules();

}  // namespace dmbj
