/*
 * Supplies random numbers from one shared source: Rnd uses up the scripted values first, then
 * draws from the engine. The engine starts from a fixed seed, so runs repeat until Randomize or
 * SeedRandom is called.
 */
#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>

namespace dmbj {

namespace {

struct RandomSource {
    std::mt19937 engine{5489u};
    std::deque<float> scripted;
};

RandomSource& Source() {
    static RandomSource source;
    return source;
}

constexpr float Below1 = 1.0f - 1.0f / 16777216.0f;  // the largest float below 1

}  // namespace

float Rnd() {
    RandomSource& s = Source();
    if (!s.scripted.empty()) {
        float v = s.scripted.front();
        s.scripted.pop_front();
        return v;
    }
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(s.engine() >> 8) / 16777216.0f;
}

// Mixes two clocks into the seed; scripted values still waiting stay in the queue.
void Randomize() {
    using namespace std::chrono;
    auto a = static_cast<quint64>(system_clock::now().time_since_epoch().count());
    auto b = static_cast<quint64>(steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<quint32>(a), static_cast<quint32>(a >> 32), static_cast<quint32>(b),
                      static_cast<quint32>(b >> 32)};
    Source().engine.seed(seq);
}

void SeedRandom(quint32 seed) {
    Source().engine.seed(seed);
    Source().scripted.clear();
}

int RandomBelow(int n) {
    // Returns without drawing, so the sequence does not advance.
    if (n <= 0) return 0;
    // For n = 6, a draw of 0.5 gives 3.
    int r = static_cast<int>(std::floor(static_cast<double>(Rnd()) * n));
    return std::clamp(r, 0, n - 1);
}

void ScriptRandom(std::vector<float> values) {
    RandomSource& s = Source();
    s.scripted.clear();
    for (float v : values) {
        // Written as a negated test so that NaN also becomes 0.
        if (!(v >= 0.0f)) v = 0.0f;
        s.scripted.push_back(std::min(v, Below1));
    }
}

}  // namespace dmbj
