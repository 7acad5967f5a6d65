#include "pending/Pending.h"

namespace dmbj {

void PlaceStripBackdropAndMasks() {
}

}  // namespace dmbj
