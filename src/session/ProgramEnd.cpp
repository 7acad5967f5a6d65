/*
 * Shuts the session down in a fixed order: pictures, settings still waiting, record files, play
 * log, then the table's timers.
 */
#include "session/ProgramEnd.h"

#include "geometry/CardImages.h"
#include "platform/GraphicsSlots.h"
#include "round/Timers.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "windows/SettingsWindow.h"

namespace dmbj {

void ReleaseProgramResources() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects,
                      {{6, &game.TableBackgroundDC}, {5, &game.BuilderDC5}, {4, &game.BuilderDC4}});
    ReleaseCardImages();
    KeepDeferredSettings();  // before the names file closes
    CloseSessionFiles();
    // The log is an SQLite database of its own, which CloseSessionFiles does not close.
    ClosePlayLog();
    StopTableTimers();
}

}  // namespace dmbj
