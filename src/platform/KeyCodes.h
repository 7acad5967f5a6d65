#pragma once
// Key codes and shift states as the windows' key and mouse handlers receive them.
#include <Qt>

class QKeyEvent;

namespace dmbj {

// Shift state bits of key and mouse handlers.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// The shift state of the keyboard at this moment (vbShiftMask, vbCtrlMask, vbAltMask), keys held down included.
int ShiftStateNow();

// Mouse buttons of mouse handlers.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// Key codes (virtual keys) that the program names.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyNumpad0 = 96;
inline constexpr int vbKeyMultiply = 106;
inline constexpr int vbKeyAdd = 107;
inline constexpr int vbKeySubtract = 109;
inline constexpr int vbKeyDecimal = 110;
inline constexpr int vbKeyDivide = 111;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyNumlock = 144;

// The virtual key code of a key (letters and digits are their upper-case characters, the keypad has its own
// codes); 0 for a key without one.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int VirtualKeyCode(const QKeyEvent& event);
// The character code a key press types (Windows-1252, control characters for Enter, Escape, Backspace and
// Ctrl+letter); 0 when the key types nothing, as Alt and a character key does (a menu's access key).
int KeyAsciiOf(const QKeyEvent& event);
// Shift state bits of keyboard modifiers.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
// Mouse button bits of one button / of the buttons held.
int ButtonOf(Qt::MouseButton button);
int ButtonsOf(Qt::MouseButtons buttons);

}  // namespace dmbj
