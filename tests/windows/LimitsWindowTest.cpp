// The table limits window: the range panels and their colour bands, the custom pair's checks, and what every
// way out stores.
#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include "SettingsTestFixture.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "presentation/LimitSign.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "windows/LimitsWindow.h"

namespace dmbj {
namespace limits_window_test {

// Each test runs on a player with known limits, drives the modal limits window through a script,
// and then compares the player in memory, and often the stored record, with what the way out
// should have left. The window is shown by Visit, whose script runs while it is open. A script
// must therefore end with something that closes it: a range panel in use, an accepted custom pair,
// or an unload.
class LimitsWindowTest : public WindowsPlayerFixture {
protected:
    void SetUp() override {
        WindowsPlayerFixture::SetUp();
        // Pairs of minimum and maximum: range n sits at indexes 2n and 2n+1. Range 1 is $25-$1000,
        // range 2 is 0 and 0 and so not in use, and indexes 10 and 11 hold the custom pair,
        // $15-$300.
        game.CurrentPlayer.TableLimits = {5, 500, 25, 1000, 0, 0, 100, 5000, 501, 10000, 15, 300};
        // The tests that choose something end on 3, 5 or 0, so a choice still at 1 shows that
        // nothing was stored.
        game.CurrentPlayer.LimitsChoice = 1;
    }
    // Registers the script before showing the window, as the show call returns after the window is
    // done. The check at the end fails for a script that leaves the window open.
    void Visit(const std::function<void(LimitsForm&)>& script) {
        SetModalScript("frmlimits", [&](Form& f) { script(static_cast<LimitsForm&>(f)); });
        ShowLimitsWindow();
        EXPECT_FALSE(LimitsWindow().IsLoaded());
    }
};

TEST_F(LimitsWindowTest, RangePanelsFollowTheBandsOfTheirMinimum) {
    struct Band {
        int minimum;
        ColorRef back;
        ColorRef text;
        bool inUse;
    };
    // Each band in use is tested at both of its ends, so a limit moved by one dollar fails: 1 to
    // 4, 5 to 20, 21 to 50, 51 to 100, 101 to 500, and from 501 up. Zero and below count as not in
    // use.
    const Band bands[] = {
        {-3, RGB(192, 192, 192), RGB(0, 0, 0), false}, {0, RGB(192, 192, 192), RGB(0, 0, 0), false},
        {1, RGB(0, 255, 255), 0, true},               {4, RGB(0, 255, 255), 0, true},
        {5, RGB(255, 0, 0), 0, true},                 {20, RGB(255, 0, 0), 0, true},
        {21, RGB(0, 255, 0), 0, true},                {50, RGB(0, 255, 0), 0, true},
        {51, 0, RGB(255, 255, 255), true},            {100, 0, RGB(255, 255, 255), true},
        {101, RGB(255, 0, 255), 0, true},             {500, RGB(255, 0, 255), 0, true},
        {501, RGB(255, 255, 0), 0, true},
    };
    for (const Band& b : bands) {
        const LimitBand got = LimitBandFor(b.minimum);
        EXPECT_EQ(got.inUse, b.inUse) << b.minimum;
        EXPECT_EQ(got.back, b.back) << b.minimum;
        // The text colour matters for a band in use; a panel not in use has no caption to colour.
        if (b.inUse) {
            EXPECT_EQ(got.text, b.text) << b.minimum;
        }
    }
    Visit([&](LimitsForm& w) {
        EXPECT_EQ(w.Caption(), "Set Table Limits");
        EXPECT_EQ(w.optlimits(0).Caption(), "$5-$500");
        EXPECT_EQ(w.optlimits(1).Caption(), "$25-$1000");
        // The minimum of 25 falls in the band from 21 to 50, hence green.
        EXPECT_EQ(w.optlimits(1).BackColor(), RGB(0, 255, 0));
        EXPECT_EQ(w.optlimits(2).Caption(), "");
        EXPECT_EQ(w.optlimits(2).BackColor(), RGB(192, 192, 192));
        // The minimum of 100 is the last one with white text on black; 101 would already change
        // the band.
        EXPECT_EQ(w.optlimits(3).ForeColor(), RGB(255, 255, 255));
        EXPECT_TRUE(w.optlimitselect(1).Value());
        EXPECT_EQ(w.OptLimits2(0).Text(), "15");
        EXPECT_EQ(w.OptLimits2(1).Text(), "300");
        w.RangeClick(2);  // not in use: nothing happens
        EXPECT_TRUE(w.IsLoaded());
        // A click on a panel in use both takes the range and closes the window, so no unload
        // follows.
        w.optlimits(3).OnClick();
    });
    EXPECT_EQ(game.CurrentPlayer.LimitsChoice, 3);
    EXPECT_EQ(Stored().LimitsChoice, 3);
}

TEST_F(LimitsWindowTest, BadCustomEntriesAreRefusedWithAMessageAndNothingIsStored) {
    struct Case {
        const char* minimum;
        const char* maximum;
        const char* message;
        // Index of the box that must have the focus after the refusal: 0 for the minimum, 1 for
        // the maximum.
        int focusBox;
    };
    // Where a pair breaks two rules, the row fixes which message wins. 100 and 0 is reported as
    // the wrong order, not as a zero maximum; 0 and 0 is reported for its maximum, not its
    // minimum. Blanks alone count as empty, and "5OO" ends in two letters.
    const Case cases[] = {
        {"", "500", "Empty limit box: type an amount in dollars", 0},
        {"10", "  ", "Empty limit box: type an amount in dollars", 1},
        {"ten", "500", "Non-numeric character found in limit box", 0},
        {"10", "5OO", "Non-numeric character found in limit box", 1},
        {"100", "50", "Upper limit lower than lower limit", 0},
        {"100", "0", "Upper limit lower than lower limit", 0},
        // A maximum of 0 would take no bet at all.
        {"0", "0", "Upper limit must be above 0", 1},
        {"0.5", "-0.9", "Upper limit must be above 0", 1},
        // Nor does a minimum of 0, whole or cut from a fraction: the minimum bet key would bet nothing.
        {"0", "500", "Lower limit must be at least $1", 0},
        {"0.5", "1", "Lower limit must be at least $1", 0},
    };
    const auto limitsBefore = game.CurrentPlayer.TableLimits;
    for (const Case& c : cases) {
        clock->Advance(1.0);  // the message window repeats a text only after 0.4 seconds
        messages.clear();
        QWidget* focused = nullptr;
        bool open = false;
        QString minimumShown;
        Visit([&](LimitsForm& w) {
            w.OptLimits2(0).SetText(QString::fromLatin1(c.minimum));
            w.OptLimits2(1).SetText(QString::fromLatin1(c.maximum));
            w.cmdImport(0).Press();
            // Read before the script's own unload, since this is what tells a refusal from an
            // accepted pair.
            open = w.IsLoaded();
            focused = w.focusWidget();
            minimumShown = w.OptLimits2(0).Text();
            EXPECT_EQ(focused, &w.OptLimits2(c.focusBox)) << c.minimum << " " << c.maximum;
            // A refused pair leaves the window open, so the script has to close it; the close box
            // must not store the refused text either.
            w.Unload(UnloadMode::FormControlMenu);
        });
        EXPECT_TRUE(open) << c.minimum << " " << c.maximum;
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)}) << c.minimum << " " << c.maximum;
        EXPECT_EQ(game.CurrentPlayer.TableLimits, limitsBefore) << c.minimum << " " << c.maximum;
        EXPECT_EQ(game.CurrentPlayer.LimitsChoice, 1) << c.minimum << " " << c.maximum;
        // Applies to the rows where the minimum of 10 passed and the maximum was refused. The
        // QByteArray makes this a comparison of text; two plain char pointers would be compared by
        // address.
        if (c.focusBox == 1 && QByteArray(c.minimum) == "10") {
            EXPECT_EQ(minimumShown, "10");  // the minimum already cleaned up stays so
        }
    }
    EXPECT_EQ(Stored().TableLimits, limitsBefore);
}

TEST_F(LimitsWindowTest, GoodCustomEntriesAreCappedCutAndStored) {
    struct Case {
        const char* minimum;
        const char* maximum;
        int storedMin;
        int storedMax;
    };
    // The minimum is capped at 10000 and the maximum at 25000. Surrounding blanks and the
    // thousands comma are accepted, and equal limits are allowed. The last row shows that
    // fractions are cut before the two are compared: 1.5 becomes 1, which is not above the maximum
    // of 1.
    const Case cases[] = {
        {"15000", "30000", 10000, 25000}, {" 40 ", "40", 40, 40}, {"12.9", "1,000", 12, 1000}, {"1", "1", 1, 1},
        // A sign is dropped; a fraction is cut, down to the smallest minimum, $1 (the help's own examples too).
        {"-25.9", "500", 25, 500}, {"10", "-500", 10, 500}, {"-20", "500", 20, 500}, {"12.90", "500", 12, 500},
        {"1.5", "1", 1, 1}};
    for (const Case& c : cases) {
        Visit([&](LimitsForm& w) {
            w.OptLimits2(0).SetText(QString::fromLatin1(c.minimum));
            w.OptLimits2(1).SetText(QString::fromLatin1(c.maximum));
            w.cmdImport(0).Press();
        });
        EXPECT_EQ(game.CurrentPlayer.TableLimits[10], c.storedMin) << c.minimum;
        EXPECT_EQ(game.CurrentPlayer.TableLimits[11], c.storedMax) << c.minimum;
        // Choice 5 is the custom pair, which is why its amounts sit at indexes 10 and 11.
        EXPECT_EQ(game.CurrentPlayer.LimitsChoice, 5);
    }
    // The last row, 1.5 and 1, is what remains in the stored record.
    EXPECT_EQ(Stored().TableLimits[10], 1);
    EXPECT_TRUE(messages.isEmpty());
}

// The custom boxes show the player's own pair once there is one; before that, the limits in force, which Use
// Custom then takes as they stand.
TEST_F(LimitsWindowTest, TheCustomBoxesShowTheStoredPairElseTheLimitsInForce) {
    // A reference, so the checks at the end see what the window wrote to the player.
    PlayerRecord& p = game.CurrentPlayer;
    p.PlayMode = static_cast<std::int16_t>(GameMode::Normal);  // the window opens in normal play only
    ApplyTableLimits(p.LimitsChoice);                           // $25-$1000, as the table shows it
    QString shown[2];
    Visit([&](LimitsForm& w) {
        shown[0] = w.OptLimits2(0).Text();
        shown[1] = w.OptLimits2(1).Text();
        w.Unload(UnloadMode::FormControlMenu);
    });
    EXPECT_EQ(shown[0], "15");
    EXPECT_EQ(shown[1], "300");

    p.TableLimits[10] = p.TableLimits[11] = 0;  // a new player's: no pair of his own yet
    Visit([&](LimitsForm& w) {
        shown[0] = w.OptLimits2(0).Text();
        shown[1] = w.OptLimits2(1).Text();
        // The boxes are left untouched: the limits in force must pass the checks as shown and
        // become the player's own pair.
        w.cmdImport(0).Press();
    });
    EXPECT_EQ(shown[0], "25");
    EXPECT_EQ(shown[1], "1000");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(p.LimitsChoice, 5);
    EXPECT_EQ(p.TableLimits[10], 25);
    EXPECT_EQ(p.TableLimits[11], 1000);
}

TEST_F(LimitsWindowTest, F1OpensTheLimitsHelpAndLeavesTheWindowOpen) {
    game.AppFolder = BuildShareFolder() + QLatin1Char('/');
    // Clears away a help window left by an earlier test, which could otherwise pass for the one F1
    // opens.
    CloseHelpWindow();
    Visit([&](LimitsForm& w) {
        w.OptLimits2(0).SetFocus();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the event may live on the stack and the
        // result can be checked at once.
        QApplication::sendEvent(&w.OptLimits2(0), &f1);
        ASSERT_NE(HelpBrowser(), nullptr);
        EXPECT_EQ(HelpBrowser()->source().fragment(), QStringLiteral("ctx174"));
        EXPECT_TRUE(w.IsLoaded());
        EXPECT_EQ(w.OptLimits2(0).Text(), QStringLiteral("15"));  // the key typed nothing into the box
        w.Unload(UnloadMode::FormControlMenu);
    });
    CloseHelpWindow();
}

TEST_F(LimitsWindowTest, TheCloseBoxStoresTheTwoHandsBoxButNotTheChoice) {
    Visit([&](LimitsForm& w) {
        // Three changes are made before the close box is used: the option box must be kept, while
        // the selected range and the typed 77 must be dropped.
        w.optx(OptDoubleMinimumTwoHands).SetValue(true);
        w.optlimitselect(0).SetValue(true);
        w.OptLimits2(0).SetText(QStringLiteral("77"));
        w.Unload(UnloadMode::FormControlMenu);
    });
    EXPECT_TRUE(GetOption(OptDoubleMinimumTwoHands));
    EXPECT_EQ(game.CurrentPlayer.LimitsChoice, 1);
    EXPECT_EQ(game.CurrentPlayer.TableLimits[10], 15);
    const PlayerRecord stored = Stored();
    // The record keeps an option as a letter, 'Y' when it is on.
    EXPECT_EQ(stored.OptionFlagsLow[OptDoubleMinimumTwoHands], 'Y');

    // The second visit starts from the option just stored, then leaves by a range panel, which
    // must store the cleared box along with the new choice.
    Visit([&](LimitsForm& w) {
        EXPECT_TRUE(w.optx(OptDoubleMinimumTwoHands).Value());
        w.optx(OptDoubleMinimumTwoHands).SetValue(false);
        w.optlimits(0).OnClick();
    });
    EXPECT_FALSE(GetOption(OptDoubleMinimumTwoHands));
    EXPECT_EQ(game.CurrentPlayer.LimitsChoice, 0);
}

}  // namespace limits_window_test
}  // namespace dmbj
