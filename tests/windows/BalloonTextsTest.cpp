// The help balloons: the catalogue of texts and the lookup by attached window and control name.
#include <gtest/gtest.h>

#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/HelpBalloon.h"
#include "platform/PictureButton.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Seams.h"
#include "windows/BalloonTexts.h"
#include "windows/HelpBalloons.h"

namespace dmbj {
namespace {

// One lookup and what it should give. textStart holds only the opening words, so a row need not
// repeat a long text; nullptr asks for a null QString, and an empty one that is not null would
// fail.
struct BalloonLookupCase {
    BalloonWindow window;
    const char* control;
    const char* textStart;  // nullptr: no balloon
};

// Some control names appear under two windows on purpose: cmdexit has a text in the tables window
// and none in the settings window, and optdecks has one in the settings window and none at the
// table. A lookup that ignored the window would pass the first of such a pair and fail the second.
const BalloonLookupCase kBalloonLookupCases[] = {
    {BalloonWindow::Settings, "optdecks", "You can change the number of decks in the shoe"},
    {BalloonWindow::Settings, "Panel3D4", "You can change the number of decks in the shoe"},
    {BalloonWindow::Settings, "Panel3D3", nullptr},
    {BalloonWindow::Settings, "Panel3D5(0)", nullptr},
    {BalloonWindow::Settings, "spnRounds", nullptr},
    {BalloonWindow::Settings, "optx(22)", "Almost universal, this option allows doubling down"},
    {BalloonWindow::Settings, "optx(78)", "Some island and Australian casinos"},
    {BalloonWindow::Settings, "optx(17)", "With this option, the dealer will peek at the down card"},
    {BalloonWindow::Settings, "OPTX(17)", nullptr},  // letter for letter
    {BalloonWindow::Settings, "optx(3)", nullptr},
    {BalloonWindow::Settings, "cmdexit", nullptr},  // the tables window's row is not the settings window's
    {BalloonWindow::Settings, "cmdball", "Click to turn Help Balloons off."},
    {BalloonWindow::Tables, "cmdball", "Click to turn Help Balloons off."},
    {BalloonWindow::Tables, "cmdexit", "Exit the Tables screen."},
    {BalloonWindow::Tables, "vtab2", "Click on the tabs to display different tables."},
    {BalloonWindow::Table, "cmdcont", "This is the shoe containing undealt cards."},
    {BalloonWindow::Table, "pnltour(3)", "Displays each player's bankroll."},
    {BalloonWindow::Table, "pnltour(6)", "The round number of the tournamnent."},
    {BalloonWindow::Table, "cmdhit", nullptr},
    {BalloonWindow::Table, "cmdstand", nullptr},
    {BalloonWindow::Table, "optdecks", nullptr},
    {BalloonWindow::Setup, "cmdplay", nullptr},
};

TEST(BalloonTexts, EachControlFindsItsOwnWindowsTextOrNone) {
    for (const auto& c : kBalloonLookupCases) {
        SCOPED_TRACE(c.control);
        const QString text = BalloonTextFor(c.window, QString::fromLatin1(c.control));
        if (!c.textStart)
            EXPECT_TRUE(text.isNull()) << text.toStdString();
        else
            EXPECT_TRUE(text.startsWith(QLatin1String(c.textStart))) << text.toStdString();
    }
}

// Each window is counted twice, by keys and by different texts, because several controls may share
// one text. The set drops the repeats: 43 settings keys with 32 texts means 11 keys repeat a text
// already counted. Adding a row changes the key count, and the text count too if its wording is
// new to that window.
TEST(BalloonTexts, CatalogueHoldsEveryRowOfEachWindow) {
    auto distinct = [](BalloonWindow w) {
        QSet<QString> texts;
        for (const QString& key : BalloonKeys(w)) texts.insert(BalloonTextFor(w, key));
        return texts.size();
    };
    // The settings window: 43 keys, 32 texts; the table window 15 and 9, and the tables window 10 and 10, each
    // with two more for the controls whose texts were kept under differently lettered keys.
    EXPECT_EQ(BalloonKeys(BalloonWindow::Settings).size(), 43);
    EXPECT_EQ(distinct(BalloonWindow::Settings), 32);
    EXPECT_EQ(BalloonKeys(BalloonWindow::Table).size(), 15 + 2);
    EXPECT_EQ(distinct(BalloonWindow::Table), 9 + 2);
    EXPECT_EQ(BalloonKeys(BalloonWindow::Tables).size(), 10 + 2);
    EXPECT_EQ(distinct(BalloonWindow::Tables), 10 + 2);
    EXPECT_TRUE(BalloonKeys(BalloonWindow::Setup).isEmpty());
}

TEST(BalloonTexts, SharedAndExactTexts) {
    const auto settings = [](const char* key) { return BalloonTextFor(BalloonWindow::Settings, QString::fromLatin1(key)); };
    EXPECT_EQ(settings("scrdealpercent"), settings("optdealpercent"));
    // The panels run two ahead of the options: Panel3D2(2) shares the text of optspeed(0), and
    // Panel3D2(5) that of optspeed(3). The fifth option leaves this pattern, its panel being
    // number 13 and not 6, so it is checked after the loop.
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(settings(QStringLiteral("Panel3D2(%1)").arg(i + 2).toLatin1().constData()),
                  settings(QStringLiteral("optspeed(%1)").arg(i).toLatin1().constData()));
    EXPECT_EQ(settings("Panel3D2(13)"), settings("optspeed(4)"));
    // The whole text is compared here, so the blank at its end counts.
    EXPECT_EQ(settings("opte(100)"),
              QStringLiteral("The PC will provide simple sounds to indicate an error or to call attention actions. "));
    EXPECT_EQ(TournamentButtonBalloonText(QStringLiteral("Pause")), QStringLiteral("Turn off the timer and pause the tournament."));
    EXPECT_TRUE(TournamentButtonBalloonText(QStringLiteral("Stop")).isNull());
}

// Calls the handler that picks a balloon's text directly, without resting a pointer on a control.
// A window is known by its handle in the game state: settings and table are stored at the start,
// while other stays unknown until a test stores it.
class BalloonPick : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, since it would wipe the option flags and window handles set below
        // it.
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        settings = new Form(QStringLiteral("frmenvopt"));
        table = new Form(QStringLiteral("frmtable"));
        other = new Form(QStringLiteral("frmother"));
        game.SettingsHwnd = settings->hWnd();
        game.TableHwnd = table->hWnd();
        // The balloon control is shared between tests, so a placement left by an earlier one is
        // put back here.
        HelpBalloonControl().SetBalloonPlacement(BalloonBelow);
    }
    void TearDown() override {
        // The balloon is detached before the forms are deleted, so it is not left attached to a
        // window that is gone.
        BlnSetParent(nullptr);
        delete settings;
        delete table;
        delete other;
    }
    // The request for a control of the window the balloon is attached to: the show flag the handler leaves.
    int Ask(Form* window, const QString& control) {
        // Attaching comes first because the handler takes the window from the balloon, not from an
        // argument. The flag starts at -1, and the handler sets it to 0 to refuse: -1 means a
        // balloon is shown, 0 none.
        BlnSetParent(window);
        QString name = control;
        int show = -1;
        PickBalloonText(name, show);
        return show;
    }
    test::InstantClockScope clock;
    Form* settings = nullptr;
    Form* table = nullptr;
    Form* other = nullptr;
};

TEST_F(BalloonPick, ShowsTheWindowsTextAndNoneForAControlWithoutARow) {
    EXPECT_EQ(Ask(settings, QStringLiteral("optdecks")), -1);
    EXPECT_TRUE(HelpBalloonControl().BalloonText().startsWith(QLatin1String("You can change the number of decks")));
    EXPECT_EQ(Ask(settings, QStringLiteral("Panel3D3")), 0);
    EXPECT_EQ(Ask(settings, QStringLiteral("cmdexit")), 0);
    // A window whose handle is not stored gets no balloon; nor does the setup window, which has no texts.
    EXPECT_EQ(Ask(other, QStringLiteral("optdecks")), 0);
    // The same form now counts as the setup window, so the refusals below come from its lack of
    // texts and no longer from an unknown handle.
    game.WhoHwnd = other->hWnd();
    EXPECT_EQ(Ask(other, QStringLiteral("Timer1")), 0);
    EXPECT_EQ(Ask(other, QStringLiteral("cmdPlay")), 0);
}

// The same shoe request is refused during the round and granted after it, which shows that the
// round flag alone decides.
TEST_F(BalloonPick, NoBalloonAnywhereDuringARound) {
    game.RoundInProgress = true;
    EXPECT_EQ(Ask(table, QStringLiteral("cmdcont")), 0);
    EXPECT_EQ(Ask(settings, QStringLiteral("optdecks")), 0);
    EXPECT_TRUE(game.BalloonMessage.isEmpty());
    game.RoundInProgress = false;
    EXPECT_EQ(Ask(table, QStringLiteral("cmdcont")), -1);
}

// The order of requests matters: each control placed above is followed by one that must bring the
// placement back below. The last, cmdhit, has no text, so the placement returns even when no
// balloon is shown.
TEST_F(BalloonPick, TheShoeAndLimitSignUseTheOtherPlacementOnlyForThemselves) {
    EXPECT_EQ(Ask(table, QStringLiteral("cmdcont")), -1);
    EXPECT_EQ(HelpBalloonControl().BalloonPlacement(), BalloonAbove);
    EXPECT_EQ(Ask(table, QStringLiteral("PnlErr")), -1);
    EXPECT_EQ(HelpBalloonControl().BalloonPlacement(), BalloonBelow);
    EXPECT_EQ(Ask(table, QStringLiteral("cmdlimitback")), -1);
    EXPECT_EQ(HelpBalloonControl().BalloonPlacement(), BalloonAbove);
    EXPECT_EQ(Ask(table, QStringLiteral("cmdhit")), 0);
    EXPECT_EQ(HelpBalloonControl().BalloonPlacement(), BalloonBelow);
}

TEST_F(BalloonPick, TheSwitchTurnsTheControlAndTheStateTogetherAndColoursTheButton) {
    // A local, so the button is destroyed before TearDown deletes the form it belongs to.
    PictureButton button(settings, QStringLiteral("cmdball"));
    SwitchHelpBalloons(false);
    EXPECT_EQ(game.BalloonsOn, 0);
    EXPECT_FALSE(HelpBalloonControl().BalloonsOn());
    ColorBalloonButton(button, false);
    EXPECT_EQ(button.FaceColor1(), RGB(192, 192, 192));
    EXPECT_EQ(button.FaceColor2(), RGB(255, 255, 255));
    // The option says that balloons are off, so false turns them on. The switch above left them
    // off, which makes the change to 1 visible.
    SetOption(OptBalloonsOff, false);
    SetHelpBalloonsFromOption();
    EXPECT_EQ(game.BalloonsOn, 1);
    EXPECT_TRUE(HelpBalloonControl().BalloonsOn());
    ColorBalloonButton(button, true);
    EXPECT_EQ(button.FaceColor1(), RGB(0, 0, 255));
    EXPECT_EQ(button.FaceColor2(), RGB(0, 255, 255));
}

}  // namespace
}  // namespace dmbj
