#include "pending/Pending.h"

namespace dmbj {

void SaveTournamentHandRecord() {}

}  // namespace dmbj
