#include "pending/Pending.h"

namespace dmbj {

void BlnSetParent(Form* /*window*/) {}

}  // namespace dmbj
