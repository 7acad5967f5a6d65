#include "pending/Pending.h"

namespace dmbj {

void ShuffleOnRequest() {}

}  // namespace dmbj
