// The play log across starts of the program and changes of the settings, played on the real table window of a new
// player's real start: every casino row carries the money the player holds as its stretch of the log begins, so
// that the inspector's check passes over the data folder whatever the start money became later.
#include <functional>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "input/ToolDispatch.h"
#include "platform/Database.h"
#include "session/PlayLog.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace play_log_across_starts {
namespace {

constexpr int LifelikeSixSeats = 9;  // the setup window's table mode
constexpr int Seven = 7, Nine = 9, Ten = 10;

// The player's rows in their order: "C" and the money of a casino row, the result and money of a hand row
// (money doubled, empty when the row has none).
QString Rows(const QString& data) {
    Database log;
    if (!log.Open(data + PlayLogFileName)) return QStringLiteral("no log");
    QStringList rows;
    for (const QVariantMap& row : log.Select(QStringLiteral("SELECT * FROM log ORDER BY idnl"))) {
        const QString what = row.value("hands").isNull() ? row.value("logbj").toString() : row.value("logstat").toString();
        rows << what + QLatin1Char(' ') + row.value("currentmoney").toString();
    }
    return rows.join(QStringLiteral(", "));
}

class PlayLogAcrossStarts : public NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char k) { TypeLetter(W().focusWidget() ? *W().focusWidget() : W(), k); }

    // Ann bets with the B key ($5 on an empty spot; the winnings left lying there ride), deals with G and stands on
    // 20 with S against the dealer's 17: she wins her bet.
    static void WinBet() {
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        const int spot = game.UserSpot1;
        Key('b');
        ASSERT_GT(game.MoneyTable[spot][MainBet], Currency{});
        std::vector<int> shoe;
        for (int round : {1, 2}) {
            for (int h = 6; h <= 42; h += 6)
                if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][MainBet] > Currency{})
                    shoe.push_back(h == spot ? Ten : (round == 1 ? Ten : Seven));
            shoe.push_back(round == 1 ? Nine : Ten - 2);
        }
        shoe.insert(shoe.end(), 10, Ten);
        MouseTableTest::ScriptShoe(shoe);
        Key('g');
        for (int guard = 0; guard < 5 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(game.HandLog[spot].Result, 'W');
    }
    // The Settings window from the toolbar, changed by `change` and left by OK.
    static void ChangeSettings(const std::function<void(SettingsForm&)>& change) {
        SetModalScript(QStringLiteral("frmenvopt"), [change](Form& f) {
            auto& w = static_cast<SettingsForm&>(f);
            change(w);
            w.cmdOptOK->Press();
        });
        ToolClick(QStringLiteral("settings"));
        ClearModalScripts();
    }
    void ExpectTheCheckPasses() {
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("FAIL"))) << inspected.text.toStdString();
        // Every hand is judged: none follows a casino row without its money.
        EXPECT_FALSE(inspected.text.contains(QStringLiteral("not judged"))) << inspected.text.toStdString();
    }
};

// Ann wins $5 at her first start; in the Settings window she makes her start money $20, wins $15 more and ends; at
// the next start she plays from $20. Each start's row carries the money of that start.
TEST_F(PlayLogAcrossStarts, ANewStartMoneyLeavesTheEarlierStartsWithTheirOwnMoney) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, LifelikeSixSeats, 1));
    ASSERT_TRUE(GetOption(OptKeepLogs));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    ChangeSettings([](SettingsForm& w) { w.startmoney->SetText(QStringLiteral("20")); });
    ASSERT_EQ(game.CurrentPlayer.StartMoney, Currency(20));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(game.Bankroll, Currency(20));
    ASSERT_NO_FATAL_FAILURE(WinBet());
    EndProgram();

    EXPECT_EQ(Rows(data_).toStdString(), "C 2000, W 2010, W 2040, C 40, W 50");
    ExpectTheCheckPasses();
}

}  // namespace
}  // namespace play_log_across_starts
}  // namespace dmbj::test
