#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

void LayOutTableControls() {
    // The control strip keeps its design size until the window's controls are laid out.
    game.ControlStripWidth = 160.0 * game.TableScaleNum / game.TableScaleDen;
    game.ControlStripHeight = 29.0 * game.TableScaleNum / game.TableScaleDen;
    game.TournamentMode = game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal);
}

}  // namespace dmbj
