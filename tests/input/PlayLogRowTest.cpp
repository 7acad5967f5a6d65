// The play log's row of a hand dealt and played on the real table window carries the session's share of right
// plays as it stood at the deal.
#include <QTemporaryDir>

#include "MouseTableFixture.h"
#include "play/PlayActions.h"
#include "session/PlayLog.h"

namespace dmbj::test {
namespace play_log_row {
namespace {

constexpr int Ten = 10;

class PlayLogRow : public MouseTableTest {};

TEST_F(PlayLogRow, TheRowHoldsTheShareOfRightPlaysAtTheDeal) {
    struct Case {
        int decisions, errors;
        int percent;  // the character code of the row's first error field
    } const cases[] = {
        {8, 1, 88},    // 87.5 rounds to the even 88
        {8, 3, 62},    // 62.5 rounds to the even 62
        {40, 0, 100},
        {0, 0, 0},     // nothing judged yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decisions << " decisions, " << c.errors << " errors");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        game.DataPath = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(OpenPlayLog());
        Set(OptKeepLogs);
        game.PlayDecisionCount = c.decisions;
        game.PlayErrorCount = c.errors;
        CarryChips(2, 1, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
        // The user's 19 against the dealer's 17.
        ScriptShoe({Code(Ten), Code(7), Code(9, 1), Code(Ten, 1)});
        Deal();
        ASSERT_TRUE(Waiting());
        CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        const auto rows = PlayLogDatabase().Select(QStringLiteral("SELECT logerrarray0, logstat FROM log ORDER BY idnl"));
        ClosePlayLog();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(QStringLiteral("logstat")).toString(), QStringLiteral("W"));
        const QString field = rows[0].value(QStringLiteral("logerrarray0")).toString();
        ASSERT_EQ(field.size(), 1);
        EXPECT_EQ(field.at(0).unicode(), c.percent);
        // The won bet and its winnings go back to the rack before the next case.
        for (int k = 0; k < BetKindCount; ++k) {
            game.Bankroll += game.MoneyTable[Spot][k];
            game.MoneyTable[Spot][k] = Currency{};
        }
    }
}

}  // namespace
}  // namespace play_log_row
}  // namespace dmbj::test
