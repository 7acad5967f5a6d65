#pragma once
// The mouse pointer: its shapes, capture and release, a clip rectangle, hiding and showing.
//
// The clip rectangle is logical: the pointer itself is not held (not every desktop allows it); instead every
// position handed to a window's or control's mouse handler is first clamped into the rectangle, so the program
// never sees the pointer outside it.
#include <optional>

#include <QCursor>
#include <QPoint>
#include <QRect>

class QWidget;

namespace dmbj {

// Pointer shapes by their stored numbers.
enum class MousePointer : int {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Icon = 4,
    Size = 5,  // four-way sizing arrow
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
    Custom = 99,  // the control's own pointer picture; a pointing hand when it has none
};

// The cursor of a shape; Default gives no cursor (the widget's own).
std::optional<QCursor> CursorOf(MousePointer shape);

// The pointer for the whole program (the screen's pointer): anything but Default overrides every window's own.
void SetScreenMousePointer(MousePointer shape);
MousePointer ScreenMousePointer();

// Mouse capture: every mouse event goes to `widget` until released. Capturing another widget moves it.
void SetCapture(QWidget* widget);
void ReleaseCapture();
QWidget* CaptureWidget();

// The clip rectangle in screen pixels (right and bottom exclusive); nullopt removes it.
void ClipCursor(std::optional<QRect> screenRect);
std::optional<QRect> CursorClip();
// A screen position clamped into the clip rectangle (unchanged without one).
QPoint ClampToCursorClip(QPoint screenPos);

// Shows or hides the pointer with a display count, as the desktop does: each hide lowers it and each show
// raises it; the pointer shows while the count is 0 or more. Returns the new count.
int ShowCursor(bool show);

// Back to the start: no capture, no clip, count 0, default screen pointer (for tests).
void ResetPointer();

}  // namespace dmbj
