#include "pending/Pending.h"

namespace dmbj {

void PlayLogSetFields(int /*idnl*/, const QVariantMap& /*fields*/) {}

}  // namespace dmbj
