#include "pending/Pending.h"

namespace dmbj {

void PaintBottomEdgePictures() {
}

}  // namespace dmbj
