#pragma once
// Card counting: the running, side and true counts of the shoe in play.

namespace dmbj {

// Adds the card (code 1..52) to every count and recomputes the true counts; a code of 0 or below only
// recomputes. Does nothing while the last hand is being replayed (CountingOff).
void CountCard(int code);

// Remaining decks for the true-count division, by the player's precision, rounding and estimation settings;
// never below 0.1.
float EstimateRemainingDecks(int decks, int cardsDealt);

// Starts the counts of a new shoe: running count from the strategy's starting count for the decks in play,
// the over/under count from its starting count, the derived counts from the rounded running count, the side
// counts at zero.
void ResetCountsForNewShoe();

// Aces expected among the first n cards dealt: n / 13 rounded.
int ExpectedAces(int cardsDealt);

}  // namespace dmbj
