#include "pending/Pending.h"

namespace dmbj {

void PaintTopBackgroundPictures() {
}

}  // namespace dmbj
