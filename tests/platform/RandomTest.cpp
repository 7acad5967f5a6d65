/*
 * Checks the shared random source. SeedRandom restarts a repeatable sequence, ScriptRandom queues
 * values that Rnd hands out before it goes back to the generator, and RandomBelow scales one such
 * draw to a whole number. The seed and the script are shared by the whole process, so each test
 * sets what it needs first.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

namespace dmbj {
namespace {

TEST(Rnd, ASeedGivesTheSameValuesInZeroToOne) {
    SeedRandom(1234);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        float v = Rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        first.push_back(v);
    }
    SeedRandom(1234);
    for (float v : first) ASSERT_EQ(Rnd(), v);
    SeedRandom(1235);
    EXPECT_NE(Rnd(), first[0]);
}

TEST(Rnd, ScriptedValuesComeFirstAndStayBelowOne) {
    SeedRandom(7);
    ScriptRandom({0.5f, 1.0f, -2.0f});
    EXPECT_EQ(Rnd(), 0.5f);
    // A scripted 1.0 must come out below 1 and a scripted -2.0 as 0, so scripted draws keep the
    // same range as generated ones.
    EXPECT_LT(Rnd(), 1.0f);
    EXPECT_EQ(Rnd(), 0.0f);
    SeedRandom(7);
    float fromGenerator = Rnd();
    SeedRandom(7);
    ScriptRandom({0.25f});
    Rnd();
    EXPECT_EQ(Rnd(), fromGenerator) << "the generator goes on where it was";
}

TEST(Rnd, RandomBelowIsTheFloorOfTheProductAndNeverReachesN) {
    ScriptRandom({0.0f, 0.999f, 0.5f, 0.99999994f});
    EXPECT_EQ(RandomBelow(10), 0);
    EXPECT_EQ(RandomBelow(10), 9);
    EXPECT_EQ(RandomBelow(3), 1);
    // 0.99999994f is 1 - 2^-24, the largest float below 1, so the exact product is about
    // 99999994.04 and its floor 99999994. Floats of this size lie 8 apart, so a product rounded to
    // float would give 99999992.
    EXPECT_EQ(RandomBelow(100000000), 99999994);
    EXPECT_EQ(RandomBelow(0), 0);
    SeedRandom(99);
    for (int i = 0; i < 2000; ++i) {
        int r = RandomBelow(417);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 417);
    }
}

}  // namespace
}  // namespace dmbj
