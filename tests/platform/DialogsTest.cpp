#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "platform/Dialogs.h"
#include "platform/RunTime.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

TEST(MsgBox, ButtonSetsAndDefaultButtons) {
    struct Case {
        int style;
        std::vector<int> answers;
        int byDefault;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}, vbOK},
        {vbOKCancel | vbQuestion, {vbOK, vbCancel}, vbOK},
        {vbAbortRetryIgnore | vbCritical, {vbAbort, vbRetry, vbIgnore}, vbAbort},
        {vbYesNoCancel | vbDefaultButton3, {vbYes, vbNo, vbCancel}, vbCancel},
        {vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo}, vbNo},
        {vbRetryCancel, {vbRetry, vbCancel}, vbRetry},
        {vbOKOnly | vbDefaultButton3, {vbOK}, vbOK},  // no third button: the first is the default
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MsgBoxAnswers(c.style), c.answers) << "style " << c.style;
        EXPECT_EQ(MsgBoxDefaultAnswer(c.style), c.byDefault) << "style " << c.style;
    }
}

TEST(MsgBox, ScriptedAnswersComeBackInOrderWithTheBoxesRecorded) {
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbNo, "Double Down").Type("25").Answer(vbOK);
    EXPECT_EQ(MsgBox("Do you wish to Double Down?", vbYesNo | vbQuestion, "Split/Double"), vbNo);
    EXPECT_EQ(InputBox("Amount?"), "25");
    EXPECT_EQ(MsgBox("Not enough money"), vbOK);
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Split/Double");
    EXPECT_EQ(dialogs.Shown()[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(dialogs.Shown()[2].title, ProgramTitle()) << "an empty title gives the program's title";
}

TEST(MsgBox, ABoxWithNoScriptedAnswerFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedDialogs dialogs;
            EXPECT_EQ(MsgBox("Surprise", vbYesNo | vbDefaultButton2), vbNo);
        },
        "Unexpected message box: \"Surprise\"");
}

TEST(MsgBox, AnAnswerThatIsNotOneOfTheButtonsFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedDialogs dialogs;
            dialogs.Answer(vbYes);
            MsgBox("OK only");
        },
        "is not a button");
}

TEST(MsgBox, AnUnusedScriptedAnswerFailsTheTest) {
    EXPECT_NONFATAL_FAILURE({ test::ScriptedDialogs dialogs; dialogs.Answer(vbOK, "never"); }, "never asked for");
}

}  // namespace
}  // namespace dmbj
