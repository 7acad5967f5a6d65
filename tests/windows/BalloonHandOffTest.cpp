// The help balloon follows the tables window: attached to it while it is open (its own texts, not the table
// window's), handed back to the table window when it closes; its balloon button switches the balloons
// themselves, and its help button takes the balloon away.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "geometry/TableCommands.h"
#include "platform/HelpBalloon.h"
#include "platform/RecordCodec.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "statistics/TablesWindow.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/HelpBalloons.h"

namespace dmbj {
namespace {

class BalloonHandOff : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        CloseSessionFiles();
        // The player's files go into a folder of the test's own, beside links to the pictures.
        ASSERT_TRUE(dir_.isValid());
        const QDir pictures(game.DataPath);
        game.DataPath = dir_.path() + QLatin1Char('/');
        for (const QString& name : pictures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::link(QFileInfo(pictures.filePath(name)).symLinkTarget(), game.DataPath + name));
        QFile names(game.DataPath + NamesFileName);
        ASSERT_TRUE(names.open(QIODevice::WriteOnly));
        names.write(QByteArray(NamesRecordLength, '\0'));
        names.close();
        game.CurrentPlayerNumber = 2;
        game.CurrentPlayer.QuickStartShown = 'Y';
        game.UserSetupShown = true;  // the window loads as the start of the program loads it
        ASSERT_TRUE(Build(0, 2));
        W().Show();
        QCoreApplication::sendPostedEvents();
        // The table waits for bets without dealing by itself: no round takes the balloons away.
        StopAutoDealTimer();
    }
    void TearDown() override {
        ClearModalScripts();
        TablesWindowRef().Unload();
        BlnSetParent(nullptr);
        CloseSessionFiles();
        TableWindowTest::TearDown();
    }
    // Rests the pointer on a control long enough for its balloon.
    void RestOn(Control& c) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(c.Widget(), &enter);
        clock->Advance(2.0);
    }
    // What a balloon request for the control name gives over the window the balloon is attached to.
    static QString Requested(const char* name) {
        QString control = QString::fromLatin1(name);
        int show = -1;
        PickBalloonText(control, show);
        return show == -1 ? HelpBalloonControl().BalloonText() : QString();
    }
    // Opens the tables window by the error tables command, with the script in place of the user.
    static void VisitTables(const std::function<void(TablesWindow&)>& script) {
        SetModalScript(QStringLiteral("frmtabhn"), [&](Form& f) { script(static_cast<TablesWindow&>(f)); });
        OpenErrorTables();
        EXPECT_FALSE(TablesWindowRef().IsLoaded());
    }
    PlayerRecord Stored() {
        CloseSessionFiles();
        EXPECT_TRUE(OpenNamesFile());
        return DecodeRecord<PlayerRecord>(NamesFile().Read(2));
    }

    QTemporaryDir dir_;
};

TEST_F(BalloonHandOff, TheTablesWindowHasTheBalloonWhileOpenAndHandsItBackOnClose) {
    HelpBalloon& bln = HelpBalloonControl();
    ASSERT_EQ(bln.AttachedWindowHandle(), W().hWnd());
    int tablesHandle = 0;
    VisitTables([&](TablesWindow& w) {
        tablesHandle = w.hWnd();
        EXPECT_EQ(game.TablesHwnd, w.hWnd());
        EXPECT_EQ(bln.AttachedWindowHandle(), w.hWnd());
        RestOn(*w.cmdexit);
        EXPECT_TRUE(bln.Showing());
        EXPECT_EQ(bln.ShownText(), "Exit the Tables screen.");
        RestOn(w.optb(1));
        EXPECT_EQ(bln.ShownText(), "Display the error tables for drills only.");
        // With DMBJ_SCREENSHOTS set to a folder, the window with the balloon over it is kept there.
        const QByteArray folder = qgetenv("DMBJ_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QPixmap shot = w.grab();
            QPainter painter(&shot);
            QWidget* balloon = bln.BalloonWidget();
            painter.drawPixmap(w.mapFromGlobal(balloon->pos()), balloon->grab());
            painter.end();
            shot.save(QString::fromLocal8Bit(folder) + "/tables-balloon.png");
        }
        // Only this window's rows answer while it holds the balloon.
        EXPECT_EQ(Requested("cmdcont"), QString());
        w.ExitClick();
    });
    EXPECT_NE(tablesHandle, W().hWnd());
    EXPECT_EQ(bln.AttachedWindowHandle(), W().hWnd());
    EXPECT_EQ(Requested("cmdexit"), QString());
    RestOn(*W().cmdcont);
    ASSERT_TRUE(bln.Showing());
    EXPECT_TRUE(bln.ShownText().startsWith(QLatin1String("This is the shoe containing undealt cards.")));

    // A second opening attaches the balloon again, and closing hands it back again.
    VisitTables([&](TablesWindow& w) {
        EXPECT_EQ(bln.AttachedWindowHandle(), w.hWnd());
        w.ExitClick();
    });
    EXPECT_EQ(bln.AttachedWindowHandle(), W().hWnd());

    // The table format command takes the balloon back to the table window, wherever it was.
    BlnSetParent(nullptr);
    ChangeTableFormat();
    EXPECT_EQ(bln.AttachedWindowHandle(), W().hWnd());
}

TEST_F(BalloonHandOff, TheBalloonButtonSwitchesTheBalloonsAndHelpTakesTheBalloonAway) {
    HelpBalloon& bln = HelpBalloonControl();
    ASSERT_TRUE(bln.BalloonsOn());
    test::ScriptedDialogs dialogs;
    VisitTables([&](TablesWindow& w) {
        EXPECT_EQ(w.cmdball->FaceColor1(), RGB(0, 0, 255));
        EXPECT_EQ(w.cmdball->FaceColor2(), RGB(0, 255, 255));
        w.cmdball->Press();
        EXPECT_FALSE(bln.BalloonsOn());
        EXPECT_EQ(game.BalloonsOn, 0);
        EXPECT_TRUE(GetOption(OptBalloonsOff));
        EXPECT_EQ(w.cmdball->FaceColor1(), RGB(192, 192, 192));
        EXPECT_EQ(w.cmdball->FaceColor2(), RGB(255, 255, 255));
        EXPECT_TRUE(GetOption(Stored(), OptBalloonsOff));
        RestOn(*w.cmdexit);
        EXPECT_FALSE(bln.Showing());

        w.cmdball->Press();
        EXPECT_TRUE(bln.BalloonsOn());
        EXPECT_FALSE(GetOption(Stored(), OptBalloonsOff));
        RestOn(w.optb(0));
        ASSERT_TRUE(bln.Showing());
        // The help covers the window: the balloon goes first (here the help pages are missing and say so).
        dialogs.Answer(vbOK, QStringLiteral("help pages could not be found"));
        w.cmdhelp->Press();
        EXPECT_FALSE(bln.Showing());
        w.ExitClick();
    });
    // The choice made in the tables window holds over the table as well.
    RestOn(*W().cmdcont);
    EXPECT_TRUE(bln.Showing());
}

TEST_F(BalloonHandOff, TheTablesWindowOpensWithTheButtonOfTheStoredChoice) {
    SetOption(OptBalloonsOff, true);
    SetHelpBalloonsFromOption();
    VisitTables([&](TablesWindow& w) {
        EXPECT_EQ(w.cmdball->FaceColor1(), RGB(192, 192, 192));
        EXPECT_EQ(w.cmdball->FaceColor2(), RGB(255, 255, 255));
        RestOn(*w.cmdexit);
        EXPECT_FALSE(HelpBalloonControl().Showing());
        w.ExitClick();
    });
}

}  // namespace
}  // namespace dmbj
