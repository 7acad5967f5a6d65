#pragma once
// Commands on the whole table: a new session, the replay of the last round's cards, the card numbers.

namespace dmbj {

// The "new session" and "reset stats" tools, the tournament start and the start-up (NewSessionKind "FF"). The
// tools are refused with a message while a hand is dealt or played or the players bet.
void StartNewSession();
// The "last hand" tool: shows the last round's cards again until the pause window closes, then a new round.
// Refused (with a message) while a round is dealt or played.
void ShowLastHand();
// Redraws the players' cards of the round with their numbers while the numbers are switched off.
void ShowCardNumbers();

}  // namespace dmbj
