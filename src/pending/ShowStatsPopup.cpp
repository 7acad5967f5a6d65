#include "pending/Pending.h"

namespace dmbj {

void ShowStatsPopup(int /*kind*/) {}

}  // namespace dmbj
