// Chip drops.
#include "input/ChipDrops.h"

namespace dmbj {

bool DropCarriedChips(int, int, int, float, float) { return false; }
void ReturnChipsToRack(int, int, int, float, float) {}

}  // namespace dmbj
