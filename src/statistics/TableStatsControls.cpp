/*
 * Gives the statistics handlers empty bodies, so calling them changes nothing.
 */
#include "statistics/TableStatsControls.h"

namespace dmbj {

void WireStatistics(TableForm&) {}
void ErrorBoxMouseOver() {}
void ShuffleOptionClick(int, int) {}

}  // namespace dmbj
