// The status box of the Head-On table on an 800 x 600 screen, as a new player meets it through the real start and
// a round played by keys: it lies on plain felt, clear of the insurance line under the limit sign.
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "geometry/PictureHolders.h"
#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "platform/Controls3D.h"
#include "platform/Dialogs.h"
#include "platform/PictureSurface.h"
#include "platform/Random.h"
#include "presentation/StatusLine.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"

namespace dmbj::test {
namespace {

constexpr int HeadOn = 8;  // the setup window's Head-On mode

class HeadOnStatusBox : public ::testing::Test {
protected:
    void SetUp() override {
        test::EndProgram();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(InstallShippedFiles(dir_.path() + QLatin1Char('/')), QString());
        SetMessageWindowHook([](const QString&) {});
        SeedRandom(20261214);
    }
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) {
        const QString text{QLatin1Char(c)};
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (c - 'a'), Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &release);
    }
    // The status box where it stands over the table picture, and the pixels of the table under it that are not
    // the plain felt.
    static int MarkingsUnderTheBox(QRect* where) {
        Panel3D* box = W().statbox;
        const QRect r(W().frmtableX->mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->size());
        *where = r;
        const QImage& table = W().theback->Surface().Image();
        const QColor felt = ToQColor(static_cast<ColorRef>(game.CurrentPlayer.FeltColor));
        int marked = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                marked += table.rect().contains(x, y) && table.pixelColor(x, y) != felt;
        return marked;
    }

    QTemporaryDir dir_;
    InstantClockScope clock_;
    ScriptedDialogs dialogs_;
    RecordingSoundSink sounds_;
};

// Before the deal (" Place your bets ") and after the dealer's peek (" No Dealer Blackjack "), the box shows on the table
// over plain felt: on this table the limit sign stands in the top left corner, and a box put under it covered the
// left end of the insurance line.
TEST_F(HeadOnStatusBox, TheBoxLiesOnPlainFelt) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(dir_.path() + QLatin1Char('/'), 800, 600, HeadOn, 1));
    ASSERT_EQ(game.TableWidth, 800);
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    game.CurrentPlayer.BurnCards = 0;
    QRect box;
    ASSERT_TRUE(W().statbox->isVisible());
    EXPECT_EQ(W().statbox->Caption(), QStringLiteral(" Place your bets "));
    EXPECT_EQ(MarkingsUnderTheBox(&box), 0) << "the box at " << box.x() << ", " << box.y();
    EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(box));

    // The user's ten and nine against the dealer's king: the dealer peeks and says so for a while. Each text the
    // box shows during the deal is looked at while it shows.
    game.ShoeCards.fill(0);
    const int cards[] = {10, 13, 9, 13 + 7};
    for (std::size_t i = 0; i < 4; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(cards[i]);
    for (std::size_t i = 4; i < game.ShoeCards.size(); ++i) game.ShoeCards[i] = static_cast<std::int16_t>(2 + i % 8);
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    std::map<QString, int> shown;
    std::function<void()> watch = [&] {
        if (W().statbox->isVisible() && !shown.count(W().statbox->Caption())) {
            QRect at;
            shown[W().statbox->Caption()] = MarkingsUnderTheBox(&at);
            EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(at)) << W().statbox->Caption().toStdString();
        }
        if (game.CardValues[0] == 0 || game.RoundInProgress) clock_->After(0.02, watch);
    };
    clock_->After(0.02, watch);
    Key('b');
    Key('g');
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_TRUE(shown.count(QStringLiteral(" No Dealer Blackjack "))) << "the peek was not told";
    for (const auto& [text, marked] : shown) EXPECT_EQ(marked, 0) << text.toStdString();
}

// Paused between rounds, the player changes the table size from the menu: each new table stays paused and says so,
// and the 1024 table shows its "Head-On Mode" sign again (the 800 table has none).
TEST_F(HeadOnStatusBox, ATableSizeChosenWhilePausedKeepsThePause) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(dir_.path() + QLatin1Char('/'), 1024, 768, HeadOn, 1));
    ASSERT_EQ(game.TableWidth, 1024);
    Key('z');
    ASSERT_EQ(W().statbox->Caption(), QStringLiteral(" Game Paused "));
    const QImage sign = HeadsUpSignPicture();
    const auto signShown = [&sign] {
        const QImage shown = W().frmtableX->Screen().Image().copy(318, 284, sign.width(), sign.height());
        return shown.convertToFormat(QImage::Format_RGB32) == sign.convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(signShown());
    for (const char* size : {"800x600", "1024x768"}) {
        SCOPED_TRACE(size);
        W().BBar->Bands(QStringLiteral("size")).Tools(QString::fromLatin1(size)).Action()->trigger();
        QCoreApplication::processEvents();
        const int width = QString::fromLatin1(size).section(QLatin1Char('x'), 0, 0).toInt();
        ASSERT_EQ(W().theback->Surface().Width(), width);
        EXPECT_TRUE(W().statbox->isVisible());
        EXPECT_EQ(W().statbox->Caption(), QStringLiteral(" Game Paused "));
        QRect box;
        EXPECT_EQ(MarkingsUnderTheBox(&box), 0) << "the box at " << box.x() << ", " << box.y();
        EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(box));
        EXPECT_EQ(signShown(), width == 1024);
        EXPECT_FALSE(game.AutoDealTimerEnabled);
    }
    // The pause ends when the player deals.
    Key('b');
    Key('g');
    EXPECT_TRUE(game.RoundInProgress);
}


// File, Reset Stats while the hand is in play is refused with a word, and the hand plays on as it was dealt: the
// status line does not call for bets over it, and the round's end clears the dealer's cards from the felt. Between
// hands the command resets the statistics and calls for bets.
TEST_F(HeadOnStatusBox, ResetStatsWaitsForTheHandInPlayToEnd) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(dir_.path() + QLatin1Char('/'), 1024, 768, HeadOn, 1));
    ASSERT_EQ(game.TableWidth, 1024);
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    game.CurrentPlayer.BurnCards = 0;
    const QImage felt = W().frmtableX->Screen().Image().copy();
    // The user's ten and nine against the dealer's king up and eight in the hole: the user stands and wins.
    game.ShoeCards.fill(0);
    const int cards[] = {10, 13, 9, 13 + 8};
    for (std::size_t i = 0; i < 4; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(cards[i]);
    for (std::size_t i = 4; i < game.ShoeCards.size(); ++i) game.ShoeCards[i] = static_cast<std::int16_t>(2 + i % 8);
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    Key('b');
    Key('g');
    ASSERT_TRUE(game.RoundInProgress);
    const QRect upCard(game.CardPlace[0], QSize(game.CardWidth, game.CardHeight));
    const QRect holeCard(game.CardPlace[1], QSize(game.CardWidth, game.CardHeight));
    const auto changedFromFelt = [&felt](const QRect& r) {
        const QImage now = W().frmtableX->Screen().Image();
        int changed = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) changed += now.pixel(x, y) != felt.pixel(x, y);
        return changed;
    };
    ASSERT_GT(changedFromFelt(upCard), 0) << "the dealer's up card is on the table";
    const bool boxShown = W().statbox->isVisible();
    const QString boxText = W().statbox->Caption();
    QAction* resetStats = W().BBar->Bands(QStringLiteral("File")).Tools(QStringLiteral("Reset Stats")).Action();

    dialogs_.Answer(vbOK, QStringLiteral("You cannot reset the statistics while a hand is in progress."));
    resetStats->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.Shown().size(), 1u);
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(W().statbox->isVisible(), boxShown);
    EXPECT_EQ(W().statbox->Caption().toStdString(), boxText.toStdString());
    Key('s');
    QCoreApplication::processEvents();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(changedFromFelt(upCard), 0) << "the dealer's up card is left on the felt";
    EXPECT_EQ(changedFromFelt(holeCard), 0) << "the dealer's hole card is left on the felt";

    ASSERT_GT(game.PlayDecisionCount, 0) << "the stand was judged";
    resetStats->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.Shown().size(), 1u) << "refused between hands";
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_TRUE(W().statbox->isVisible());
    EXPECT_EQ(W().statbox->Caption(), QStringLiteral(" Place your bets "));
}

}  // namespace
}  // namespace dmbj::test
