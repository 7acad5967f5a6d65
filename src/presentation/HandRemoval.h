#pragma once
// A hand leaving the table picture: the slots it leaves marked gone, and the Lifelike pictures: the hand's
// rectangle reaching up toward the dealer, the screen update that redraws the seat around it, the gathering of
// the hand's cards onto its first card and the card's flight toward the discard tray.
//
// The gathering moves the cards' pictures only. The hand keeps its card values, codes and counts (the round,
// the counting and the shoe picture read them until the round ends); its slots are marked as gone from the
// table picture instead, so that later redraws of the seat leave them out. A card dealt into a slot and the
// round's end clear the mark.
#include <QRect>
#include <QString>

namespace dmbj {

// The rectangle of a hand on a Lifelike table: from the hand's first card up toward the dealer (at a middle
// seat up to just under the dealer's row, or to the hand's highest card when a long hand climbs into it).
QRect LifelikeHandRect(int hand);
// Draws the dealer's cards again as they lie (the hole card face down until the dealer turns it), in the order
// the dealer laid them (the hole card under the up card, each further card over the one before), when the
// rectangle reaches one of them.
void RedrawDealerCardsUnder(const QRect& rect);
// Erases the rectangle, redraws every card of the seat (and the previous seat's when the neighbour test holds)
// and shows it in one copy. `removal`: the bets of the hand are redrawn too; `gathering`: the seat's bets are.
void LifelikeScreenUpdate(int hand, const QRect& rect, bool removal, bool gathering);
// Gathers the hand's cards onto its first card place, three steps per card, and returns the rectangle the hand
// now covers. Does nothing (and returns `rect`) unless Lifelike tables with animated dealer cards are on.
QRect GatherHandCards(int hand, const QRect& rect);
// Flies the hand's gathered card toward the discard tray in two legs; nothing unless the animation options are
// on. `splitSeat`: the seat holds split hands (the first card place is then left to the seat's redraw).
void FlyHandToTray(int hand, bool splitSeat);

// After a split hand was erased: the previous seat's cards when its hands reach under this seat (a realistic
// table, the seat's own spot, the previous seat with a main bet), and the dealer's row over hands 13 and 16 of a
// realistic table or the spot of seat 4 of a Lifelike standard table once the dealer has played.
void RedrawAroundRemovedSplitHand(int hand);

// True when the card of the slot was taken off the table picture this round.
bool SlotGoneFromTable(int slot);
// A card dealt into the slot lies on the table again.
void ClearSlotGone(int slot);
// Every slot lies on the table again (round end, table load, tests).
void ClearGoneSlots();
// The cards of a hand taken off the table picture are gone from it for the rest of the round.
void MarkHandGone(int hand);

}  // namespace dmbj
