// The keyboard options window: the lists show the key map, every way out stores them, and the map is written.
#include "SettingsTestFixture.h"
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
            ListOf(w, 22).SetText(QString());
            ListOf(w, 13).SetListIndex(0);  // "Space"
            if (closeBox) w.Unload(UnloadMode::FormControlMenu);
            else w.cmdcancel->Press();
        });
        const auto& map = game.CurrentPlayer.KeyMap;
        EXPECT_EQ(map[1], 'H') << closeBox;
        EXPECT_EQ(map[21], '7') << closeBox;
        EXPECT_EQ(map[20], 'K') << closeBox;
        EXPECT_EQ(map[22], ' ') << closeBox;
        EXPECT_EQ(map[13], ' ') << closeBox;
        EXPECT_EQ(map[23], '7') << closeBox;  // the seventh spot has no list and keeps its key
        const PlayerRecord stored = Stored();
        EXPECT_EQ(stored.KeyMap, map) << closeBox;
        CloseSessionFiles();
    }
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
