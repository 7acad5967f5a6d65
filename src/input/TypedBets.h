#pragma once
// The typed-bet box: "+" opens it over the bet seat, the digits fill it, Enter commits the amount as a main bet,
// a double for less or an insurance for less, Esc closes it. The table window's key-down and key-up handlers
// live here too (Esc minimises the window, F4 repeats the last bets).

namespace dmbj {

// The table window's key-down and key-up events (virtual key codes, shift state bits).
void TableKeyDown(int& keyCode, int shift);
void TableKeyUp(int& keyCode, int shift);

// The two "+" tests of the key-press dispatch: opens the box for a typed main bet and/or for an amount less than
// the full double or half insurance, as the options and the table allow.
void OpenTypedBetOnPlus(int keyAscii);
// Enter while the box is shown: checks the amount and places it, or refuses it with a message and keeps the box.
void CommitTypedBet();
// Closes the box without a bet; an insurance wait that it held runs again from its start.
void CloseTypedBetBox();
// Whether the box is open.
bool TypedBetBoxShown();

}  // namespace dmbj
