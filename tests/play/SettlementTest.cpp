#include <QTemporaryDir>
#include <string>

#include "RoundHarness.h"
#include "play/PlayActions.h"
#include "session/NewSession.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace {

class SettlementTest : public RoundTest {};

struct PayCase {
    const char* name;
    std::initializer_list<int> options;
    std::vector<int> shoe;  // user, dealer up, user, dealer hole, then the draws in order
    std::string actions;
    double net;             // the user's money after the round less before it
    char result;            // the log letter of the spot hand
    bool insure = false;
    bool peek = true;
};

TEST_F(SettlementTest, OutcomesAndPayouts) {
    const PayCase cases[] = {
        {"win", {}, {Card(T), Card(T, 1), Card(9), Card(7)}, "S", 10, 'W'},
        {"lose", {}, {Card(T), Card(T, 1), Card(7), Card(9)}, "S", -10, 'L'},
        {"push", {}, {Card(T), Card(T, 1), Card(8), Card(8, 1)}, "S", 0, 'P'},
        {"bust", {}, {Card(T), Card(9), Card(6), Card(8), Card(K)}, "H", -10, 'L'},
        {"dealer busts", {}, {Card(T), Card(6), Card(3), Card(T, 1), Card(K)}, "S", 10, 'W'},
        {"blackjack 3:2", {}, {Card(A), Card(9), Card(K), Card(7)}, "", 15, '2'},
        {"blackjack 6:5", {OptBlackjackPays6To5}, {Card(A), Card(9), Card(K), Card(7)}, "", 12, '2'},
        {"natural pushes a dealer blackjack", {}, {Card(A), Card(A, 1), Card(K), Card(Q)}, "", 0, 'P', false, false},
        {"late surrender", {OptLateSurrender}, {Card(T), Card(9), Card(6), Card(8)}, "R", -5, 'S'},
        {"double", {OptDoubleOn10And11}, {Card(6), Card(T), Card(5), Card(7), Card(T, 1)}, "D", 20, 'W'},
        {"double for less", {OptDoubleOn10And11}, {Card(6), Card(T), Card(5), Card(7), Card(T, 1)}, "d", 15, 'W'},
        {"double loses", {OptDoubleOn10And11}, {Card(6), Card(T), Card(5), Card(9), Card(2)}, "D", -20, 'L'},
        {"insurance against a blackjack", {}, {Card(T), Card(A), Card(8), Card(K)}, "S", 0, 'L', true, false},
        {"insurance lost, hand wins", {}, {Card(T), Card(A), Card(9), Card(7), Card(K)}, "S", 5, 'W', true, false},
        {"five-card Charlie", {OptFiveCardCharlie}, {Card(2), Card(T), Card(3), Card(Q), Card(2, 1), Card(4), Card(5)},
         "HHH", 10, 'W'},
        {"five-card 21 pays 2:1", {OptFivePlusCard21Pays2To1}, {Card(2), Card(T), Card(3), Card(9), Card(2, 1), Card(4), Card(T, 1)},
         "HHH", 20, 'X'},
        {"tie at 17 loses", {OptTied17Loses}, {Card(T), Card(T, 1), Card(7), Card(7, 1)}, "S", -10, 'L'},
        {"split eights", {}, {Card(8), Card(6), Card(8, 1), Card(T), Card(T, 1), Card(9), Card(K)}, "PSS", 20, 'W'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options(c.options);
        peek_ = c.peek;
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        ScriptShoe(c.shoe);
        if (c.insure) {
            // The insurance offer of the deal phase, answered by a click on the status box.
            onDealt_ = [] {
                game.InsuranceOffered = -1;
                StatboxClick();
                game.InsuranceOffered = 0;
            };
        }
        const Currency before = game.Bankroll;
        Deal();
        Play(c.actions);
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(UserMoney() - before, Currency::FromDouble(c.net));
        EXPECT_EQ(game.HandLog[24].Result, c.result);
        onDealt_ = nullptr;
    }
}

TEST_F(SettlementTest, SurrenderHalvesAndTrims) {
    const struct {
        double bet, kept;
    } cases[] = {{10, 5}, {7.5, 3.5}, {5, 2.5}};
    for (const auto& c : cases) {
        SetUp();
        Options({OptLateSurrender});
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency::FromDouble(c.bet)}});
        ScriptShoe({Card(T), Card(9), Card(6), Card(8)});
        Deal();
        CmdSurrenderClick();
        EXPECT_EQ(game.MoneyTable[24][MainBet], Currency::FromDouble(c.kept));
    }
}

TEST_F(SettlementTest, DeferredLateSurrenderWaitsForTheDealer) {
    Options({OptLateSurrender});
    peek_ = false;
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(T, 1), Card(6), Card(8)});  // ten up, no peek: the dealer may hold a blackjack
    bool checked = false;
    onDealt_ = [&] {};
    Deal();
    ASSERT_TRUE(Waiting());
    // The surrender is only recorded while the dealer's hand is unknown; it is settled after the dealer's play.
    game.RoundInProgress = true;
    SurrenderHand(24);
    EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(10));
    EXPECT_TRUE(game.HandSurrendered[24]);
    checked = true;
    PlayOutRound();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(5));
    EXPECT_TRUE(checked);
}

TEST_F(SettlementTest, SplitLimitsFollowTheResplitRules) {
    struct Case {
        std::initializer_list<int> options;
        int splits;  // splits made when every new card pairs again
    } const cases[] = {{{}, 1}, {{OptResplitToThreeHands}, 2}, {{OptResplitToFourHands}, 3},
                       {{OptResplitToFourHands, OptResplitToThreeHands}, 2}};
    for (const auto& c : cases) {
        SetUp();
        Options(c.options);
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        std::vector<int> shoe{Card(8), Card(6), Card(8, 1), Card(T)};
        for (int i = 0; i < 12; ++i) shoe.push_back(Card(8, i % 4));
        ScriptShoe(shoe);
        Deal();
        while (Waiting() && IsPlayButtonEnabled(PlayButton::Split)) CmdSplitClick();
        EXPECT_EQ(game.SeatSplitCount[4], c.splits);
        const Currency staked = Currency(10 * (c.splits + 1));
        EXPECT_EQ(game.Bankroll, Currency(100) - staked);
        while (Waiting()) CmdStandClick();
        EXPECT_FALSE(game.RoundInProgress);
    }
}

TEST_F(SettlementTest, SplitAcesTakeOneCardEach) {
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(A), Card(6), Card(A, 1), Card(T), Card(5), Card(9), Card(K)});
    Deal();
    CmdSplitClick();  // the first ace gets a 5 and its hand ends; the second gets a 9 and ends
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.CardValues[242], 0);
    EXPECT_EQ(game.CardValues[252], 0);
}

TEST_F(SettlementTest, BonusRecordPaysItsRules) {
    // Rule 0: five cards totalling 21 pay 3:2 plus 5.
    game.PlayerBonuses.Payout(0, 0, 0) = -1;
    game.PlayerBonuses.Condition(0, 0, 0) = 4;
    game.PlayerBonuses.Condition(0, 1, 0) = 20;
    game.PlayerBonuses.PayAmount(0, 0, 0) = 3;
    game.PlayerBonuses.PayAmount(0, 1, 0) = 5;
    // Rule 1 (Spanish set only): never used here.
    game.PlayerBonuses.Payout(1, 0, 1) = -1;
    game.PlayerBonuses.PayAmount(1, 1, 1) = 100;
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(2), Card(T), Card(3), Card(9), Card(2, 1), Card(4), Card(T, 1)});
    Deal();
    Play("HHH");
    EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency(20));
    EXPECT_EQ(game.HandLog[24].Result, 'X');
}

TEST_F(SettlementTest, MultiActionPaysAHandsBonusOnEachBox) {
    // Rule 0: any hand of 19 pays a fixed 5, whatever its outcome.
    game.PlayerBonuses.Payout(0, 0, 0) = -1;
    game.PlayerBonuses.Condition(0, 1, 0) = 18;
    game.PlayerBonuses.PayAmount(0, 1, 0) = 5;
    // Box 1 wins against 17, box 2 pushes 19, box 3 loses to 21.
    DealMultiActionTenNineAgainstThreeDealerHands();
    CmdStandClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency(15));  // each box settled is paid once
    EXPECT_EQ(UserMoney(), Currency(105));
}

TEST_F(SettlementTest, AMultiActionBustLogsEachBoxWithItsOwnLossAndMoney) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    game.DataPath = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(OpenPlayLog());
    Options({OptMultiAction, OptKeepLogs});
    // Boxes of 300, 200 and 300 and 1,000 left in the rack (the deal takes the first box's bet from it): 1,800
    // in all before the hand.
    game.Bankroll = Currency(1800);
    SeatPlayers({{4, SpotState::Human, Currency(300)}});
    game.MoneyTable[24][Box2MainBet] = Currency(200);
    game.MoneyTable[24][Box3MainBet] = Currency(300);
    game.Bankroll -= Currency(500);
    StartNetMoneyFromTable();
    // Ten and six against a ten up; the hit brings a ten.
    ScriptShoe({Card(T), Card(T, 1), Card(6), Card(T, 2), Card(7), Card(9), Card(1)});
    Deal();
    ASSERT_TRUE(Waiting());
    Play("H");
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1000));
    const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log ORDER BY idnl"));
    ASSERT_EQ(rows.size(), 3u);
    // Each row: its box's bet and the money after that box (both doubled), the boxes lost one after another.
    const int bets[] = {600, 400, 600}, money[] = {3000, 2600, 2000};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(rows[b].value("logbet").toInt(), bets[b]);
        EXPECT_EQ(rows[b].value("currentmoney").toInt(), money[b]);
        EXPECT_TRUE(QStringList({"L", "B"}).contains(rows[b].value("logstat").toString()));
    }
    ClosePlayLog();
}

TEST_F(SettlementTest, DoubleWithChipsInHandStakesNoMoreThanItTakes) {
    Options({OptDoubleOn10And11});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(6), Card(T), Card(5), Card(7), Card(2)});
    Deal();
    // The user picked up 25 in chips (off the rack) and dropped them on the hand to double a 10 bet.
    game.Bankroll -= Currency(25);
    game.DragAmount = Currency(25);
    CmdDoubleClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][DoubleDown], Currency{});  // 13 lost to 17
    EXPECT_EQ(UserMoney(), Currency(80));
}

TEST_F(SettlementTest, UnsettledBustOutBetGoesBack) {
    // The user surrendered, so no hand needs the dealer's play: a Bust Out bet placed on the dealer's hard 14 is
    // settled by no drawn card and returns to the rack instead of meeting the outcome stage as insurance.
    Options({OptBustOutBet, OptLateSurrender});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(9), Card(6), Card(5), Card(K)});
    Deal();
    Currency placed{};
    std::function<void()> takeOffer = [&] {  // the user takes the offer through the insurance controls
        if (game.InsuranceOffered != -1 || !game.BustOutOffered) {
            if (game.RoundInProgress) clock_->After(0.01, takeOffer);
            return;
        }
        StatboxClick();
        placed = game.MoneyTable[24][Insurance];
    };
    clock_->After(0.01, takeOffer);
    CmdSurrenderClick();
    EXPECT_EQ(placed, Currency(5));
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(game.BustOutOffered);
    EXPECT_EQ(game.CardValues[2], 0);
    EXPECT_EQ(UserMoney(), Currency(95));
}

TEST_F(SettlementTest, BustOutBetsOfEverySpotAreSettled) {
    // Three spots of the user stand on 18, 19 and 18; the dealer's hard 14 takes a king: every Bust Out bet wins 2:1.
    Options({OptBustOutBet});
    game.Bankroll = Currency(100);
    SeatPlayers({{2, SpotState::Human, Currency(10)}, {3, SpotState::Human, Currency(10)}, {4, SpotState::Human, Currency(10)}});
    game.UserSpot3 = 24;
    ScriptShoe({Card(T), Card(T, 1), Card(T, 2), Card(T, 3), Card(8), Card(9), Card(8, 1), Card(4), Card(K)});
    Deal();
    std::function<void()> takeOffer = [&] {
        if (game.InsuranceOffered != -1 || !game.BustOutOffered) {
            if (game.RoundInProgress) clock_->After(0.01, takeOffer);
            return;
        }
        StatboxClick();
    };
    clock_->After(0.01, takeOffer);
    Play("SSS");
    EXPECT_FALSE(game.RoundInProgress);
    for (int spot : {12, 18, 24}) {
        EXPECT_EQ(game.MoneyTable[spot][Insurance], Currency{}) << spot;
        EXPECT_EQ(game.MoneyTable[spot][Winnings], Currency(10)) << spot;
    }
    EXPECT_EQ(game.Bankroll, Currency(130));  // 70 after the bets, 30 staked, 90 back
}

TEST_F(SettlementTest, MultiActionInsuranceKeepsAShareForEveryDealerHand) {
    Options({OptMultiAction});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    game.MoneyTable[24][Box2MainBet] = Currency(10);
    game.MoneyTable[24][Box3MainBet] = Currency(10);
    game.Bankroll -= Currency(20);
    onDealt_ = [] {  // the user insures the three boxes against the ace: 15
        game.InsuranceOffered = -1;
        StatboxClick();
        game.InsuranceOffered = 0;
    };
    // user 7, 4 and a king: 21 against dealer hands A-K (blackjack), A-9 (20) and A-Q (blackjack).
    ScriptShoe({Card(7), Card(A), Card(4), Card(K), Card(K, 1), Card(9), Card(Q)});
    Deal();
    Play("H");
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(15));      // box 1 lost, its insurance share won 2:1
    EXPECT_EQ(game.MoneyTable[24][Box2Winnings], Currency(10));  // box 2 won, its share lost
    EXPECT_EQ(game.MoneyTable[24][Box3Winnings], Currency(15));  // box 3 lost, its share won
    EXPECT_EQ(UserMoney(), Currency(105));
}


TEST_F(SettlementTest, EverySurrenderGivesOnePlayLogRowWhenItIsFinal) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    game.DataPath = dir.path() + QLatin1Char('/');
    struct Case {
        const char* name;
        std::initializer_list<int> options;
        bool peek;
        int rowsAtSurrender;  // rows written by the surrender itself, before the dealer plays
    } const cases[] = {
        // Late surrender against a nine: final at once.
        {"late, nine up", {OptLateSurrender}, true, 1},
        // Late surrender against an unchecked ten: recorded, settled and logged after the dealer's play.
        {"late, ten up unchecked", {OptLateSurrender}, false, 0},
        // Surrender under the against-a-ten rule alone is settled at once and never again: its row comes then.
        {"against a ten only", {OptEarlySurrenderAgainstTen}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(OpenPlayLog());
        Options(c.options);
        Options({OptKeepLogs});
        peek_ = c.peek;
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        const int up = c.peek ? Card(9) : Card(T, 1);
        ScriptShoe({Card(T), up, Card(6), Card(8)});
        Deal();
        ASSERT_TRUE(Waiting());
        game.RoundInProgress = true;
        SurrenderHand(24);
        const int rowsAtSurrender = game.PlayLogCurrentId;
        PlayOutRound();
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(rowsAtSurrender, c.rowsAtSurrender);
        EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(5));
        const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT COUNT(*) AS n FROM log"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().value(QStringLiteral("n")).toInt(), 1);
        ClosePlayLog();
        QFile::remove(game.DataPath + QStringLiteral("playlog.sqlite"));
    }
}

}  // namespace
}  // namespace dmbj::test
