#pragma once
// The session start: the setup window's start sequence, which opens the shared data files, and the loading of
// the player with the player's bonuses, error tables and casino. The page operations of the setup window are
// plain procedures here; the window shows the page that `SetupPage` names and closes when
// `SetupUnloadRequested` is set.
#include <QByteArray>
#include <QString>
#include <functional>

namespace dmbj {

// Setup window pages.
inline constexpr int SetupPagePlayer = 1;     // the player list: play, or a new player
inline constexpr int SetupPageTableMode = 2;  // the table-mode choice
inline constexpr int SetupPageCasino = 3;     // the casino choice

// Screen measures: the scale from the twips per pixel, then the largest table size the screen holds.
void SetScreenScale(int twipsPerPixel);
void MeasureScreen(int widthPixels, int heightPixels);

// The start sequence of the setup window at program start (UserSetupMode 0), from the names file count to the
// opening of the tournament history. False when the window is to close at once (QuitRequested tells whether
// the program then ends, QuitAfterFailure whether because the start cannot go on). With UserSetupMode not 0 it
// sets 99 and does nothing else.
bool RunSetupLoadSequence();

// Loads the stored player (mode 3), starts a new session (mode 2) or resets the player to the defaults with a
// new session (mode 0). On return CurrentPlayerNumber is 2 when a player was loaded and -1 when the names file
// holds none. A player that has not chosen a table mode stops at the table-mode page.
void LoadUserAndStartSession(int mode);

// LoadUserAndStartSession(3), then the window closes, unless it moved to a page for the player's choice.
void StartWithCurrentUser();

// Loads the playing strategies, gives the computer seats their defaults when they were never set, and creates
// the player's statistics file when it is empty.
void PrepareStrategiesAndStatsFile();

// Page operations.
void DoTran1(int page);
void UnloadSetupWindow();
bool ChooseTableMode(int picture);
// The table-mode page's refusal of a mode at the table width in force (a Lifelike table below 800, the Lifelike
// seven-seat table below 1024, Head-On below 800, the other tables above 1024): tells the player why and returns
// true; false when the width is one the mode is played at.
bool RefuseTableModeAtThisSize(int picture);

// Table modes and table sizes. A mode is named by its picture of the table-mode page (0..11) and a size by its
// code (0..5, 640x480 .. 1600x1200). The Lifelike modes and the tournament table need 800 pixels, the Lifelike
// seven-seat table 1024, Head-On 800 to 1024, the other tables at most 1024.
bool TableModeTakesSize(int picture, int size);
// The refusal of a Lifelike table at a size below 800x600.
QString LifelikeTableSizeRefusedText();
// The refusal of the tournament on a screen that holds no table larger than 640x480.
QString TournamentTableSizeRefusedText();
// The mode of the player's table as it is set up now (the tournament's picture 7 while its format is in use).
int TableModeOfPlayer();
// The table of the player's mode can be rebuilt at this size: the mode takes it, or it is 640x480, at which a
// Lifelike six- or seven-seat table becomes the classic table of its seats.
bool TableCanTakeSize(int size);
// The table size a chosen mode is played at: the player's size when the mode takes it, otherwise (or when that size
// is only the largest the player's present table takes, below MaxTableSize) the largest size up to MaxTableSize
// that it takes; -1 when the screen holds none.
int TableSizeForMode(int picture);
// Asks `chooser` for a casino record number (-1: none chosen).
void ChooseCasinoFromSetup(const std::function<int()>& chooser);
// The same by map (2 city maps, 3 state maps); a second call while one runs does nothing.
void ChooseCasinoByMapFromSetup(int mapKind, const std::function<int()>& chooser);
void LoadCasinoAndCloseSetup();
void PlayWithStartMoney();
void PlayWithDefaultSettings();
// Creates a player as record 2 of a names file that holds none, then runs the session start for it.
bool StartNewUserDirectly(const QString& name);
void QuitFromSetupWindow();

// Copies record 1 of the bonus template into the player's record of the bonus file.
void CopyBonusTemplateToPlayer(int playerNumber);

// Number of player records in the names file (0 when it holds only the header or nothing).
int StoredPlayerCount();

}  // namespace dmbj
