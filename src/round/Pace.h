#pragma once

namespace dmbj {

// Pause between steps of a round during which window events run and the user may act. Keeps waiting while an
// amount is typed or chips are dragged, restarts when asked, ends early when the user has decided (alone at the
// table with early surrender, a decision gives a new period instead, in which a hand may still be given up) or the
// waits are broken off; running out during the insurance offer records the user's silence as declining.
void PaceRound(float seconds);

// The round engine's short notification sound.
void PlayDripSound();

}  // namespace dmbj
