#pragma once

namespace dmbj {

// Takes a card from the shoe into a card slot and puts it on the table face up (1) or face down (0), then waits
// `delay` seconds. Reshuffles first when no shoe is in play or the shoe is empty. Returns false, with the slot
// left empty, only when the shoe is empty and cannot be refilled (a tournament that is not running).
bool DealCardToSlot(int slot, int face, float delay);

// Ends the shoe in play and builds a new one: counts restart, the cards on the table stay out of the new shoe,
// and the player's burn cards are burnt.
void ShuffleShoe();

// Burns cards: deals them in a row into slots 40 and up, lets them lie for a moment and takes them off again.
void DealBurnCards(int count);

// The cut-card limit: once more cards than this have been dealt the cut card comes out.
int CutCardLimit();

// Cards still in the pool.
int CardsLeftInShoe();

}  // namespace dmbj
