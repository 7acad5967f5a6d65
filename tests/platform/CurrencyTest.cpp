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
    // Ties at the fourth decimal place go to the even neighbour, up or down, on either side of zero.
    struct Tie { double in; std::int64_t raw; };
    const Tie ties[] = {{1.23455, 12346}, {1.23445, 12344}, {-1.23445, -12344}, {-1.23455, -12346}};
    for (const auto& t : ties) EXPECT_EQ(Currency::FromDouble(t.in).Raw(), t.raw) << t.in;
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

TEST(Currency, SumsAndDifferencesStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    const Currency huge = Currency::FromRaw(3'800'000'000'000'000'000LL);  // about 3.8e14 units
    Currency bankroll(10);
    for (int deal = 0; deal < 4; ++deal) bankroll -= huge;
    EXPECT_EQ(bankroll, Currency::Min());
    bankroll -= Currency(1);
    EXPECT_EQ(bankroll, Currency::Min());
    EXPECT_EQ(bankroll + huge, Currency::Min() + huge);  // back inside the range, no wrap on the way
    EXPECT_LT(bankroll + huge, Currency(0));
    EXPECT_EQ(Currency::Max() + Currency(1), Currency::Max());
    EXPECT_EQ(Currency::Max() - Currency(-1), Currency::Max());
    EXPECT_EQ(-Currency::FromRaw(INT64_MIN), Currency::Max());
    EXPECT_EQ(Currency(9'000'000'000'000'000LL), Currency::Max());  // whole units past the range
    EXPECT_EQ(Currency::FromDouble(1e300), Currency::Max());
    EXPECT_EQ(Currency::FromDouble(-1e300), Currency::Min());
    EXPECT_EQ(Currency::FromDouble(std::nan("")), Currency(0));
    EXPECT_EQ(Currency::Max() * 2.0, Currency::Max());
}

}  // namespace
}  // namespace dmbj
