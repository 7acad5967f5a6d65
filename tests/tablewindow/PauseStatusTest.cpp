// The pause key holds the next deal until the player deals, and the status box says " Game Paused " all that time:
// the commands of the File menu, a shuffle at the shoe's end and the hidden deal-out of table hopping leave it there,
// and a table size chosen meanwhile shows it where the new table puts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/Toolbar.h"
#include "round/DealPhase.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "windows/MessageWindow.h"
#include "windows/PauseBanner.h"
#include "support/ScriptedShoe.h"

namespace dmbj {
namespace {

const QString Paused = QStringLiteral(" Game Paused ");

class PauseStatus : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // A new player at the seven-seat table on a 1024 x 768 screen, computer players beside.
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, 3, 1));
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        game.CurrentPlayer.BurnCards = 0;
        // The dealer deals by himself when the betting time is over, unless the pause holds the deal.
        SetOption(OptDealerDoesntWait, true);
        game.BetInsureWait = 2.0f;
        // The last hand's banner is taken away by its own button.
        SetModalScript(QStringLiteral("frmpause"), [this](Form& f) {
            ++banners_;
            static_cast<PauseForm&>(f).Command3D1->click();
        });
        messages_.clear();
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Menu(const char* band, const char* tool) {
        W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Action()->trigger();
        QCoreApplication::processEvents();
    }
    static void Letter(char c) { test::TypeKey(W(), c); }

    // The player bets the minimum and deals; the round is played out by standing.
    static void PlayRound(bool pauseInIt = false) {
        Letter('b');
        Letter('g');
        ASSERT_TRUE(game.RoundInProgress);
        if (pauseInIt) Letter('z');
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
    }

    int banners_ = 0;
};

TEST_F(PauseStatus, GamePausedStaysUntilThePlayerDeals) {
    struct Case {
        const char* name;
        std::function<void()> before;  // what the table holds before the pause
        bool pauseInTheRound;          // the pause key pressed during the round just played
        std::function<void()> command;
        int banners;  // the last hand's banners shown
    };
    const Case cases[] = {
        {"File > Last Hand", [] {}, false, [] { Menu("File", "Last Hand"); }, 1},
        {"File > Shuffle", [] {}, false, [] { Menu("File", "Shuffle"); }, 0},
        {"File > Shuffle with Wonging", [] { SetOption(OptWonging, true); }, false, [] { Menu("File", "Shuffle"); }, 0},
        {"File > Shuffle with Team Play", [] { SetOption(OptTeamPlay, true); }, false, [] { Menu("File", "Shuffle"); }, 0},
        {"File > Quick Start Wizard", [] {}, false, [] { Menu("File", "Quick Start Wizard"); }, 0},
        // The shoe ends with the round: its end shuffles, with " Shuffling " in the box for a while.
        {"the shoe's last round",
         [] { game.CurrentPlayer.RoundsPerShoe = static_cast<std::int16_t>(game.RoundsSinceShuffle + 1); }, true,
         [] { EXPECT_EQ(game.RoundsSinceShuffle, 0) << "the round's end did not shuffle"; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        banners_ = 0;
        c.before();
        test::LayShoeOfTens();
        ASSERT_NO_FATAL_FAILURE(PlayRound(c.pauseInTheRound));
        if (!c.pauseInTheRound) Letter('z');
        EXPECT_EQ(W().statbox->Caption().toStdString(), Paused.toStdString());
        const int deals = DealPhaseRunCount();
        c.command();
        clock_->Advance(60);
        EXPECT_TRUE(W().statbox->isVisible());
        EXPECT_EQ(W().statbox->Caption().toStdString(), Paused.toStdString());
        EXPECT_EQ(DealPhaseRunCount(), deals) << "the pause holds the deal";
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" | ").toStdString();
        EXPECT_EQ(banners_, c.banners);

        // The player deals: the pause is over, and so is its text.
        test::LayShoeOfTens();
        Letter('b');
        Letter('g');
        EXPECT_TRUE(game.RoundInProgress);
        EXPECT_FALSE(AutoDealPaused());
        EXPECT_FALSE(W().statbox->isVisible() && W().statbox->Caption() == Paused);
    }
}

// A message window opened while the game is paused (the error key's "There was no Error") comes over the middle of
// the table, where the status box stands: the box keeps " Game Paused " under it and shows it when the message closes.
TEST_F(PauseStatus, GamePausedStaysUnderAMessageWindow) {
    Letter('z');
    ASSERT_EQ(W().statbox->Caption().toStdString(), Paused.toStdString());
    SetMessageWindowHook(ShowMessageForm);
    QString told;
    bool pausedShown = false;
    SetModalScript(QStringLiteral("Message"), [&](Form& f) {
        told = static_cast<MessageForm&>(f).SSPanel1->Caption();
        pausedShown = W().statbox->isVisible() && W().statbox->Caption() == Paused;
        static_cast<MessageForm&>(f).cmdexit->click();
    });
    QWidget& focus = W().focusWidget() ? *W().focusWidget() : static_cast<QWidget&>(W());
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, Qt::Key_Question, Qt::ShiftModifier, QStringLiteral("?"));
        QCoreApplication::sendEvent(&focus, &e);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(told.toStdString(), "There was no Error");
    EXPECT_TRUE(pausedShown);
    EXPECT_TRUE(W().statbox->isVisible());
    EXPECT_EQ(W().statbox->Caption().toStdString(), Paused.toStdString());
    EXPECT_TRUE(AutoDealPaused());
}

// The status box as the player sees it: its rectangle on the window, its text, and whether the text fits on one line.
struct BoxSeen {
    QRect where;
    QString caption;
    bool oneLine = false;
};

// A player at a Lifelike table picks another size from Options > Table Size while the game is paused.
class PausedTableSize : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Menu(const char* band, const char* tool) {
        W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Action()->trigger();
        QCoreApplication::processEvents();
    }
    static void Letter(char c) { test::TypeKey(W(), c); }
    static BoxSeen Box() {
        Panel3D* box = W().statbox;
        const QString caption = box->Caption();
        const int lineWidth = box->width() - 2 * box->Inset();
        return {QRect(box->mapTo(&W(), QPoint(0, 0)), box->size()), caption,
                box->CaptionExtent(caption, lineWidth).height() == box->CaptionExtent(caption, 1 << 20).height()};
    }

    // A new player at the Lifelike table `mode` on a screen of the given size, the table at `size` (a Table Size
    // entry) and every wait instant.
    void Start(int screenWidth, int screenHeight, int mode, const char* size) {
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, screenWidth, screenHeight, mode, 1));
        ASSERT_TRUE(GetOption(OptLifelike));
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        game.CurrentPlayer.BurnCards = 0;
        Menu("size", size);
        ASSERT_TRUE(W().BBar->Bands(QStringLiteral("size")).Tools(QString::fromLatin1(size)).Checked());
        ASSERT_FALSE(game.RoundInProgress);
    }
};

TEST_F(PausedTableSize, TheBoxShowsThePauseWhereTheNewTablePutsIt) {
    constexpr int SixSeats = 9, SevenSeats = 10;
    struct Case {
        int screenWidth, screenHeight, mode;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {1024, 768, SixSeats, "1024x768", "800x600"},   {1024, 768, SixSeats, "800x600", "1024x768"},
        {1024, 768, SevenSeats, "1024x768", "800x600"}, {1024, 768, SevenSeats, "800x600", "1024x768"},
        {1280, 1024, SixSeats, "800x600", "1280x1024"}, {1280, 1024, SevenSeats, "1280x1024", "800x600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 seats on %2x%3, %4 -> %5")
                         .arg(c.mode == SixSeats ? 6 : 7)
                         .arg(c.screenWidth)
                         .arg(c.screenHeight)
                         .arg(QString::fromLatin1(c.from), QString::fromLatin1(c.to))
                         .toStdString());
        // Where the table of the new size shows the pause when the player pauses at it.
        ASSERT_NO_FATAL_FAILURE(Start(c.screenWidth, c.screenHeight, c.mode, c.to));
        Letter('z');
        const BoxSeen fresh = Box();
        ASSERT_EQ(fresh.caption.toStdString(), Paused.toStdString());
        ASSERT_TRUE(fresh.oneLine);

        // Paused at the old size, the player picks the new one.
        ASSERT_NO_FATAL_FAILURE(Start(c.screenWidth, c.screenHeight, c.mode, c.from));
        Letter('z');
        ASSERT_EQ(Box().caption.toStdString(), Paused.toStdString());
        const QRect before = Box().where;
        Menu("size", c.to);
        ASSERT_TRUE(AutoDealPaused());
        const auto sameAsFresh = [&fresh](const char* when) {
            SCOPED_TRACE(when);
            const BoxSeen now = Box();
            EXPECT_TRUE(W().statbox->isVisible());
            EXPECT_EQ(now.caption.toStdString(), Paused.toStdString());
            EXPECT_TRUE(now.oneLine) << "the text wraps in a box " << now.where.width() << " wide";
            EXPECT_EQ(now.where, fresh.where) << "at " << now.where.x() << "," << now.where.y() << " "
                                              << now.where.width() << "x" << now.where.height() << ", fresh at "
                                              << fresh.where.x() << "," << fresh.where.y() << " "
                                              << fresh.where.width() << "x" << fresh.where.height();
        };
        sameAsFresh("after Table Size");
        EXPECT_NE(Box().where, before) << "the two sizes put the box at one place: the case shows nothing";
        Menu("File", "Quick Start Wizard");  // left at once by its Exit button
        sameAsFresh("after the wizard's Exit");

        // The next deal ends the pause and its text; paused again, the box is where it was.
        test::LayShoeOfTens();
        Letter('b');
        Letter('g');
        EXPECT_TRUE(game.RoundInProgress);
        EXPECT_FALSE(W().statbox->isVisible() && W().statbox->Caption() == Paused);
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
        Letter('z');
        sameAsFresh("paused again after the next round");
    }
}

}  // namespace
}  // namespace dmbj
