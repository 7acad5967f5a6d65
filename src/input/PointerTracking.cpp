// Pointer moves over the table.
#include "input/PointerTracking.h"

namespace dmbj {

void TableMouseMove(int, int, float, float) {}
void TablePictureMouseMove(int, int, float, float) {}
void WireMouseInput(TableForm&) {}

}  // namespace dmbj
