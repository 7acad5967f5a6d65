// The about window, the black backdrop and the self-closing window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "session/StartUp.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/AboutWindow.h"

namespace dmbj {
namespace {

class AboutFixture : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        // The table's first activation would offer a new player the quick start wizard.
        game.CurrentPlayer.QuickStartShown = 'Y';
        ASSERT_TRUE(Build(0, 2));
        W().Show();
    }
    void TearDown() override {
        ClearModalScripts();
        Backdrop().Unload();
        TableWindowTest::TearDown();
    }
};

TEST_F(AboutFixture, ShowsTheVersionAndLeavesTheTableTheProgramsTitle) {
    W().SetCaption(AppTitle + QStringLiteral(" - Basic strategy"));
    QString version, caption;
    SetModalScript(QStringLiteral("frmabout"), [&](Form& w) {
        auto& a = static_cast<AboutForm&>(w);
        version = a.pnltour(1).Caption();
        caption = a.Caption();
        a.command1->click();
    });
    ShowAboutWindow();
    EXPECT_EQ(version, QStringLiteral("DM-Rozar Blackjack Trainer Version 1.0.77"));
    EXPECT_EQ(caption, QStringLiteral("Dalmora Blackjack"));
    EXPECT_EQ(W().Caption(), AppTitle);
    EXPECT_FALSE(AboutWindow().IsLoaded());
}

TEST_F(AboutFixture, AClickOnTheBackdropGivesTheTableTheFocus) {
    ShowBackdrop();
    BackdropForm& black = *Backdrop();
    EXPECT_EQ(black.BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(Form::ActiveForm(), &W());  // its activation handed the focus on at once
    black.SetFocus();
    EXPECT_EQ(Form::ActiveForm(), &W());
    UnloadBackdrop();
    EXPECT_FALSE(Backdrop().IsLoaded());
}

TEST_F(AboutFixture, TheBackdropCoversTheWholeScreenAlsoInItsNormalState) {
    // Where no window manager maximises it, the backdrop keeps the size it was given before it was shown.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ShowBackdrop();
    BackdropForm& black = *Backdrop();
    EXPECT_EQ(black.WindowState(), 2);
    EXPECT_EQ(black.normalGeometry(), screen);
    EXPECT_TRUE(black.frameGeometry().contains(QGuiApplication::primaryScreen()->availableGeometry()));
}

TEST_F(AboutFixture, TheSelfClosingWindowClosesWhenActivated) {
    SelfClosingWindow()->Show();
    EXPECT_FALSE(SelfClosingWindow().IsLoaded());
}

}  // namespace
}  // namespace dmbj
