// The quick start wizard on a table built offscreen, on the instant clock: the fourteen steps with their
// demonstrations, the table put back at every click, and the ways it opens and closes.
#include <gtest/gtest.h>

#include <QToolBar>

#include "platform/Dialogs.h"
#include "builder/PopupPanelControls.h"
#include "platform/Toolbar.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {
namespace {

class WizardFixture : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 2));
        game.UserSpot1 = 18;
        game.Bankroll = Currency::FromDouble(1234.56);
        game.CardsDealt = 40;
        game.CardsPerDeck = 52;
        game.Penetration = 75;
        game.CurrentPlayer.AnimationSpeed = 9;
    }
    void TearDown() override {
        ClearModalScripts();
        QuickStartWizard().Unload();
        TableWindowTest::TearDown();
    }
    // Runs the wizard with a script in place of the user.
    bool Run(std::function<void(QuickStartForm&)> script) {
        SetModalScript(QStringLiteral("frmquick"), [script](Form& w) { script(static_cast<QuickStartForm&>(w)); });
        return ShowQuickStartWizard();
    }
    static void Next(QuickStartForm& q) { q.cmdcmd(0).click(); }
    static void Back(QuickStartForm& q) { q.cmdcmd(1).click(); }
    static void Exit(QuickStartForm& q) { q.cmdcmd(2).click(); }
    void Tick(QuickStartForm& q, int times = 1) {
        for (int i = 0; i < times; ++i) clock->FireTimer(&q.Timer1);
    }
};

TEST_F(WizardFixture, FourteenStepsShowTheirTextsAndDemonstrationsAndPutTheTableBack) {
    const ColorRef limitBack = W().cmdlimit->BackColor(), limitFore = W().cmdlimit->ForeColor();
    std::vector<int> steps;
    const bool shown = Run([&](QuickStartForm& q) {
        steps.push_back(q.WizardStep);
        EXPECT_TRUE(q.pp->Caption().startsWith(QLatin1String("This is the Quick Start Wizard.")));
        EXPECT_EQ(game.DecksInPlay, 8);
        EXPECT_FALSE(AutoDealTimer().Enabled());

        Next(q);  // 1: the drop-down menu band blinks, then the menus are hidden again
        steps.push_back(q.WizardStep);
        EXPECT_TRUE(q.pp->Caption().startsWith(QLatin1String("The menu is normallly hidden.")));
        EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu2")).Visible());
        EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Widget()->isVisibleTo(&W()));
        EXPECT_FALSE(game.MenuBandShown);

        Next(q);  // 2: the shoe empties by six cards a tick down to the cut, then refills
        steps.push_back(q.WizardStep);
        Tick(q, 45);
        EXPECT_EQ(game.CardsDealt, 40 + 45 * 6);  // 310: not past 52 x 8 x 75% - 1 = 311
        Tick(q);
        EXPECT_EQ(game.CardsDealt, 0);

        Next(q);  // 3: the limit sign blinks, red first
        steps.push_back(q.WizardStep);
        EXPECT_EQ(game.CardsDealt, 40);
        EXPECT_EQ(q.Timer1.Interval(), 700);
        Tick(q);
        EXPECT_EQ(W().cmdlimit->BackColor(), RGB(255, 0, 0));
        EXPECT_EQ(W().cmdlimitback->BackColor(), RGB(255, 0, 0));
        EXPECT_EQ(W().cmdlimit->ForeColor(), RGB(0, 0, 0));
        Tick(q);
        EXPECT_EQ(W().cmdlimit->BackColor(), RGB(0, 0, 0));
        EXPECT_EQ(W().cmdlimit->ForeColor(), RGB(255, 0, 0));

        Next(q);  // 4: the tray fills with the real decks
        steps.push_back(q.WizardStep);
        EXPECT_EQ(W().cmdlimit->BackColor(), limitBack);
        EXPECT_EQ(W().cmdlimit->ForeColor(), limitFore);
        EXPECT_EQ(q.Timer1.Interval(), 50);
        Tick(q);
        EXPECT_EQ(game.CardsDealt, 46);
        EXPECT_EQ(game.CurrentPlayer.Decks, 6);

        Next(q);  // 5: the rack counts up by 1,000 to 12,000 and starts again
        steps.push_back(q.WizardStep);
        EXPECT_EQ(game.Bankroll, Currency(0));
        std::vector<int> rack;
        for (int i = 0; i < 13; ++i) {
            Tick(q);
            rack.push_back(static_cast<int>(game.Bankroll.ToInteger()));
        }
        EXPECT_EQ(rack, (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 1000}));

        for (int step = 6; step <= 8; ++step) {  // chip flights (animation off: the half-second rhythm only)
            Next(q);
            steps.push_back(q.WizardStep);
            EXPECT_EQ(game.Bankroll, Currency::FromDouble(1234.56));
            EXPECT_EQ(game.CurrentPlayer.AnimationSpeed, 18);
            const double before = clock->SecondsSinceStart();
            Tick(q);
            EXPECT_DOUBLE_EQ(clock->SecondsSinceStart() - before, 0.5);
        }
        EXPECT_EQ(game.CurrentHand, 18);

        Next(q);  // 9: the vertical arrow sweeps 140 pixels, back and forth
        steps.push_back(q.WizardStep);
        auto* arrow2 = dynamic_cast<PictureBox*>(W().FindControl(QStringLiteral("arrow2")));
        ASSERT_NE(arrow2, nullptr);
        EXPECT_TRUE(arrow2->Visible());
        const double h = W().ScaleHeight();
        Tick(q);
        EXPECT_NEAR(arrow2->Top(), 0.05 * h, 1.0);
        Tick(q);
        EXPECT_NEAR(arrow2->Top(), 0.05 * h + 140, 1.0);

        Next(q);  // 10: the horizontal arrow
        steps.push_back(q.WizardStep);
        EXPECT_FALSE(arrow2->Visible());
        auto* arrow1 = dynamic_cast<PictureBox*>(W().FindControl(QStringLiteral("arrow1")));
        ASSERT_NE(arrow1, nullptr);
        EXPECT_TRUE(arrow1->Visible());

        game.HoverPopupShown = true;
        Next(q);  // 11: the four popups, then hidden
        steps.push_back(q.WizardStep);
        EXPECT_FALSE(arrow1->Visible());
        EXPECT_FALSE(game.HoverPopupShown);

        Next(q);  // 12
        steps.push_back(q.WizardStep);
        EXPECT_TRUE(q.pp->Caption().startsWith(QLatin1String("You can start the Deal")));

        Next(q);  // 13: "DONE" for two seconds, then the window closes itself
        steps.push_back(13);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(QuickStartWizard().IsLoaded());
    EXPECT_EQ(game.Bankroll, Currency::FromDouble(1234.56));
    EXPECT_EQ(game.CardsDealt, 40);
    EXPECT_EQ(game.CurrentPlayer.Decks, 6);
    EXPECT_EQ(game.DecksInPlay, 6);
    EXPECT_EQ(game.CurrentPlayer.AnimationSpeed, 9);
}

TEST_F(WizardFixture, BackStopsAtTheFirstStepAndHeadsUpSkipsTheLimitSignGoingBack) {
    std::vector<int> steps;
    Run([&](QuickStartForm& q) {
        Back(q);
        steps.push_back(q.WizardStep);
        EXPECT_TRUE(q.pp->Caption().startsWith(QLatin1String("This is the Quick Start Wizard.")));
        Set(OptHeadsUp);
        for (int i = 0; i < 4; ++i) Next(q);
        steps.push_back(q.WizardStep);
        Back(q);
        steps.push_back(q.WizardStep);
        Next(q);
        steps.push_back(q.WizardStep);
        Exit(q);
    });
    EXPECT_EQ(steps, (std::vector<int>{0, 4, 2, 3}));
}

TEST_F(WizardFixture, ExitDuringAStepsWaitEndsTheStepAndTheWindowAtOnce) {
    Run([&](QuickStartForm& q) {
        clock->After(2.5, [&q] { q.cmdcmd(2).click(); });
        Next(q);  // step 1 waits 2 s, shows the band, waits: the Exit comes in that wait
        EXPECT_FALSE(q.IsLoaded());
    });
    EXPECT_FALSE(QuickStartWizard().IsLoaded());
    // The interrupted step did not go on blinking the band after the window had closed, nor left it down.
    EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu2")).Visible());
    EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Visible());
    EXPECT_EQ(game.Bankroll, Currency::FromDouble(1234.56));
}

// A click during the popup step's waits ends the step: the popup it has shown goes with it, and none stands over
// the table with the wizard's numbers once the wizard has moved on or closed.
TEST_F(WizardFixture, AClickDuringThePopupStepTakesItsPopupAway) {
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    struct Case {
        const char* what;
        double after;     // seconds into the step: the shoe popup shows at 2, the bankroll popup at 4
        int button;       // 0 Next, 1 Back, 2 Exit
        int shownBefore;  // the popup on the table just before the click
    };
    const Case cases[] = {
        {"next to the last steps", 3, 0, 0},
        {"back", 5, 1, 1},
        {"exit", 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        Run([&](QuickStartForm& q) {
            for (int i = 0; i < 10; ++i) Next(q);
            ASSERT_EQ(q.WizardStep, 10);
            clock->After(c.after, [&] {
                seen = popups->pnlPeekN(c.shownBefore).isVisibleTo(&W());
                q.cmdcmd(c.button).click();
                if (c.button == 0) Next(q);  // on through the last step, which closes the window by itself
            });
            Next(q);
            if (q.IsLoaded()) Exit(q);
        });
        EXPECT_TRUE(seen) << "the step showed no popup before the click";
        EXPECT_FALSE(QuickStartWizard().IsLoaded());
        for (int p = 0; p <= 4; ++p) EXPECT_FALSE(popups->pnlPeekN(p).isVisibleTo(&W())) << p;
        EXPECT_FALSE(game.HoverPopupShown);
    }
}

TEST_F(WizardFixture, ExitDuringAChipFlightsWaitClosesSafelyAndPutsTheMoneyBack) {
    Run([&](QuickStartForm& q) {
        for (int i = 0; i < 6; ++i) Next(q);
        ASSERT_EQ(q.WizardStep, 6);
        clock->OnNextEvents([&q] { q.cmdcmd(2).click(); });
        Tick(q);  // the Exit arrives in the flight's half-second wait
    });
    EXPECT_FALSE(QuickStartWizard().IsLoaded());
    EXPECT_EQ(game.Bankroll, Currency::FromDouble(1234.56));
    EXPECT_EQ(game.CurrentPlayer.AnimationSpeed, 9);
}

TEST_F(WizardFixture, NotDuringARound) {
    game.RoundInProgress = true;
    dialogs.Answer(vbOK, "while a hand is in progress");
    SetModalScript(QStringLiteral("frmquick"), [](Form&) { ADD_FAILURE() << "the wizard showed"; });
    EXPECT_FALSE(ShowQuickStartWizard());
    EXPECT_FALSE(QuickStartWizard().IsLoaded());
}

TEST_F(WizardFixture, AShoeNeverShuffledIsShownAtEightyPercent) {
    game.Penetration = 0;
    Run([&](QuickStartForm& q) {
        Next(q);
        Next(q);
        Tick(q);
        EXPECT_EQ(game.Penetration, 80);
        Exit(q);
    });
}

TEST_F(WizardFixture, WithTheDealerAtTheLeftItSitsLeftAndMovesRightForTheTray) {
    ASSERT_TRUE(Build(1, 2));
    Run([&](QuickStartForm& q) {
        const double tableLeft = W().Left(), right = W().Left() + W().Width() - q.Width();
        EXPECT_DOUBLE_EQ(q.Left(), tableLeft);
        for (int i = 0; i < 4; ++i) Next(q);
        EXPECT_DOUBLE_EQ(q.Left(), right);
        Next(q);
        EXPECT_DOUBLE_EQ(q.Left(), tableLeft);
        Exit(q);
    });
}

// What the lessons tell the player is where he finds it on the window: the menu is hidden and drops from the table's
// top edge while the first lesson blinks it; the control bar with its four hover hot spots and Deal runs along the
// window's bottom edge, under the table; the wizard itself stands on the table, under the deal strip.
TEST_F(WizardFixture, TheLessonsPointAtWhereTheMenuAndTheControlBarAre) {
    for (const int size : {1, 2}) {
        SCOPED_TRACE(size == 1 ? "800 x 600" : "1024 x 768");
        ASSERT_TRUE(Build(0, size));
        game.TableInPlay = true;  // shown as at a later activation: no play starts
        W().Show();
        QCoreApplication::processEvents();
        const auto placeOf = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        const QRect table(W().frmtableX->mapToGlobal(QPoint(0, 0)), QSize(game.TableWidth, game.TableHeight));
        QWidget* bar = W().BBar->Bands(QStringLiteral("Controls")).Widget();
        QWidget* band = W().BBar->Bands(QStringLiteral("Menu2")).Widget();
        bool blinked = false;
        Run([&](QuickStartForm& q) {
            const QRect wizard = q.frameGeometry();
            EXPECT_NEAR(wizard.top(), table.top() + W().cmdcont->Height(), 1) << "the wizard under the deal strip";
            EXPECT_LT(wizard.bottom(), table.bottom()) << "the wizard on the table";

            // Lesson 1: the menu is hidden; the band drops over the table's top edge while the lesson blinks it.
            clock->After(2.5, [&] {
                blinked = band->isVisibleTo(&W());
                EXPECT_EQ(placeOf(band).top(), table.top());
                EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Widget()->isVisibleTo(&W()));
            });
            Next(q);
            EXPECT_TRUE(q.pp->Caption().startsWith(QLatin1String("The menu is normallly hidden.")));
            EXPECT_FALSE(band->isVisibleTo(&W()));

            // Lessons 9, 11 and 12: the control bar at the bottom of the screen.
            for (int step = 2; step <= 9; ++step) Next(q);
            EXPECT_TRUE(q.pp->Caption().contains(QLatin1String("control bar at the bottom of the screen")));
            const QRect strip = placeOf(bar);
            EXPECT_GT(strip.top(), table.bottom());
            EXPECT_EQ(strip.bottom(), placeOf(&W()).bottom());
            Band& controls = W().BBar->Bands(QStringLiteral("Controls"));
            auto* toolbar = qobject_cast<QToolBar*>(bar);
            ASSERT_NE(toolbar, nullptr);
            for (const char* name : {"Tray", "Errors", "Bankroll", "Shoe", "cmdhit"}) {
                QWidget* button = toolbar->widgetForAction(controls.Tools(QString::fromLatin1(name)).Action());
                ASSERT_NE(button, nullptr) << name;
                EXPECT_TRUE(button->isVisibleTo(&W())) << name;
                EXPECT_TRUE(strip.contains(placeOf(button))) << name;
            }
            Next(q);
            Next(q);
            EXPECT_TRUE(q.pp->Caption().contains(QLatin1String("hot spots on the control bar at the bottom")));
            Next(q);
            EXPECT_TRUE(q.pp->Caption().contains(QLatin1String("clicking Deal on the control bar at the bottom")));
            Exit(q);
        });
        EXPECT_TRUE(blinked) << "the band dropped during the first lesson";
    }
}

TEST_F(WizardFixture, TheFirstActivationOffersItOncePerPlayerAndNeverInTeamPlay) {
    int shown = 0;
    SetModalScript(QStringLiteral("frmquick"), [&](Form& w) {
        ++shown;
        static_cast<QuickStartForm&>(w).cmdcmd(2).click();
    });
    Set(OptTeamPlay);
    EXPECT_FALSE(OfferQuickStartWizard());
    Set(OptTeamPlay, false);
    game.CurrentPlayer.QuickStartShown = 'N';
    EXPECT_TRUE(OfferQuickStartWizard());
    EXPECT_EQ(game.CurrentPlayer.QuickStartShown, 'Y');
    EXPECT_FALSE(OfferQuickStartWizard());
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace dmbj
