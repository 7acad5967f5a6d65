#include "pending/Pending.h"

namespace dmbj {

void LayOutLifelikeCardSlots() {}

}  // namespace dmbj
