#include "pending/Pending.h"
#include <random>

namespace dmbj {

float Rnd() {
    // A fixed seed keeps headless runs repeatable until the run time provides the real generator.
    static std::mt19937 generator(20261214u);
    return static_cast<float>(generator() >> 8) / 16777216.0f;
}

}  // namespace dmbj
