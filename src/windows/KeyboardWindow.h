#pragma once
// The keyboard options window `frmKeys` ("Keyboard Options"): one drop-down list per table action for the key
// that triggers it, stored in the player's key map on every way out and written to the names file.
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

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

FormRef<KeyboardForm>& KeyboardWindow();

// The toolbar's "keyboard" tool: shows the keyboard window modally.
void ShowKeyboardWindow();

// The key map character a list's text stores: its first character ("Space" and an empty text: a blank).
char KeyFromListText(const QString& text);

}  // namespace dmbj
