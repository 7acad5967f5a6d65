// The drop-down menu band on the real table window, where the window leaves its menu bar out (a screen too short for
// the table and the bar): it follows the pointer at the top edge between rounds (over the table and over the deal
// strip), drops over the table without moving it or the controls on it, leaves the deal strip its click, and
// carries every entry of the main menu bar; where the menu bar shows it never drops. And the Menu tool's access key.
#include <QKeyEvent>
#include <QMenu>

#include "round/DealPhase.h"

// The shortcut step of a key's delivery (Qt's own key tests offer keys to the shortcuts the same way).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

#include "input/MouseTableFixture.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

class MenuBand : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        LeaveMenuBarOut();
    }
    // The window as on a screen too short for the table and its menu bar: the menu bar left out.
    static void LeaveMenuBarOut() { ShowMenuBar(false); }
    static void ShowMenuBar(bool on) {
        W().BBar->Bands(QStringLiteral("Menu")).SetVisible(on);
        QCoreApplication::processEvents();
    }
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
    // The menu bar shown: the band would only repeat it.
    ShowMenuBar(true);
    Move(300, 5, Qt::NoButton);
    EXPECT_FALSE(Down());
    MoveOverStrip(10);
    EXPECT_FALSE(Down());
}

// During a round the band follows the pointer where the menu bar is left out (the menus are reached from nowhere
// else), and stays up where the menu bar shows.
TEST_F(MenuBand, DuringARoundTheBandFollowsThePointerOnlyWhereTheMenuBarIsLeftOut) {
    game.RoundInProgress = true;
    Move(300, 5, Qt::NoButton);
    EXPECT_TRUE(Down());
    Move(300, 300, Qt::NoButton);
    EXPECT_FALSE(Down());
    ShowMenuBar(true);
    Move(300, 5, Qt::NoButton);
    EXPECT_FALSE(Down());
    game.RoundInProgress = false;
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
        LeaveMenuBarOut();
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
    AltKey(Qt::Key_M, QStringLiteral("m"));
    QWidget* opened = QApplication::activePopupWidget();
    EXPECT_EQ(opened, menus);
    if (opened) {
        QWidget* tool = W().BBar->Bands(QStringLiteral("Controls")).Widget();
        EXPECT_TRUE(QRect(tool->mapToGlobal(QPoint(0, 0)), tool->size()).contains(opened->pos() - QPoint(0, 1)))
            << "the menus open under the tool";
        opened->close();
        QCoreApplication::processEvents();
    }

    CarryChips(2, 1, BoxPoint(Spot));
    ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    AltKey(Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QWidget* p = QApplication::activePopupWidget()) p->close();
}

}  // namespace
}  // namespace dmbj::test
