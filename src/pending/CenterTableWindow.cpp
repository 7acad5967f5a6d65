#include "pending/Pending.h"

namespace dmbj {

void CenterTableWindow() {
}

}  // namespace dmbj
