#include "pending/Pending.h"

namespace dmbj {

void RepeatLastBets() {}

}  // namespace dmbj
