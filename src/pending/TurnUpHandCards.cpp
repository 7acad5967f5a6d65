#include "pending/Pending.h"

namespace dmbj {

void TurnUpHandCards(int /*firstSlot*/, const QString& /*how*/) {}

}  // namespace dmbj
