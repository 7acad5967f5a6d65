#include "pending/Pending.h"

namespace dmbj {

void StartTournament() {
}

}  // namespace dmbj
