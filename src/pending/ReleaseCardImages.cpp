/*
 * Frees six image slots in one call, each slot number paired with the address of the game field
 * that belongs to it.
 */
#include "pending/Pending.h"
#include "platform/GraphicsSlots.h"
#include "shared/GameState.h"

namespace dmbj {

void ReleaseCardImages() {
    FreeGraphicsSlots(game.DCBitmaps, game.SavedObjects,
                      {{3, &game.MarkerImageDC}, {8, &game.HeadOnMarksDC}, {2, &game.PipImageDC},
                       {1, &game.CardFaceSidewaysDC}, {0, &game.CardFaceDC}, {11, &game.XxImageDC}});
}

}  // namespace dmbj
