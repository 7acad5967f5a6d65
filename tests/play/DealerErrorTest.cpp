/*
 * Plays scripted rounds in which the dealer makes a chosen mistake, and checks that the Foul
 * button puts the money and the play log right. The options pick the kind of error, the scripted
 * shoe fixes the cards, and playing the round leaves the pending error in the game state.
 * CmdErrorClick then settles that error, so the answer to its message box has to be queued before
 * the click. The log tests also compare the rows written before and after the catch.
 */
#include <QTemporaryDir>

#include "RoundHarness.h"
#include "play/HandRules.h"
#include "play/PlayActions.h"
#include "play/Settlement.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace {

class DealerErrorTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        game.DealerErrorRate = 10.0f;  // every chance an injection is given, it is taken
        // The bet of 10 comes out of these 100, so a round that loses it leaves 90.
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
    }
    // Stands in for the user at message boxes; each answer is queued with a piece of the text the
    // box should show.
    ScriptedDialogs dialogs_;
};

// What is owed depends on how the wrongly busted 20 would have ended. Against 17 it wins, so the
// stake and an equal win are due, 20 in all; against 20 it pushes and just the stake of 10 comes
// back.
TEST_F(DealerErrorTest, BustedGoodHandOwesByTheDealersTotal) {
    struct Case {
        int hole;
        double owed;
    } const cases[] = {{7, 20}, {T, 10}};
    for (const auto& c : cases) {
        SetUp();
        Options({OptDealerErrorBustsGoodHand, OptDealerErrorsOn});
        // Cards go to the player, the dealer's up card, the player again and then the hole card:
        // 10 and 6 against 10 and the case's card. The 4 is the hit.
        ScriptShoe({Card(T), Card(T, 1), Card(6), Card(c.hole), Card(4)});
        onDealt_ = [] { ComputeHandTotals(0, 0); };  // the dealer's total as the deal phase leaves it
        Deal();
        CmdHitClick();  // 20, taken as bust
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.DealerErrorName, QStringLiteral("Busted a good hand"));
        EXPECT_EQ(game.DealerErrorAmount, static_cast<int>(c.owed));
        EXPECT_TRUE(game.FoulEnabled);
        dialogs_.Answer(vbOK, QStringLiteral("You caught a dealer error: Busted a good hand"));
        CmdErrorClick();
        EXPECT_EQ(game.DealerErrorHand, 0);
        EXPECT_FALSE(game.FoulEnabled);
        // The lost bet left 90, so the catch brings the player to 110 after a win and to 100 after
        // a push.
        EXPECT_EQ(UserMoney(), Currency(90) + Currency::FromDouble(c.owed));
    }
}

TEST_F(DealerErrorTest, AGoodHandThatKeepsItsBetIsNeverTakenAsBust) {
    // With busted bets kept until the round's end the hand would be settled by its real 20 and then paid
    // again by the Foul button: no error is made on it.
    Options({OptDealerErrorBustsGoodHand, OptDealerErrorsOn, OptKeepBustedSplitBet});
    ScriptShoe({Card(T), Card(T, 1), Card(6), Card(7), Card(4)});
    onDealt_ = [] { ComputeHandTotals(0, 0); };
    Deal();
    // The hit makes 20 and the hand must still be live to stand; a hand taken as bust would have
    // ended there.
    Play("HS");
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.DealerErrorHand, 0);
    EXPECT_EQ(UserMoney(), Currency(110));  // 20 beats 17
}

// Each case makes one kind of error on a bet of 10 and checks the cells after the catch. The
// natural gets 10 and a bonus of 5, which is 3:2. The 19 against 18 gets its even 10. The
// insurance case loses the main bet, and its 15 is the usual half bet of 5 returned with 10 won at
// 2:1.
TEST_F(DealerErrorTest, CaughtErrorsAreCorrected) {
    struct Case {
        const char* name;
        int option;
        std::vector<int> shoe;
        bool insure, peek;
        std::string actions;
        double winnings, bonus;
    } const cases[] = {
        {"BJ Mispaid", OptDealerErrorBlackjack, {Card(A), Card(9), Card(K), Card(7)}, false, true, "", 10, 5},
        {"Winning hand not paid", OptDealerErrorWinNotPaid, {Card(T), Card(T, 1), Card(5), Card(8), Card(4)}, false, true, "HS", 10, 0},
        {"Insurance Mispaid", OptDealerErrorInsurance, {Card(T), Card(A), Card(8), Card(K)}, true, false, "S", 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options({c.option, OptDealerErrorsOn});
        peek_ = c.peek;
        ScriptShoe(c.shoe);
        if (c.insure)
            onDealt_ = [] {
                // The offer is open just for this click, which is what makes the stat box take
                // insurance.
                game.InsuranceOffered = -1;
                StatboxClick();
                game.InsuranceOffered = 0;
            };
        Deal();
        Play(c.actions);
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.DealerErrorName, QString::fromLatin1(c.name));
        // The money after the mistake and before the catch, which has to raise it.
        const Currency shorted = UserMoney();
        dialogs_.Answer(vbOK, QStringLiteral("You caught a dealer error: ") + QString::fromLatin1(c.name));
        CmdErrorClick();
        EXPECT_EQ(game.MoneyTable[24][Winnings], Currency::FromDouble(c.winnings));
        EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency::FromDouble(c.bonus));
        EXPECT_GT(UserMoney(), shorted);
        // The hook would otherwise run again in the deal of a following case.
        onDealt_ = nullptr;
    }
}

// Two rounds are logged and the error falls in the second, so a correction that reached the wrong
// row would show in the first. A missed win of 10 adds 20 half dollars to the row, and a hand
// wrongly busted adds 40, its stake and its win.
TEST_F(DealerErrorTest, TheFoulCorrectsTheRowOfTheHandItStruck) {
    struct Case {
        const char* name;
        int option;
        std::vector<int> shoe;  // the second round's cards
        int corrected;          // what the catch adds to the row's money, doubled
    } const cases[] = {
        {"Winning hand not paid", OptDealerErrorWinNotPaid, {Card(T), Card(T, 1), Card(5), Card(8), Card(4)}, 20},
        {"Busted a good hand", OptDealerErrorBustsGoodHand, {Card(T), Card(T, 1), Card(6), Card(7), Card(4)}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        game.DataPath = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        // No kind of error is chosen yet, which keeps the first round free of one.
        Options({OptKeepLogs, OptDealerErrorsOn});
        // A first round without errors: 19 beats 17.
        ScriptShoe({Card(T), Card(T, 1), Card(9), Card(7)});
        Deal();
        CmdStandClick();
        CollectUserSpots();
        // The second round, with the error: one hit, then the hand stands if it still can.
        Options({c.option});
        onDealt_ = [] { ComputeHandTotals(0, 0); };
        ScriptShoe(c.shoe);
        Deal();
        Play("HS");
        onDealt_ = nullptr;
        ASSERT_EQ(game.DealerErrorName, QString::fromLatin1(c.name));
        // The rows as the error left them; the checks after the catch measure the change from
        // here.
        const auto before = PlayLogDatabase().Select(QStringLiteral("SELECT currentmoney FROM log ORDER BY idnl"));
        ASSERT_EQ(before.size(), 2);
        dialogs_.Answer(vbOK, QStringLiteral("You caught a dealer error: ") + QString::fromLatin1(c.name));
        CmdErrorClick();
        const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT logerror, logstat, currentmoney FROM log ORDER BY idnl"));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_NE(rows[0].value(QStringLiteral("logerror")).toString(), QStringLiteral("C"));  // the first round's row
        EXPECT_EQ(rows[0].value(QStringLiteral("currentmoney")).toInt(), before[0].value(QStringLiteral("currentmoney")).toInt());
        EXPECT_EQ(rows[1].value(QStringLiteral("logerror")).toString(), QStringLiteral("C"));
        EXPECT_EQ(rows[1].value(QStringLiteral("logstat")).toString(), QStringLiteral("W"));
        EXPECT_EQ(rows[1].value(QStringLiteral("currentmoney")).toInt(),
                  before[1].value(QStringLiteral("currentmoney")).toInt() + c.corrected);
        // The last row's running money must equal what the player now holds, counted in half
        // dollars.
        EXPECT_EQ(rows[1].value(QStringLiteral("currentmoney")).toInt(), RoundHalfEven(UserMoney().ToDouble() * 2.0));
        // Closed before the temporary folder goes out of scope and is deleted with the log in it.
        ClosePlayLog();
    }
}

// The log turned out damaged when the catch was to correct it: the new log opens with the money the player holds
// after the correction, so that the next hand's row follows from it.
TEST_F(DealerErrorTest, ALogStartedAfreshAtTheCatchOpensWithTheCorrectedMoney) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    game.DataPath = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(OpenPlayLog());
    Options({OptKeepLogs, OptDealerErrorsOn, OptDealerErrorWinNotPaid});
    onDealt_ = [] { ComputeHandTotals(0, 0); };
    ScriptShoe({Card(T), Card(T, 1), Card(5), Card(8), Card(4)});
    Deal();
    Play("HS");
    onDealt_ = nullptr;
    ASSERT_EQ(game.DealerErrorName, QStringLiteral("Winning hand not paid"));
    {
        // Overwrites the log while the program has it open. The inner block closes the file, so
        // the junk bytes are written out before the click tries to correct the row.
        QFile log(dir.filePath(PlayLogFileName));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write(QByteArray(8192, '\x5A'));
    }
    // Two boxes are expected in this order: the catch itself, then the news that the log is
    // damaged.
    dialogs_.Answer(vbOK, QStringLiteral("You caught a dealer error")).Answer(vbOK, QStringLiteral("is damaged"));
    CmdErrorClick();
    const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT logbj, currentmoney FROM log ORDER BY idnl"));
    // The new log holds its opening row alone; the rows of the damaged one are not carried over.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("logbj")).toString(), QStringLiteral("C"));
    EXPECT_EQ(rows[0].value(QStringLiteral("currentmoney")).toLongLong(), RoundHalfEven(UserMoney().ToDouble() * 2.0));
    ClosePlayLog();
}

TEST_F(DealerErrorTest, OnlyOneErrorIsPending) {
    Options({OptDealerErrorBlackjack, OptDealerErrorWinNotPaid});
    SeatPlayers({{4, SpotState::Human, Currency(10)}, {5, SpotState::Human, Currency(10)}});
    // Seat 4 gets ace and king, seat 5 king and ace. The error rate would strike both naturals,
    // but the first error is still pending when the second is paid. A seat's first hand is six
    // times its number, hence 24 and 30.
    ScriptShoe({Card(A), Card(K, 1), Card(9), Card(K), Card(A, 2), Card(7)});  // two naturals against a 9
    Deal();
    EXPECT_EQ(game.DealerErrorHand, 24);
    EXPECT_EQ(game.MoneyTable[24][BlackjackBonus], Currency{});  // mispaid
    EXPECT_EQ(game.MoneyTable[30][BlackjackBonus], Currency(5));  // the second is paid right
}

TEST_F(DealerErrorTest, FoulWithoutAnErrorCostsNothing) {
    // Hand 0 means that no error is pending. The button is enabled by hand, and the click should
    // just switch it off and leave the money alone.
    game.DealerErrorHand = 0;
    game.FoulEnabled = true;
    const Currency before = UserMoney();
    CmdErrorClick();
    EXPECT_FALSE(game.FoulEnabled);
    EXPECT_EQ(UserMoney(), before);
}

}  // namespace
}  // namespace dmbj::test
