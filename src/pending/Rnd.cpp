/*
 * Draws numbers from 0 up to but not including 1, in a sequence that repeats for the same seed.
 */
#include <random>

#include "pending/Pending.h"

namespace dmbj {

float Rnd() {
    static std::mt19937 gen;
    static unsigned seeded = 0;
    // Holds the seed plus one, so that 0 means not yet seeded, even for a seed of 0.
    if (seeded != pendingRuntime.Seed + 1) {
        gen.seed(pendingRuntime.Seed);
        seeded = pendingRuntime.Seed + 1;
    }
    float r = std::generate_canonical<float, 24>(gen);
    return r >= 1.0f ? 0.0f : r;
}

}  // namespace dmbj
