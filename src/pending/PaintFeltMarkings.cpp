#include "pending/Pending.h"

namespace dmbj {

void PaintFeltMarkings() {
}

}  // namespace dmbj
