#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

// Only what the round engine reads until the table layouts are built: the realistic formats and the
// tournament layout.
void SetTableFormat(int& format) {
    if (format == 6) format = 3;
    game.CurrentPlayer.TableFormat = static_cast<std::int16_t>(format);
    game.RealisticTable = format >= 11 && format <= 13;
    game.TournamentMode = format == 11 && game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal);
}

}  // namespace dmbj
