#include "pending/Pending.h"

namespace dmbj {

void ShrinkPictureBuffers() {
}

}  // namespace dmbj
