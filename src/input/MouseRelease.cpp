// The mouse release on the table.
#include "input/MouseRelease.h"

namespace dmbj {

void TableMouseUp(int, int, float, float) {}
int EndChipCarry() { return -1; }

}  // namespace dmbj
