// Options > Table Size between rounds: once the round's cards are off the table, the size chosen is taken, also
// while the computer players still bet and while the game is paused; during a hand it is refused.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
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

}  // namespace
}  // namespace dmbj
