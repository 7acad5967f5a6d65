// The Lifelike layouts, the lining-up of a computer seat's bets and the varied dealer style.
#include "BuilderFixture.h"
#include "geometry/DealerStyle.h"
#include "geometry/LifelikeLayout.h"

namespace dmbj::test {
namespace {

class Lifelike : public BuilderTest {};

TEST_F(Lifelike, StandardFormatAt800) {
    Set(OptLifelike);
    ASSERT_TRUE(Build(3, 1));
    EXPECT_TRUE(game.LifelikeOnStandard);
    EXPECT_EQ(game.CardSetNumber, 1);
    EXPECT_EQ(game.CardWidth, 78);
    EXPECT_EQ(game.CardHeight, 80);
    EXPECT_EQ(game.CardPlace[300].y(), 292);  // seat 5 starts the arc on the first row
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(game.CardPlace[300 + n].x(), game.CardPlace[303].x()) << n;
    for (int s = 0; s <= 7; ++s) {
        EXPECT_EQ(game.SeatLayoutKind[s], 0);
        EXPECT_TRUE(game.SeatSplitsAcesEights[s]);
    }
    EXPECT_EQ(game.ChipOffsetX, 13);  // the 800 table's chip is 41 wide: 13.12
    EXPECT_EQ(game.SeatSpotY[2], 192);  // s(154) at 25/20: 192.5 to the even 192
}

TEST_F(Lifelike, OtherTablesAreLeftAlone) {
    ASSERT_TRUE(Build(3, 2));
    const auto cards = game.CardPlace;
    const auto bets = game.BetPlace;
    const int width = game.CardWidth;
    LayOutLifelikeCardSlots();
    LayOutLifelikeBetSpots();
    DoNewFormat3(12);
    EXPECT_EQ(game.CardPlace, cards);
    EXPECT_EQ(game.BetPlace, bets);
    EXPECT_EQ(game.CardWidth, width);
}

TEST_F(Lifelike, AComputerSeatsBetsLineUpWithItsCardsAndKeepTheirAmounts) {
    ASSERT_TRUE(Build(11, 2));
    game.HandOwner[12] = SpotState::Computer;
    game.MoneyTable[12][BetKind::MainBet] = Currency(25);
    game.MoneyTable[14][BetKind::MainBet] = Currency(10);
    const QPoint lined = game.BetPlace[12];
    for (int h = 12; h <= 16; ++h) game.BetPlace[h].rx() += 40;
    DoNewFormat3(13);
    EXPECT_EQ(game.BetPlace[12], lined);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(game.BetPlace[12 + k].x(), lined.x() - (k - 1) * game.ChipWidth);
    EXPECT_EQ(game.BetPlace[13].x(), game.BetPlace[15].x());
    EXPECT_EQ(game.MoneyTable[12][BetKind::MainBet], Currency(25));
    EXPECT_EQ(game.MoneyTable[14][BetKind::MainBet], Currency(10));
    // The user's own seat stays where it is.
    game.HandOwner[18] = SpotState::Human;
    game.BetPlace[18].rx() += 40;
    const QPoint moved = game.BetPlace[18];
    DoNewFormat3(18);
    EXPECT_EQ(game.BetPlace[18], moved);
}

// The betting phase lines every computer seat's bets up at each round: on a table just built they already lie
// where the layout put them, at every size (the two largest sizes lay them further left of the cards).
TEST_F(Lifelike, ABuiltRealisticTableKeepsTheComputerSeatsBetsInPlace) {
    for (int size : {2, 4, 5}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(11, size));
        const auto laid = game.BetPlace;
        for (int seat = 1; seat <= game.SeatCount; ++seat) {
            const int h = seat * 6;
            if (game.HandOwner[h] == SpotState::Human) continue;
            game.HandOwner[h] = SpotState::Computer;
            DoNewFormat3(h);
            for (int k = 0; k <= 4; ++k) EXPECT_EQ(game.BetPlace[h + k], laid[h + k]) << "seat " << seat << ", hand " << h + k;
        }
    }
}

// Each call draws the four handling options; the dealer's slots move only when the simple display changed.
TEST_F(Lifelike, DealerStyleVaries) {
    ASSERT_TRUE(Build(3, 0));
    VaryDealerStyle();  // off: nothing drawn
    EXPECT_FALSE(GetOption(OptSimpleDealerCards));
    Set(OptVaryCardHandling);
    int moved = 0, kept = 0;
    for (int i = 0; i < 40; ++i) {
        const bool before = GetOption(OptSimpleDealerCards);
        for (auto& p : game.CardPlace) p = QPoint(-999, -999);
        VaryDealerStyle();
        if (GetOption(OptSimpleDealerCards) == before) {
            ++kept;
            EXPECT_EQ(game.CardPlace[0], QPoint(-999, -999));
            EXPECT_EQ(game.CardPlace[10], QPoint(-999, -999));
        } else if (GetOption(OptSimpleDealerCards)) {
            ++moved;
            EXPECT_EQ(game.CardPlace[0], QPoint(190, 1));
            EXPECT_EQ(game.CardPlace[1], QPoint(238, 1));
        } else {
            ++moved;
            EXPECT_EQ(game.CardPlace[10], QPoint(320, 1));
            EXPECT_EQ(game.CardPlace[31], QPoint(290, 1));
        }
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(kept, 0);
    Set(OptHeadsUp);
    for (int i = 0; i < 10; ++i) {
        VaryDealerStyle();
        EXPECT_FALSE(GetOption(OptSimpleDealerCards));
    }
}

}  // namespace
}  // namespace dmbj::test
