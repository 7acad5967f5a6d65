// The Deal tool of a lone player at the tournament table, clicked in the toolbar as the player clicks it: it reads
// "&Deal" through every hand's betting and deals his bet; clicked with his spot empty the dealer gives him one more
// betting time, through which the tool deals again, and then deals the hand without him. While the tournament does not
// run (under the pause cover, before Restart) the strip shows no Deal tool.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace tournament_deal_tool {
namespace {

constexpr int TournamentMode = 7;  // the setup window's table mode

class TournamentDealTool : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static Tool& DealTool() { return W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdhit")); }
    static void ClickDealTool() {
        ASSERT_EQ(DealTool().Caption(), QStringLiteral("&Deal"));
        ASSERT_TRUE(DealTool().Enabled());
        DealTool().Action()->trigger();
        QCoreApplication::processEvents();
    }
    // The computer seats' bets, placed at the pace of the table.
    void LetTheSeatsBet() {
        for (int i = 0; i < 40 && !game.NewRoundPending; ++i) clock_->Advance(0.25);
        ASSERT_TRUE(game.NewRoundPending);
    }
    static void BetTheMinimum() {
        game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
        game.Bankroll -= game.TableMinBet;
    }
    static bool UserDealtIn() { return game.CardValues[240] != 0; }  // the first card of the user's spot
    // Stands until the hand is over.
    static void PlayOut() {
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) {
            CmdStandClick();
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(game.RoundInProgress);
    }

    void SetUp() override {
        test::NewPlayerTest::SetUp();
        SeedRandom(20261223);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentMode, 1));
        game.CurrentPlayer.BurnCards = 0;
        W().cmdGo->Press();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    }
};

// Hand after hand the tool reads "&Deal" while the player bets, and a click deals his bet.
TEST_F(TournamentDealTool, EveryHandsBettingDealsThePlayersBetByTheTool) {
    for (int hand = 1; hand <= 3; ++hand) {
        SCOPED_TRACE(hand);
        ASSERT_NO_FATAL_FAILURE(LetTheSeatsBet());
        game.MoneyTable[24][BetKind::Winnings] = Currency{};
        if (game.MoneyTable[24][BetKind::MainBet] == Currency{}) BetTheMinimum();
        test::LayShoeOfTens();
        ASSERT_NO_FATAL_FAILURE(ClickDealTool());
        ASSERT_TRUE(game.RoundInProgress) << "the tool dealt nothing";
        EXPECT_TRUE(UserDealtIn());
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    }
}

// Deal with the spot empty: no hand yet, and the tool reads "&Deal" again. Placing a bet and clicking it deals
// the player's bet; leaving the spot empty, the dealer deals without him when that betting time runs out.
TEST_F(TournamentDealTool, DealWithTheSpotEmptyGivesOneMoreBettingTimeThroughWhichTheToolDeals) {
    for (const bool bets : {true, false}) {
        SCOPED_TRACE(bets ? "the player bets and deals" : "the player leaves his spot empty");
        ASSERT_NO_FATAL_FAILURE(LetTheSeatsBet());
        game.MoneyTable[24][BetKind::MainBet] = game.MoneyTable[24][BetKind::Winnings] = Currency{};
        test::LayShoeOfTens();
        ASSERT_NO_FATAL_FAILURE(ClickDealTool());
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(DealTool().Caption(), QStringLiteral("&Deal"));
        EXPECT_TRUE(DealTool().Enabled());
        if (bets) {
            BetTheMinimum();
            ASSERT_NO_FATAL_FAILURE(ClickDealTool());
            ASSERT_TRUE(game.RoundInProgress);
            EXPECT_TRUE(UserDealtIn());
            ASSERT_NO_FATAL_FAILURE(PlayOut());
        } else {
            const int progress = game.CurrentPlayer.RoundProgress;
            const Currency chips = game.Bankroll;
            // One more betting time, then the hand is played without him.
            for (int i = 0; i < 400 && game.CurrentPlayer.RoundProgress == progress; ++i) clock_->Advance(0.1);
            EXPECT_EQ(game.CurrentPlayer.RoundProgress, progress + 1) << "no hand was dealt";
            EXPECT_EQ(game.Bankroll, chips);
        }
    }
}

// Stop covers the table with " Tournament Paused ", where neither the tool's click nor G deals: the strip shows no
// Deal tool under the cover. Nor while the tournament waits for its Go button at the next start ("Restart"), left by
// the cover's Exit; Restart shows the tool again, and it deals the player's bet.
TEST_F(TournamentDealTool, TheStripShowsNoDealToolWhileTheTournamentDoesNotRun) {
    ASSERT_NO_FATAL_FAILURE(LetTheSeatsBet());
    if (game.MoneyTable[24][BetKind::MainBet] == Currency{}) BetTheMinimum();
    ASSERT_TRUE(DealTool().Enabled());
    W().cmdStop->Press();
    QCoreApplication::processEvents();
    auto* leave = W().findChild<Command3D*>(QStringLiteral("cmdLeave"));
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->isVisible());
    const auto expectNoDeal = [](const char* where) {
        EXPECT_EQ(DealTool().Caption(), QStringLiteral(" ")) << where;
        EXPECT_FALSE(DealTool().Enabled()) << where;
        test::LayShoeOfTens();
        test::TypeAtTable('g');
        DealTool().Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(game.RoundInProgress) << where << ": dealt";
    };
    expectNoDeal("under the cover");
    leave->Press();
    ASSERT_FALSE(TableWindow().IsLoaded());
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    expectNoDeal("before Restart");
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    game.CurrentPlayer.BurnCards = 0;
    ASSERT_NO_FATAL_FAILURE(LetTheSeatsBet());
    BetTheMinimum();
    test::LayShoeOfTens();
    ASSERT_NO_FATAL_FAILURE(ClickDealTool());
    ASSERT_TRUE(game.RoundInProgress) << "the tool dealt nothing after Restart";
    EXPECT_TRUE(UserDealtIn());
}

}  // namespace
}  // namespace tournament_deal_tool
}  // namespace dmbj
