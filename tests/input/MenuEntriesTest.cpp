// Menu entries and table controls a player clicks expecting something: the control strip's "Menu" tool opens
// the menus, the History menu's "Do it Yourself Stats" tells where the rounds are kept, the Heads-Up table's
// tray panel shows the discard popup, and File > Exit ends the program whenever it is chosen.
#include <cstdlib>
#include <functional>

#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "MouseTableFixture.h"
#include "builder/PopupPanelControls.h"
#include "platform/RunTime.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

class MenuEntries : public MouseTableTest {};

TEST_F(MenuEntries, TheStripsMenuToolOpensTheMenuBarsEntries) {
    Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
    auto* bar = qobject_cast<QToolBar*>(strip.Widget());
    ASSERT_NE(bar, nullptr);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(strip.Tools(QStringLiteral("Menu")).Action()));
    ASSERT_NE(button, nullptr);
    QStringList shown;
    // The popup runs its own loop: it is read and closed from inside it (a popup that never came leaves nothing
    // armed).
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (a->isVisible()) shown << a->text();
            menu->close();
        }
    });
    button->click();
    QStringList expected;
    for (QAction* a : W().BBar->Bands(QStringLiteral("Menu")).Widget()->actions())
        if (a->isVisible()) expected << a->text();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(shown, expected);
    // A menu bar entry hidden later (as a tournament hides them) is gone from the popup too.
    W().BBar->Bands(QStringLiteral("Menu")).Tools(QStringLiteral("History")).SetVisible(false);
    EXPECT_FALSE(W().BBar->Bands(QStringLiteral("MenuPop")).Widget()->actions()[4]->isVisible());
}

TEST_F(MenuEntries, DoItYourselfStatsTellsWhereTheRoundsAreKeptOrThatLoggingIsOff) {
    game.DataPath = QStringLiteral("/data/player/");
    struct Case {
        bool logs;
        const char* text;
    };
    for (const Case c : {Case{true, "/data/player/playlog.sqlite"}, Case{false, "Logging is disabled."}}) {
        SetOption(OptKeepLogs, c.logs);
        dialogs.Answer(vbOK, QString::fromLatin1(c.text));
        W().BBar->Bands(QStringLiteral("History")).Tools(QStringLiteral("Do it Yourself Stats")).Action()->trigger();
        QCoreApplication::processEvents();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_TRUE(dialogs.Texts().last().contains(QLatin1String(c.text))) << dialogs.Texts().last().toStdString();
    }
}

TEST_F(MenuEntries, TheHeadsUpTraysPanelShowsTheDiscardPopup) {
    Set(OptHeadsUp);
    ASSERT_TRUE(Build(0, 1));
    ASSERT_TRUE(W().cmdTray->Visible());
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    ASSERT_FALSE(popups->pnlPeekN(3).isVisibleTo(&W()));
    QWidget* tray = W().cmdTray->Widget();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(5, 5);
        QMouseEvent e(t, at, tray->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tray, &e);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(popups->pnlPeekN(3).isVisibleTo(&W()));
}

// File > Exit chosen while the table holds input back (the two seconds a suggestion or an error stays on the
// panel), or while another menu command lets window events run, ends the program there and then: the rest of
// the round is not played. Each case runs in a child process, since the program's own run ends the process.
TEST_F(MenuEntries, FileExitEndsTheProgramEvenDuringAPauseOrAnotherCommand) {
    // The child starts afresh (the window's threads are not forked along).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto chooseExit = [](bool (*when)()) {
        return [when] {
            if (!when()) std::_Exit(3);  // not the moment this case is about
            W().BBar->Bands(QStringLiteral("File")).Tools(QStringLiteral("exit")).Action()->trigger();
        };
    };
    struct Case {
        const char* moment;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"during the pause of a suggestion",
         [&] {
             ScriptShoe({Code(10), Code(9), Code(2), Code(8, 1), Code(5), Code(6), Code(7)});
             CarryChips(2, 1, BoxPoint(Spot));
             Deal();
             if (!Waiting()) std::_Exit(4);
             clock->After(0.5, chooseExit([] { return game.ErrorPauseBusy && game.InputBusy; }));
             W().BBar->Bands(QStringLiteral("Pop")).Tools(QStringLiteral("Suggest")).Action()->trigger();
         }},
        {"while another command lets events run",
         [&] {
             clock->OnNextEvents(chooseExit([] { return game.MenuDispatchDepth == 1; }));
             W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Cards")).Action()->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        EXPECT_EXIT(
            {
                SetProcessEndsWithWindow(true);
                c.run();
            },
            testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace dmbj::test
