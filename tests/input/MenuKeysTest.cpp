// The table's keys after a menu of the band that drops from the table's top edge: a menu opened by a click and closed
// by Esc gives the keyboard back to the table, so the letters that are also the menus' access keys (H hit, F foul)
// act at the table.
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "MouseTableFixture.h"
#include "platform/Toolbar.h"
#include "support/MenuClicks.h"
#include "session/StartUpValues.h"

namespace dmbj::test {
namespace {

class MenuKeys : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        FillDefaultKeyMap(game.CurrentPlayer);
        W().Show();
        W().activateWindow();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        MouseTableTest::TearDown();
    }

    // A click on an entry of the drop-down menu band, which opens its menu.
    static void ClickEntry(const char* band, const char* entry) {
        ClickMenuBarEntry(W().BBar->Bands(QString::fromLatin1(band)), entry);
    }
    // The menu opened from a menu bar band's entry, closed by Esc: the keyboard is back where it was.
    static void OpenAndEscape(const char* band, const char* entry) {
        SCOPED_TRACE(entry);
        ClickEntry(band, entry);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opened";
        TypeKey(Qt::Key_Escape, QString(QChar(27)));
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "Esc closed the menu";
        EXPECT_EQ(W().focusWidget(), W().cmdcont) << "the keyboard is back on the deal strip";
    }

    // A key as the keyboard sends it: to the open menu while one is open, else to the control of the table
    // window that holds the focus.
    static void TypeKey(int qtKey, const QString& text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target) target = W().focusWidget() ? W().focusWidget() : &W();
            QKeyEvent e(type, qtKey, Qt::NoModifier, text);
            QApplication::sendEvent(target, &e);
            QCoreApplication::processEvents();
        }
    }
    static void Letter(char c) { TypeKey(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))); }
};

TEST_F(MenuKeys, AMenuClosedByEscGivesTheKeysBackToTheTable) {
    W().cmdcont->SetFocus();  // where the table's keys are typed
    // Between rounds, the band that drops from the top edge.
    CarryChips(2, 1, BoxPoint(Spot));  // a $5 chip on the betting box
    Move(300, 5, Qt::NoButton);
    OpenAndEscape("Menu2", "Help");
    // 10, 3 against the dealer's 9: H hits the hand (a 5 to 18). The round keeps the band down.
    ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
    Letter('g');
    ASSERT_TRUE(Waiting());
    for (const char* entry : {"File", "Help", "History"}) OpenAndEscape("Menu2", entry);
    const int dealt = game.CardsDealt;
    Letter('h');
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "H opened a menu";
    EXPECT_EQ(game.CardsDealt, dealt + 1) << "H hit the hand";
    EXPECT_EQ(CardsOf(Spot), 3);
}

// A table that never had the keyboard on its deal strip (nothing focused when the menu opened): after Esc the
// bar lets the keyboard go and the window takes the keys.
TEST_F(MenuKeys, WithNothingFocusedBeforeTheMenuTheWindowTakesTheKeys) {
    ASSERT_EQ(W().focusWidget(), nullptr);
    CarryChips(2, 1, BoxPoint(Spot));
    Move(300, 5, Qt::NoButton);
    ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ClickEntry("Menu2", "Help");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    TypeKey(Qt::Key_Escape, QString(QChar(27)));
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    Letter('h');
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "H opened a menu";
    EXPECT_EQ(CardsOf(Spot), 3) << "H hit the hand";
}

}  // namespace
}  // namespace dmbj::test
