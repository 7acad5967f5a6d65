// The help balloon follows the tables window and the settings window: attached to each while it is open (its own
// texts, not the table window's), handed back to the table window when it closes; the tables window's balloon
// button switches the balloons themselves, and its help button takes the balloon away.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>

#include "geometry/TableCommands.h"
#include "platform/HelpBalloon.h"
#include "platform/RecordCodec.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/ColorScheme.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/TablesWindow.h"
#include "windows/SettingsWindow.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/BalloonTexts.h"
#include "windows/HelpBalloons.h"
#include "windows/MarkersWindow.h"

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

// A dialog that takes the balloon: how it opens and closes, a control with a text of its own, and a key of
// another window's rows.
struct DialogCase {
    const char* form;
    std::function<void()> open;
    std::function<Control&(Form&)> control;
    const char* text;
    const char* otherWindowsKey;
    std::function<void(Form&)> close;
    const int* storedHandle;
};

TEST_F(BalloonHandOff, ADialogHasTheBalloonWhileOpenAndHandsItBackOnClose) {
    const DialogCase cases[] = {
        {"frmtabhn", OpenErrorTables, [](Form& f) -> Control& { return static_cast<TablesWindow&>(f).optb(1); },
         "Display the error tables for drills only.", "optdecks",
         [](Form& f) { static_cast<TablesWindow&>(f).ExitClick(); }, &game.TablesHwnd},
        {"frmenvopt", ShowSettingsWindow, [](Form& f) -> Control& { return *static_cast<SettingsForm&>(f).optdecks; },
         "You can change the number of decks in the shoe", "cmdexit",
         [](Form& f) { static_cast<SettingsForm&>(f).cmdOptOK->Press(); }, &game.SettingsHwnd},
    };
    HelpBalloon& bln = HelpBalloonControl();
    ASSERT_EQ(bln.AttachedWindowHandle(), W().hWnd());
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.form);
        // Opened twice: each opening attaches the balloon again, and each closing hands it back again.
        for (int opening = 0; opening < 2; ++opening) {
            int handle = 0;
            SetModalScript(QString::fromLatin1(c.form), [&](Form& w) {
                handle = w.hWnd();
                EXPECT_EQ(*c.storedHandle, w.hWnd());
                EXPECT_EQ(bln.AttachedWindowHandle(), w.hWnd());
                RestOn(c.control(w));
                EXPECT_TRUE(bln.ShownText().startsWith(QLatin1String(c.text))) << bln.ShownText().toStdString();
                // With DMBJ_SCREENSHOTS set to a folder, the window with the balloon over it is kept there.
                const QByteArray folder = qgetenv("DMBJ_SCREENSHOTS");
                if (!folder.isEmpty()) {
                    QPixmap shot = w.grab();
                    QPainter painter(&shot);
                    QWidget* balloon = bln.BalloonWidget();
                    painter.drawPixmap(w.mapFromGlobal(balloon->pos()), balloon->grab());
                    painter.end();
                    shot.save(QString::fromLocal8Bit(folder) + "/" + c.form + "-balloon.png");
                }
                // Only this window's rows answer while it holds the balloon.
                EXPECT_EQ(Requested(c.otherWindowsKey), QString());
                EXPECT_EQ(Requested("cmdcont"), QString());
                c.close(w);
            });
            c.open();
            ClearModalScripts();
            ASSERT_NE(handle, 0);
            EXPECT_NE(handle, W().hWnd());
            EXPECT_EQ(bln.AttachedWindowHandle(), W().hWnd());
            RestOn(*W().cmdcont);
            ASSERT_TRUE(bln.Showing());
            EXPECT_TRUE(bln.ShownText().startsWith(QLatin1String("This is the shoe containing undealt cards.")));
        }
    }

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

namespace dmbj {
namespace {

// The control of a window that a balloon key names, letter for letter ("name" or "name(index)").
Control* ControlOfKey(Form& w, const QString& key) {
    for (Control* c : w.Controls()) {
        const QString name = c->Index() < 0 ? c->Name() : QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index());
        if (name == key) return c;
    }
    return nullptr;
}

TEST_F(BalloonHandOff, EveryKeyOfAWindowShowsItsTextOverItsControl) {
    HelpBalloon& bln = HelpBalloonControl();
    // Rests on every control that has a text; a hidden one is shown first, as its window shows it in play.
    auto restOnEveryKey = [&](Form& w, BalloonWindow window) {
        for (const QString& key : BalloonKeys(window)) {
            SCOPED_TRACE(key.toStdString());
            Control* c = ControlOfKey(w, key);
            ASSERT_NE(c, nullptr) << "no control answers to the key";
            c->SetVisible(true);
            for (QWidget* up = c->Widget()->parentWidget(); up && up != &w; up = up->parentWidget()) up->show();
            RestOn(*c);
            EXPECT_TRUE(bln.Showing());
            EXPECT_EQ(bln.ShownText().toStdString(), BalloonTextFor(window, key).toStdString());
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(c->Widget(), &leave);
        }
    };
    restOnEveryKey(W(), BalloonWindow::Table);
    SetModalScript(QStringLiteral("frmenvopt"), [&](Form& w) {
        restOnEveryKey(w, BalloonWindow::Settings);
        static_cast<SettingsForm&>(w).cmdOptOK->Press();
    });
    ShowSettingsWindow();
    VisitTables([&](TablesWindow& w) {
        restOnEveryKey(w, BalloonWindow::Tables);
        w.ExitClick();
    });
}

// The texts over the settings window's speeds and parameters, and the markers window's note, name only places the
// player has: no settings folder or menu of another program, no window or feature the menus do not show. The
// markers window's note names the settings window's box where the marker's amount is set, as the box reads.
TEST_F(BalloonHandOff, TextsNameOnlyPlacesThePlayerHas) {
    HelpBalloon& bln = HelpBalloonControl();
    const QStringList nowhere = {QStringLiteral("ENVIRONMENT"), QStringLiteral("SEAT SELECTION"),
                                 QStringLiteral("STRATEGIES")};
    QString startingMoneyBox;
    SetModalScript(QStringLiteral("frmenvopt"), [&](Form& f) {
        auto& w = static_cast<SettingsForm&>(f);
        for (const char* key : {"optspeed(4)", "Panel3D2(13)", "optdecks", "optplayers"}) {
            SCOPED_TRACE(key);
            Control* c = ControlOfKey(f, QString::fromLatin1(key));
            ASSERT_NE(c, nullptr);
            RestOn(*c);
            ASSERT_TRUE(bln.Showing());
            for (const QString& place : nowhere) EXPECT_FALSE(bln.ShownText().contains(place)) << bln.ShownText().toStdString();
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(c->Widget(), &leave);
        }
        startingMoneyBox = w.Panel3D1(0).Caption().trimmed().toUpper();
        w.cmdOptOK->Press();
    });
    W().BBar->Bands(QStringLiteral("Options")).Tools(QStringLiteral("Settings")).Action()->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(startingMoneyBox, QStringLiteral("STARTING MONEY"));

    QString note;
    SetModalScript(QStringLiteral("frmmarkers"), [&](Form& f) {
        note = static_cast<MarkersForm&>(f).text1->Caption();
        f.Unload();
    });
    W().BBar->Bands(QStringLiteral("File")).Tools(QStringLiteral("Markers")).Action()->trigger();
    QCoreApplication::processEvents();
    for (const QString& place : nowhere) EXPECT_FALSE(note.contains(place)) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("the %1 box of OPTIONS - SETTINGS").arg(startingMoneyBox)))
        << note.toStdString();
}

// The tables and customize-statistics windows, opened from the History menu, take the colour scheme in force.
TEST_F(BalloonHandOff, TheHistoryWindowsTakeTheColourScheme) {
    struct Case {
        bool windowsColours;
        ColorRef back, bar;
    };
    for (const Case c : {Case{false, RGB(240, 232, 208), RGB(184, 48, 56)}, Case{true, RGB(192, 192, 192), 0}}) {
        SCOPED_TRACE(c.windowsColours);
        SetOption(OptWindowsColors, c.windowsColours);
        PickColorScheme();
        Band& history = W().BBar->Bands(QStringLiteral("History"));
        bool seen = false;
        SetModalScript(QStringLiteral("frmtabhn"), [&](Form& f) {
            auto& w = static_cast<TablesWindow&>(f);
            EXPECT_EQ(w.BackColor(), c.back);
            EXPECT_EQ(w.pnlunder->BackColor(), c.back);
            EXPECT_EQ(w.WebBar(24).BackColor(), c.bar);
            EXPECT_EQ(w.WebBar(25).BackColor(), c.bar);
            seen = true;
            w.ExitClick();
        });
        history.Tools(QStringLiteral("Error Tables")).Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen);
        seen = false;
        SetModalScript(QStringLiteral("frmCustStat"), [&](Form& f) {
            EXPECT_EQ(f.BackColor(), c.back);
            seen = true;
            static_cast<CustomizeStatsWindow&>(f).cmdInit->Press();
        });
        history.Tools(QStringLiteral("Customize Popup Stats")).Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(seen);
        ClearModalScripts();
    }
}

}  // namespace
}  // namespace dmbj
