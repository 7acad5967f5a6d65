#include "pending/Pending.h"

namespace dmbj {

void GenerateCardImages() {
}

}  // namespace dmbj
