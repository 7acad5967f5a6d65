// The mouse press on the table.
#include "input/MousePress.h"

namespace dmbj {

void TableMouseDown(int, int, float, float) {}
bool InRackPressZone(float, float) { return false; }

}  // namespace dmbj
