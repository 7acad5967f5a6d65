// The table on a 640 x 480 screen, the smallest the program takes (ctest runs this suite on such a screen): the
// window stands on the screen and the whole table shows in it, down to the labels along its bottom edge.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "platform/Dialogs.h"
#include "platform/PictureSurface.h"
#include "platform/Random.h"
#include "platform/TableScreen.h"
#include "platform/Toolbar.h"
#include "play/PlayButtons.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/SessionStart.h"
#include "session/SetupWindow.h"
#include "session/StartUp.h"
#include "shared/Options.h"
#include "statistics/TablesWindow.h"
#include "support/MenuClicks.h"
#include "support/Pictures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class SmallScreen : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }

    // A later run over the player's data folder, on this screen, which the setup window measures.
    void BeginLaterStart() {
        game = GameState{};
        test::UseTableWindowMeasures();
        game.DataPath = data_;
        game.AppFolder = WithTrailingSeparator(BuildShareFolder());
    }

    // On the setup window's table-mode page: the table `mode` chosen, then the first casino.
    static void ChooseTableAndFirstCasino(SetupWindow& w, int mode) {
        int item = -1;
        for (int i = 0; i < w.cboTableMode->ListCount(); ++i)
            if (w.cboTableMode->ItemData(i) == mode) item = i;
        ASSERT_GE(item, 0) << "table mode " << mode << " not offered";
        w.cboTableMode->SetListIndex(item);
        w.cmdTableMode->click();
        ASSERT_TRUE(w.cboCasino->Visible());
        w.cboCasino->SetListIndex(0);
        w.cmdCasino->click();
    }

    // The pixels of the bankroll's text (the chip text colour on the rack bar) in a rectangle of an image.
    static int TextPixels(const QImage& image, const QRect& r) {
        return test::PixelsOf(image, r, ToQColor(static_cast<ColorRef>(game.CurrentPlayer.ChipTextColor)).rgb());
    }
};

TEST_F(SmallScreen, TheWindowStandsOnTheScreenWithTheWholeTableAndTheBankrollLabel) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(640, 480)) << "run with QT_QPA_PLATFORM="
                                                 "offscreen:configfile=tests/support/offscreen-640x480.json, as ctest does";
    struct Case {
        const char* table;
        int picture;  // the setup window's table mode
    };
    const Case cases[] = {{"six seats, dealer at the left", 2}, {"seven seats, dealer at the right", 5},
                          {"seven seats, dealer at the top", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 640, 480, c.picture, 1));
        QCoreApplication::processEvents();
        ASSERT_EQ(game.TableWidth, 640);
        const QRect frame = W().frameGeometry();
        EXPECT_LE(frame.height(), 480);
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << ", " << frame.y() << " " << frame.width() << " x "
                                            << frame.height();
        // The table's every row shows: from the window's top edge, above the control strip along its bottom edge,
        // and the strip on the screen. (A maximised window keeps the frame's sides: the table's outer columns may
        // lie under them.)
        const QRect table(W().frmtableX->mapTo(&W(), QPoint(0, 0)), QSize(game.TableWidth, game.TableHeight));
        const QRect bars(W().BBar->mapTo(&W(), QPoint(0, 0)), W().BBar->size());
        EXPECT_EQ(table.top(), 0);
        EXPECT_LT(table.bottom(), bars.top()) << "the table's last row above the control strip";
        EXPECT_EQ(bars.bottom(), W().height() - 1) << "the strip along the window's bottom edge";
        EXPECT_LE(W().mapToGlobal(bars.bottomLeft()).y(), screen.bottom());
        // The bankroll's label on its bar under the rack: the player sees the same text the table printed.
        EXPECT_EQ(ChipMoneyText(game.Bankroll), QStringLiteral("$1,000"));
        const QRect label(game.RackX, game.RackY, static_cast<int>(2.33 * game.ChipWidth),
                          static_cast<int>(0.75 * game.ChipHeight));
        const int printed = TextPixels(W().theback->Surface().Image(), label);
        EXPECT_GT(printed, 40) << "the label holds the bankroll's digits";
        const QImage shown = W().grab().toImage();
        EXPECT_EQ(TextPixels(shown, label.translated(table.topLeft())), printed);

        // Where nothing maximises the window (the task bar option off, or a desktop without a window manager) it
        // is no taller than the screen either, and the table's last row shows in it.
        SetOption(OptHideTaskBar, false);
        W().SetWindowState(0);
        W().BBar->Bands(QStringLiteral("size")).Tools(QStringLiteral("640x480")).Action()->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(W().WindowState(), 0);
        EXPECT_LE(W().frameGeometry().height(), 480);
        EXPECT_LT(W().frmtableX->mapTo(&W(), QPoint(0, game.TableHeight - 1)).y(), W().BBar->mapTo(&W(), QPoint()).y());
    }
}

// On this screen too the menus drop from the table's top edge between rounds, and a round begun with the band down
// keeps it down: its File menu opens during the round.
TEST_F(SmallScreen, ARoundBegunWithTheMenuBandDownKeepsItsMenus) {
    SeedRandom(20261214);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 640, 480, 0, 1));
    QCoreApplication::processEvents();
    ASSERT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Widget()->isVisibleTo(&W())) << "the menus are hidden";
    Band& band = W().BBar->Bands(QStringLiteral("Menu2"));
    auto* bar = qobject_cast<QMenuBar*>(band.Widget());
    ASSERT_NE(bar, nullptr);
    const auto moveTo = [](double y) {
        QWidget* table = W().frmtableX;
        const QPointF at(300, y);
        QMouseEvent e(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table, &e);
    };
    moveTo(5);
    ASSERT_TRUE(bar->isVisibleTo(&W()));
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    QWidget& keys = W().focusWidget() ? *W().focusWidget() : W();
    test::TypeKey(keys, 'b');
    test::TypeKey(keys, 'g');
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand)) << "the round waits for the player";

    moveTo(200);
    ASSERT_TRUE(bar->isVisibleTo(&W())) << "the round keeps the band down";
    EXPECT_TRUE(QRect(QPoint(0, 0), W().size()).contains(QRect(bar->mapTo(&W(), QPoint(0, 0)), bar->size())));
    // A click on its File entry opens the File menu.
    test::ClickMenuBarEntry(band, "File");
    QWidget* opened = QApplication::activePopupWidget();
    EXPECT_EQ(opened, W().BBar->Bands(QStringLiteral("File")).Menu());
    if (opened) opened->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(game.RoundInProgress);
}

// History, Error Tables on this screen: the window stands on the screen whole, every control of it inside it (the
// help button in its lower right corner too), every caption and grid cell whole, in the error view it opens on and in
// the strategy tables its Show button brings.
TEST_F(SmallScreen, TheErrorTablesWindowStandsWholeOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 480));
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 640, 480, 0, 1));
    QCoreApplication::processEvents();
    bool shown = false;
    SetModalScript(QStringLiteral("frmtabhn"), [&](Form& f) {
        shown = true;
        auto& w = static_cast<TablesWindow&>(f);
        for (const char* view : {"errors", "strategy tables"}) {
            SCOPED_TRACE(view);
            QCoreApplication::processEvents();
            EXPECT_TRUE(screen.contains(w.frameGeometry()))
                << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
                << w.frameGeometry().height();
            // Each control shows whole: inside the window's inner area, and that part of it on the screen.
            const QRect seen = screen.intersected(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
            int controls = 0;
            for (Control* c : w.Controls()) {
                if (c->Widget() == nullptr || !c->Widget()->isVisibleTo(&w)) continue;
                ++controls;
                test::ExpectInside(c->Widget(), seen, c->Name());
            }
            EXPECT_GT(controls, 10);
            for (Control* c : std::initializer_list<Control*>{w.cmdhelp, w.cmdball, w.G1, w.pnlunder, w.cmdexit})
                EXPECT_TRUE(c->Widget()->isVisibleTo(&w)) << c->Name().toStdString();
            EXPECT_GT(test::ExpectTextsFit(&w), 20);
            test::KeepPicture(w.grab().toImage(), QStringLiteral("error-tables-640-%1.png").arg(QString::fromLatin1(view).left(5)));
            w.ShowClick();
        }
        w.Unload();
    });
    W().BBar->Bands(QStringLiteral("History")).Tools(QStringLiteral("Error Tables")).Action()->trigger();
    QCoreApplication::processEvents();
    ClearModalScripts();
    EXPECT_TRUE(shown);
}

// A player who made his table on a 1024 x 768 screen starts on this one, through the setup window. A Lifelike six- or
// seven-seat table is the classic table of its seats here, as the Table Size command's 640x480 makes it; the
// Lifelike seven-seat table and the Head-On table, which no size of this screen takes, are refused with the
// table-mode page's message, and the player chooses another table on that page. The table he then sees is the one
// a new player sees who chooses that classic table on this screen (the Lifelike felt cut by the screen with its
// cards garbled, placeholder pictures and cards off the table's edge were built at 640 x 440 before).
TEST_F(SmallScreen, ATableMadeOnALargerScreenIsOneThisScreenTakes) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 480));
    const QString sevenSeatRefused = QStringLiteral(
        "Lifelike Seven Seat mode is not valid unless your video driver supports 1024x768 resolution and the table "
        "size is set to 1024x768 or higher. (See OPTIONS - TABLE SIZE on the main menu or click on Help.)");
    const QString headOnRefused = QStringLiteral(
        "Head-On mode is not valid unless your video driver supports 800x600 resolution and the table size is set to "
        "800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu.)");
    // The tournament player was told of the Lifelike modes, a video driver and a table size this screen cannot
    // give, never of the tournament.
    const QString tournamentRefused = QStringLiteral(
        "The tournament is played at a table of 800x600 or larger, and this screen holds no table larger than 640x480. "
        "Please choose another table to play at here: the tournament table is offered on a screen of 800x600 or more.");
    // The page lists the tables this screen takes, and says which it leaves out and why.
    const QString leftOut = QStringLiteral(
        "Not listed here: the tournament table, Head-On and the Lifelike modes, which need a screen of 800x600 or "
        "more; the Lifelike seven-seat table, which needs a screen of 1024x768 or more.");
    struct Case {
        const char* table;
        int picture;  // the setup window's table mode chosen on the larger screen
        int classic;  // the table played here, by its table mode
        QString message, box;  // the refusal in the message window or in a box; none when the table is played
    };
    const Case cases[] = {{"Lifelike six seats", 9, 0, {}, {}},
                          {"Lifelike seven seats", 10, 3, {}, {}},
                          {"Lifelike seven-seat table", 11, 3, sevenSeatRefused, {}},
                          {"tournament", 7, 3, tournamentRefused, {}},
                          {"Head-On", 8, 3, {}, headOnRefused}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TearDown();
        SetUp();
        // What a new player sees here as the classic table opens (before the computer players' bets, whose number
        // is the player's own).
        const QString other = test::NewDataFolder(dir_);
        ASSERT_FALSE(other.isEmpty());
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(other, 640, 480, c.classic, 1, false));
        const QImage expected = W().frmtableX->Screen().Image().copy();
        test::EndProgram();

        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, c.picture, 1));
        ASSERT_EQ(TableModeOfPlayer(), c.picture);
        ASSERT_EQ(game.TableWidth, 1024);
        test::EndProgram();
        messages_.clear();  // the first start's call for a new player

        // The later start on this screen, which the setup window measures.
        BeginLaterStart();
        if (!c.box.isEmpty()) dialogs_.Answer(vbOK, c.box);
        QList<int> listed;
        SetModalScript(QStringLiteral("frmwho"), [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            clock_->FireTimer(&w.Timer1);  // loads the stored player
            if (c.message.isEmpty() && c.box.isEmpty()) return;
            ASSERT_TRUE(w.cboTableMode->Visible()) << "no choice of another table";
            EXPECT_TRUE(w.lblLeftOut->Visible());
            EXPECT_EQ(w.lblLeftOut->Caption(), leftOut);
            QCoreApplication::processEvents();
            test::ExpectTextsFit(&w);
            test::KeepPicture(w.grab().toImage(), QStringLiteral("table-modes-640.png"));
            for (int i = 0; i < w.cboTableMode->ListCount(); ++i) listed << w.cboTableMode->ItemData(i);
            ChooseTableAndFirstCasino(w, c.classic);
        });
        ASSERT_TRUE(RunSessionStart());
        ASSERT_TRUE(OpenTableAtStart());
        EXPECT_EQ(messages_, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(dialogs_.Texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        if (!c.message.isEmpty() || !c.box.isEmpty()) {
            EXPECT_EQ(listed, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        }
        EXPECT_EQ(TableModeOfPlayer(), c.classic);
        EXPECT_EQ(game.TableWidth, 640);
        EXPECT_FALSE(game.LifelikeActive);
        const QImage& seen = W().frmtableX->Screen().Image();
        ASSERT_EQ(seen.size(), expected.size());
        int differ = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) differ += seen.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels unlike the classic table's";
        test::KeepPicture(seen, QStringLiteral("later-start-%1.png").arg(c.picture));
        // The window, placed once the event loop runs, stands on the screen.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(W().frameGeometry()));
    }
}

// A Lifelike six- or seven-seat table is played here as the classic table of its seats for this run only: the
// player's record keeps the Lifelike table, and the next start on a larger screen brings it back (at 800x600, the
// size this screen left in the record), also after a round and the Table Size command here. A table the player
// chooses here on the table-mode page (Change Table) is his table from then on.
TEST_F(SmallScreen, ALifelikeTablePlayedHereComesBackOnALargerScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 480));
    struct Case {
        const char* table;
        int picture;      // the table mode chosen on the larger screen
        int classic;      // the table played here
        bool chooseHere;  // the player chooses the classic table here himself
    };
    const Case cases[] = {{"Lifelike six seats", 9, 0, false},
                          {"Lifelike seven seats", 10, 3, false},
                          {"Lifelike seven seats, the classic table chosen here", 10, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, c.picture, 1));
        ASSERT_EQ(TableModeOfPlayer(), c.picture);
        test::EndProgram();

        if (c.chooseHere) {
            // Change Table on the setup window, the classic table and the casino chosen on its pages.
            BeginLaterStart();
            SetModalScript(QStringLiteral("frmwho"), [&](Form& f) {
                auto& w = static_cast<SetupWindow&>(f);
                ASSERT_TRUE(w.cmdChangeTable->Visible());
                w.cmdChangeTable->click();
                ASSERT_TRUE(w.cboTableMode->Visible());
                ChooseTableAndFirstCasino(w, c.classic);
            });
            ASSERT_TRUE(RunSessionStart());
            ASSERT_TRUE(OpenTableAtStart());
            QCoreApplication::sendPostedEvents();
            ASSERT_TRUE(game.TableInPlay);
        } else {
            ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 640, 480));
        }
        EXPECT_EQ(TableModeOfPlayer(), c.classic);
        EXPECT_EQ(game.TableWidth, 640);
        EXPECT_FALSE(game.LifelikeActive);
        // A round and the Table Size command write the player's record here.
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        test::LayShoeOfTens();
        QWidget& keys = W().focusWidget() ? *W().focusWidget() : W();
        test::TypeKey(keys, 'b');
        test::TypeKey(keys, 'g');
        EXPECT_TRUE(game.RoundInProgress);
        for (int pass = 0; pass < 50 && game.RoundInProgress; ++pass) test::TypeKey(keys, 's');
        ASSERT_FALSE(game.RoundInProgress);
        W().BBar->Bands(QStringLiteral("size")).Tools(QStringLiteral("640x480")).Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(TableModeOfPlayer(), c.classic);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(QLatin1Char('\n')).toStdString();
        test::EndProgram();

        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
        EXPECT_EQ(TableModeOfPlayer(), c.chooseHere ? c.classic : c.picture);
        EXPECT_EQ(game.LifelikeActive, !c.chooseHere);
        EXPECT_EQ(game.TableWidth, c.chooseHere ? 640 : 800);
    }
}

}  // namespace
}  // namespace dmbj
