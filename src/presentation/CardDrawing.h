#pragma once
#include <QString>

namespace dmbj {

// Puts a card at a card slot face up (1) or face down (0). Records the face, counts the card the first time it
// is seen face up, and draws it when table graphics exist. A slot without a card (CardValues 0) is left alone.
void DrawCardAtSlot(int slot, int card, int face);

// Turns the dealer's hole card face up.
void RevealDealerHoleCard();

// In face-down games redraws a hand's cards face up ("U...") or face down (anything else).
void TurnUpHandCards(int firstSlot, const QString& how);

// Repaints the table regions from the background and redraws the bets and the tray; every slot's card value
// is erased (RoundCards keeps the round's cards).
void ClearRoundFromTable();

}  // namespace dmbj
