#include "windows/KeyboardWindow.h"

#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "session/ColorScheme.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

struct KeyList {
    const char* label;
    int slot;
};
// The playing keys (left column), then the betting keys (right column).
constexpr KeyList kLists[KeyboardForm::ListCount] = {
    {"Deal (Go)", 0},          {"Hit", 1},
    {"Stand", 2},              {"Split", 3},
    {"Double Down", 4},        {"Surrender", 5},
    {"Foul (Dealer Error)", 9}, {"Change Limits", 8},
    {"Pause", 7},              {"Error Info", 6},
    {"Insure", 15},            {"Pass (Insurance)", 16},
    {"First player seat", 10}, {"Second player seat", 11},
    {"Third player seat", 12}, {"Fourth player seat", 20},
    {"Fifth player seat", 21}, {"Sixth player seat", 22},
    {"Bet one min bet", 13},   {"Clear all bets", 14},
};
constexpr int kPlayingLists = 12;
constexpr int kHelpContext = 173;

}  // namespace

int KeyboardForm::SlotOfList(int list) { return list >= 0 && list < ListCount ? kLists[list].slot : -1; }

char KeyFromListText(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("Space")) return ' ';
    const QChar c = text.at(0).toUpper();
    // The key map holds one byte per key: a character beyond it cannot be a key of the table.
    return c.unicode() < 128 ? static_cast<char>(c.unicode()) : ' ';
}

QString KeyListText(char key) {
    return key == ' ' ? QStringLiteral("Space") : key == 0 ? QString() : QString(QChar::fromLatin1(key));
}

KeyboardForm::KeyboardForm() : Form(QStringLiteral("frmKeys")) {
    SetCaption(QStringLiteral("Keyboard Options"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);
    SetClientSize(8400, 6600);

    text1_0 = new Panel3D(this, QStringLiteral("text1"), 0);
    text1_0->Move(120, 120, 8160, 720);
    text1_0->SetBevelOuter(BevelInset);
    text1_0->SetBorderWidth(2);
    text1_0->SetCaption(QStringLiteral(
        "In addition to using the Windows Alt key shortcuts, you can assign the following functions to keys. "
        "Simple select the desired keys from the dropdown boxes."));

    fraPlay = new Frame3D(this, QStringLiteral("fraPlay"));
    fraPlay->Move(120, 960, 3960, 5460);
    fraPlay->SetCaption(QStringLiteral("     Playing Keys"));
    fraBet = new Frame3D(this, QStringLiteral("fraBet"));
    fraBet->Move(4320, 960, 3960, 3660);
    fraBet->SetCaption(QStringLiteral("     Betting Keys"));
    for (int side = 0; side < 2; ++side) {
        auto* bar = new Panel3D(side == 0 ? fraPlay : fraBet, QStringLiteral("WebBar"), side);
        bar->Move(120, 300, 120, side == 0 ? 5040 : 3360);
        bar->SetBevelOuter(BevelNone);
        bar->SetBorderWidth(0);
        WebBar.Add(bar);
    }

    for (int i = 0; i < ListCount; ++i) {
        const bool playing = i < kPlayingLists;
        Frame3D* frame = playing ? fraPlay : fraBet;
        const int row = playing ? i : i - kPlayingLists;
        auto* label = new Label(frame, QStringLiteral("Label1"), i);
        label->SetCaption(QString::fromLatin1(kLists[i].label));
        label->Move(360, 345 + 420 * row, 2200, 300);
        Label1.Add(label);
        auto* list = new ComboBox(frame, QStringLiteral("Combo1"), i, 0);
        list->Move(2640, 300 + 420 * row, 1140, 330);
        list->OnLostFocus = [this, i] { CheckListKey(i); };
        Combo1.Add(list);
    }

    text1_1 = new Panel3D(this, QStringLiteral("text1"), 1);
    text1_1->Move(4320, 4710, 3960, 1230);
    text1_1->SetBevelOuter(BevelInset);
    text1_1->SetBorderWidth(2);
    // The keypad betting has no switch in the settings window, which has no tabs: the note names no place for it.
    text1_1->SetCaption(QStringLiteral(
        "Note: The above keyboard shortcuts are in addition to the KeyPad betting function. Also note that the ESC "
        "key minimizes the screen in case your boss walks in."));

    cmdcancel = new CommandButton(this, QStringLiteral("cmdcancel"));
    cmdcancel->SetCaption(QStringLiteral("E&xit"));
    cmdcancel->Move(5640, 6030, 1500, 450);
    cmdcancel->OnClick = [this] { Unload(); };
    cmdcancel->SetCancel(true);  // Esc leaves as Exit does, storing the lists
    cmdhelp = new PictureButton(this, QStringLiteral("cmdhelp"));
    cmdhelp->SetCaption(QStringLiteral("Help"));
    cmdhelp->Move(7260, 6030, 1020, 450);
    cmdhelp->OnClick = [] { ShowHelpTopic(game.AppFolder, kHelpContext); };
}

void KeyboardForm::Form_Load() {
    ApplyColorScheme(*this);
    SetHelpContextID(kHelpContext);
    QStringList entries{QStringLiteral("Space")};
    for (char c = '0'; c <= '9'; ++c) entries << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c) entries << QString(QLatin1Char(c));
    const auto& map = game.CurrentPlayer.KeyMap;
    for (int i = 0; i < ListCount; ++i) {
        ComboBox& list = Combo1(i);
        list.Clear();
        for (const QString& e : entries) list.AddItem(e);
        list.SetText(KeyListText(map[static_cast<std::size_t>(kLists[i].slot)]));
        accepted_[i] = list.Text();
    }
    ExplainWindow(this, 173);
}

int KeyboardForm::ListHolding(char key, int except) const {
    for (int i = 0; i < ListCount; ++i)
        if (i != except && KeyFromListText(Combo1(i).Text()) == key) return i;
    return -1;
}

bool KeyboardForm::CheckListKey(int list) {
    if (!IsLoaded() || list < 0 || list >= ListCount) return true;
    ComboBox& box = Combo1(list);
    // Only the player's own change is checked: keys the map held before are his to change here.
    if (box.Text() == accepted_[list]) return true;
    const char key = KeyFromListText(box.Text());
    const int holder = ListHolding(key, list);
    if (holder < 0) {
        // The list shows the key it keeps as its entries show keys: a typed "k" reads "K", "hk" reads "H".
        box.SetText(KeyListText(key));
        accepted_[list] = box.Text();
        return true;
    }
    const QString action = QString::fromLatin1(kLists[list].label), other = QString::fromLatin1(kLists[holder].label);
    box.SetText(accepted_[list]);
    MsgBox(QStringLiteral("%1 is already the key for \"%2\". Choose another key for \"%3\", or first give \"%2\" "
                          "another key.")
               .arg(KeyListText(key), other, action),
           vbExclamation, Caption());
    return false;
}

void KeyboardForm::Form_QueryUnload(int& cancel, UnloadMode mode) {
    (void)cancel, (void)mode;
    // A key typed or chosen in the list that still has the focus is checked as leaving the list checks it.
    for (int i = 0; i < ListCount; ++i) CheckListKey(i);
}

void KeyboardForm::Form_Unload(int& cancel) {
    (void)cancel;
    auto& map = game.CurrentPlayer.KeyMap;
    const auto before = map;
    for (int i = 0; i < ListCount; ++i) map[static_cast<std::size_t>(kLists[i].slot)] = KeyFromListText(Combo1(i).Text());
    // The new keys are kept in the names file at once, not only at the next write of the record.
    if (map != before) SavePlayerRecord();
}

FormRef<KeyboardForm>& KeyboardWindow() {
    static FormRef<KeyboardForm> ref;
    return ref;
}

void ShowKeyboardWindow() { KeyboardWindow()->Show(vbModal); }

}  // namespace dmbj
