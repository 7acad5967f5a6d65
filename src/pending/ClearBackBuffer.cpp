/*
 * Takes a color and drops it, so no drawing surface is needed.
 */
#include "pending/Pending.h"

namespace dmbj {

void ClearBackBuffer(std::uint32_t color) {
    (void)color;
}

}  // namespace dmbj
