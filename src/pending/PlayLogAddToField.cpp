#include "pending/Pending.h"

namespace dmbj {

void PlayLogAddToField(int /*fromIdnl*/, const QString& /*field*/, std::int32_t /*amount*/) {}

}  // namespace dmbj
