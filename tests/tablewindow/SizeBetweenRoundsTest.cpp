// Options > Table Size between rounds: once the round's cards are off the table, the size chosen is taken, also
// while the computer players still bet and while the game is paused; during a hand it is refused.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "geometry/TableCommands.h"
#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "play/PlayButtons.h"
#include "presentation/StatusLine.h"
#include "session/SessionStart.h"
#include "session/StartUpMenus.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/ScriptedShoe.h"

namespace dmbj {
namespace {

class SizeBetweenRounds : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // A new player at the seven-seat table on a 1024 x 768 screen, computer players beside.
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, 3, 1));
        ASSERT_EQ(game.CurrentPlayer.TableSize, 2);
        ASSERT_GT(game.CurrentPlayer.ComputerPlayers, 0);
        messages_.clear();
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static Tool& ToolOf(const char* band, const char* tool) {
        return W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool));
    }
    static void Letter(char c) {
        const int key = Qt::Key_A + (c - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(c)));
        QCoreApplication::sendEvent(&W(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QLatin1Char(c)));
        QCoreApplication::sendEvent(&W(), &release);
    }

    // Runs `action` once, at the first moment `when` holds while the round goes on.
    void AtMoment(std::function<bool()> when, std::function<void()> action) {
        watch_ = [this, when, action] {
            if (when()) action();
            else clock_->After(0.01, watch_);
        };
        clock_->After(0.01, watch_);
    }

    std::function<void()> watch_;
};

TEST_F(SizeBetweenRounds, ASizeChosenOnceTheCardsAreOffIsTakenPausedOrNot) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "not paused");
        TearDown();
        SetUp();
        test::LayShoeOfTens();
        Letter('b');
        Letter('g');
        ASSERT_TRUE(game.RoundInProgress);
        if (paused) Letter('z');  // the pause key: the round's end then holds the next deal and says so
        // The 800x600 entry chosen while the round's end lets the computer players bet for the next round: the
        // cards are gathered and the status line calls for bets.
        bool chosen = false;
        AtMoment([] { return game.RoundEnding && game.BetPlacingPause; },
                 [&] {
                     chosen = true;
                     EXPECT_EQ(game.StatusText, paused ? QStringLiteral(" Game Paused ") : QStringLiteral(" Place your bets "));
                     EXPECT_FALSE(ToolOf("size", "800x600").Checked());
                     ToolOf("size", "800x600").Action()->trigger();
                 });
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_TRUE(chosen);
        EXPECT_FALSE(messages_.contains(TableChangeRefusedText())) << messages_.join(" | ").toStdString();
        EXPECT_EQ(game.CurrentPlayer.TableSize, 1);
        EXPECT_EQ(W().theback->Surface().Width(), 800);
        EXPECT_EQ(W().frmtableX->Screen().Image().width(), 800);
        // The new table says what the old one said: the pause still holds the deal.
        EXPECT_TRUE(W().statbox->isVisible());
        EXPECT_EQ(W().statbox->Caption(), paused ? QStringLiteral(" Game Paused ") : QStringLiteral(" Place your bets "));
        EXPECT_TRUE(ToolOf("size", "800x600").Checked());
        EXPECT_FALSE(ToolOf("size", "1024x768").Checked());
        EXPECT_EQ(TableModeOfPlayer(), 3);
        // And the next hand is dealt at the new size.
        test::LayShoeOfTens();
        Letter('b');
        Letter('g');
        ASSERT_TRUE(game.RoundInProgress);
        EXPECT_GT(game.CardValues[static_cast<std::size_t>(10 * game.UserSpot1)], 0);
        EXPECT_EQ(W().theback->Surface().Width(), 800);
    }
}

TEST_F(SizeBetweenRounds, ASizeChosenDuringAHandIsRefused) {
    test::LayShoeOfTens();
    Letter('b');
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_FALSE(game.RoundEnding);
    ToolOf("size", "800x600").Action()->trigger();
    EXPECT_EQ(messages_, QStringList{TableChangeRefusedText()});
    for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.CurrentPlayer.TableSize, 2);
    EXPECT_EQ(W().theback->Surface().Width(), 1024);
}

// From the deal command to the player's turn the size is refused as during the hand, at every step of the deal: the
// bet held against the betting strategy (the advised bet shown for two seconds), the cards dealt, the dealer's peek.
// The round goes on as it was and the table keeps its size.
TEST_F(SizeBetweenRounds, ASizeChosenWhileTheCardsAreDealtIsRefusedAndTheRoundGoesOn) {
    constexpr int JudgementSteps = 4;  // moments half a second apart in the two seconds of the advised bet
    int duringJudgement = 0, duringCards = 0;
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE(step);
        test::LayShoeOfTens();
        // Three minimum bets right after the shuffle: more than the betting strategy's first bet.
        Letter('b');
        Letter('b');
        Letter('b');
        const Currency bet = game.MoneyTable[static_cast<std::size_t>(game.UserSpot1)][BetKind::MainBet];
        ASSERT_GT(bet, Currency{});
        messages_.clear();
        bool chosen = false, live = true, judging = false, cards = false;
        auto choose = [&] {
            if (!live) return;
            chosen = true;
            judging = game.InputBusy && game.ErrorPanel.Caption.startsWith(QLatin1Char('$'));
            cards = game.RoundInProgress && game.CardsDealt > 0;
            ToolOf("size", "800x600").Action()->trigger();
        };
        // After the advised bet: one more pass of events at each step (every card dealt is one or more).
        int passes = step - JudgementSteps;
        std::function<void()> pass = [&] {
            if (passes-- > 0) clock_->At(clock_->NowNs() + 1, pass);
            else choose();
        };
        if (step < JudgementSteps) clock_->After(0.5 * step + 0.1, choose);
        else clock_->After(1.99, pass);
        Letter('g');
        live = false;
        if (!chosen) break;  // the deal reached the player's turn first
        duringJudgement += judging;
        duringCards += cards;
        EXPECT_EQ(messages_, QStringList{TableChangeRefusedText()});
        ASSERT_TRUE(game.RoundInProgress);
        EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
        EXPECT_EQ(game.MoneyTable[static_cast<std::size_t>(game.UserSpot1)][BetKind::MainBet], bet);
        EXPECT_GT(game.CardValues[static_cast<std::size_t>(10 * game.UserSpot1 + 1)], 0);
        EXPECT_EQ(game.CurrentPlayer.TableSize, 2);
        EXPECT_EQ(W().theback->Surface().Width(), 1024);
        EXPECT_FALSE(ToolOf("size", "800x600").Checked());
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
        Letter('0');
        if (HasFailure()) break;
    }
    EXPECT_GE(duringJudgement, JudgementSteps);
    EXPECT_GT(duringCards, 5);
}

// The window shows its menu bar where the screen has room for it, at every table size: the pointer on the deal strip
// or the table's top edge then drops no second band of the same menus over the table, before or after Table Size
// changes to 640x480 and back, and a deal clicked on the strip leaves none over the table for the round.
TEST_F(SizeBetweenRounds, WithTheMenuBarShownNoSecondMenuBandDrops) {
    struct Case {
        const char* table;
        int picture;  // the setup window's table mode
    };
    for (const Case c : {Case{"six seats", 0}, Case{"seven seats", 3}}) {
        SCOPED_TRACE(c.table);
        TearDown();
        NewPlayerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 800, 600, c.picture, 1));
        ASSERT_EQ(game.TableWidth, 800);
        Band& menuBar = W().BBar->Bands(QStringLiteral("Menu"));
        QWidget* band = W().BBar->Bands(QStringLiteral("Menu2")).Widget();
        const auto overStrip = [](double y) {
            QWidget* strip = W().cmdcont;
            const QPointF at(5, y);
            QMouseEvent e(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
        };
        const auto overTable = [](double y) {
            QWidget* table = W().frmtableX;
            const QPointF at(300, y);
            QMouseEvent e(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(table, &e);
        };
        for (const char* size : {"800x600", "640x480", "800x600"}) {
            SCOPED_TRACE(size);
            if (!ToolOf("size", size).Checked()) ToolOf("size", size).Action()->trigger();
            QCoreApplication::processEvents();
            ASSERT_TRUE(ToolOf("size", size).Checked());
            ASSERT_TRUE(menuBar.Widget()->isVisibleTo(&W())) << "the screen has room for the menu bar";
            overStrip(10);
            EXPECT_FALSE(band->isVisibleTo(&W())) << "the pointer on the deal strip";
            overTable(5);
            EXPECT_FALSE(band->isVisibleTo(&W())) << "the pointer at the table's top edge";
        }
        // A bet, and the deal clicked on the strip with the pointer on it.
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        test::LayShoeOfTens();
        Letter('b');
        overStrip(10);
        QWidget* strip = W().cmdcont;
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(5, 10);
            QMouseEvent e(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
        }
        ASSERT_TRUE(game.RoundInProgress);
        overTable(5);
        EXPECT_FALSE(band->isVisibleTo(&W())) << "during the round";
        EXPECT_TRUE(menuBar.Widget()->isVisibleTo(&W()));
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
        EXPECT_FALSE(game.RoundInProgress);
    }
}

}  // namespace
}  // namespace dmbj
