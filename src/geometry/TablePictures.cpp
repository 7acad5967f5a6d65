/*
 * Keeps the one shared record of drawing targets, attaches the back buffer to it and makes bitmaps
 * compatible with the table picture.
 */
#include "geometry/TablePictures.h"

#include "platform/PictureSurface.h"

namespace dmbj {

TableDrawTargets& TableTargets() {
    static TableDrawTargets targets;
    return targets;
}

void AttachBackBuffer(PictureSurface* surface) {
    TableTargets().BackSurface = surface;
    TableTargets().Back = surface ? surface->hDC() : 0;
}

GdiHandle CreateTableBitmap(int width, int height) {
    return CreateCompatibleBitmap(TableTargets().Screen, width, height);
}

}  // namespace dmbj
