// The bet figures of the Errors popup at the real table: a round dealt without the player's bet where his strategy
// asks for one is a bet too low, a player who bets nothing where the table deals no round without a bet is not
// judged by the dealer's own deals, and the figures a later start reads back from the player record agree with each
// other, with the table's and with the rounds played.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "round/DealPhase.h"
#include "round/Timers.h"
#include "session/SessionFiles.h"
#include "statistics/TablesWindow.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "StatsTableFixture.h"

namespace dmbj {
namespace {

// The bet rows of the Errors popup, as the player reads them.
struct BetFigures {
    QString correct, errors, tooHigh, tooLow;
    std::string Text() const {
        return QStringLiteral("Bet Correct %1, Bet Errors %2, Bet too High %3, Bet too Low %4")
            .arg(correct, errors, tooHigh, tooLow)
            .toStdString();
    }
};

class BetFiguresAtTheTable : public test::StatsAtTheTable {
protected:
    // The Errors popup, opened by resting the pointer on the control strip's Errors tool.
    static BetFigures Figures() {
        Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
        strip.Tools(QStringLiteral("Shoe")).Action()->hover();
        strip.Tools(QStringLiteral("Errors")).Action()->hover();
        QCoreApplication::processEvents();
        PopupPanelControls* popups = PopupPanelsOf(&W());
        EXPECT_TRUE(popups && popups->pnlPeekN(2).isVisibleTo(&W()));
        if (!popups) return {};
        const Grid& g = popups->GN(2);
        EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("Bet Correct"));
        EXPECT_EQ(g.TextMatrix(5, 0), QStringLiteral("Bet Errors"));
        EXPECT_EQ(g.TextMatrix(13, 0), QStringLiteral("Bet too High"));
        EXPECT_EQ(g.TextMatrix(14, 0), QStringLiteral("Bet too Low"));
        return {g.TextMatrix(2, 1), g.TextMatrix(5, 1), g.TextMatrix(13, 1), g.TextMatrix(14, 1)};
    }

    // Rounds Played of the Bankroll popup, opened by resting the pointer on the control strip's Bankroll tool.
    static QString RoundsPlayed() {
        Grid* figures = BankrollPopup();
        if (!figures) return {};
        EXPECT_EQ(figures->TextMatrix(1, 0), QStringLiteral("Rounds Played"));
        return figures->TextMatrix(1, 1);
    }

    // A verdict on show in one of the two verdict panels: a caption in the advice's form ("$5", "2x$10").
    void LookForVerdict() {
        for (const Panel3D* p : {W().pnlerr, W().PnlErrB})
            if (p->Caption().contains(QLatin1Char('$')) && verdict_.isEmpty()) verdict_ = p->Caption();
    }
    // Watches the two verdict panels through the next round.
    void WatchVerdicts() {
        verdict_.clear();
        EveryPass([this] { LookForVerdict(); });
    }
    // Watches them every quarter of a second of the clock (a verdict shows for two) until the test ends, whether a
    // round comes or not.
    void WatchVerdictsAlways() {
        verdict_.clear();
        watch_ = [this] {
            LookForVerdict();
            clock_->After(0.25, watch_);
        };
        clock_->After(0.25, watch_);
    }
    // $25 on the spot by five presses of the bet key (the strategy never asks for $25), dealt by the G key.
    static void WrongBetDealtByKeys() {
        for (int i = 0; i < 5; ++i) test::TypeAtTable('b');
        ASSERT_EQ(game.MoneyTable[game.UserSpot1][2], Currency(25));
        test::TypeAtTable('g');
        ASSERT_TRUE(game.RoundInProgress) << "the round was not dealt";
    }
    QString verdict_;
    std::function<void()> watch_;
};

// The dealer deals by himself when the betting time runs out, or the player deals with his spot empty: the round
// is dealt to the computer players, and the player's bet, none where the strategy asks for one, is judged a bet too
// low. The advice shows, and the popup's bet figures agree with each other: Bet Errors is Bet too High and Bet too
// Low together, and Bet Correct the share of the bets judged that were right.
TEST_F(BetFiguresAtTheTable, ARoundDealtWithoutABetOfThePlayersIsABetTooLow) {
    // One wrong bet first, too high. (The popup is read after each round: resting the pointer on a tool of the strip
    // stops the betting time.)
    ASSERT_NO_FATAL_FAILURE(WrongBetDealtByKeys());
    ASSERT_NO_FATAL_FAILURE(PlayOut());
    ASSERT_EQ(game.BetErrorCount, 1);

    enum Way { DealersOwnDeal, DealKey };
    int tooLow = 0;
    for (const Way way : {DealersOwnDeal, DealKey}) {
        SCOPED_TRACE(way == DealersOwnDeal ? "the dealer's own deal" : "the deal key");
        for (int spot = 6; spot <= 42; spot += 6)
            if (game.HandOwner[spot] == SpotState::Human) {
                ASSERT_EQ(game.MoneyTable[spot][2], Currency{});
            }
        const int roundsBefore = game.CurrentPlayer.SessionRounds;
        WatchVerdicts();
        if (way == DealersOwnDeal) {
            ASSERT_TRUE(clock_->IsArmed(&AutoDealTimer())) << "the betting time does not run";
            clock_->FireTimer(&AutoDealTimer());
        } else {
            test::TypeAtTable('g');
        }
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        ASSERT_EQ(game.CurrentPlayer.SessionRounds, roundsBefore + 1) << "no round was dealt";
        EXPECT_TRUE(verdict_.startsWith(QLatin1Char('$'))) << "no advice was shown: " << verdict_.toStdString();
        ++tooLow;
        const BetFigures want{"0%", QString::number(1 + tooLow), "1", QString::number(tooLow)};
        EXPECT_EQ(Figures().Text(), want.Text());
    }
}

// A later start reads the bet figures from the player record: they are the figures the table showed when the
// program ended, also when the last judgement was the deal's last step (a record that stops the deal on a wrong
// bet: no card is dealt, and the player quits).
TEST_F(BetFiguresAtTheTable, ALaterStartShowsTheFiguresTheTableShowed) {
    SetOption(OptStopDealOnBetError, true);
    ASSERT_TRUE(SavePlayerRecord());
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    ASSERT_TRUE(GetOption(OptStopDealOnBetError));

    for (int i = 0; i < 5; ++i) test::TypeAtTable('b');
    ASSERT_EQ(game.MoneyTable[game.UserSpot1][2], Currency(25));
    WatchVerdicts();
    test::TypeAtTable('g');
    EXPECT_EQ(verdict_.toStdString(), "$5");
    ASSERT_FALSE(game.RoundInProgress) << "the deal went on after the wrong bet";
    const BetFigures atEnd = Figures();
    ASSERT_EQ(atEnd.Text(), BetFigures({"0%", "1", "1", "0"}).Text());

    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(Figures().Text(), atEnd.Text());
}

// A stored record on which the table deals no round without the player's bet, the bets judged and the dealer
// dealing by himself (a new player's own two): the player leaves his spot empty and touches nothing. Each betting
// time ends in the dealer's own deal, which goes no further than " Player must bet ": nothing of the player's is
// judged, no advice shows and no figure moves. A deal the player asks for with his spot empty is judged all the
// same, and a later start reads the figures the table showed.
TEST_F(BetFiguresAtTheTable, ThePlayerWhoBetsNothingIsNotJudgedByTheDealersOwnDealThatDoesNotGoOn) {
    SetOption(OptNoDealWithoutBet, true);
    ASSERT_TRUE(SavePlayerRecord());
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    ASSERT_TRUE(GetOption(OptNoDealWithoutBet));
    ASSERT_TRUE(GetOption(OptCheckBets));
    ASSERT_TRUE(GetOption(OptDealerDoesntWait));
    ASSERT_EQ(game.MoneyTable[game.UserSpot1][2], Currency{});

    WatchVerdictsAlways();
    const int dealsBefore = DealPhaseRunCount();
    for (int period = 1; period <= 4; ++period) {
        SCOPED_TRACE(period);
        ASSERT_TRUE(clock_->IsArmed(&AutoDealTimer())) << "the betting time does not run";
        clock_->Advance(static_cast<double>(clock_->TimeToFire(&AutoDealTimer())) / 1e9);
        ASSERT_EQ(DealPhaseRunCount(), dealsBefore + period) << "the dealer did not deal by himself";
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.StatusText, QStringLiteral(" Player must bet "));
    }
    EXPECT_TRUE(verdict_.isEmpty()) << "advice shown to a player who did nothing: " << verdict_.toStdString();
    EXPECT_EQ(Figures().Text(), BetFigures({"100%", "0", "0", "0"}).Text());
    EXPECT_EQ(RoundsPlayed(), QStringLiteral("0"));

    // The player deals with his spot empty: the deal goes no further either, and his bet, none where his strategy
    // asks for one, is a bet too low.
    verdict_.clear();
    test::TypeAtTable('g');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Player must bet "));
    EXPECT_EQ(verdict_.toStdString(), "$5");
    const BetFigures judged{"0%", "1", "0", "1"};
    EXPECT_EQ(Figures().Text(), judged.Text());

    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(Figures().Text(), judged.Text());
    EXPECT_EQ(RoundsPlayed(), QStringLiteral("0"));
}

// A round the program ends in the middle of (File, Exit, or killed: the files as they were) is left out of the
// stored figures, its bet's verdict with its count: a later start reads the figures of the rounds that ended, and
// never more bet verdicts than rounds. The error tables' Reset clicked during such a round stands. A round played to
// its end keeps its count and its verdict.
TEST_F(BetFiguresAtTheTable, ARoundEndedInTheMiddleIsLeftOutOfTheBetFiguresAsOutOfTheRoundsPlayed) {
    ASSERT_NO_FATAL_FAILURE(WrongBetDealtByKeys());
    ASSERT_NO_FATAL_FAILURE(PlayOut());
    const BetFigures afterOne{"0%", "1", "1", "0"}, none{"100%", "0", "0", "0"};
    ASSERT_EQ(Figures().Text(), afterOne.Text());
    ASSERT_EQ(RoundsPlayed(), QStringLiteral("1"));

    const struct {
        const char* way;
        bool reset, kill;
        BetFigures after;
    } cases[] = {{"an exit", false, false, afterOne},
                 {"a kill", false, true, afterOne},
                 {"the error tables reset, then a kill", true, true, none}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_NO_FATAL_FAILURE(WrongBetDealtByKeys());
        ASSERT_GE(game.BetErrorCount, 1) << "the round's bet was not judged";
        if (c.reset) {
            // History, Error Tables: Reset, answered Yes, and the window's Exit.
            bool shown = false;
            SetModalScript(QStringLiteral("frmtabhn"), [&](Form& f) {
                auto& w = static_cast<TablesWindow&>(f);
                shown = true;
                dialogs_.Answer(vbYes);
                w.cmdReset->click();
                w.cmdexit->click();
            });
            W().BBar->Bands(QStringLiteral("History")).Tools(QStringLiteral("Error Tables")).Action()->trigger();
            QCoreApplication::processEvents();
            ClearModalScripts();
            ASSERT_TRUE(shown);
            ASSERT_TRUE(game.RoundInProgress);
            ASSERT_EQ(game.BetErrorCount, 0);
        }
        QFile names(data_ + NamesFileName);
        ASSERT_TRUE(names.open(QIODevice::ReadOnly));
        const QByteArray atKill = names.readAll();
        names.close();
        test::EndProgram();
        if (c.kill) {
            ASSERT_TRUE(names.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(names.write(atKill), atKill.size());
            names.close();
        }
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        EXPECT_EQ(Figures().Text(), c.after.Text());
        EXPECT_EQ(RoundsPlayed(), QStringLiteral("1"));
    }

    ASSERT_NO_FATAL_FAILURE(WrongBetDealtByKeys());
    ASSERT_NO_FATAL_FAILURE(PlayOut());
    ASSERT_EQ(Figures().Text(), afterOne.Text());
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(Figures().Text(), afterOne.Text());
    EXPECT_EQ(RoundsPlayed(), QStringLiteral("2"));
}

}  // namespace
}  // namespace dmbj
