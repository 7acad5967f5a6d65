#pragma once
// The table window's key-press handler: every typed character goes through `TableKeyPress`, which reads the
// player's key map and runs the same commands as the buttons and the toolbar. The insurance gesture and the
// toolbar's insure and pass tools call it with the character of the insure or pass key.
#include "shared/Codes.h"

namespace dmbj {

// The table window's key press (character code, Windows-1252). The code is never changed, so the key goes on
// to the control that has the focus.
void TableKeyPress(int& keyAscii);

// The character code held by a slot of the current player's key map (0 when the slot is empty).
int KeyMapChar(KeySlot slot);

// Returns every bet on the bet seat's six hand positions to the bankroll, except insurance and tip winnings.
// Draws nothing.
void TakeBackSeatBets(int betSeat);

// The hand position the keyboard's bet commands and the typed-bet box act on: with players taking turns the seat
// whose turn it is, otherwise the user's spot his bets have reached (UserHandTurn), his first spot again once they
// have passed his last (UserHandTurn then goes back to 1). Always one of the user's spots, or 0 when he has none.
int KeyBetSeat();

}  // namespace dmbj
