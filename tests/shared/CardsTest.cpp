/*
 * Checks that codes 1 to 52 form four runs of ranks 1 to 13, with values capped at 10.
 */
#include <gtest/gtest.h>

#include "shared/Cards.h"

namespace dmbj {
namespace {

TEST(Cards, RankAndValueOfEveryCodeClass) {
    struct Case { int code, rank, value; };
    // Codes 0 and -3 must come back unchanged from both functions.
    const Case cases[] = {{1, 1, 1},   {13, 13, 10}, {14, 1, 1},   {26, 13, 10}, {27, 1, 1}, {39, 13, 10},
                          {40, 1, 1},  {52, 13, 10}, {9, 9, 9},    {10, 10, 10}, {11, 11, 10}, {12, 12, 10},
                          {0, 0, 0},   {-3, -3, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetCardRank(c.code), c.rank) << c.code;
        EXPECT_EQ(GetCardValue(c.code), c.value) << c.code;
    }
    // Code 27 gives 26 % 13 + 1 = 1, starting the third run.
    for (int code = 1; code <= 52; ++code) EXPECT_EQ(GetCardRank(code), (code - 1) % 13 + 1);
}

}  // namespace
}  // namespace dmbj
