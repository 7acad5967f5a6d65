#include "pending/Pending.h"

namespace dmbj {

void ShowPlayerTurn(int /*seat*/, const QString& /*text*/) {}

}  // namespace dmbj
