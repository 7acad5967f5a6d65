#include "presentation/CountDisplay.h"

namespace dmbj {

void UpdateCountDisplay() {}

void RefreshCountDisplay() { UpdateCountDisplay(); }

}  // namespace dmbj
