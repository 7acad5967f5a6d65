#include "pending/Pending.h"

namespace dmbj {

void PlacePopupPanels() {
}

}  // namespace dmbj
