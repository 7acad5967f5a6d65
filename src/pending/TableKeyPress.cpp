#include "pending/Pending.h"

namespace dmbj {

void TableKeyPress(int& /*keyAscii*/) {}

}  // namespace dmbj
