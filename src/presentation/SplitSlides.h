#pragma once
// What a split draws on the realistic and Lifelike tables: the seat spreads half a card to the right to make
// room for the new hand, and the cards slide to their new places in five frames. Classic tables are drawn by
// the split itself.
#include <QPoint>

namespace dmbj {

// True on the tables whose seats spread for a split (realistic formats, or Lifelike on a standard format).
bool SplitSpreadsSeat();

// First split of a seat (before the split-off card moves): every card place of the seat moves half a card
// right, the first hand's bets are drawn at the place the spread leaves (the amounts end as they were), and
// the bet places of the seat's hands move one chip right. `secondCardPlace` is the pair's second card's place.
void SpreadSeatForSplit(int seat, QPoint secondCardPlace);

// First split: the pair's first card slides from `firstFrom` to its spread place, the split-off card (now in
// slot F + 10) from `secondFrom` to its own place. `splitOffFrom` is the split-off card's place after the spread.
void SlidePairApart(int seat, QPoint firstFrom, QPoint secondFrom, QPoint splitOffFrom);

// Second split, which moved hand 1 to hand 2: hand 2's first card slides from the place of slot F + 30 and the
// new hand's card from the place of the pair's second card. `firstHandSplit`: the hand split was hand 0 (else
// hand 1).
void SlideSecondSplit(int seat, bool firstHandSplit);

}  // namespace dmbj
