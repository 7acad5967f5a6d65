#include "pending/Pending.h"

namespace dmbj {

void SpeakHandTotal(int /*slot*/) {}

}  // namespace dmbj
