// The user's insurance click and the odd-play question.
#include "RoundHarness.h"
#include "play/PlayActions.h"

namespace dmbj::test {
namespace {

class DecisionTest : public RoundTest {};

TEST_F(DecisionTest, StatusBoxInsuresEveryEligibleSpot) {
    struct Case {
        const char* name;
        double bet1, box2, box3, bet2;
        bool bustOut;
        double stake1, stake2;
    } const cases[] = {
        {"half of 25", 25, 0, 0, 0, false, 12.5, 0},
        {"half of 7.50 trimmed", 7.5, 0, 0, 0, false, 3.5, 0},
        {"half of 2.50 trimmed", 2.5, 0, 0, 0, false, 1, 0},
        {"Multi-Action boxes", 10, 10, 20, 0, false, 20, 0},
        {"Bust Out takes the whole bet", 10, 0, 0, 0, true, 10, 0},
        {"two spots at once", 10, 0, 0, 20, false, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once per test, so the loop calls it again before each case.
        SetUp();
        game.Bankroll = Currency(100);
        game.UserSpot1 = 24;
        // Zero leaves the user without a second spot, and hand 30 must then end with no insurance.
        game.UserSpot2 = c.bet2 > 0 ? 30 : 0;
        game.MoneyTable[24][MainBet] = Currency::FromDouble(c.bet1);
        game.MoneyTable[24][Box2MainBet] = Currency::FromDouble(c.box2);
        game.MoneyTable[24][Box3MainBet] = Currency::FromDouble(c.box3);
        game.MoneyTable[30][MainBet] = Currency::FromDouble(c.bet2);
        // A hand's cards start at slot hand * 10, so 240 belongs to hand 24 and 300 to hand 30.
        LayCards(240, {Card(T), Card(6)});
        LayCards(300, {Card(9), Card(8)});
        // No deal runs in this test, so the offer is opened by hand, like the bets and cards
        // above.
        game.InsuranceOffered = -1;
        game.BustOutOffered = c.bustOut;
        StatboxClick();
        EXPECT_EQ(game.MoneyTable[24][Insurance], Currency::FromDouble(c.stake1));
        EXPECT_EQ(game.MoneyTable[30][Insurance], Currency::FromDouble(c.stake2));
        // The bets were laid without touching the rack, so the insurance alone is missing from it:
        // with two spots, 100 - (5 + 10) = 85.
        EXPECT_EQ(game.Bankroll, Currency(100) - Currency::FromDouble(c.stake1 + c.stake2));
        EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
    }
}

TEST_F(DecisionTest, OddPlaysAreQuestioned) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        char action;
        bool asked;
    } const cases[] = {
        {"hit a hard 16", {Card(T), Card(6)}, 'H', false},
        {"hit a hard 17", {Card(T), Card(7)}, 'H', true},
        {"hit a soft 18", {Card(1), Card(7)}, 'H', false},
        {"stand on 11", {Card(5), Card(6)}, 'S', true},
        {"hit a hard 12", {Card(5), Card(7)}, 'H', false},
        {"double a hard 12", {Card(5), Card(7)}, 'D', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Doubling a hard 12 has to be legal here, so that the question comes from the odd play
        // and not from a refused double.
        Options({OptConfirmOddPlays, OptDoubleAnyHard, OptDoubleAnySoft});
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        // Cards go user, dealer, user, dealer: the dealer holds 9, 8 and the 2 is the next card
        // drawn. The hits that go unquestioned make 18, 20 and 14, so none of them busts.
        ScriptShoe({c.cards[0], Card(9, 3), c.cards[1], Card(8, 3), Card(2, 2)});
        Deal();
        ASSERT_TRUE(Waiting());
        ScriptedDialogs dialogs;
        // The answer must be scripted before the click, because the question is asked while the
        // click is being handled.
        if (c.asked) dialogs.Answer(vbNo, QStringLiteral("Are you sure that you want to "));
        if (c.action == 'H') CmdHitClick();
        if (c.action == 'S') CmdStandClick();
        if (c.action == 'D') CmdDoubleClick();
        if (c.asked) {
            // No abandons the play: the hand keeps its two cards and waits.
            EXPECT_EQ(game.CardValues[242], 0);
            EXPECT_TRUE(Waiting());
            EXPECT_EQ(game.MoneyTable[24][DoubleDown], Currency{});
        } else {
            EXPECT_EQ(dialogs.Shown().size(), 0u);
            // Slot 242 is the hand's third card, filled once the hit has gone through.
            EXPECT_NE(game.CardValues[242], 0);
        }
    }
}

}  // namespace
}  // namespace dmbj::test
