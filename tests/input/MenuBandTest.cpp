// The drop-down menu band on the real table window, whose menus are otherwise hidden: it follows the pointer at the
// top edge between rounds (over the table and over the deal strip) and keeps its state through a round, drops over
// the table without moving it or the controls on it, leaves the deal strip its click, and carries every entry of
// the hidden menu bar. And the Menu tool's access key on the control strip along the window's bottom edge.
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "round/DealPhase.h"
#include "session/StartUpValues.h"

// The shortcut step of a key's delivery (Qt's own key tests offer keys to the shortcuts the same way).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

#include "input/MouseTableFixture.h"
#include "support/MenuClicks.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

class MenuBand : public MouseTableTest {
protected:
    // Alt and a key, as the keyboard delivers them: offered to the window's shortcuts first, then to the control
    // that holds the focus.
    static void AltKey(int qtKey, const QString& text) {
        QWidget* target = W().focusWidget() ? W().focusWidget() : &W();
        if (!qt_sendShortcutOverrideEvent(target, 0, qtKey, Qt::AltModifier, text, false, 1)) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, qtKey, Qt::AltModifier, text);
                QApplication::sendEvent(target, &e);
            }
        }
        QCoreApplication::processEvents();
    }
    static Band& Dropped() { return W().BBar->Bands(QStringLiteral("Menu2")); }
    static bool Down() { return Dropped().Widget()->isVisibleTo(&W()); }
    static int TableTopOnScreen() { return W().frmtableX->mapTo(&W(), QPoint(0, 0)).y(); }
    static void MoveOverStrip(double y) {
        QWidget* strip = W().cmdcont;
        const QPointF local(5, y);
        QMouseEvent e(QEvent::MouseMove, local, strip->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(strip, &e);
    }
};

TEST_F(MenuBand, ThePointerAtTheTopEdgeBetweenRoundsDropsTheBandAndMovingAwayPutsItBack) {
    ASSERT_FALSE(W().BBar->Bands(QStringLiteral("Menu")).Widget()->isVisibleTo(&W())) << "the menus are hidden";
    ASSERT_FALSE(Down());
    const int tableTop = TableTopOnScreen();
    struct Case {
        double y;
        bool down;
    };
    for (const Case c : {Case{27, true}, Case{5, true}, Case{28, false}, Case{0, true}, Case{200, false}}) {
        Move(300, c.y, Qt::NoButton);
        EXPECT_EQ(Down(), c.down) << c.y;
        EXPECT_EQ(game.MenuBandShown, c.down) << c.y;
        // The table stays where it was on the screen.
        EXPECT_EQ(TableTopOnScreen(), tableTop) << c.y;
    }
}

// A round keeps the band as it was when the round began: down, it stays down wherever the pointer goes, so that its
// menus can be opened during the round; up, the top edge does not drop it. Between rounds it follows again.
TEST_F(MenuBand, ARoundKeepsTheBandAsItWasWhenTheRoundBegan) {
    W().Show();
    QCoreApplication::processEvents();
    for (const bool downAtTheDeal : {true, false}) {
        SCOPED_TRACE(downAtTheDeal ? "down at the deal" : "up at the deal");
        CarryChips(2, 1, BoxPoint(Spot));
        Move(300, downAtTheDeal ? 5 : 200, Qt::NoButton);
        ASSERT_EQ(Down(), downAtTheDeal);
        ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
        Deal();
        ASSERT_TRUE(Waiting());
        for (const double y : {300.0, 27.0, 5.0, 28.0, 400.0}) {
            Move(300, y, Qt::NoButton);
            EXPECT_EQ(Down(), downAtTheDeal) << y;
        }
        if (downAtTheDeal) {
            // Its File entry opens the File menu.
            ClickMenuBarEntry(Dropped(), "File");
            QWidget* opened = QApplication::activePopupWidget();
            EXPECT_EQ(opened, W().BBar->Bands(QStringLiteral("File")).Menu());
            if (opened) opened->close();
            QCoreApplication::processEvents();
        }
        Wave();  // stand: the dealer plays and the round ends
        ASSERT_FALSE(game.RoundInProgress);
        Move(300, 200, Qt::NoButton);
        EXPECT_FALSE(Down()) << "between rounds again";
        Move(300, 27, Qt::NoButton);
        EXPECT_TRUE(Down()) << "between rounds again";
        Move(300, 200, Qt::NoButton);
    }
}

TEST_F(MenuBand, TheDealStripDropsTheBandExceptOnLifelikeTables) {
    MoveOverStrip(10);
    EXPECT_TRUE(Down());
    MoveOverStrip(28);
    EXPECT_FALSE(Down());
    Set(OptLifelike);
    MoveOverStrip(10);
    EXPECT_FALSE(Down());
}

// The pointer on the upper half of the deal strip drops the band over the table; the table, the strip and the
// limit sign stay where they are, the pointer is still over the strip, and the strip's click there deals. The
// strip stands at the right of a table with the dealer at the top or right, at the left of one with the dealer at
// the left.
TEST_F(MenuBand, TheBandTheDealStripDropsMovesNothingAndLeavesTheStripItsClick) {
    struct Case {
        const char* table;
        int format;
    };
    for (const Case c : {Case{"dealer at the top", 0}, Case{"dealer at the left", 1}, Case{"dealer at the right", 4}}) {
        SCOPED_TRACE(c.table);
        ASSERT_TRUE(Build(c.format, 2));
        MoveOverStrip(40);
        ASSERT_FALSE(Down());
        const auto placeOf = [](QWidget* w) { return QRect(w->mapTo(&W(), QPoint(0, 0)), w->size()); };
        QWidget* strip = W().cmdcont->Widget();
        const QRect table = placeOf(W().frmtableX), stripPlace = placeOf(strip),
                    sign = placeOf(W().cmdlimitback->Widget());
        MoveOverStrip(10);
        ASSERT_TRUE(Down());
        EXPECT_EQ(placeOf(W().frmtableX), table);
        EXPECT_EQ(placeOf(strip), stripPlace);
        EXPECT_EQ(placeOf(W().cmdlimitback->Widget()), sign);
        // The band lies over the table's top edge, clear of the strip.
        const QRect band = placeOf(Dropped().Widget());
        EXPECT_EQ(band.top(), table.top());
        EXPECT_FALSE(band.intersects(stripPlace));
        // The player clicks where the pointer is: on the strip.
        const QPoint pointer = strip->mapTo(&W(), QPoint(5, 10));
        QWidget* under = W().childAt(pointer);
        ASSERT_EQ(under, strip) << "under the pointer: " << (under ? under->objectName().toStdString() : "nothing");
        const int deals = DealPhaseRunCount();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(5, 10);
            QMouseEvent e(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
        }
        EXPECT_EQ(DealPhaseRunCount(), deals + 1);
        ASSERT_FALSE(game.RoundInProgress);  // no bet on the table: nothing to play
        game.NewRoundPending = true;
    }
}

TEST_F(MenuBand, TheDroppedBandOpensTheSameMenusAsTheMenuBar) {
    Move(300, 5, Qt::NoButton);
    ASSERT_TRUE(Down());
    const Band& main = W().BBar->Bands(QStringLiteral("Menu"));
    const QList<QAction*> entries = main.Widget()->actions();
    const QList<QAction*> dropped = Dropped().Widget()->actions();
    ASSERT_EQ(dropped.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(dropped[i]->text(), entries[i]->text());
        EXPECT_EQ(dropped[i]->isVisible(), entries[i]->isVisible()) << entries[i]->text().toStdString();
        ASSERT_NE(dropped[i]->menu(), nullptr);
        EXPECT_EQ(dropped[i]->menu(), entries[i]->menu());
    }
    EXPECT_EQ(dropped[0]->menu(), W().BBar->Bands(QStringLiteral("File")).Menu());
}

// The Menu tool's access key, Alt+M, opens the menus under the tool between rounds; during a round the tool is
// blank and the key opens nothing.
TEST_F(MenuBand, AltMOpensTheMenusUnderTheMenuToolBetweenRounds) {
    W().Show();
    W().activateWindow();
    QCoreApplication::processEvents();
    W().cmdcont->SetFocus();  // where the table's keys are typed
    QMenu* menus = W().BBar->Bands(QStringLiteral("MenuPop")).Menu();
    // The menus run a loop of their own until they close, as after a click on the tool: they are looked at, and
    // closed, from inside it.
    QWidget* opened = nullptr;
    QRect menu, toolOnScreen, stripOnScreen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* p = QApplication::activePopupWidget();
        if (!p) return;
        look.stop();
        opened = p;
        menu = p->geometry();
        auto* strip = qobject_cast<QToolBar*>(W().BBar->Bands(QStringLiteral("Controls")).Widget());
        QWidget* tool = strip ? strip->widgetForAction(
                                    W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Menu")).Action())
                              : nullptr;
        if (strip) stripOnScreen = QRect(strip->mapToGlobal(QPoint(0, 0)), strip->size());
        if (tool) toolOnScreen = QRect(tool->mapToGlobal(QPoint(0, 0)), tool->size());
        p->close();
    });
    look.start(0);
    AltKey(Qt::Key_M, QStringLiteral("m"));
    look.stop();
    EXPECT_EQ(opened, menus);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the key returned before the menus closed";
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
    if (opened) {
        // The strip runs along the window's bottom edge, under the table; the menus open beside its Menu tool.
        ASSERT_FALSE(stripOnScreen.isEmpty());
        ASSERT_FALSE(toolOnScreen.isEmpty());
        const QPoint tableOnScreen = W().frmtableX->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(stripOnScreen.top(), tableOnScreen.y() + game.TableHeight) << "right under the table";
        EXPECT_EQ(stripOnScreen.bottom(), W().mapToGlobal(QPoint(0, W().height() - 1)).y());
        EXPECT_TRUE(menu.top() == toolOnScreen.bottom() + 1 || menu.bottom() + 1 == toolOnScreen.top())
            << "the menus open beside the tool: menu " << menu.top() << ".." << menu.bottom() << ", tool "
            << toolOnScreen.top() << ".." << toolOnScreen.bottom();
        EXPECT_EQ(menu.left(), toolOnScreen.left());
    }
    // The closed menus leave the keyboard with the table, as an X desktop does (the offscreen screen keeps them
    // as its active window).
    W().activateWindow();
    QCoreApplication::processEvents();

    CarryChips(2, 1, BoxPoint(Spot));
    ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    AltKey(Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
}

// The menus' own access keys (Alt+F File, Alt+O Options, Alt+T History, Alt+W Web, Alt+H Help) belong to the band that drops over the
// table's top edge: they open a menu while the band is down, between rounds or through a round dealt with it down,
// and nothing while it is up.
TEST_F(MenuBand, TheMenusAccessKeysOpenAMenuOnlyWhileTheBandIsDown) {
    W().Show();
    W().activateWindow();
    QCoreApplication::processEvents();
    W().cmdcont->SetFocus();  // where the table's keys are typed
    FillDefaultKeyMap(game.CurrentPlayer);  // H hits: Alt+H must not
    struct Case {
        int key;
        const char* letter;
        const char* menu;
    };
    const Case cases[] = {{Qt::Key_F, "f", "File"},    {Qt::Key_O, "o", "Options"}, {Qt::Key_T, "t", "History"},
                          {Qt::Key_W, "w", "WebM"},    {Qt::Key_H, "h", "Help"}};
    const auto opens = [](const Case& c) {
        AltKey(c.key, QString::fromLatin1(c.letter));
        QWidget* opened = QApplication::activePopupWidget();
        if (opened) opened->close();
        QCoreApplication::processEvents();
        return opened;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        QMenu* menu = W().BBar->Bands(QString::fromLatin1(c.menu)).Menu();
        Move(300, 200, Qt::NoButton);
        ASSERT_FALSE(Down());
        EXPECT_EQ(opens(c), nullptr) << "band up between rounds";
        Move(300, 5, Qt::NoButton);
        ASSERT_TRUE(Down());
        EXPECT_EQ(opens(c), menu) << "band down between rounds";
    }

    for (const bool downAtTheDeal : {true, false}) {
        SCOPED_TRACE(downAtTheDeal ? "a round dealt with the band down" : "a round dealt with the band up");
        CarryChips(2, 1, BoxPoint(Spot));
        Move(300, downAtTheDeal ? 5 : 200, Qt::NoButton);
        ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
        Deal();
        ASSERT_TRUE(Waiting());
        Move(300, downAtTheDeal ? 200 : 5, Qt::NoButton);  // the round keeps the band as it was
        for (const Case& c : cases) {
            QMenu* menu = W().BBar->Bands(QString::fromLatin1(c.menu)).Menu();
            EXPECT_EQ(opens(c), downAtTheDeal ? menu : nullptr) << c.menu;
            EXPECT_EQ(CardsOf(Spot), 2) << c.menu << ": a key of a menu plays nothing";
        }
        ASSERT_TRUE(Waiting());
        Wave();  // stand: the dealer plays and the round ends
        ASSERT_FALSE(game.RoundInProgress);
        Move(300, 200, Qt::NoButton);
    }
}

}  // namespace
}  // namespace dmbj::test
