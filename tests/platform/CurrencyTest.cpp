#include <gtest/gtest.h>

#include "platform/Currency.h"

namespace dmbj {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    struct Case { double in; std::int64_t out; };
    const Case cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},   {-0.5, 0}, {-1.5, -2}, {87.5, 88},
                          {62.5, 62}, {0.49, 0}, {0.51, 1},  {-2.51, -3}, {12.5, 12}, {3.0, 3}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Currency, KeepsFourDecimalsAndRoundsConversionsHalfToEven) {
    EXPECT_EQ(Currency(25).Raw(), 250000);
    EXPECT_EQ(Currency::FromDouble(1.23455).Raw(), 12346);  // 12345.5 -> 12346 (even)
    EXPECT_EQ(Currency::FromDouble(2.5).ToInteger(), 2);
    EXPECT_EQ(Currency::FromDouble(3.5).ToInteger(), 4);
    EXPECT_EQ(Currency::FromDouble(-2.5).ToInteger(), -2);
    EXPECT_EQ((Currency(10) * 1.25).ToInteger(), 12);
    EXPECT_EQ(Currency(7) + Currency::FromDouble(0.5), Currency::FromDouble(7.5));
    EXPECT_LT(Currency(-1), Currency(0));
    // Amounts far above 16 or 32 bits stay exact.
    EXPECT_EQ((Currency(40000) + Currency(40000)).ToInteger(), 80000);
    EXPECT_EQ(Currency(3'000'000'000LL).ToInteger(), 3'000'000'000LL);
}

}  // namespace
}  // namespace dmbj
