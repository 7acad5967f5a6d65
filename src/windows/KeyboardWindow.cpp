#include "windows/KeyboardWindow.h"

namespace dmbj {

KeyboardForm::KeyboardForm() : Form(QStringLiteral("frmKeys")) { SetCaption(QStringLiteral("Keyboard Options")); }
void KeyboardForm::Form_Load() {}
void KeyboardForm::Form_Unload(int& cancel) { (void)cancel; }
int KeyboardForm::SlotOfList(int list) { return list; }

FormRef<KeyboardForm>& KeyboardWindow() {
    static FormRef<KeyboardForm> ref;
    return ref;
}

void ShowKeyboardWindow() { KeyboardWindow()->Show(vbModal); }

char KeyFromListText(const QString&) { return ' '; }

}  // namespace dmbj
