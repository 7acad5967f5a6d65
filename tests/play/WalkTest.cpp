#include "RoundHarness.h"
#include "play/PlayActions.h"

namespace dmbj::test {
namespace {

class WalkTest : public RoundTest {};


TEST_F(WalkTest, StopsAtTheUserHandWithTheAllowedButtons) {
    Options({OptDoubleOn10And11, OptLateSurrender});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(6), Card(9), Card(5), Card(7)});  // user 6, 5; dealer 9 up, 7 down
    Deal();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(game.CurrentHand, 24);
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Hit));
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Surrender));
    EXPECT_FALSE(IsPlayButtonEnabled(PlayButton::Split));
    EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Double)], QStringLiteral("&Double"));
}

TEST_F(WalkTest, DealerBlackjackAtThePeekSkipsTheWalk) {
    game.Bankroll = Currency(100);
    game.SeatDoublesTenEleven.fill(true);
    SeatPlayers({{2, SpotState::Computer, Currency(5)}, {4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(6), Card(5), Card(A), Card(4), Card(5), Card(K)});  // computer 6,4 (10); user 5,5; dealer A,K
    game.NewRoundPending = true;  // as the last betting phase left it
    game.SeatDirtyRect[3] = {1, 2, 3, 4};
    Deal();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.SeatDirtyRect[3][0], 9999);  // the next betting phase has started (it resets the regions)
    EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Hit)], QStringLiteral("&Deal"));
    EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Stand)], QStringLiteral("&Rebet"));
    EXPECT_FALSE(IsPlayButtonEnabled(PlayButton::Hit));
    EXPECT_EQ(game.MoneyTable[12][DoubleDown], Currency{});  // the computer did not double its 10
    EXPECT_EQ(game.CardValues[122], 0);                       // nor draw
    EXPECT_EQ(UserMoney(), Currency(90));
    EXPECT_EQ(game.HandLog[24].Result, 'L');
}

TEST_F(WalkTest, NaturalIsPaidDuringTheWalkOrAfterTheDealer) {
    struct Case {
        int upRank;
        std::initializer_list<int> options;
        Currency bonus;
    } const cases[] = {
        {9, {}, Currency::FromDouble(7.5)},
        {9, {OptRoundUpBlackjackPay}, Currency(8)},
        {9, {OptBlackjackPays6To5}, Currency(3)},
        {9, {OptBlackjackPaysEven}, Currency{}},
        {T, {}, Currency::FromDouble(7.5)},  // waits for the dealer (no peek), then paid
    };
    for (const auto& c : cases) {
        SetUp();
        Options(c.options);
        peek_ = false;
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(15)}});
        ScriptShoe({Card(A), Card(c.upRank), Card(K), Card(7)});
        Deal();
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(15));
        EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], c.bonus);
        EXPECT_EQ(game.HandLog[24].Result, '2');
    }
}

TEST_F(WalkTest, AceAceUnderThe22RuleIsNoBlackjack) {
    Options({OptPlayer22NoBust});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(A), Card(9), Card(A, 1), Card(7)});
    Deal();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(game.HandTotal, 21);
    EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency{});
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    CmdStandClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(10));  // 21 beats 16... even money
    EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency{});
}

TEST_F(WalkTest, ObviousHardHandStandsByItself) {
    Options({OptDealerPlaysObviousHands});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(K), Card(7), Card(8), Card(Q), Card(9), Card(9, 1), Card(6)});
    Deal();  // 18 against a 7: stands without a button
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(10));
}

TEST_F(WalkTest, ComputerPlayersFollowTheirHabits) {
    game.SeatDoublesTenEleven[2] = true;
    game.SeatSplitsAcesEights[3] = true;
    SeatPlayers({{2, SpotState::Computer, Currency(5)}, {3, SpotState::Computer, Currency(5)},
                 {5, SpotState::Computer, Currency(5)}});
    // seat 2: 6,5 doubles; seat 3: 8,8 splits; seat 5: 10,4 stands against a 5 up; dealer 5, 10.
    ScriptShoe({Card(6), Card(8), Card(K), Card(5), Card(5, 1), Card(8, 1), Card(4), Card(T),
                Card(9),                // seat 2 double card
                Card(3), Card(T, 2),   // seat 3: hand k=0 second card (11), hand k=1 second card (18)
                Card(2), Card(9, 3)});
    Deal();
    EXPECT_FALSE(game.RoundInProgress);
    // The next betting phase has already taken the bets back; the cards and counts of the round remain.
    EXPECT_EQ(game.HandDoubledSideways[12], 1);  // seat 2 doubled its 11 and took one card
    EXPECT_NE(game.RoundCards[122], 0);
    EXPECT_EQ(game.RoundCards[123], 0);
    EXPECT_EQ(game.SeatSplitCount[3], 1);        // seat 3 split its eights
    EXPECT_NE(game.RoundCards[190], 0);
    EXPECT_EQ(game.RoundCards[302], 0);          // seat 5 stood on 14 against a 5
}

TEST_F(WalkTest, AComputerHandThatBustsDrawsNoMore) {
    // Seven and a half with the blackjack drawing rule: a 7 that takes an ace has 16 half points and has bust,
    // though the drawing rule alone would let it draw on below 17.
    Options({OptSevenAndAHalf, OptDealerCardsBothUp});
    game.TargetTotal = 15;
    game.HandOwner[12] = SpotState::Computer;
    game.MoneyTable[12][MainBet] = Currency(5);
    LayCards(120, {Card(7)});
    LayCards(0, {Card(8)});
    game.DealerUpCard = 8;
    ScriptShoe({Card(A), Card(K), Card(2), Card(3)});
    game.FirstPlayHand = 6;
    game.CurrentHand = 5;
    game.LastWalkHand = 47;
    game.RoundInProgress = true;
    PlayOutRound();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.RoundCards[121], Card(A));
    EXPECT_EQ(game.RoundCards[122], 0);
}

}  // namespace
}  // namespace dmbj::test
