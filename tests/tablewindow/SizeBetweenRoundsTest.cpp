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

// The menus are hidden at every table size and the control strip runs along the window's bottom edge; between rounds
// the band with the menus drops while the pointer is less than 28 pixels from the table's top edge (over the table or
// the deal strip) and goes below that. So at a fresh start and a later one, on an 800 x 600 and a 1024 x 768 screen,
// and after Table Size 800x600 -> 640x480 -> 800x600. A deal clicked on the strip with the band down keeps it down
// for the round; the band follows the pointer again once the round is over.
TEST_F(SizeBetweenRounds, TheMenuBandDropsAtTheTopEdgeAtEveryStartAndSize) {
    struct Case {
        const char* table;
        int screenWidth, screenHeight;
        int picture;  // the setup window's table mode
    };
    QWidget* band = nullptr;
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
    const auto down = [&band] { return band->isVisibleTo(&W()); };
    const auto placeOf = [](QWidget* w) { return QRect(w->mapTo(&W(), QPoint(0, 0)), w->size()); };
    const auto checkBand = [&] {
        band = W().BBar->Bands(QStringLiteral("Menu2")).Widget();
        EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Widget()->isVisibleTo(&W())) << "the menus are hidden";
        const QRect table(W().frmtableX->mapTo(&W(), QPoint(0, 0)), QSize(game.TableWidth, game.TableHeight));
        const QRect strip = placeOf(W().BBar->Bands(QStringLiteral("Controls")).Widget());
        EXPECT_EQ(table.top(), 0);
        EXPECT_GT(strip.top(), table.bottom()) << "the control strip under the table";
        EXPECT_EQ(strip.bottom(), W().height() - 1) << "the control strip along the window's bottom edge";
        overTable(27);
        EXPECT_TRUE(down()) << "the pointer 27 pixels from the table's top edge";
        EXPECT_EQ(placeOf(band).top(), table.top());
        overTable(28);
        EXPECT_FALSE(down()) << "the pointer 28 pixels from the table's top edge";
        overStrip(10);
        EXPECT_TRUE(down()) << "the pointer on the deal strip";
        overStrip(28);
        EXPECT_FALSE(down()) << "the pointer on the deal strip's lower part";
    };
    for (const Case c : {Case{"six seats, 800 x 600", 800, 600, 0}, Case{"seven seats, 1024 x 768", 1024, 768, 3}}) {
        SCOPED_TRACE(c.table);
        TearDown();
        NewPlayerTest::SetUp();
        for (const bool later : {false, true}) {
            SCOPED_TRACE(later ? "a later start" : "a fresh start");
            if (later) {
                test::EndProgram();
                ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, c.screenWidth, c.screenHeight));
            } else {
                ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, c.screenWidth, c.screenHeight, c.picture, 1));
            }
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(checkBand());
            for (const char* size : {"800x600", "640x480", "800x600"}) {
                SCOPED_TRACE(size);
                if (!ToolOf("size", size).Checked()) ToolOf("size", size).Action()->trigger();
                QCoreApplication::processEvents();
                ASSERT_TRUE(ToolOf("size", size).Checked());
                ASSERT_NO_FATAL_FAILURE(checkBand());
            }
            // A bet, and the deal clicked on the strip with the pointer on it and the band down.
            game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
            test::LayShoeOfTens();
            Letter('b');
            overStrip(10);
            ASSERT_TRUE(down());
            QWidget* strip = W().cmdcont;
            for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const QPointF at(5, 10);
                QMouseEvent e(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(strip, &e);
            }
            ASSERT_TRUE(game.RoundInProgress);
            overTable(200);
            EXPECT_TRUE(down()) << "the round keeps the band as it was at the deal";
            for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
            EXPECT_FALSE(game.RoundInProgress);
            overTable(200);
            EXPECT_FALSE(down()) << "after the round";
        }
    }
}

}  // namespace
}  // namespace dmbj
