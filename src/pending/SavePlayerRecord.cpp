#include "pending/Pending.h"

namespace dmbj {

void SavePlayerRecord() {}

}  // namespace dmbj
