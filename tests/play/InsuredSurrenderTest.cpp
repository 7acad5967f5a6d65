// A hand that surrendered beside its seat's split hands, insured, against a blackjack the dealer shows after the
// play: under late surrender alone the blackjack takes its bet and the insurance pays for it, and the hand is settled
// once, with one row; at a seat split more than once too, where the settlement folds the insurance's winnings into
// the hand's bet.
#include <QTemporaryDir>

#include "RoundHarness.h"
#include "platform/Database.h"
#include "session/NewSession.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace {

class InsuredSurrenderTest : public RoundTest {
protected:
    void TearDown() override { ClosePlayLog(); }
    // The hand rows: cards, result, insurance letter, bet and money (both doubled).
    static QString Rows() {
        QStringList out;
        for (const auto& r : PlayLogDatabase().Select(QStringLiteral("SELECT * FROM log ORDER BY idnl")))
            if (!r.value("hands").isNull())
                out << QStringList{r.value("hands").toString(), r.value("logstat").toString(), r.value("logins").toString(),
                                   r.value("logbet").toString(), r.value("currentmoney").toString()}
                           .join(QLatin1Char(' '));
        return out.join(QStringLiteral(", "));
    }
};

TEST_F(InsuredSurrenderTest, AnInsuredSurrenderAgainstALateBlackjackIsSettledOnce) {
    struct Case {
        const char* name;
        bool multiAction;
        const char* rows;
        int money;
    } const cases[] = {
        // 8-8 against an ace, insured for 5, split twice: 8-T (surrendered), 8-9 and 8-7 stood. The dealer's A-K:
        // the spot's 10 lost and the insurance's 10 won, the split hands keep their bets.
        {"classic, no peek", false,
         "87vA P N 20 2000, 89vA P N 20 2000, 8TvA L W 20 2000", 1000},
        // Multi-Action, 10 in the first box only: the dealer's hands A-K and then, for the empty boxes, nothing.
        {"Multi-Action", true, "87vA P N 20 2000, 89vA P N 20 2000, 8TvA L W 20 2000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QTemporaryDir dir;  // a play log of the case's own
        ASSERT_TRUE(dir.isValid());
        game.DataPath = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        Options({OptKeepLogs, OptLateSurrender, OptSurrenderAfterSplit, OptSurrenderAfterInsurance,
                 OptResplitToFourHands});
        SetOption(OptMultiAction, c.multiAction);
        peek_ = false;
        game.Bankroll = Currency(1000);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        StartNetMoneyFromTable();
        onDealt_ = [] {
            game.InsuranceOffered = -1;
            StatboxClick();
            game.InsuranceOffered = 0;
        };
        // Classic: 8, A up, 8, K in the hole; Multi-Action: no hole card, the dealer's K comes after the play.
        std::vector<int> shoe{Card(8), Card(A), Card(8, 1)};
        if (!c.multiAction) shoe.push_back(Card(K));
        for (int code : {Card(8, 2), Card(T), Card(9), Card(7)}) shoe.push_back(code);
        if (c.multiAction) shoe.push_back(Card(K));
        ScriptShoe(shoe);
        Deal();
        ASSERT_EQ(game.MoneyTable[24][Insurance], Currency(5));
        Play("PPRSS");
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.SeatSplitCount[4], 2);
        EXPECT_EQ(Rows().toStdString(), c.rows);
        EXPECT_EQ(UserMoney().ToDouble(), c.money);
        ClosePlayLog();
    }
}

}  // namespace
}  // namespace dmbj::test
