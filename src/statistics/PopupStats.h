#pragma once
// The popup statistics of the table window: four panels `pnlPeekN`(0..3) with a two-column grid `GN`(p) (label,
// value) and a button `cmdAlter`(p) "Customize Stat Tables" below it: the cards left in the shoe, the session's
// bets and bankroll, the accuracy of plays and bets, and the counts with the discards. Panel 4 holds the
// shuffle-tracking options (see TableStatsControls.h).
#include <QString>
#include <array>
#include <cstdint>

namespace dmbj {

class Form;

// The index of a popup panel in `pnlPeekN` and of its grid in `GN`.
enum class PopupPanel : int { Shoe = 0, Bankroll = 1, Errors = 2, Discard = 3, ShuffleOptions = 4 };

// Row counts of the four grids (row 0, the title, included).
inline constexpr int kPopupGridRows[4] = {17, 10, 20, 25};

// The grids' titles (row 0).
QString PopupTitle(int panel);
// The label of row r (1 to the last row) of grid p; empty for rows without a fixed label (the count lines).
QString PopupRowLabel(int panel, int row);

// Rows that stay hidden whatever the player chose.
bool IsFixedHiddenStatRow(int panel, int row);

// Writes the grids' row counts and labels, forces the fixed hidden rows hidden in the player record and applies
// every hide flag to the row heights. The table window's load runs it once; the window form of it serves any
// window that holds the popup panels.
void SetUpPopupGrids();
void SetUpPopupGridsOn(Form* window);

// Row r of grid p gets the height 0 when the player hid it, the title row's height otherwise.
void ApplyPopupRowHeight(int panel, int row);

// Fills, places and shows one popup panel: kinds 0 to 3 over the table (shoe and tray of a Lifelike table),
// kinds 10 to 13 above the control bar's tools "shoe", "bankroll", "errors" and "tray". Other kinds do nothing.
void ShowStatsPopup(int kind);
void ShowStatsPopupOn(Form* window, int kind);

// Hides the five popup panels (and the depth pictures unless they are always visible) and clears
// `HoverPopupShown`.
void HidePopupPanels();

// The texts the fills write.
// Share of right decisions as "86%"; "100%" without decisions.
QString PercentCorrectText(long long decisions, long long errors);
// A total over the rounds, rounded half to even; "0" before the first round.
QString AverageText(double total, long long rounds);

// Cards of each rank (1 to 13) still in the shoe; element 14 the ten-valued ranks 10 to 13. Codes outside the
// shoe's range are skipped. While a shuffle has the cards gathered (`ShoeGathered`), the whole shoe but the cards
// on the table.
std::array<int, 15> ShoeRankCounts();
// Cards of each rank (1 to 13) that have left the shoe and no longer lie on the table; element 14 the ranks 10
// to 13. A full deck holds the ranks that the shoe's deck of `CardsPerDeck` cards holds. None while a shuffle has
// the cards gathered: the counts have started again.
std::array<int, 15> DiscardRankCounts();

}  // namespace dmbj
