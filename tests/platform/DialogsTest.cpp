#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/RunTime.h"
#include "support/Pictures.h"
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

// The real box on the screen, as the player gets it: the whole box and its OK button inside the screen's free
// area, however long the text (a list of every file a start could not copy ran to more than 5,000 pixels), and
// Return answers it.
TEST(MsgBox, TheBoxAndItsButtonStayOnTheScreenWhateverTheText) {
    QStringList files;
    for (int i = 0; i < 600; ++i) files << QStringLiteral("/usr/share/dmbj/set%1-1024-part.bmp").arg(i);
    const QRect screen = ScreenAvailableArea();
    ASSERT_FALSE(screen.isEmpty());
    // The tallest text that a plain box still takes: just short of the room the screen leaves for text.
    const int lines = (screen.height() - 170) / QFontMetrics(QApplication::font("QMessageBox")).lineSpacing();
    const QString cases[] = {
        QStringLiteral("Not enough money left."),
        QStringLiteral("These files could not be copied: ") + files.join(QStringLiteral(", ")),
        files.join(QLatin1Char('\n')),
        files.mid(0, lines).join(QLatin1Char('\n')),
    };
    test::ScriptedDialogs restoresTheFailingBoxesAtTheEnd;
    for (const QString& text : cases) {
        SetDialogHandler({});  // the real boxes
        bool looked = false;
        QObject pass;  // what the pass arms goes with it
        QTimer::singleShot(0, &pass, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            looked = true;
            test::ExpectInside(box, screen, QStringLiteral("the box"));
            QAbstractButton* ok = nullptr;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->text().remove(QLatin1Char('&')) == QLatin1String("OK")) ok = b;
            test::ExpectInside(ok, screen, QStringLiteral("its OK button"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
        EXPECT_EQ(MsgBox(text, vbExclamation), vbOK) << text.size();
        EXPECT_TRUE(looked);
    }
}

// A box closed without a button, by Esc or by its close box, answers as if its Cancel button was pressed, or No
// where it has no Cancel, Abort for Abort/Retry/Ignore: never its default button, so that a question left
// unanswered is not taken as Yes. The box whose text scrolls (a text taller than the screen) answers the same.
TEST(MsgBox, EscOrTheCloseBoxAnswersCancelNoOrAbortWhateverTheDefaultInBothBoxes) {
    QStringList lines;
    for (int i = 0; i < 600; ++i) lines << QStringLiteral("Player %1 keeps his stored table and casino.").arg(i);
    struct Box {
        const char* kind;
        QString text;
        bool scrolls;
    };
    const Box boxes[] = {
        {"plain", QStringLiteral("Do you want to go on?"), false},
        {"scrolling", lines.join(QLatin1Char('\n')) + QStringLiteral("\n\nDo you want to go on?"), true},
    };
    struct Case {
        int style;
        int answer;
    };
    const Case cases[] = {
        {vbYesNo | vbQuestion, vbNo},  // Yes is the default
        {vbYesNo | vbDefaultButton2, vbNo},
        {vbYesNoCancel | vbQuestion, vbCancel},
        {vbOKCancel, vbCancel},
        {vbRetryCancel, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton2, vbAbort},
        {vbOKOnly | vbExclamation, vbOK},
    };
    test::ScriptedDialogs restoresTheFailingBoxesAtTheEnd;
    for (const Box& box : boxes)
        for (const bool closeBox : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << box.kind << " box, style " << c.style
                                                << (closeBox ? ", close box" : ", Esc"));
                SetDialogHandler({});  // the real boxes
                bool looked = false;
                QObject pass;  // what the pass arms goes with it
                QTimer::singleShot(0, &pass, [&] {
                    QWidget* shown = QApplication::activeModalWidget();
                    ASSERT_NE(shown, nullptr);
                    looked = true;
                    EXPECT_EQ(shown->findChild<QWidget*>(QStringLiteral("ScrollingMessageText")) != nullptr,
                              box.scrolls);
                    if (closeBox) {
                        shown->close();
                        return;
                    }
                    QWidget* focus = shown->focusWidget() ? shown->focusWidget() : shown;
                    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(focus, &esc);
                });
                EXPECT_EQ(MsgBox(box.text, c.style), c.answer);
                EXPECT_TRUE(looked);
            }
}

}  // namespace
}  // namespace dmbj
