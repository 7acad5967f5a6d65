#include "pending/Pending.h"

namespace dmbj {

void ClearRoundFromTable() {}

}  // namespace dmbj
