// The user's rack never goes below nothing: a double, a split or insurance the rack cannot pay is made for
// less or refused. Insurance is kept in money at every spot.
#include "RoundHarness.h"
#include "play/MoneyTable.h"
#include "platform/Dialogs.h"

namespace dmbj::test {
namespace {

class MoneyFloor : public RoundTest {};

// Bet 10 on 6, 5 against a dealer's 17; the double card makes 20.
TEST_F(MoneyFloor, ADoubleTheRackCannotPayInFullIsADoubleForWhatItHolds) {
    game.Bankroll = Currency(16);
    SeatPlayers({{3, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(6), Card(7), Card(5), Card(10), Card(9)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(game.Bankroll, Currency(6));
    Play("D");
    // The double staked the 6 left and won it with the bet: 16 + 10 + 6.
    EXPECT_EQ(UserMoney(), Currency(32));
    EXPECT_GE(game.Bankroll, Currency{});
}

TEST_F(MoneyFloor, ADoubleWithAnEmptyRackIsRefused) {
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("Not enough money left."));
    game.Bankroll = Currency(10);
    SeatPlayers({{3, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(10), Card(7), Card(9), Card(10)});
    Deal();
    ASSERT_TRUE(Waiting());
    Play("DS");
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(UserMoney(), Currency(20)) << "the hand stood on 19 against 17 with its bet alone";
    EXPECT_GE(game.Bankroll, Currency{});
}

TEST_F(MoneyFloor, ASplitTheRackCannotPayIsRefused) {
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("Not enough money left."));
    game.Bankroll = Currency(15);
    SeatPlayers({{3, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(8), Card(7), Card(8, 1), Card(10)});
    Deal();
    ASSERT_TRUE(Waiting());
    Play("PS");
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(game.SeatSplitCount[3], 0);
    EXPECT_EQ(UserMoney(), Currency(5)) << "16 lost to 17 with the one bet";
    EXPECT_GE(game.Bankroll, Currency{});
}

TEST_F(MoneyFloor, InsuranceTheRackCannotPayLeavesThatSpotUninsured) {
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("Not enough money left."));
    game.InsuranceOffered = -1;
    game.UserSpot1 = 18;
    game.UserSpot4 = 36;
    for (int spot : {18, 36}) {
        game.HandOwner[spot] = SpotState::Human;
        LayCards(spot * 10, {Card(10), Card(9)});
    }
    game.MoneyTable[18][MainBet] = Currency(10);
    game.MoneyTable[36][MainBet] = Currency(5);
    game.Bankroll = Currency(6);
    StatboxClick();
    EXPECT_EQ(game.MoneyTable[18][Insurance], Currency(5));
    EXPECT_EQ(game.MoneyTable[36][Insurance], Currency{});
    EXPECT_EQ(game.Bankroll, Currency(1));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// Every spot keeps its insurance in money: half the bet, less a quarter that an odd half would leave.
TEST_F(MoneyFloor, InsuranceOfEverySpotIsKeptInMoney) {
    struct Case {
        double bet, stake;
        bool bustOut;
    };
    for (const Case c : {Case{5, 2.5, false}, Case{7, 3.5, false}, Case{2.5, 1.0, false}, Case{7.5, 3.5, false},
                         Case{10, 5, false}, Case{7, 7, true}}) {
        game.BustOutOffered = c.bustOut;
        for (int seat = 1; seat <= 7; ++seat) {
            game.MoneyTable[seat * 6][MainBet] = Currency::FromDouble(c.bet);
            EXPECT_EQ(InsuranceStakeFor(seat * 6, false), Currency::FromDouble(c.stake)) << c.bet << " seat " << seat;
        }
    }
    game.BustOutOffered = false;
    game.MoneyTable[24][Box2MainBet] = Currency(10);
    game.MoneyTable[24][MainBet] = Currency(10);
    EXPECT_EQ(InsuranceStakeFor(24, true), Currency(10)) << "the first spot insures its Multi-Action boxes too";
    EXPECT_EQ(InsuranceStakeFor(3, false), Currency{});
}

}  // namespace
}  // namespace dmbj::test
