// The auxiliary windows as a person sees them: every window is shown on the screen (or over the table, where it
// stands on it) with every caption whole; with DMBJ_SCREENSHOTS set, their pictures are kept in that folder (for a
// look by eye).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/HelpBalloon.h"
#include "presentation/StatusLine.h"
#include "round/HotSeat.h"
#include "session/StartUp.h"
#include "support/Pictures.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/AboutWindow.h"
#include "windows/HelpBalloons.h"
#include "windows/MarkersWindow.h"
#include "windows/MessageWindow.h"
#include "windows/PauseBanner.h"
#include "windows/QuickStartWizard.h"
#include "windows/RenameWindow.h"

namespace dmbj {
namespace {

// Gives the screen tests a built, shown table and two ways to check a window before its picture is
// kept. Save wants the window inside the primary screen, while SaveOver wants it visible with its
// centre over the table and draws it into the table's picture. Both need a result above zero from
// the text check, so a window that yields none fails too. Modal windows are checked from a script
// registered before the call that opens them, and each script also closes its window.
class AuxScreens : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 2));
        W().Show();
        game.UserSpot1 = 18;
        game.Bankroll = Currency(2500);
        game.CurrentPlayer.StartMoney = Currency(1000);
    }
    void TearDown() override {
        // The scripts capture the fixture by reference, so they must go before it does.
        ClearModalScripts();
        PauseBanner().Unload();
        TableWindowTest::TearDown();
    }
    void Save(QWidget* w, const QString& name) {
        // Pending show, layout and paint events run first, so that the checks and the picture see
        // the settled window.
        QCoreApplication::processEvents();
        test::ExpectInside(w, QGuiApplication::primaryScreen()->geometry(), name);
        EXPECT_GT(test::ExpectTextsFit(w), 0) << name.toStdString();
        test::KeepPicture(w->grab().toImage(), name + QStringLiteral(".png"));
    }
    // The table with a window drawn over it at its place, which stands on the table.
    void SaveOver(Form& over, const QString& name) {
        QCoreApplication::processEvents();
        const QRect onTable(W().mapToGlobal(QPoint(0, 0)), W().size());
        EXPECT_TRUE(over.isVisible()) << name.toStdString();
        // Testing the centre alone lets a window overhang the table's edge without failing.
        EXPECT_TRUE(onTable.contains(QRect(over.pos(), over.size()).center())) << name.toStdString() << " is off the table";
        EXPECT_GT(test::ExpectTextsFit(&over), 0) << name.toStdString();
        QImage table = W().grab().toImage();
        QPainter p(&table);
        // Grabbing the table leaves out a separate window above it, so that one is painted on at
        // its offset: a window at (300, 200) over a table at (100, 50) lands at (200, 150).
        p.drawPixmap(over.pos() - W().pos(), over.grab());
        p.end();
        test::KeepPicture(table, name + QStringLiteral(".png"));
    }
};

TEST_F(AuxScreens, EveryWindow) {
    SetModalScript(QStringLiteral("frmquick"), [&](Form& w) {
        auto& q = static_cast<QuickStartForm&>(w);
        SaveOver(q, "wizard-step0");
        for (int i = 0; i < 3; ++i) q.cmdcmd(0).click();
        // Firing the timer by hand fixes the blink phase in the picture, whatever time has passed.
        clock->FireTimer(&q.Timer1);
        SaveOver(q, "wizard-step3-limit-blink");
        // Three clicks led from step 0 to step 3; six more reach step 9.
        for (int i = 0; i < 6; ++i) q.cmdcmd(0).click();
        clock->FireTimer(&q.Timer1);
        clock->FireTimer(&q.Timer1);
        SaveOver(q, "wizard-step9-arrow");
        q.cmdcmd(2).click();
    });
    ShowQuickStartWizard();

    game.MarkersOwed = Currency(2000);
    SetModalScript(QStringLiteral("frmmarkers"), [&](Form& w) {
        Save(&w, "markers");
        static_cast<MarkersForm&>(w).cmdcancel->click();
    });
    ShowMarkersWindow();

    SetModalScript(QStringLiteral("Message"), [&](Form& w) {
        Save(&w, "message");
        w.Unload();
    });
    // The hook is set for this one call and cleared afterwards, so that it does not outlast the
    // test.
    SetMessageWindowHook(ShowMessageForm);
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    SetMessageWindowHook(nullptr);

    W().SetCaption(AppTitle + QStringLiteral(" - Basic"));
    SetModalScript(QStringLiteral("frmabout"), [&](Form& w) {
        Save(&w, "about");
        w.Unload();
    });
    ShowAboutWindow();

    SetModalScript(QStringLiteral("frmRename"), [&](Form& w) {
        Save(&w, "rename");
        w.Unload();
    });
    ShowRenameWindow(0, QStringLiteral("My count"));

    game.MultiHuman = true;
    game.HumanCount = 2;
    game.CurrentPlayer.SeatNames[2] = QStringLiteral("Ann       ");
    SetOption(OptTurnSign, true);
    // This call returns with the banner still up, so the banner is checked directly, without a
    // script, before the turns end.
    ShowPlayerTurn(2, QStringLiteral(" Bet"));
    SaveOver(*PauseBanner(), "banner-turn");
    EndHotSeatTurns();

    game.TableHwnd = W().hWnd();
    SwitchHelpBalloons(true);
    AttachHelpBalloonToTable();
    // A made-up enter event and two seconds on the test clock stand in for a resting pointer.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(W().cmdlimit->Widget(), &enter);
    clock->Advance(2.0);
    ASSERT_TRUE(HelpBalloonControl().Showing());
    // The balloon's text is whole (where it stands is the balloon tests' concern).
    EXPECT_GT(test::ExpectTextsFit(HelpBalloonControl().BalloonWidget()), 0);
    test::KeepPicture(HelpBalloonControl().BalloonWidget()->grab().toImage(), QStringLiteral("balloon-limit-sign.png"));
    BlnSetParent(nullptr);
}

}  // namespace
}  // namespace dmbj
