#include "play/Walk.h"

#include "shared/GameState.h"

namespace dmbj {

void PlayOutRound() {
    if (!game.RoundInProgress) return;
}

}  // namespace dmbj
