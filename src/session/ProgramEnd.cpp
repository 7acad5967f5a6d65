#include "session/ProgramEnd.h"

#include "pending/Pending.h"
#include "platform/GraphicsSlots.h"
#include "round/Timers.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"

namespace dmbj {

void ReleaseProgramResources() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects,
                      {{6, &game.TableBackgroundDC}, {5, &game.BuilderDC5}, {4, &game.BuilderDC4}});
    ReleaseCardImages();
    CloseSessionFiles();
    ClosePlayLog();
    StopTableTimers();
}

}  // namespace dmbj
