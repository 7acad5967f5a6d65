/*
 * Turns the player's table size, 0 to 5, into a scale fraction: size 2 gives 16/10, or 1.6. Any
 * other size keeps the scale as it was.
 */
#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

void SetTableScale() {
    static constexpr int num[6] = {20, 25, 16, 18, 20, 25};
    static constexpr int den[6] = {20, 20, 10, 10, 10, 10};
    int s = game.CurrentPlayer.TableSize;
    if (s < 0 || s > 5) return;
    game.TableScaleNum = num[s];
    game.TableScaleDen = den[s];
}

}  // namespace dmbj
