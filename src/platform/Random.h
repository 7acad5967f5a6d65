#pragma once
// The program's one source of random numbers: uniform single-precision values in [0, 1) from a seedable
// generator, seeded from the clock at start-up.
#include <QtGlobal>
#include <vector>

namespace dmbj {

// The next value, 0 <= Rnd() < 1.
float Rnd();
// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value: the same seed gives the same values.
void SeedRandom(quint32 seed);
// A whole number from 0 to n - 1: the floor of Rnd() x n. n of 0 or less gives 0.
int RandomBelow(int n);
// The values the next calls of Rnd() return, before the generator takes over again (tests). Each value is
// kept in [0, 1).
void ScriptRandom(std::vector<float> values);

}  // namespace dmbj
