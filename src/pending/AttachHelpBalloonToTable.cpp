#include "pending/Pending.h"

namespace dmbj {

void AttachHelpBalloonToTable() {}

}  // namespace dmbj
