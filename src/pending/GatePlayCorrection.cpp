/*
 * Drops a pending correction at once, whatever the action was.
 */
#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

void GatePlayCorrection(int /*action*/) {
    game.CorrectionPending = false;
}

}  // namespace dmbj
