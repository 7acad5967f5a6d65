#include "pending/Pending.h"

namespace dmbj {

void OpenSettingsForTournamentFormat() {}

}  // namespace dmbj
