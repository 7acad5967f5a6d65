// The message window: its text, the drip sound, the close time and the repeat rule on the monotonic clock.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Pictures.h"
#include "support/Seams.h"
#include "windows/MessageWindow.h"

namespace dmbj {
namespace {

class MessageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        SetMessageWindowHook(ShowMessageForm);
        SetModalScript(QStringLiteral("Message"), [this](Form& w) {
            shown << static_cast<MessageForm&>(w).SSPanel1->Caption();
            if (closeBox)
                w.Unload(UnloadMode::FormControlMenu);
            else
                static_cast<MessageForm&>(w).cmdexit->click();
        });
    }
    void TearDown() override {
        ClearModalScripts();
        SetMessageWindowHook(nullptr);
    }
    test::InstantClockScope clock;
    test::RecordingSoundSink sound;
    QStringList shown;
    bool closeBox = false;
};

TEST_F(MessageFixture, TheSameTextWithinFourTenthsOfASecondOfTheCloseIsNotShownAgain) {
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    WaitSeconds(0.2f);
    ShowMessageWindow(QStringLiteral("Cards randomized."));  // suppressed
    ShowMessageWindow(QStringLiteral("There was no Error"));  // another text: at once
    WaitSeconds(0.5f);
    ShowMessageWindow(QStringLiteral("There was no Error"));  // after 0.4 seconds: again
    EXPECT_EQ(shown, (QStringList{"Cards randomized.", "There was no Error", "There was no Error"}));
    EXPECT_FALSE(MessageWindow().IsLoaded());
}

// The close button lies below the text box, not over its bottom edge, and inside the window.
TEST_F(MessageFixture, TheCloseButtonStandsClearOfTheTextBox) {
    SetModalScript(QStringLiteral("Message"), [this](Form& w) {
        auto& m = static_cast<MessageForm&>(w);
        EXPECT_GE(m.cmdexit->Top(), m.SSPanel1->Top() + m.SSPanel1->Height());
        EXPECT_LE(m.cmdexit->Top() + m.cmdexit->Height(), w.ScaleHeight());
        EXPECT_LE(m.cmdexit->Left() + m.cmdexit->Width(), w.ScaleWidth());
        shown << m.SSPanel1->Caption();
        m.cmdexit->click();
    });
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    EXPECT_EQ(shown, QStringList{"Cards randomized."});
}

TEST_F(MessageFixture, TheCloseBoxRecordsTheCloseTimeLikeTheButton) {
    for (const bool box : {false, true}) {
        closeBox = box;
        game.MessageWindowLastClose = -1.0;
        SetModalScript(QStringLiteral("Message"), [this](Form& w) {
            WaitSeconds(0.25f);  // the user reads for a while
            if (closeBox)
                w.Unload(UnloadMode::FormControlMenu);
            else
                static_cast<MessageForm&>(w).cmdexit->click();
        });
        const double opened = NowSeconds();
        ShowMessageForm(QStringLiteral("A"));
        EXPECT_DOUBLE_EQ(game.MessageWindowLastClose, opened + 0.25) << box;
        EXPECT_FALSE(MessageWindow().IsLoaded());
    }
}

TEST_F(MessageFixture, TheRepeatRuleHoldsOnTheMonotonicClockAcrossMidnight) {
    clock->Advance(86'400.0 - 0.1);  // the close falls just before a midnight of the run
    ShowMessageWindow(QStringLiteral("A"));
    WaitSeconds(0.3f);
    ShowMessageWindow(QStringLiteral("A"));
    EXPECT_EQ(shown.size(), 1);
    WaitSeconds(0.2f);
    ShowMessageWindow(QStringLiteral("A"));
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(MessageFixture, AMessageDuringAnotherGetsItsOwnWindowAndTheFirstStays) {
    SetModalScript(QStringLiteral("Message"), [this](Form& w) {
        shown << static_cast<MessageForm&>(w).SSPanel1->Caption();
        if (shown.size() == 1) ShowMessageWindow(QStringLiteral("second"));
        EXPECT_TRUE(w.IsLoaded());
        static_cast<MessageForm&>(w).cmdexit->click();
    });
    ShowMessageWindow(QStringLiteral("first"));
    EXPECT_EQ(shown, (QStringList{"first", "second"}));
}

// However long the text, the window and its button stay on the screen and the text box shows every line it holds
// whole: a longer text grows the box (wider first, then taller); one that even the screen has no room for is cut,
// with a count of the lines left out. A short text keeps the window as it is designed.
TEST_F(MessageFixture, TheTextFitsAndTheWindowStaysOnTheScreen) {
    QStringList files;
    for (int i = 0; i < 400; ++i) files << QStringLiteral("set%1-1024.bmp").arg(i);
    struct Case {
        const char* what;
        QString text;
        bool whole;
    };
    const Case cases[] = {
        {"short", QStringLiteral("Cards randomized."), true},
        {"a long path", QStringLiteral("The playing strategy file /mnt/my_blackjack_trainer_data_folder_on_the_second_disk/USp5.dat "
                                       "could not be found."),
         true},
        {"a long notice", QStringLiteral("These files are missing: ") + files.mid(0, 40).join(QStringLiteral(", ")), true},
        {"a list no screen holds", files.join(QStringLiteral(", ")), false},
    };
    const QRect screen = ScreenAvailableArea();
    QSize designed;
    for (const Case& c : cases) {
        SetModalScript(QStringLiteral("Message"), [&](Form& w) {
            auto& m = static_cast<MessageForm&>(w);
            test::ExpectInside(&w, screen, QStringLiteral("the window"));
            test::ExpectInsideItsWindow(m.cmdexit, QStringLiteral("the close button"));
            test::ExpectInside(m.cmdexit, screen, QStringLiteral("the close button"));
            EXPECT_GE(m.cmdexit->Top(), m.SSPanel1->Top() + m.SSPanel1->Height()) << c.what;
            EXPECT_GT(test::ExpectTextsFit(m.SSPanel1), 0) << c.what;
            const QString shown = m.SSPanel1->Caption();
            if (c.whole) {
                EXPECT_EQ(shown, c.text) << c.what;
            } else {
                EXPECT_TRUE(shown.startsWith(files[0] + ", " + files[1])) << c.what;
                EXPECT_TRUE(shown.contains(QRegularExpression(R"(\(\d+ more lines not shown\)$)"))) << c.what;
            }
            if (designed.isEmpty()) designed = w.size();
            else EXPECT_NE(w.size(), designed) << c.what << " did not grow";
            m.cmdexit->click();
        });
        ShowMessageWindow(c.text);
    }
}

TEST_F(MessageFixture, TheDripSoundPlaysOnlyWithSoundsOn) {
    ShowMessageWindow(QStringLiteral("quiet"));
    EXPECT_TRUE(sound.played.empty());
    SetOption(OptSoundOn, true);
    ShowMessageWindow(QStringLiteral("loud"));
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].name, QStringLiteral("DRIP2.wav"));
    EXPECT_FALSE(sound.played[0].synchronous);
}

}  // namespace
}  // namespace dmbj
