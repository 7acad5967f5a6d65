#include "pending/Pending.h"

namespace dmbj {

void LayOutLifelikeBetSpots() {}

}  // namespace dmbj
