#include "pending/Pending.h"

namespace dmbj {

void ShowMessageWindow(const QString&) {}

}  // namespace dmbj
