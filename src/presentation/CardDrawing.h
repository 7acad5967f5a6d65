#pragma once
#include <QPoint>
#include <QRect>
#include <array>
#include <QString>

#include "platform/PictureSurface.h"

namespace dmbj {

// Where the card of a slot lies when its place is `at`, in the card size in force: upright, or crosswise on the
// seats that lay their cards across and for a double card laid across an upright hand.
struct CardPicture {
    QRect Rect;
    bool Upright = true;
};
CardPicture CardPictureAt(int slot, QPoint at);

// Puts a card at a card slot face up (1) or face down (0). Records the face, counts the card the first time it
// is seen face up, and draws it when table graphics exist. A slot without a card (CardValues 0) is left alone.
void DrawCardAtSlot(int slot, int card, int face);
// The dealer's card slots in the order their cards are drawn again. On a Lifelike table from left to right: each
// card lies on its left neighbour, whose strip left in sight is then the one with its corner index, however
// close the row lies. On the other tables in the order they were laid: the hole card first, then the up card and
// the draws; from the up card on where there is no hole card (the no-hole-card rule, Multi-Action).
std::array<int, 10> DealerRedrawOrder();
// Draws the dealer's cards again in that order, each as it last lay (face up or down), in one screen copy.
void RedrawDealerRow();

// The picture a dealer's card turns over in (the table window's `fliparea`).
PictureSurface& FlipArea();

// Turns the dealer's hole card face up.
void RevealDealerHoleCard();

// In face-down games redraws a hand's cards face up ("U...") or face down (anything else).
void TurnUpHandCards(int firstSlot, const QString& how);

// The rectangle a seat's hand (6..47) covers with its cards, by the seat's card layout; empty for other hands.
QRect HandCardRect(int hand);

// The rectangle the pictures of a seat's hand (6..47) cover as they lie on the table; empty without table graphics.
QRect HandPicturesRect(int hand);

// After a rectangle of the table was erased: draws again the cards lying on the table that it reached, with
// their hands' labels, each hand in the order its cards were laid, and leaves everything outside the rectangle
// as it was. `takenOff` is the hand whose cards are leaving the table; `dealerOnly` draws the dealer's alone.
// The area drawn is shown (collected while copies are deferred).
void RedrawHandsReachedBy(const QRect& rect, int takenOff, bool dealerOnly = false);

// Takes the cards of a hand (0..48) off the table: their values and codes are cleared and their places erased
// in the back buffer (shown by the caller). RoundCards keeps them.
void ClearHandCards(int hand);

// Redraws a user's betting spot with its bets and every card of the seat's hands, in one screen copy.
void RedrawHand(int spot);

// Repaints the table regions from the background and redraws the bets and the tray; every slot's card value
// is erased (RoundCards keeps the round's cards).
void ClearRoundFromTable();

}  // namespace dmbj
