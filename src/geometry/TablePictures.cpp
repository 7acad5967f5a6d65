#include "geometry/TablePictures.h"

namespace dmbj {

TableDrawTargets& TableTargets() {
    static TableDrawTargets targets;
    return targets;
}

GdiHandle CreateTableBitmap(int width, int height) {
    return CreateCompatibleBitmap(TableTargets().Screen, width, height);
}

}  // namespace dmbj
