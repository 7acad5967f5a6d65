#pragma once
// The keyboard options window `frmKeys` ("Keyboard Options"): one drop-down list per table action for the key
// that triggers it, stored in the player's key map on every way out and written to the names file. A key chosen
// or typed that another action of the window holds is refused, naming that action: when the list is left, and on
// the way out.
#include <QString>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/PictureButton.h"

namespace dmbj {

class KeyboardForm : public Form {
public:
    KeyboardForm();

    Panel3D* text1_0;
    Panel3D* text1_1;
    Frame3D* fraPlay;
    Frame3D* fraBet;
    ControlArray<Label> Label1;
    ControlArray<ComboBox> Combo1;
    ControlArray<Panel3D> WebBar;
    CommandButton* cmdcancel;  // "E&xit"
    PictureButton* cmdhelp;

    // The key map slot each list edits, by list index.
    static int SlotOfList(int list);
    static constexpr int ListCount = 20;

    // A changed list's key against the other lists': false, after a message naming the action that holds it,
    // when another list has the same key; the list then shows its last key again. A key taken shows as the list's
    // entry of that key (upper case, "Space" for the blank).
    bool CheckListKey(int list);

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, UnloadMode mode) override;
    void Form_Unload(int& cancel) override;

private:
    // The list (other than `except`) whose text gives `key`, or -1.
    int ListHolding(char key, int except) const;
    QString accepted_[ListCount];  // each list's last key that no other list held
};

FormRef<KeyboardForm>& KeyboardWindow();

// The toolbar's "keyboard" tool: shows the keyboard window modally.
void ShowKeyboardWindow();

// The key map character a list's text stores: its first character ("Space" and an empty text: a blank).
char KeyFromListText(const QString& text);
// A key map character as the lists show it ("Space" for the blank).
QString KeyListText(char key);

}  // namespace dmbj
