// The money of the play log's hand rows, written by hands played on the real table window, follows from the
// money before each row and the hand's own result by the payoff rules: a natural on an odd bet paid with the
// quarter trim, a marker borrowed between hands, an insurance and a surrender of an odd bet. The same check that the
// inspector runs over the log after the end-to-end runs reads the rows.
#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "MouseTableFixture.h"
#include "e2e/PlayLogCheck.h"
#include "input/WindowCommands.h"
#include "play/PlayActions.h"
#include "session/PlayLog.h"
#include "session/SharedUtilities.h"
#include "session/StartUpValues.h"
#include "windows/MarkersWindow.h"

namespace dmbj::test {
namespace play_log_money {
namespace {

constexpr int Ten = 10, Ace = 1;

class PlayLogMoney : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        game.DataPath = dir_.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        Set(OptKeepLogs);
        game.CurrentPlayer.StartMoney = Currency(1000);
        FillDefaultKeyMap(game.CurrentPlayer);
    }
    void TearDown() override {
        ClearModalScripts();
        ClosePlayLog();
        MouseTableTest::TearDown();
    }
    // A bet lying on the spot, taken from the rack.
    static void Bet(double amount) {
        game.MoneyTable[Spot][MainBet] = Currency::FromDouble(amount);
        game.Bankroll -= Currency::FromDouble(amount);
        UpdateChipRack(-1, 0);
    }
    // After the round the player takes what lies on the spot back to the rack.
    static void TakeBackFromSpot() {
        for (int h = Spot; h < Spot + 6; ++h)
            for (int k = 0; k < BetKindCount; ++k) {
                game.Bankroll += game.MoneyTable[h][k];
                game.MoneyTable[h][k] = Currency{};
            }
        UpdateChipRack(-1, 0);
    }
    static QList<QVariantMap> Rows() {
        return PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log ORDER BY idnl"));
    }
    // A $5 bet whose 19 beats the dealer's 17, played on the table and taken back to the rack.
    static void WinFive() {
        Bet(5);
        ScriptShoe({Code(Ten), Code(Ten, 1), Code(9), Code(7)});
        Deal();
        ASSERT_TRUE(Waiting());
        CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        TakeBackFromSpot();
    }

    QTemporaryDir dir_;
};

TEST_F(PlayLogMoney, EveryRowsMoneyFollowsFromItsResult) {
    // A natural on $12.50 against a dealer's 9: 3 to 2 makes a bonus of 6.25, paid as 6.00.
    Bet(12.5);
    ScriptShoe({Code(Ace), Code(9), Code(Ten, 1), Code(7, 1)});
    Deal();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency::FromDouble(1018.5));
    TakeBackFromSpot();

    // A marker of the start money from the markers window, then a $5 win.
    SetModalScript(QStringLiteral("frmmarkers"), [](Form& f) {
        auto& markers = static_cast<MarkersForm&>(f);
        markers.cmdborrow->OnClick();
        markers.cmdcancel->OnClick();
    });
    OpenMarkersWindow();
    ASSERT_EQ(game.MarkersOwed, Currency(1000));
    ASSERT_NO_FATAL_FAILURE(WinFive());
    EXPECT_EQ(UserMoney(), Currency::FromDouble(2023.5));

    // $12.50 insured against an ace (6.25 trimmed to 6.00) that has no ten under it: the insurance is lost, and
    // the 19 beats the dealer's soft 17.
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    Bet(12.5);
    ScriptShoe({Code(Ten), Code(Ace), Code(9), Code(6)});
    bool insured = false;
    clock->After(0.5, [&] {
        Scratch();
        insured = game.MoneyTable[Spot][Insurance] == Currency(6);
    });
    Deal();
    EXPECT_TRUE(insured);
    if (game.RoundInProgress) CmdStandClick();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency::FromDouble(2030));
    TakeBackFromSpot();

    // $12.50 surrendered: half the bet, trimmed to 6.00, comes back.
    Set(OptLateSurrender);
    Bet(12.5);
    ScriptShoe({Code(Ten), Code(Ten, 1), Code(6), Code(7)});
    Deal();
    ASSERT_TRUE(Waiting());
    CmdSurrenderClick();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency::FromDouble(2023.5));

    const QList<QVariantMap> rows = Rows();
    ASSERT_EQ(rows.size(), 4);
    QStringList money;
    for (const QVariantMap& row : rows)
        money << row.value("logstat").toString() + QLatin1Char(' ') + row.value("currentmoney").toString() + QLatin1Char('/') +
                     row.value("logmarkers").toString();
    // The log keeps money in half dollars.
    EXPECT_EQ(money.join(QStringLiteral(", ")), QStringLiteral("2 2037/0, W 4047/2000, W 4060/2000, S 4047/2000"));
    const playlog::CheckResult checked = playlog::CheckRows(rows, 2000);
    EXPECT_EQ(checked.hands, 4);
    EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(checked.notJudged.isEmpty());
}

// The log's file damaged or removed while the player plays: the hands go on in a new log that opens with the money
// the player holds, so that every row's money follows from the rows before it, as the inspector checks.
TEST_F(PlayLogMoney, ALogDamagedOrRemovedDuringPlayGoesOnInANewLogFromThePlayersMoney) {
    const struct {
        const char* what;
        void (*spoil)(const QString& path);
        const char* told;
    } cases[] = {
        {"overwritten", [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(12288, '\x5A'));
         }, "is damaged"},
        {"removed", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, "was removed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(WinFive());
        const Currency afterFirst = UserMoney();
        ASSERT_NO_FATAL_FAILURE(c.spoil(dir_.filePath(PlayLogFileName)));
        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, c.told);
        ASSERT_NO_FATAL_FAILURE(WinFive());
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_TRUE(dialogs.Texts().value(0).contains("A new play log was started")) << dialogs.Texts().value(0).toStdString();
        const QList<QVariantMap> rows = Rows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].value("logbj").toString(), "C");
        EXPECT_EQ(rows[0].value("currentmoney").toLongLong(), std::llround(afterFirst.ToDouble() * 2));
        const playlog::CheckResult checked = playlog::CheckRows(rows, 2000);
        EXPECT_EQ(checked.hands, 1);
        EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), "");
    }
}

// Fills the log as a full disk would: it may not grow, and rows go in until its last page is full.
void FillLog() {
    Database& db = PlayLogDatabase();
    const QList<QVariantMap> pages = db.Select(QStringLiteral("PRAGMA page_count"));
    ASSERT_FALSE(pages.isEmpty());
    ASSERT_TRUE(db.Exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.first().first().toLongLong())));
    for (int i = 0; i < 200 && db.Insert(QStringLiteral("log"), {{"loguser", 9}, {"hands", "x"}}) >= 0; ++i) {
    }
    ASSERT_EQ(db.LastErrorCode(), 13) << db.LastError().toStdString();
}
void MakeRoom() { ASSERT_TRUE(PlayLogDatabase().Exec(QStringLiteral("PRAGMA max_page_count = 1000000"))); }

// The disk fills while the player plays: the log is told once in plain words for all the hands it misses, and again
// only after a write of it has worked. With room again the hands are logged after a row with the player's money:
// the hands missed are absent, and the money of every row still follows from the rows before it.
TEST_F(PlayLogMoney, AFullLogIsToldOnceAndGoesOnFromThePlayersMoneyWhenThereIsRoom) {
    game.CurrentPlayerNumber = 4;
    ASSERT_NO_FATAL_FAILURE(WinFive());
    ASSERT_NO_FATAL_FAILURE(FillLog());
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "not being logged");
    ASSERT_NO_FATAL_FAILURE(WinFive());
    ASSERT_NO_FATAL_FAILURE(WinFive());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString text = dialogs.Texts()[0];
    for (const char* told : {"playlog.sqlite", "is full", "Make room"})
        EXPECT_TRUE(text.contains(told)) << told << ": " << text.toStdString();
    for (const char* raw : {"Unable to fetch row", "database or disk"})
        EXPECT_FALSE(text.contains(raw)) << raw << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(dir_.path()))) << text.toStdString();

    ASSERT_NO_FATAL_FAILURE(MakeRoom());
    ASSERT_NO_FATAL_FAILURE(WinFive());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(FillLog());
    dialogs.Answer(vbOK, "not being logged");
    ASSERT_NO_FATAL_FAILURE(WinFive());
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(MakeRoom());
    ASSERT_NO_FATAL_FAILURE(WinFive());

    const QList<QVariantMap> rows =
        PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log WHERE loguser = 4 ORDER BY idnl"));
    const playlog::CheckResult checked = playlog::CheckRows(rows, 2000);
    EXPECT_EQ(checked.hands, 3);
    EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), "");
}

// The check refuses a row whose money its result does not give.
TEST(PlayLogCheck, ARowWhoseMoneyItsResultDoesNotGiveFails) {
    struct Case {
        const char* what;
        QVariantMap row;  // the hand row, its money and markers in half dollars
        qint64 right;  // the money the rules give after the row
        std::vector<qint64> wrong;
    };
    const auto row = [](const char* stat, int bet, const char* bj, const char* ins, int markers,
                        const char* hands = "ATv9", const char* dd = "N") {
        return QVariantMap{{"idnl", 7},        {"hands", hands},  {"logstat", stat},    {"logbet", bet},
                           {"logbj", bj},      {"logins", ins},   {"logdd", dd},        {"logerror", " "},
                           {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", markers}};
    };
    const Case cases[] = {
        // 18.50 (18.75 trimmed); 18.00 and 20.00 no rule pays.
        {"natural on 12.50", row("2", 25, "3", "N", 0), 2000 + 37, {2000 + 36, 2000 + 40}},
        // 7 and 1.50 (1.40 rounded to the half dollar).
        {"natural on 7 at six to five", row("2", 14, "4", "N", 0), 2000 + 17, {2000 + 16, 2000 + 19}},
        {"win after a marker", row("W", 10, "N", "N", 2000), 2000 + 2000 + 10, {2000 + 10, 2000 + 2000 + 9}},
        {"surrender of 12.50", row("S", 25, "N", "N", 0), 2000 - 13, {2000 - 12, 2000 - 14}},
        // Half of the bet and half of the double, each 6.25 trimmed to 6.00, come back; or (a blackjack the dealer
        // showed after the play, where it takes doubles) the double goes whole.
        {"surrender of 12.50 doubled", row("S", 25, "N", "N", 0, "62TvT", "H"), 2000 - 26,
         {2000 - 13, 2000 - 25, 2000 - 27, 2000 - 50}},
        {"surrender of 5 doubled on a soft hand", row("S", 10, "N", "N", 0, "A5TvT", "S"), 2000 - 10,
         {2000 - 5, 2000 - 20}},
        {"surrender of 12.50 doubled, its double taken whole", row("S", 25, "N", "N", 0, "62TvT", "H"), 2000 - 38,
         {2000 - 37, 2000 - 39}},
        // The insurance is at most half the bet, 6.00 of 12.50.
        {"insurance lost, hand won", row("W", 25, "N", "L", 0), 2000 + 25 - 12, {2000 + 25 - 13, 2000 + 25}},
        {"bust", row("B", 25, "N", "N", 0), 2000 - 25, {2000 - 24, 2000 + 25}},
        // An insured natural that ties the dealer's blackjack keeps its bet and wins 2.50 at two to one on its
        // insurance of 2.50; a hand of three cards shown as a win beside a winning insurance won its bet as well.
        {"insured natural against a blackjack", row("W", 10, "N", "W", 0, "TAvA"), 2000 + 10, {2000, 2000 + 11}},
        {"insured three-card hand won", row("W", 10, "N", "W", 0, "AT9vA"), 2000 + 20, {2000 + 10, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap right = c.row;
        right["currentmoney"] = c.right;
        EXPECT_TRUE(playlog::CheckRows({right}, 2000).failures.isEmpty());
        for (qint64 money : c.wrong) {
            QVariantMap wrong = c.row;
            wrong["currentmoney"] = money;
            EXPECT_EQ(playlog::CheckRows({wrong}, 2000).failures.size(), 1) << money;
        }
    }
}

// A row of any bet the log's field holds is judged at once by the same rules as a small one: the insurance of some of
// half the bet (trimmed), won at two to one or lost, a loss, a surrender of half the bet. Bets of 2^31 - 1 and 10^15
// half dollars, each with the changes its result gives at their ends and those a step beyond them that no rule gives.
TEST(PlayLogCheck, AHugeBetIsJudgedByTheRulesOfAnyBet) {
    const auto row = [](const char* stat, qint64 bet, const char* ins, qint64 money) {
        return QVariantMap{{"idnl", 5},         {"hands", "T7vA"},   {"logstat", stat},  {"logbet", bet},
                           {"logbj", "N"},      {"logins", ins},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0}, {"currentmoney", money}};
    };
    constexpr qint64 odd = 2147483647, even = 1000000000000000;  // in half dollars
    constexpr qint64 start = 4 * even;
    const struct {
        const char* what;
        const char* stat;
        qint64 bet;
        const char* ins;
        std::vector<qint64> right, wrong;  // changes of the money, in half dollars
    } cases[] = {
        // Half of $1,073,741,823.50 trimmed is 1,073,741,823 half dollars at most, insured in whole half dollars.
        {"odd bet lost, insurance lost", "L", odd, "L", {-odd - 1, -odd - 1073741823},
         {-odd, -odd - 1073741824, -odd + 1}},
        {"odd bet lost, insurance won", "L", odd, "W", {-odd + 2, -odd + 2 * 1073741823},
         {-odd, -odd + 1, -odd + 3, -odd + 2 * 1073741823 + 2}},
        {"odd bet won, insurance lost", "W", odd, "L", {odd - 1, odd - 1073741823}, {odd, odd - 1073741824}},
        {"odd bet lost", "L", odd, "N", {-odd}, {-odd - 1, -odd + 1, odd}},
        // Half of $1,073,741,823.50 is $536,870,911.75, trimmed to $536,870,911.50 that comes back: $536,870,912
        // is lost.
        {"odd bet given up", "S", odd, "N", {-1073741824}, {-1073741823, -1073741825}},
        {"even bet lost, insurance lost", "L", even, "L", {-even - 1, -even - even / 2},
         {-even, -even - even / 2 - 1}},
        {"even bet won, insurance won", "W", even, "W", {even + 2, even + even},
         {even, even + 1, even + even + 2, even + 2 * even}},
        {"even bet given up", "S", even, "N", {-even / 2}, {-even / 2 - 1, -even / 2 + 1, -even}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (qint64 change : c.right) {
            const playlog::CheckResult checked = playlog::CheckRows({row(c.stat, c.bet, c.ins, start + change)}, start);
            EXPECT_TRUE(checked.failures.isEmpty()) << change << ": " << checked.failures.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(checked.notJudged.isEmpty()) << change;
        }
        for (qint64 change : c.wrong)
            EXPECT_EQ(playlog::CheckRows({row(c.stat, c.bet, c.ins, start + change)}, start).failures.size(), 1)
                << change;
    }
    // A bet past what the payoffs' sums can be computed for is one no table takes: the row fails, whatever its money.
    constexpr qint64 past = qint64{1} << 62;
    for (qint64 money : {start, start - past}) {
        const playlog::CheckResult checked = playlog::CheckRows({row("L", past, "L", money)}, start);
        ASSERT_EQ(checked.failures.size(), 1) << money;
        EXPECT_TRUE(checked.failures[0].contains(QStringLiteral("no table takes"))) << checked.failures[0].toStdString();
    }
}

// The changes an insured row allows are kept as their ends, not one by one: a bet a thousand times bigger is held in
// as few terms, so that the check of a row takes no longer for a bigger bet.
TEST(PlayLogCheck, TheChangesOfAnInsuredRowAreHeldInAFewTermsWhateverItsBet) {
    for (qint64 bet : {10, 10000, 10001, 10000000}) {
        for (const char* ins : {"W", "L"}) {
            const QVariantMap row{{"idnl", 5},         {"hands", "ATvA"},   {"logstat", "W"},  {"logbet", bet},
                                  {"logbj", "3"},      {"logins", ins},     {"logdd", "N"},    {"logerror", " "},
                                  {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0}};
            EXPECT_LE(playlog::AllowedChanges(row, true).size(), 64) << bet << ' ' << ins;
        }
    }
}

// A tip laid for the dealer leaves the player's money with the hand it rides on, whatever the hand's result: the row
// with `tips` (in half dollars) changes the money by its result less the tip. A split hand's tip comes back against a
// blackjack the dealer shows after the play, so its row may change by its result alone; a split hand given up at once
// had half its tip on it then, and has that half back.
TEST(PlayLogCheck, ARowsTipLeavesTheMoneyWithItsHand) {
    const auto row = [](const char* stat, const char* split, qint64 money) {
        return QVariantMap{{"idnl", 3},        {"hands", "T9v7"},   {"logstat", stat},  {"logbet", 10},
                           {"logbj", "N"},     {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0}, {"currentmoney", money},
                           {"tips", 4},        {"logsplit", split}};
    };
    const struct {
        const char* what;
        const char* stat;
        const char* split;
        std::vector<qint64> right, wrong;  // the money after a $5 bet with a $2 tip, from $1,000 (in half dollars)
    } cases[] = {
        {"a win", "W", "N", {2000 + 10 - 4}, {2000 + 10, 2000 + 10 - 8, 2000 - 10 - 4}},
        {"a loss", "L", "N", {2000 - 10 - 4}, {2000 - 10, 2000 - 10 - 8}},
        {"a split hand's push", "P", "Y", {2000 - 4, 2000}, {2000 - 8, 2000 + 4}},
        {"a split hand given up", "S", "Y", {2000 - 5 - 4, 2000 - 5 - 4 + 2}, {2000 - 5 - 4 + 1, 2000 - 5 + 2}},
        {"a spot's own hand given up", "S", "N", {2000 - 5 - 4}, {2000 - 5 - 4 + 2, 2000 - 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (qint64 money : c.right)
            EXPECT_TRUE(playlog::CheckRows({row(c.stat, c.split, money)}, 2000).failures.isEmpty()) << money;
        for (qint64 money : c.wrong)
            EXPECT_EQ(playlog::CheckRows({row(c.stat, c.split, money)}, 2000).failures.size(), 1) << money;
    }
}

// Two spots of one round, each with its own insurance, side bet or tip: the rows pass where each carries its own
// spot's amounts, and fail where the first row written carries the other spot's as well (the money after the round
// right all the same).
TEST(PlayLogCheck, RowsThatCarryAnotherSpotsAmountsFail) {
    const auto row = [](int id, const char* stat, const char* ins, const char* side, int overUnder, int tips,
                        qint64 money) {
        return QVariantMap{{"idnl", id},       {"hands", "T8vA"},          {"logstat", stat},  {"logbet", 10},
                           {"logbj", "N"},     {"logins", ins},            {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", side}, {"logoverunder", overUnder}, {"logmarkers", 0}, {"currentmoney", money},
                           {"tips", tips},     {"logsplit", "N"}};
    };
    const struct {
        const char* what;
        QList<QVariantMap> right, shifted;
    } cases[] = {
        // $5 lost at each spot, each insured for 2.50.
        {"insurance", {row(1, "L", "L", "N", 0, 0, 2000 - 15), row(2, "L", "L", "N", 0, 0, 2000 - 30)},
         {row(1, "L", "L", "N", 0, 0, 2000 - 20), row(2, "L", "L", "N", 0, 0, 2000 - 30)}},
        // $1 over 13 won at the first spot, $1 under 13 lost at the second.
        {"side bets", {row(1, "L", "N", "8", 2, 0, 2000 - 8), row(2, "W", "N", "9", -2, 0, 2000)},
         {row(1, "L", "N", "8", 2, 0, 2000 - 10), row(2, "W", "N", "9", -2, 0, 2000)}},
        // A $1 tip at the first spot, $2 at the second.
        {"tips", {row(1, "L", "N", "N", 0, 2, 2000 - 12), row(2, "W", "N", "N", 0, 4, 2000 - 6)},
         {row(1, "L", "N", "N", 0, 2, 2000 - 16), row(2, "W", "N", "N", 0, 4, 2000 - 6)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(playlog::CheckRows(c.right, 2000).failures.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(playlog::CheckRows(c.shifted, 2000).failures.size(), 2);
    }
}

// A casino row puts the player at the money it carries, $0 too. A log written before casino rows carried the money
// has rows without it: the hand after one is judged from the start money or from the money before the row, and when
// neither gives its money (the start money has changed since) it is listed as not judged, not as a failure; the
// hands after it are judged from its money.
TEST(PlayLogCheck, ACasinoRowPutsThePlayerAtItsMoneyAndOneWithoutMoneyIsNoFailure) {
    const auto casino = [](int id, QVariant money) {
        return QVariantMap{{"idnl", id}, {"logbj", "C"}, {"currentmoney", money}, {"logmarkers", 0}};
    };
    const auto won = [](int id, int bet, int money, int markers = 0) {
        return QVariantMap{{"idnl", id},        {"hands", "T9v7"},   {"logstat", "W"},   {"logbet", bet},
                           {"logbj", "N"},      {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", markers}, {"currentmoney", money}};
    };
    const struct {
        const char* what;
        QList<QVariantMap> rows;
        int failures, notJudged;
    } cases[] = {
        {"starts carrying their money", {casino(1, 2000), won(2, 10, 2010), casino(3, 40), won(4, 10, 50)}, 0, 0},
        // $10 borrowed at a start at $0, $5 of it bet and won.
        {"a start at $0", {casino(1, 0), won(2, 10, 30, 20)}, 0, 0},
        {"a hand that does not follow from its start", {casino(1, 2000), won(2, 10, 2020)}, 1, 0},
        // The start money is $20 now; the first start was at $1,000, the second at $20.
        {"an older log", {casino(1, QVariant()), won(2, 10, 2010), casino(3, QVariant()), won(4, 10, 50)}, 0, 1},
        {"an older log's casino change", {casino(1, 2000), won(2, 10, 2010), casino(3, QVariant()), won(4, 10, 2020)}, 0, 0},
        {"an older log's later hands", {casino(1, QVariant()), won(2, 10, 2010), won(3, 10, 2030)}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const playlog::CheckResult checked = playlog::CheckRows(c.rows, 40);
        EXPECT_EQ(checked.failures.size(), c.failures) << checked.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(checked.notJudged.size(), c.notJudged) << checked.notJudged.join(QLatin1Char('\n')).toStdString();
    }
}

// A Multi-Action box's row logs the box's own stake, half dollars kept: a box of $8 lost takes $8, never the $8.50 or
// $7.50 a whole-dollar reading of its bet would let a half dollar hide in, on the Multi-Action table as on any other.
TEST(PlayLogCheck, AMultiActionBoxIsJudgedByItsOwnStakeToTheHalfDollar) {
    const QVariantMap lost{{"idnl", 9},          {"hands", "T6vT"}, {"logstat", "L"},      {"logbet", 16},
                           {"logbj", "N"},       {"logins", "N"},   {"logdd", "N"},        {"logerror", " "},
                           {"logsidebet", "N"},  {"logoverunder", 0}, {"logmarkers", 0}};
    const struct {
        qint64 money;
        bool multiAction;
        int failures;
    } cases[] = {{2000 - 17, true, 1}, {2000 - 15, true, 1}, {2000 - 16, true, 0}, {2000 - 18, true, 1},
                 {2000 - 17, false, 1}, {2000 - 15, false, 1}, {2000 - 16, false, 0}};
    for (const auto& c : cases) {
        QVariantMap row = lost;
        row["currentmoney"] = c.money;
        EXPECT_EQ(playlog::CheckRows({row}, 2000, c.multiAction).failures.size(), c.failures)
            << c.money << (c.multiAction ? " on Multi-Action" : "");
    }
}

// A round's bets come out of the player's money: at most what he held before it (his markers included), or, where a
// double or an insurance had taken his rack below $0, what the round before left riding. Three Multi-Action boxes of
// $335 on $1,000 fail; $330 each, a bet on borrowed money and a bet of the winnings that rode pass. The bets of a
// split hand are not summed: its second bet may take the rack below $0.
TEST(PlayLogCheck, ARoundsBetsAreAtMostTheMoneyThePlayerHeldBeforeIt) {
    // A row of the round numbered `round`: its cards, result, bet, insurance and split letters, and the money (with
    // the markers owed) after it; all doubled.
    const auto row = [](int id, int round, const char* hands, const char* stat, int bet, const char* ins,
                        const char* split, int money, int markers = 0) {
        return QVariantMap{{"idnl", id},          {"hands", hands},      {"logstat", stat},    {"logbet", bet},
                           {"logbj", "N"},        {"logins", ins},       {"logdd", "N"},       {"logerror", " "},
                           {"logsidebet", "N"},   {"logoverunder", 0},   {"logmarkers", markers},
                           {"currentmoney", money}, {"logdepth", 10 * round}, {"loghand", round}, {"logsplit", split},
                           {"tips", 0}};
    };
    const struct {
        const char* what;
        QList<QVariantMap> rows;
        bool multiAction;
        int failures;
    } cases[] = {
        {"three boxes of $335 on $1,000",
         {row(1, 1, "T7vT", "L", 670, "N", "N", 1330), row(2, 1, "T7vT", "L", 670, "N", "N", 660),
          row(3, 1, "T7vT", "L", 670, "N", "N", -10)},
         true, 1},
        {"three boxes of $330 on $1,000",
         {row(1, 1, "T7vT", "L", 660, "N", "N", 1340), row(2, 1, "T7vT", "L", 660, "N", "N", 680),
          row(3, 1, "T7vT", "L", 660, "N", "N", 20)},
         true, 0},
        {"$1,500 on $1,000 and $1,000 of markers", {row(1, 1, "T7vT", "L", 3000, "N", "N", 1000, 2000)}, false, 0},
        {"$1,500 on $1,000", {row(1, 1, "T7vT", "L", 3000, "N", "N", -1000)}, false, 1},
        // $1,000 bet and insured from an empty rack, won; the $2,000 that rode is bet again on $1,500.
        {"the winnings that rode, the rack below $0",
         {row(1, 1, "T9vA", "W", 2000, "L", "N", 3000), row(2, 2, "T7vT", "L", 4000, "N", "N", -1000)}, false, 0},
        {"more than rode, the rack below $0",
         {row(1, 1, "T9vA", "W", 2000, "L", "N", 3000), row(2, 2, "T7vT", "L", 6200, "N", "N", -3200)}, false, 1},
        // $1,000 split from $1,000: two hands of $1,000, both lost.
        {"a split's second bet", {row(1, 1, "8Tv9", "L", 2000, "N", "Y", 0), row(2, 1, "8Tv9", "L", 2000, "N", "Y", -2000)},
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const playlog::CheckResult checked = playlog::CheckRows(c.rows, 2000, c.multiAction);
        EXPECT_EQ(checked.failures.size(), c.failures) << checked.failures.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(checked.notJudged.isEmpty()) << checked.notJudged.join(QLatin1Char('\n')).toStdString();
        if (c.failures > 0 && !checked.failures.isEmpty()) {
            EXPECT_TRUE(checked.failures[0].contains(QStringLiteral("the bets of its round"))) << checked.failures[0].toStdString();
        }
    }
}

// A Multi-Action player's hand row that pushed at $1,000: its cards, its bet (doubled), and the shoe's depth and the
// round's number in the shoe at the deal.
QVariantMap PushRow(int id, const char* cards, int bet, int depth, int roundOfShoe) {
    return QVariantMap{{"idnl", id},          {"hands", cards},    {"logstat", "P"},   {"logbet", bet},
                       {"logbj", "N"},        {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                       {"logsidebet", "N"},   {"logoverunder", 0}, {"logmarkers", 0}, {"currentmoney", 2000},
                       {"logdepth", depth},   {"loghand", roundOfShoe}};
}
using CardsAndBets = std::vector<std::pair<const char*, int>>;  // each row's cards and bet (doubled), in order

// A Multi-Action round logs each hand of the spot once in every box with a bet: the rows of hands settled in the walk
// (one per box, in the boxes' order), then a pass of the same hands per box. A round some box-hand of which has no
// row fails; a round the program's end cut short (the log ends, or a start's casino row follows) does not.
TEST(PlayLogCheck, AMultiActionRoundWhoseHandsLackARowInSomeBoxFails) {
    struct Case {
        const char* name;
        CardsAndBets rows;
        bool thenNextRound;                            // a hand of the next round follows, not the log's end
        bool fails;
    } const cases[] = {
        {"two hands in three boxes", {{"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}},
         true, false},
        {"the split hand missing in the third box", {{"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}, {"T7vT", 20}},
         true, true},
        {"equal hands, one row missing", {{"TTvT", 20}, {"TTvT", 20}, {"TTvT", 20}, {"TTvT", 20}, {"TTvT", 20}}, true,
         true},
        {"a bust in the walk, then one hand in each box's pass",
         {{"T6TvT", 10}, {"T6TvT", 20}, {"T6TvT", 30}, {"T7vT", 10}, {"T7vT", 20}, {"T7vT", 30}}, true, false},
        {"a pass at another box's bet", {{"T6vT", 10}, {"T7vT", 10}, {"T6vT", 20}, {"T7vT", 30}}, true, true},
        {"one hand, two boxes", {{"T7vT", 10}, {"T7vT", 20}}, true, false},
        {"cut short by the program's end", {{"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}}, false,
         false},
        {"the same rows, and the next round follows",
         {{"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QVariantMap> rows;
        for (const auto& [cards, bet] : c.rows) rows << PushRow(rows.size() + 1, cards, bet, 10, 101);
        if (c.thenNextRound) rows << PushRow(rows.size() + 1, "T9vT", 20, 20, 102);
        for (bool multiAction : {true, false}) {
            const playlog::CheckResult checked = playlog::CheckRows(rows, 2000, multiAction);
            EXPECT_EQ(checked.failures.size(), multiAction && c.fails ? 1 : 0) << checked.failures.join("\n").toStdString();
        }
    }
}

// With the shoe shuffled after every round, every round is dealt at the shoe's same depth as its shoe's first: its
// rows share their depth and round number with the rounds before and after it. Such rounds are told apart by the
// dealer's up card, by the spot's first card, and where those too are the same, by their hands: the rows of one hand
// lie in one round unless rounds of that one hand follow each other. A round some box-hand of which has no row still
// fails.
TEST(PlayLogCheck, RoundsEachDealtFromAFreshShoeAreToldApart) {
    const struct {
        const char* name;
        CardsAndBets rows;
        bool fails;
    } cases[] = {
        {"three rounds, in three boxes, in three boxes at other bets, in two",
         {{"T7vT", 10}, {"T7vT", 10}, {"T7vT", 10}, {"T8vT", 10}, {"T8vT", 20}, {"T8vT", 10}, {"T9vT", 20}, {"T9vT", 10}},
         false},
        {"one hand in two rounds, in boxes of other bets", {{"T7vT", 10}, {"T7vT", 20}, {"T7vT", 20}, {"T7vT", 10}}, false},
        {"a split round between rounds of other first cards",
         {{"97vT", 10}, {"97vT", 20}, {"T6vT", 10}, {"T7vT", 10}, {"T6vT", 20}, {"T7vT", 20}, {"86v9", 20}}, false},
        {"the split hand missing in the third box", {{"T6vT", 20}, {"T7vT", 20}, {"T6vT", 20}, {"T7vT", 20}, {"T7vT", 20}},
         true},
        {"a pass at another box's bet", {{"T6vT", 10}, {"T7vT", 10}, {"T6vT", 20}, {"T7vT", 30}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QVariantMap> rows;
        for (const auto& [cards, bet] : c.rows) rows << PushRow(rows.size() + 1, cards, bet, 0, 1);
        rows << PushRow(rows.size() + 1, "95v6", 20, 20, 2);  // the next shoe's second round
        const playlog::CheckResult checked = playlog::CheckRows(rows, 2000, true);
        EXPECT_EQ(checked.failures.size(), c.fails ? 1 : 0) << checked.failures.join("\n").toStdString();
    }
}

// A player who plays Multi-Action now played his earlier rounds, perhaps, at a table of spots: his hands on two spots
// begin with different cards, or lie at different bets with no hand at two of them. Those rounds are no Multi-Action
// rounds, in a shoe of several rounds or of one; a Multi-Action round a row of which is missing still fails.
TEST(PlayLogCheck, RoundsPlayedOnSpotsBeforeMultiActionAreNotJudgedAsBoxes) {
    const struct {
        const char* name;
        CardsAndBets rows;
        bool fails;
    } cases[] = {
        {"two spots, other first cards, other bets", {{"T6vT", 10}, {"95vT", 20}}, false},
        {"two spots, one first card, other bets", {{"T6vT", 10}, {"T9vT", 20}}, false},
        {"two spots, other first cards, one bet", {{"T6vT", 10}, {"95vT", 10}}, false},
        {"a split spot and another spot", {{"8TvT", 10}, {"86vT", 10}, {"85vT", 20}}, false},
        {"a split hand's bust in the walk, then the other spot and the split spot", {{"86TvT", 10}, {"95vT", 20}, {"8TvT", 10}},
         false},
        {"one hand missing in the second box", {{"T6vT", 10}, {"T7vT", 10}, {"T6vT", 20}}, true},
        {"one hand missing in the third box", {{"T6vT", 10}, {"T7vT", 10}, {"T6vT", 20}, {"T7vT", 20}, {"T6vT", 30}}, true},
    };
    for (const auto& c : cases) {
        for (const int roundOfShoe : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << roundOfShoe << " of its shoe");
            QList<QVariantMap> rows;
            for (const auto& [cards, bet] : c.rows) rows << PushRow(rows.size() + 1, cards, bet, 10 * roundOfShoe, roundOfShoe);
            rows << PushRow(rows.size() + 1, "95v6", 20, 50, roundOfShoe + 1);
            const playlog::CheckResult checked = playlog::CheckRows(rows, 2000, true);
            EXPECT_EQ(checked.failures.size(), c.fails ? 1 : 0) << checked.failures.join("\n").toStdString();
        }
    }
}

// Only a start of the program may cut a round short: its casino row carries the time of day. A new session's row and
// a casino change's carry the date alone, and come between whole rounds.
TEST(PlayLogCheck, OnlyAStartOfTheProgramCutsAMultiActionRoundShort) {
    const struct {
        const char* what;
        const char* date;
        bool fails;
    } cases[] = {{"a start", "2027-03-01T10:15:00", false}, {"a new session or a casino change", "2027-03-01", true}};
    for (const auto& c : cases) {
        for (const int roundOfShoe : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.what << ", round " << roundOfShoe << " of its shoe");
            QList<QVariantMap> rows;
            for (const char* cards : {"T6vT", "T7vT", "T6vT", "T7vT", "T6vT"})
                rows << PushRow(rows.size() + 1, cards, 20, 10, roundOfShoe);
            rows << QVariantMap{{"idnl", rows.size() + 1}, {"logbj", "C"}, {"currentmoney", 2000}, {"logmarkers", 0},
                                {"LogDate", c.date}};
            rows << PushRow(rows.size() + 1, "95v6", 20, 0, 1);
            const playlog::CheckResult checked = playlog::CheckRows(rows, 2000, true);
            EXPECT_EQ(checked.failures.size(), c.fails ? 1 : 0) << checked.failures.join("\n").toStdString();
        }
    }
}

// A bonus hand ("X" in logstat) is judged by the fixed bonuses of the table's rules and the rules of the player's
// bonus record that its cards may have met (here the shipped normal set: five cards making 21 pay half the bet
// more, suited 6-7-8 and three sevens the bet more), paid beside its win: a bonus row whose money no such bonus
// gives fails. When the player's rules are not known, a bonus row that no fixed bonus explains is listed as a bonus
// hand not judged, not as a dealer error's.
TEST(PlayLogCheck, ABonusRowIsJudgedByTheBonusesItsCardsMayHaveWon) {
    const auto rule = [](int cards, int total, int suit, std::array<int, 3> ranks, int multiple) {
        playlog::BonusRule r;
        r.conditions = {cards, total, suit, ranks[0], ranks[1], ranks[2], 0};
        r.winsOnly = true;
        r.multiple = multiple;
        return r;
    };
    const playlog::BonusRules shipped{
        {rule(4, 20, 0, {0, 0, 0}, 1), rule(2, 20, 1, {6, 7, 8}, 2), rule(2, 20, 0, {7, 7, 7}, 2)}, {}};
    const playlog::BonusRules none{{}, {}};
    const auto bonus = [](const char* hands, qint64 money) {
        return QVariantMap{{"idnl", 5},          {"hands", hands},    {"logstat", "X"},   {"logbet", 20},
                           {"logbj", "N"},       {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"},  {"logoverunder", 0}, {"logmarkers", 0}, {"currentmoney", money}};
    };
    const struct {
        const char* what;
        const playlog::BonusRules* rules;
        const char* hands;
        std::vector<qint64> right, wrong;  // the money after a $10 bet from $1,000 (in half dollars)
    } cases[] = {
        // Won $10 and half of it more; or paid two to one by the table and the rule's $5 beside.
        {"five cards making 21", &shipped, "23457vT", {2000 + 30, 2000 + 50}, {2000 + 20, 2000 + 40 - 1, 2000 - 20}},
        // Won $10 and $10 more; paid two to one by the table and the rule beside.
        {"three sevens", &shipped, "777vT", {2000 + 40, 2000 + 60}, {2000 + 20, 2000 + 30 + 1}},
        // No rule in force: the table's suited sevens at ten to one, or its three sevens at two to one.
        {"three sevens, no rules", &none, "777vT", {2000 + 200, 2000 + 40}, {2000 + 20, 2000 + 60}},
        // A 19 that no rule pays on: only the table's fixed bonuses, two to one, three to two or ten to one.
        {"cards no rule pays on", &shipped, "T9vT", {2000 + 40, 2000 + 30, 2000 + 200}, {2000 + 20, 2000 + 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (qint64 money : c.right) {
            const playlog::CheckResult checked = playlog::CheckRows({bonus(c.hands, money)}, 2000, false, c.rules);
            EXPECT_TRUE(checked.failures.isEmpty()) << money << ": " << checked.failures.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(checked.notJudged.isEmpty()) << money;
        }
        for (qint64 money : c.wrong)
            EXPECT_EQ(playlog::CheckRows({bonus(c.hands, money)}, 2000, false, c.rules).failures.size(), 1) << money;
    }
    // The player's rules not known: a bonus the table's fixed rules do not give (two to one and a rule's $5) is not
    // judged, as a bonus hand.
    const playlog::CheckResult unknown = playlog::CheckRows({bonus("23457vT", 2000 + 50)}, 2000);
    EXPECT_TRUE(unknown.failures.isEmpty());
    ASSERT_EQ(unknown.notJudged.size(), 1);
    EXPECT_TRUE(unknown.notJudged[0].contains(QStringLiteral("a bonus hand"))) << unknown.notJudged[0].toStdString();
    EXPECT_FALSE(unknown.notJudged[0].contains(QStringLiteral("dealer error"))) << unknown.notJudged[0].toStdString();
}

// A rule of the player's bonus record that pays the largest multiple and the largest fixed amount its file holds, on
// a bet near the largest the check judges: its pay lies beyond 64 bits, so that no money a row holds comes from it. The row
// is judged by the table's own bonuses alone, and the sum that wraps around 64 bits is no bonus: a bonus row of the
// money it would give fails.
TEST(PlayLogCheck, ABonusPastWhat64BitsHoldIsNoBonusOfTheRow) {
    constexpr qint64 bet = playlog::LargestJudgedAmount / 4, start = bet;  // in half dollars; the bet comes out of the start money
    playlog::BonusRule rule;
    rule.winsOnly = true;
    rule.multiple = std::numeric_limits<std::int32_t>::max();
    rule.fixed = std::numeric_limits<std::int32_t>::max();
    const playlog::BonusRules rules{{rule}, {}};
    const auto bonus = [bet](qint64 money) {
        return QVariantMap{{"idnl", 5},          {"hands", "T9vT"},   {"logstat", "X"},   {"logbet", bet},
                           {"logbj", "N"},       {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"},  {"logoverunder", 0}, {"logmarkers", 0}, {"currentmoney", money}};
    };
    // The table's two to one; the bet won with the rule's pay wrapped around 64 bits (a multiple of 2^64 less).
    const std::uint64_t pay = static_cast<std::uint64_t>(bet / 2) * static_cast<std::uint64_t>(rule.multiple) +
                              2 * static_cast<std::uint64_t>(rule.fixed);
    const qint64 wrapped = bet + static_cast<qint64>(pay);
    EXPECT_TRUE(playlog::CheckRows({bonus(start + 2 * bet)}, start, false, &rules).failures.isEmpty());
    EXPECT_EQ(playlog::CheckRows({bonus(start + wrapped)}, start, false, &rules).failures.size(), 1) << wrapped;
}

// A tournament's seats rows ("X" in logbj): each seat's chips at a round's start and after every hand. The user's
// seat holds the chips its round's casino row began with, and after a hand the money the user's last hand left (with
// players taking turns each player's rows carry his seat, and each seat's hands go on from its own chips); a round
// taken up again at the next start (the start's casino row and the Restart's) goes on from the chips of the seats
// row before it, the hand left unfinished undone.
TEST(PlayLogCheck, ASeatsRowHoldsTheChipsTheRowsBeforeItLeave) {
    const auto casino = [](int id, int money) {
        return QVariantMap{{"idnl", id}, {"logbj", "C"}, {"currentmoney", money}, {"logmarkers", 0}};
    };
    const auto seats = [](int id, std::array<int, 6> chips) {
        QVariantMap row{{"idnl", id}, {"logbj", "X"}, {"logseatsmoney1", chips[0]}};
        for (int seat = 2; seat <= 6; ++seat)
            row[QStringLiteral("logseatsmoneya%1").arg(seat - 1)] = chips[static_cast<std::size_t>(seat - 1)];
        return row;
    };
    const auto hand = [](int id, const char* stat, int money, int seat = 0) {
        return QVariantMap{{"idnl", id},        {"hands", "T9v7"},   {"logstat", stat},  {"logbet", 10},
                           {"logbj", "N"},      {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                           {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0},  {"currentmoney", money},
                           {"tips", seat}};
    };
    const std::array<int, 6> start{1000, 1000, 1000, 1000, 1000, 1000};
    const QList<QVariantMap> round{casino(1, 1000), casino(2, 1000), seats(3, start), hand(4, "W", 1010),
                                   seats(5, {990, 1010, 1000, 1010, 980, 1020})};
    const struct {
        const char* what;
        QList<QVariantMap> rows;
        int failures;
        bool turns = false;  // players take turns: each hand row carries its seat
    } cases[] = {
        {"a lone user's hand", round, 0},
        // A lone user's tip of 1.50 (3 in the log's half dollars) names no seat; it leaves his money with the hand.
        {"a lone user's hand with a tip", {casino(1, 1000), seats(2, start), hand(3, "W", 1007, 3),
                                           seats(4, {990, 1010, 1000, 1007, 980, 1020})}, 0},
        {"a seats row short of the user's hand", {casino(1, 1000), seats(2, start), hand(3, "W", 1010),
                                                  seats(4, {990, 1010, 1000, 1000, 980, 1020})}, 1},
        {"a round's start at other chips than its casino row", {casino(1, 1000), seats(2, {1000, 1000, 1000, 900, 1000, 1000})}, 1},
        {"players taking turns", {casino(1, 1000), seats(2, start), hand(3, "W", 1010, 3), hand(4, "L", 990, 4),
                                  hand(5, "W", 1010, 5), seats(6, {980, 1000, 1010, 990, 1010, 1000}),
                                  hand(7, "W", 1020, 3), hand(8, "W", 1000, 4)}, 0, true},
        {"a player's seat short of his hand", {casino(1, 1000), seats(2, start), hand(3, "W", 1010, 3), hand(4, "L", 990, 4),
                                               hand(5, "W", 1010, 5), seats(6, {980, 1000, 1010, 990, 1000, 1000})}, 1, true},
        // The last hand logged is seat 4's, whose chips the seats row holds right.
        {"a player's seat short of his hand, the user's last", {casino(1, 1000), seats(2, start), hand(3, "W", 1010, 3),
                                                                hand(4, "W", 1010, 5), hand(5, "L", 990, 4),
                                                                seats(6, {980, 1000, 1000, 990, 1010, 1000})}, 1, true},
        {"a round taken up again", round + QList<QVariantMap>{casino(6, 1010), casino(7, 1010), hand(8, "W", 1020),
                                                              seats(9, {990, 1010, 1000, 1020, 980, 1020})}, 0},
        {"a round taken up again with chips lost", round + QList<QVariantMap>{casino(6, 990), casino(7, 990), hand(8, "W", 1000),
                                                                             seats(9, {990, 1010, 1000, 1000, 980, 1020})}, 1},
        {"a round taken up again, its unfinished hand undone",
         round + QList<QVariantMap>{hand(6, "L", 1000), casino(7, 1010), casino(8, 1010), hand(9, "W", 1020),
                                    seats(10, {990, 1010, 1000, 1020, 980, 1020})}, 0},
        {"a new tournament", round + QList<QVariantMap>{casino(6, 1000), casino(7, 1000), casino(8, 1000), seats(9, start),
                                                       hand(10, "L", 990), seats(11, {1000, 1000, 1000, 990, 1000, 1000})}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that players taking turns wrote are judged by the seats they carry, whether the player record still
        // seats those players or seats one human today.
        for (bool turns : c.turns ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
            SCOPED_TRACE(turns ? "the record seating them" : "the record seating one human today");
            const playlog::CheckResult checked = playlog::CheckRows(c.rows, 2000, false, nullptr, turns);
            EXPECT_EQ(checked.failures.size(), c.failures) << checked.failures.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(checked.notJudged.isEmpty()) << checked.notJudged.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The rows of a tournament's log: a casino row, a seats row of the six seats' chips, and a $5 hand (money doubled)
// whose `tips` hold a lone player's tip or the seat of players taking turns.
namespace tournament_rows {
QVariantMap casino(int id, int money) {
    return QVariantMap{{"idnl", id}, {"logbj", "C"}, {"currentmoney", money}, {"logmarkers", 0}};
}
QVariantMap seats(int id, std::array<int, 6> chips) {
    QVariantMap row{{"idnl", id}, {"logbj", "X"}, {"logseatsmoney1", chips[0]}};
    for (int seat = 2; seat <= 6; ++seat)
        row[QStringLiteral("logseatsmoneya%1").arg(seat - 1)] = chips[static_cast<std::size_t>(seat - 1)];
    return row;
}
QVariantMap hand(int id, int money, int tips, const char* stat = "W") {
    return QVariantMap{{"idnl", id},        {"hands", "T9v7"},   {"logstat", stat},  {"logbet", 10},
                       {"logbj", "N"},      {"logins", "N"},     {"logdd", "N"},     {"logerror", " "},
                       {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0},  {"currentmoney", money},
                       {"tips", tips}};
}
}  // namespace tournament_rows

// A tournament hand whose rows name one seat in `tips` (3 or 5), where no hand between its casino rows names two,
// is read first as a lone user's tip of 1.50 or 2.50. His row is his seat 4's, whatever its money, and the seats row after it is judged by
// seat 4's chips: a wrong row fails alone, and a right row fails not where another seat's chips happen to give its
// result without the tip; nor where a row of the hand holds what no seat's row holds. A hand whose rows players
// taking turns wrote goes by their seats: the seat that alone fits one row's money, or both seats where the rows
// name two, and a failure names the seat whose hand it was.
TEST(PlayLogCheck, ALoneUsersTipIsNoSeatsNumberInHisTournamentRow) {
    using namespace tournament_rows;
    const std::array<int, 6> start{1000, 1000, 1000, 1000, 1000, 1000};
    const struct {
        const char* what;
        QList<QVariantMap> rows;
        const char* failures;
    } cases[] = {
        // $5 won less a $1.50 tip is 1007; the row says 1012, and so does the seats row.
        {"a lone user's row a dollar off, with a tip of 1.50",
         {casino(1, 1000), seats(2, start), hand(3, 1012, 3), seats(4, {990, 1010, 1000, 1012, 980, 1020})},
         "FAIL row 3: money changed by 6, which its result does not give"},
        {"a lone user's row right, the seats row a dollar off",
         {casino(1, 1000), seats(2, start), hand(3, 1007, 3), seats(4, {990, 1010, 1000, 1012, 980, 1020})},
         "FAIL row 4: the seats row gives seat 4 $506, but its last hand left it $503.5"},
        // Seat 5 began at 995: its $5 won, with no tip, would leave it 1005 too.
        {"a lone user's row with a tip of 2.50, right",
         {casino(1, 1000), seats(2, {1000, 1000, 1000, 1000, 995, 1000}), hand(3, 1005, 5),
          seats(4, {990, 1010, 1000, 1005, 985, 1020})},
         ""},
        // Split hands, the tip left on the first: no row of players taking turns holds 0. Seat 3 began at 997.
        {"a lone user's split hands with a tip of 1.50 on one",
         {casino(1, 1000), seats(2, {1000, 1000, 997, 1000, 1000, 1000}), hand(3, 1007, 3), hand(4, 997, 0, "L"),
          seats(5, {990, 1010, 990, 997, 980, 1020})},
         ""},
        // Seat 4's player had no bet; seat 3's row is his, and the seats row holds his chips.
        {"players taking turns, seat 3 alone",
         {casino(1, 1000), seats(2, start), hand(3, 1010, 3), seats(4, {990, 1010, 1010, 1000, 980, 1020})}, ""},
        {"players taking turns, seat 3's row a dollar off",
         {casino(1, 1000), seats(2, start), hand(3, 1012, 3), hand(4, 1010, 4),
          seats(5, {990, 1010, 1010, 1010, 980, 1020})},
         "FAIL row 3: money changed by 6, which its result does not give\n"
         "FAIL row 5: the seats row gives seat 3 $505, but its last hand left it $506"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const playlog::CheckResult checked = playlog::CheckRows(c.rows, 2000);
        EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), c.failures);
        EXPECT_TRUE(checked.notJudged.isEmpty()) << checked.notJudged.join(QLatin1Char('\n')).toStdString();
    }
}

// The tournament rows that players taking turns wrote carry each player's seat in `tips`, and a lone player's
// rows his tips: a row's verdict follows from the log alone, whoever the player record seats when it is checked. A
// hand of seat 4's player alone names no other seat (its rows read as a lone player's $2 tip would not add up); the
// round's hand of two seats tells that players took turns. After the record seats one human again, his next start
// opens a round of his own, where the same 4 in `tips` is his $2 tip.
TEST(PlayLogCheck, TheRowsOfPlayersTakingTurnsAreReadByTheLogWhoeverTheRecordSeatsToday) {
    using namespace tournament_rows;
    const std::array<int, 6> start{1000, 1000, 1000, 1000, 1000, 1000};
    // Seats 3 and 4 take turns: seat 3 wins $5 and seat 4 loses $5, then seat 4 alone wins $5.
    const QList<QVariantMap> turns{casino(1, 1000), seats(2, start), hand(3, 1010, 3), hand(4, 990, 4, "L"),
                                   seats(5, {990, 1010, 1010, 990, 980, 1020}), hand(6, 1000, 4),
                                   seats(7, {980, 1020, 1010, 1000, 970, 1020})};
    // The record seats one human again: his start's round, a $5 win less his $2 tip.
    const QList<QVariantMap> alone{casino(8, 1000), seats(9, {980, 1020, 1010, 1000, 970, 1020}), hand(10, 1006, 4),
                                   seats(11, {970, 1030, 1010, 1006, 960, 1020})};
    QList<QVariantMap> seatFourOff = turns;
    seatFourOff[5] = hand(6, 1002, 4);
    seatFourOff[6] = seats(7, {980, 1020, 1010, 1002, 970, 1020});
    QList<QVariantMap> loneOff = alone;
    loneOff[2] = hand(10, 1008, 4);
    loneOff[3] = seats(11, {970, 1030, 1010, 1008, 960, 1020});
    const struct {
        const char* what;
        QList<QVariantMap> rows;
        const char* failures;
    } cases[] = {
        {"players taking turns", turns, ""},
        {"players taking turns, then the lone player's round", turns + alone, ""},
        {"seat 4's lone hand a dollar off", seatFourOff + alone, "FAIL row 6: money changed by 6, which its result does not give"},
        {"the lone player's row a dollar off", turns + loneOff, "FAIL row 10: money changed by 4, which its result does not give"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool recordSeatsSeveral : {false, true}) {
            SCOPED_TRACE(recordSeatsSeveral ? "the record seating several humans" : "the record seating one human");
            const playlog::CheckResult checked = playlog::CheckRows(c.rows, 2000, false, nullptr, recordSeatsSeveral);
            EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), c.failures);
            EXPECT_TRUE(checked.notJudged.isEmpty()) << checked.notJudged.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A log of a hundred thousand rows of one shape, $5 won on every round of a shoe shuffled after every round (each
// round at the same depth), is read as the rounds it holds with no reading that grows with its rows (one that did ran
// out of stack and of memory): a right log passes, and a first round staked from more than the player held fails, as
// a player's at a table without boxes and as a Multi-Action player's. The rows hold only the fields the rule reads
// (the others read as none), which keeps the log itself to some tens of megabytes.
TEST(PlayLogCheck, ALongLogOfOneShapeIsCheckedWhole) {
    constexpr int hands = 100'000;
    const auto log = [](int startMoney) {
        QList<QVariantMap> rows;
        rows.reserve(hands + 1);
        rows << QVariantMap{{"idnl", 1}, {"logbj", "C"}, {"currentmoney", startMoney}};
        const QVariantMap won{{"hands", "T9v7"}, {"logstat", "W"}, {"logbet", 10}, {"logdepth", 52}, {"loghand", 1}};
        for (int k = 1; k <= hands; ++k) {
            QVariantMap row = won;
            row["idnl"] = k + 1;
            row["currentmoney"] = startMoney + 10 * k;
            rows << row;
        }
        return rows;
    };
    const struct {
        const char* what;
        int startMoney;  // in half dollars
        bool multiAction;
        const char* failures;
    } cases[] = {
        {"a right log", 2000, false, ""},
        {"a right log of a Multi-Action player", 2000, true, ""},
        {"a first bet of $5 from $4", 8, false,
         "FAIL row 2: the bets of its round are more than the $4 the player held before it (his rack would have gone "
         "below $0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const playlog::CheckResult checked = playlog::CheckRows(log(c.startMoney), c.startMoney, c.multiAction);
        EXPECT_EQ(checked.hands, hands);
        EXPECT_EQ(checked.failures.join(QLatin1Char('\n')).toStdString(), c.failures);
        EXPECT_TRUE(checked.notJudged.isEmpty());
    }
}

}  // namespace
}  // namespace play_log_money
}  // namespace dmbj::test
