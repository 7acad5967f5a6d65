#include "pending/Pending.h"

namespace dmbj {

void ShowCutCard() {}

}  // namespace dmbj
