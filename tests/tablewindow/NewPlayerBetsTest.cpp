// A new player, made through the start of the program with the shipped files, has the bets judged against the
// shipped betting strategy from the first round: the bet menu offers that strategy's bets for the table, a bet
// off the strategy shows the recommended bet on the table, and the window's caption names the strategy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "presentation/ErrorPanels.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"
#include "support/ProgramRun.h"
#include "support/TableSetup.h"
#include "windows/LimitsWindow.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {
namespace {

class NewPlayerBets : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // A new player on an 800 x 600 screen, who takes table mode 3 and the first casino and leaves the quick
        // start wizard at once.
        // The same shoe whatever ran before in this process.
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 800, 600, 3, 1));
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_FALSE(game.RoundInProgress);
        // No pacing between the round's steps.
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    }
    void TearDown() override {
        for (const char* b : {"Pop", "PopI", "PopB", "PopM"})
            if (TableForm* w = TableWindow().Peek())
                if (QMenu* m = w->BBar->Bands(QString::fromLatin1(b)).Menu()) m->hide();
        NewPlayerTest::TearDown();
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static Tool& BetTool(int n) {
        return W().BBar->Bands(QStringLiteral("PopB")).Tools(QStringLiteral("bet%1").arg(n));
    }
    // A click of a mouse button at a point of a control: the button pressed and let go there.
    static void Click(QWidget* target, const QPointF& at, Qt::MouseButton button) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, target->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
    // A click of the right mouse button on the felt.
    static void RightClick() {
        Click(W().frmtableX, QPointF(game.TableWidth / 5.0, game.TableHeight * 0.55), Qt::RightButton);
    }
    // The entries the bet menu shows.
    static QStringList BetEntries() {
        QStringList shown;
        for (int n = 1; n <= 15; ++n)
            if (BetTool(n).Visible()) shown << BetTool(n).Caption();
        return shown;
    }

    // The panel that shows the recommended bet (the bet panel on the table that has one), as the player saw it
    // in the first pause that held input back with a caption on it.
    struct Seen {
        bool taken = false;
        QString caption;
        ColorRef back = 0;
        bool shown = false;
    };
    void WatchPause(Seen& seen) {
        const int watch = ++watches_;  // a new watch ends the one before
        watch_ = [this, &seen, watch] {
            if (watch != watches_) return;
            Panel3D* p = TableHasBetPanel() ? W().PnlErrB : W().pnlerr;
            if (game.InputBusy && !p->Caption().isEmpty())
                seen = {true, p->Caption(), p->BackColor(), p->isVisibleTo(&W())};
            else
                clock_->After(0.05, watch_);
        };
        clock_->After(0.05, watch_);
    }

    // A key pressed at the table, sent as the keyboard sends it: to the control that holds the focus.
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    // A click on the limit sign, and the player's own limits typed into the window it opens.
    static void SetCustomLimits(const char* minimum, const char* maximum) {
        SetModalScript(QStringLiteral("frmlimits"), [=](Form& f) {
            auto& w = static_cast<LimitsForm&>(f);
            w.OptLimits2(0).SetText(QString::fromLatin1(minimum));
            w.OptLimits2(1).SetText(QString::fromLatin1(maximum));
            w.cmdImport(0).Press();
        });
        QWidget* sign = W().cmdlimit->Widget();
        Click(sign, QRectF(sign->rect()).center(), Qt::LeftButton);
    }

    std::function<void()> watch_;
    int watches_ = 0;
};

TEST_F(NewPlayerBets, TheBetMenuOffersTheStrategysBetsForTheTable) {
    ASSERT_EQ(game.TableMinBet, Currency(5));
    RightClick();
    ASSERT_EQ(W().BBar->LastPopupBand(), QStringLiteral("PopB"));
    EXPECT_EQ(BetEntries(), QStringList({"$5", "$10", "$20", "$30", "$40", "$50"}));
    // The smallest entry is a bet the table takes: the round is dealt.
    BetTool(1).Action()->trigger();
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_NE(game.StatusText, QStringLiteral(" Bet below table minimum "));
    EXPECT_EQ(game.LastBets[0], Currency(5));
}

// At limits the strategy's $5-$50 ramp does not fit, the menu offers its bets as the table takes them, as the
// advice is held: below the minimum the minimum, above the maximum the maximum, each once. The entry chosen deals.
TEST_F(NewPlayerBets, TheBetMenuOffersOnlyBetsTheTableTakes) {
    struct Case {
        const char* minimum;
        const char* maximum;
        QStringList entries;
        int chosen;  // the entry chosen, from 1
        int dealt;   // the bet dealt
    };
    const Case cases[] = {
        {"10", "1000", {"$10", "$20", "$30", "$40", "$50"}, 1, 10},
        {"5", "20", {"$5", "$10", "$20"}, 3, 20},
        {"12", "35", {"$12", "$20", "$30", "$35"}, 4, 35},
        {"60", "100", {"$60"}, 1, 60},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << "-" << c.maximum);
        if (!first) {
            TearDown();
            SetUp();
            if (HasFatalFailure()) return;
        }
        first = false;
        SetCustomLimits(c.minimum, c.maximum);
        ASSERT_EQ(game.TableMinBet, Currency(QByteArray(c.minimum).toInt()));
        RightClick();
        ASSERT_EQ(W().BBar->LastPopupBand(), QStringLiteral("PopB"));
        EXPECT_EQ(BetEntries().join(QLatin1Char(' ')).toStdString(), c.entries.join(QLatin1Char(' ')).toStdString());
        BetTool(c.chosen).Action()->trigger();
        EXPECT_TRUE(game.RoundInProgress) << game.StatusText.toStdString();
        EXPECT_EQ(game.LastBets[0].ToInteger(), c.dealt);
    }
}

TEST_F(NewPlayerBets, ABetAboveTheStrategysShowsTheRecommendedBetAndCountsAnError) {
    EXPECT_TRUE(W().Caption().endsWith(QStringLiteral("Betting Strategy: Hi-Lo $5-$50 ramp")))
        << W().Caption().toStdString();
    RightClick();
    ASSERT_EQ(BetTool(2).Caption(), QStringLiteral("$10"));
    Seen during;
    WatchPause(during);
    BetTool(2).Action()->trigger();  // $10 where the first round after the shuffle calls for $5
    ASSERT_TRUE(during.taken) << "the bet was not judged";
    EXPECT_EQ(during.caption, QStringLiteral("$5"));
    EXPECT_EQ(during.back, static_cast<ColorRef>(65535));
    EXPECT_TRUE(during.shown);
    EXPECT_EQ(game.BetDecisionCount, 1);
    EXPECT_EQ(game.BetErrorCount, 1);
    EXPECT_EQ(game.DecisionCounts[static_cast<int>(DecisionKind::BetTooHigh)][1], 1);
    EXPECT_EQ(game.CurrentPlayer.AccuracyCounts[3], 1) << "the error is kept in the player record";
}

// The strategy's advice is a bet the table takes. The first round of a shoe asks for $5: at a $10 minimum that is
// $10, at a $4 maximum $4; the player bets by the minimum bet key and deals.
TEST_F(NewPlayerBets, AdviceTheTableWouldRefuseIsHeldToTheLimits) {
    struct Case {
        const char* minimum;
        const char* maximum;
        int minimumBets;    // presses of the minimum bet key
        const char* shown;  // the advice on the table; none for a right bet
        int tooHigh;
        int tooLow;
    };
    const Case cases[] = {
        {"10", "1000", 1, "", 0, 0},
        {"10", "1000", 2, "$10", 1, 0},
        {"1", "4", 4, "", 0, 0},
        {"1", "4", 3, "$4", 0, 1},
        {"1", "4", 5, "$4", 1, 0},  // judged, then refused by the maximum
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << "-" << c.maximum << " x" << c.minimumBets);
        if (!first) {  // a new player each time, at the first round of a new shoe
            TearDown();
            SetUp();
            if (HasFatalFailure()) return;
        }
        first = false;
        SetCustomLimits(c.minimum, c.maximum);
        ASSERT_EQ(game.TableMinBet, Currency(QByteArray(c.minimum).toInt()));
        ASSERT_EQ(game.TableMaxBet, Currency(QByteArray(c.maximum).toInt()));
        for (int i = 0; i < c.minimumBets; ++i) Key('b');
        ASSERT_EQ(game.MoneyTable[game.UserSpot1][BetKind::MainBet], game.TableMinBet * c.minimumBets);
        Seen during;
        WatchPause(during);
        Key('g');
        ++watches_;
        EXPECT_EQ(during.caption, QString::fromLatin1(c.shown));
        EXPECT_EQ(game.BetDecisionCount, 1);
        EXPECT_EQ(game.DecisionCounts[static_cast<int>(DecisionKind::BetTooHigh)][1], c.tooHigh);
        EXPECT_EQ(game.DecisionCounts[static_cast<int>(DecisionKind::BetTooLow)][1], c.tooLow);
    }
}

}  // namespace
}  // namespace dmbj
