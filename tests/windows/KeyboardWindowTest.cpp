// The keyboard options window: the lists show the key map, every way out stores them, and the map is written.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "SettingsTestFixture.h"
#include "platform/Dialogs.h"
#include "windows/KeyboardWindow.h"

namespace dmbj {
namespace keyboard_window_test {

class KeyboardWindowTest : public WindowsPlayerFixture {
protected:
    void SetUp() override {
        WindowsPlayerFixture::SetUp();
        const char defaults[26] = "GHSPDR?ZLF123B0YN   4567 ";
        for (std::size_t i = 0; i < 25; ++i) game.CurrentPlayer.KeyMap[i] = defaults[i];
    }
    void Visit(const std::function<void(KeyboardForm&)>& script) {
        SetModalScript("frmKeys", [&](Form& f) { script(static_cast<KeyboardForm&>(f)); });
        ShowKeyboardWindow();
        EXPECT_FALSE(KeyboardWindow().IsLoaded());
    }
    // The list that edits a slot.
    static ComboBox& ListOf(KeyboardForm& w, int slot) {
        for (int i = 0; i < KeyboardForm::ListCount; ++i)
            if (KeyboardForm::SlotOfList(i) == slot) return w.Combo1(i);
        throw std::runtime_error("no list");
    }
};

TEST_F(KeyboardWindowTest, ListsShowTheMapAndTheirLabels) {
    game.CurrentPlayer.KeyMap[2] = ' ';
    Visit([&](KeyboardForm& w) {
        EXPECT_EQ(w.Caption(), "Keyboard Options");
        EXPECT_EQ(w.Combo1(0).ListCount(), 37);
        EXPECT_EQ(w.Combo1(0).List(0), "Space");
        EXPECT_EQ(w.Combo1(0).List(36), "Z");
        EXPECT_EQ(ListOf(w, 2).Text(), "Space");
        EXPECT_EQ(ListOf(w, 0).Text(), "G");
        EXPECT_EQ(ListOf(w, 6).Text(), "?");
        EXPECT_EQ(w.Label1(6).Caption(), "Foul (Dealer Error)");
        EXPECT_EQ(KeyboardForm::SlotOfList(6), 9);
        EXPECT_EQ(w.Label1(19).Caption(), "Clear all bets");
        w.cmdcancel->Press();
    });
    EXPECT_EQ(game.CurrentPlayer.KeyMap[2], ' ');
    EXPECT_EQ(game.CurrentPlayer.KeyMap[0], 'G');
}

TEST_F(KeyboardWindowTest, EveryWayOutStoresTheListsAndWritesTheMap) {
    for (bool closeBox : {false, true}) {
        SetUp();
        Visit([&](KeyboardForm& w) {
            ListOf(w, 1).SetText(QStringLiteral("Hk"));  // typed: the first character counts
            ListOf(w, 21).SetListIndex(8);            // "7"
            ListOf(w, 20).SetText(QStringLiteral("k"));
            ListOf(w, 22).SetText(QString());  // an empty text: the space bar
            ListOf(w, 13).SetListIndex(10);   // "9"
            if (closeBox) w.Unload(UnloadMode::FormControlMenu);
            else w.cmdcancel->Press();
        });
        const auto& map = game.CurrentPlayer.KeyMap;
        EXPECT_EQ(map[1], 'H') << closeBox;
        EXPECT_EQ(map[21], '7') << closeBox;
        EXPECT_EQ(map[20], 'K') << closeBox;
        EXPECT_EQ(map[22], ' ') << closeBox;
        EXPECT_EQ(map[13], '9') << closeBox;
        EXPECT_EQ(map[23], '7') << closeBox;  // the seventh spot has no list and keeps its key
        const PlayerRecord stored = Stored();
        EXPECT_EQ(stored.KeyMap, map) << closeBox;
        CloseSessionFiles();
    }
}

// Keys as the player types them into the lists: a typed letter is that letter, and a key another action holds is
// refused, naming that action, when the list is left or the window closed; the list shows its own key again. A key
// taken reads in the list as every other key does, upper case and alone.
TEST_F(KeyboardWindowTest, TypedKeysAreTheLettersTypedAndAKeyInUseIsRefused) {
    auto type = [](ComboBox& list, const QString& text) {
        list.Widget()->window()->activateWindow();
        QApplication::processEvents();
        list.SetFocus();
        static_cast<QComboBox*>(list.Widget())->lineEdit()->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c.toUpper().unicode() - 'A'), Qt::NoModifier, QString(c));
            QApplication::sendEvent(list.Widget(), &press);
        }
    };
    enum Leave { ByExit, ByAnotherList };
    struct Case {
        const char* what;
        const char* keys;  // the map's slots 1 (Hit) and 2 (Stand) before
        int slot;
        const char* typed;
        Leave leave;
        const char* refusal;  // a part of the message, or none
        const char* after;    // slots 1 and 2 after
        const char* shown;    // the list's text once left
    };
    const Case cases[] = {
        {"a letter that completes a list entry", "HS", 2, "s", ByExit, nullptr, "HS", "S"},
        {"a free letter", "HS", 1, "t", ByAnotherList, nullptr, "TS", "T"},
        {"a free letter, closing at once", "HS", 1, "k", ByExit, nullptr, "KS", "K"},
        {"two letters, the first counts", "HS", 2, "jk", ByAnotherList, nullptr, "HJ", "J"},
        {"Stand's key for Hit, leaving the list", "HS", 1, "S", ByAnotherList,
         "S is already the key for \"Stand\". Choose another key for \"Hit\"", "HS", "H"},
        {"Split's key for Hit, closing at once", "HS", 1, "p", ByExit, "is already the key for \"Split\"", "HS", "H"},
    };
    for (const Case& c : cases) {
        SetUp();
        game.CurrentPlayer.KeyMap[1] = c.keys[0];
        game.CurrentPlayer.KeyMap[2] = c.keys[1];
        test::ScriptedDialogs dialogs;
        if (c.refusal) dialogs.Answer(vbOK, QString::fromLatin1(c.refusal));
        QString shown;
        std::size_t toldOnLeaving = 0;
        Visit([&](KeyboardForm& w) {
            type(ListOf(w, c.slot), QString::fromLatin1(c.typed));
            if (c.leave == ByAnotherList) {
                ListOf(w, 0).SetFocus();
                toldOnLeaving = dialogs.Shown().size();
            }
            w.cmdcancel->Press();
            shown = ListOf(w, c.slot).Text();
            if (w.IsLoaded()) w.Unload();
        });
        EXPECT_EQ(dialogs.Shown().size(), c.refusal ? 1u : 0u) << c.what;
        if (c.leave == ByAnotherList) {
            EXPECT_EQ(toldOnLeaving, c.refusal ? 1u : 0u) << c.what;
        }
        EXPECT_EQ(game.CurrentPlayer.KeyMap[1], c.after[0]) << c.what;
        EXPECT_EQ(game.CurrentPlayer.KeyMap[2], c.after[1]) << c.what;
        EXPECT_EQ(shown.toStdString(), c.shown) << c.what;
        CloseSessionFiles();
    }

    // Only the player's own choices are checked: a map without keys (a record from before the defaults) opens
    // and closes without a word, each empty list storing the blank.
    SetUp();
    game.CurrentPlayer.KeyMap.fill('\0');
    Visit([&](KeyboardForm& w) {
        ListOf(w, 1).SetFocus();
        ListOf(w, 2).SetFocus();
        w.cmdcancel->Press();
    });
    EXPECT_EQ(game.CurrentPlayer.KeyMap[1], ' ');
    EXPECT_EQ(game.CurrentPlayer.KeyMap[2], ' ');
}

TEST_F(KeyboardWindowTest, KeyFromListText) {
    EXPECT_EQ(KeyFromListText(QStringLiteral("Space")), ' ');
    EXPECT_EQ(KeyFromListText(QString()), ' ');
    EXPECT_EQ(KeyFromListText(QStringLiteral("q")), 'Q');
    EXPECT_EQ(KeyFromListText(QStringLiteral("Sp")), 'S');
    EXPECT_EQ(KeyFromListText(QStringLiteral("9x")), '9');
}

}  // namespace keyboard_window_test
}  // namespace dmbj
