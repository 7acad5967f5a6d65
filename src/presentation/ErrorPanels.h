#pragma once
// The trainer's verdicts on the table window: the error panel `pnlerr` with its details button `cmdq`, and the
// bet panel `PnlErrB` above it. The play check, the bet judgement and the over/under judgement write what the
// panels are to show into game.ErrorPanel and game.BetPanel and then call ShowErrorPanels, which puts it on the
// real controls and repaints them at once, so that a verdict shows for the whole pause that follows it.
// Without a loaded table window only the values are kept.
namespace dmbj {

// Copies game.ErrorPanel (caption, colours, shown, details button shown) onto `pnlerr` and `cmdq`, and
// game.BetPanel onto `PnlErrB`, which shows only on the table that has it (Lifelike, dealer at the top, not
// Heads-Up); repaints the three at once.
void ShowErrorPanels();

// Hides the details button (an explanation can be asked for only until the next card is dealt).
void HideErrorDetails();

// Gives the keyboard focus back to the table's deal strip `cmdcont` after an error; a strip that cannot take it
// (no table window, hidden, disabled) is left alone.
void FocusDealStripAfterError();

// True when the table has the bet panel `PnlErrB`: Lifelike, the dealer at the top and Heads-Up off.
bool TableHasBetPanel();

}  // namespace dmbj
