#include "pending/Pending.h"

namespace dmbj {

void ShowBackdrop() {}

}  // namespace dmbj
