/*
 * Translates Qt key, modifier and mouse button values into the numeric codes declared in
 * KeyCodes.h. A key press yields two separate answers: VirtualKeyCode identifies the key, and
 * KeyAsciiOf gives the character typed, so an arrow key has a code but no character. The functions
 * keep no state; apart from ShiftStateNow, which asks the platform, their results depend on the
 * arguments alone.
 */
#include "platform/KeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/Win1252.h"

namespace dmbj {

int VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // 65..90
    // Qt gives both sets of digits the same key values, so the keypad modifier tells them apart: 5
    // is 53 in the main row and 96 + 5 = 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? vbKeyNumpad0 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return vbKeyBack;
        // Qt reports Shift+Tab as Key_Backtab, though it is the same physical key.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vbKeyReturn;
        case Qt::Key_Shift: return vbKeyShift;
        case Qt::Key_Control: return vbKeyControl;
        case Qt::Key_Alt: return vbKeyMenu;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return vbKeyEscape;
        case Qt::Key_Space: return vbKeySpace;
        case Qt::Key_PageUp: return vbKeyPageUp;
        case Qt::Key_PageDown: return vbKeyPageDown;
        case Qt::Key_End: return vbKeyEnd;
        case Qt::Key_Home: return vbKeyHome;
        case Qt::Key_Left: return vbKeyLeft;
        case Qt::Key_Up: return vbKeyUp;
        case Qt::Key_Right: return vbKeyRight;
        case Qt::Key_Down: return vbKeyDown;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return vbKeyInsert;
        case Qt::Key_Delete: return vbKeyDelete;
        case Qt::Key_NumLock: return vbKeyNumlock;
        case Qt::Key_ScrollLock: return 145;
        // On the keypad these signs have keys of their own; elsewhere they stand for a key of the
        // US keyboard, so * becomes the 8 key and + the same 187 as =.
        case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : '8';
        case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;
        case Qt::Key_Minus: return keypad ? vbKeySubtract : 189;
        case Qt::Key_Period: return keypad ? vbKeyDecimal : 190;
        case Qt::Key_Slash: return keypad ? vbKeyDivide : 191;
        case Qt::Key_Comma: return keypad ? vbKeyDecimal : 188;
        // Punctuation by the key that carries it on a US keyboard, shifted or not.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_Less: return 188;
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Greater: return 190;
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        // Shifted digits go back to their digit key: Shift+1, which Qt reports as Key_Exclam on a
        // US keyboard, still gives 49.
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        default: return 0;
    }
}

int VirtualKeyCode(const QKeyEvent& event) {
    return VirtualKeyCode(event.key(), event.modifiers());
}

int KeyAsciiOf(const QKeyEvent& event) {
    // These keys are settled before the modifiers are looked at, so Alt+Enter still gives 13.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        default: break;
    }
    // Ctrl+C gives 67 - 65 + 1 = 3. This stands before the Alt test, so Ctrl+Alt+C gives 3 as
    // well.
    if (event.modifiers().testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    // Alt and a key is a menu's access key, never a typed character: Alt+H must not hit the hand when no menu
    // takes it.
    if (event.modifiers().testFlag(Qt::AltModifier) && !event.modifiers().testFlag(Qt::ControlModifier)) return 0;
    // A press with both Ctrl and Alt can still get here, which matters for characters typed with
    // AltGr where the platform reports it as those two.
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const QChar c = text.at(0);
    if (c.unicode() < 32 && c.unicode() != 0) return c.unicode();
    if (c.unicode() < 32) return 0;
    const QByteArray bytes = EncodeWin1252(QString(c), 1);
    // The cast keeps codes above 127 positive: é is the byte 0xE9 and must come out as 233, not
    // -23.
    return static_cast<unsigned char>(bytes.at(0));
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int s = 0;
    // Each modifier has its own bit, so Shift with Alt gives 1 | 4 = 5.
    if (modifiers.testFlag(Qt::ShiftModifier)) s |= vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier)) s |= vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier)) s |= vbAltMask;
    return s;
}

// Takes a single button, while ButtonsOf takes the set held down, where left with right gives 1 |
// 2 = 3. Buttons beyond these three count as 0 in both.
int ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return vbLeftButton;
        case Qt::RightButton: return vbRightButton;
        case Qt::MiddleButton: return vbMiddleButton;
        default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons buttons) {
    int b = 0;
    if (buttons.testFlag(Qt::LeftButton)) b |= vbLeftButton;
    if (buttons.testFlag(Qt::RightButton)) b |= vbRightButton;
    if (buttons.testFlag(Qt::MiddleButton)) b |= vbMiddleButton;
    return b;
}

int ShiftStateNow() {
    // Asks the platform directly. QGuiApplication::keyboardModifiers would give the state as of
    // the events Qt has already handled, which lags behind while the program is busy.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return (held & Qt::ShiftModifier ? vbShiftMask : 0) | (held & Qt::ControlModifier ? vbCtrlMask : 0) |
           (held & Qt::AltModifier ? vbAltMask : 0);
}

}  // namespace dmbj
