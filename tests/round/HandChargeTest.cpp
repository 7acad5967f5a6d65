#include "RoundFixture.h"
#include "round/DealPhase.h"

namespace dmbj::test {
namespace {

class HandCharge : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        OrderedShoe();
    }
};

// The charge per hand comes out of the rack; a rack that cannot pay it all gives what it holds, never more.
TEST_F(HandCharge, TheRackPaysWhatItHoldsAndNeverGoesBelowNothing) {
    struct Case {
        double bankroll, charge, left;
    };
    for (const Case c : {Case{10, 2, 6}, Case{3, 2, 0}, Case{1.5, 2, 0}, Case{0, 2, 0}}) {
        SetUp();
        game.HandOwner[18] = SpotState::Human;
        game.HandOwner[24] = SpotState::Human;
        Money(18, BetKind::MainBet) = Currency(10);
        Money(24, BetKind::MainBet) = Currency(10);
        game.Bankroll = Currency::FromDouble(c.bankroll);
        game.CurrentPlayer.HandCharge = Currency::FromDouble(c.charge);
        ASSERT_TRUE(DealFirstCards());
        EXPECT_EQ(game.Bankroll, Currency::FromDouble(c.left)) << c.bankroll;
    }
}

}  // namespace
}  // namespace dmbj::test
