#include "pending/Pending.h"

namespace dmbj {

void ShowStatusMessage(const QString& /*text*/, float /*colour*/, int /*kind*/) {}

}  // namespace dmbj
