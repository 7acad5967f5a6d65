/*
 * Checks that RepeatLastBets moves the saved bets from the rack to the user's spots and starts one
 * deal, and that ConvBet turns a bet code into its caption. The fixture seats one user on hands 18
 * and 36 with 100 in the rack. A deal shows as a step in DealPhaseRunCount, so tests read it
 * before the call.
 */
#include "RoundFixture.h"
#include "round/DealPhase.h"
#include "round/Rebet.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class Rebet : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        game.UserSpot5 = 36;
        game.HandOwner[36] = SpotState::Human;
        // Replaces the 1000 that SeatUser put in the rack, so it must follow that call.
        game.Bankroll = Currency(100);
        game.TableInPlay = true;
        game.TableReady = 1;
        ShuffleShoe();
    }
};

TEST_F(Rebet, PlacesLastRoundsBetsFromTheRackAndDeals) {
    game.LastBets[0] = Currency(25);
    game.LastBets[5] = Currency(5);  // side bet B of the first spot
    const int runs = DealPhaseRunCount();
    RepeatLastBets();
    EXPECT_EQ(game.Bankroll, Currency(70));
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(25));
    EXPECT_EQ(Money(18, BetKind::SideBetB), Currency(5));
    EXPECT_EQ(DealPhaseRunCount(), runs + 1);
}

TEST_F(Rebet, ChipsOnTheSpotsGoBackFirst) {
    game.LastBets[0] = Currency(25);
    Money(18, BetKind::MainBet) = Currency(40);
    Money(18, BetKind::Winnings) = Currency(40);
    Money(19, BetKind::DoubleDown) = Currency(10);  // a split hand of the spot
    game.RoundInProgress = false;
    RepeatLastBets();
    // The 40, 40 and 10 come back before the 25 goes out, which leaves 165.
    EXPECT_EQ(game.Bankroll, Currency(100 + 90 - 25));
    EXPECT_EQ(Money(19, BetKind::DoubleDown), Currency{});
}

TEST_F(Rebet, TheFifthSpotGetsItsOwnBetBack) {
    // Saved bets lie eight to a spot, so the fifth spot's main bet is at 4 x 8 = 32.
    game.LastBets[32] = Currency(10);
    RepeatLastBets();
    EXPECT_EQ(Money(36, BetKind::MainBet), Currency(10));
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
}

TEST_F(Rebet, NotEnoughMoneyLeavesTheSpotAndStillDeals) {
    // More than the 100 in the rack: this bet is skipped with a message, and the other spot's 10
    // still goes out.
    game.LastBets[0] = Currency(150);
    game.LastBets[32] = Currency(10);
    dialogs.Answer(vbOK, QStringLiteral("Not enough money"));
    const int runs = DealPhaseRunCount();
    RepeatLastBets();
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
    EXPECT_EQ(Money(36, BetKind::MainBet), Currency(10));
    EXPECT_EQ(game.Bankroll, Currency(90));
    EXPECT_EQ(DealPhaseRunCount(), runs + 1);
}

TEST_F(Rebet, NothingSavedOrARoundInProgressChangesNothing) {
    const int runs = DealPhaseRunCount();
    RepeatLastBets();
    game.LastBets[0] = Currency(10);
    game.RoundInProgress = true;
    RepeatLastBets();
    EXPECT_EQ(game.Bankroll, Currency(100));
    EXPECT_EQ(DealPhaseRunCount(), runs);
}

// From 1000 up, code / 1000 + 1 is the multiplier; code % 1000 times the unit is the amount. So
// 1002 at unit 5 gives 2x$10.
TEST(ConvBet, CaptionsOfBetCodes) {
    game = GameState{};
    const struct {
        int code, unit;
        const char* caption;
    } table[] = {{5, 5, "$25"}, {1002, 5, "2x$10"}, {0, 1, "$0"}, {1000, 1, "2x$0"}, {15, 2, "$30"},
                 {2010, 1, "3x$10"}, {5000, 10, "6x$0"}, {30000, 5, "31x$0"}, {999, 100, "$99900"}};
    for (const auto& row : table) {
        game.CurrentPlayer.BettingUnit = static_cast<std::int16_t>(row.unit);
        EXPECT_EQ(ConvBet(row.code), QString::fromLatin1(row.caption)) << row.code;
    }
}

}  // namespace
}  // namespace dmbj::test
