// The message window: its text, the drip sound, the close time and the repeat rule on the monotonic clock.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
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
