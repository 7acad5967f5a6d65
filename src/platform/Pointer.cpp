/*
 * Keeps the program's pointer state in one shared record. The screen shape and the display count
 * both feed ApplyOverride, which turns them into at most one Qt override cursor. Capture uses Qt's
 * mouse grab, while the clip rectangle is only stored and takes effect where positions are passed
 * through ClampToCursorClip.
 */
#include "platform/Pointer.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace dmbj {

namespace {

struct PointerState {
    MousePointer screenShape = MousePointer::Default;
    // Becomes null by itself when the widget is destroyed, so a later release does not touch a
    // dead widget.
    QPointer<QWidget> capture;
    std::optional<QRect> clip;
    int displayCount = 0;
    bool overrideSet = false;  // whether we hold the application's override cursor
};

PointerState& State() {
    static PointerState s;
    return s;
}

// Puts the application's override cursor in line with the display count and the screen pointer.
void ApplyOverride() {
    PointerState& s = State();
    std::optional<QCursor> wanted;
    // Hiding wins over the screen shape; the shape is kept and returns once the count is back at
    // 0.
    if (s.displayCount < 0)
        wanted = QCursor(Qt::BlankCursor);
    else
        wanted = CursorOf(s.screenShape);
    // Without an application object the state is only remembered; a later call applies it.
    if (!qApp) return;
    if (wanted) {
        // Qt stacks override cursors, so ours is changed in place. Pushing another each time would
        // leave old ones behind after the single restore.
        if (s.overrideSet)
            QApplication::changeOverrideCursor(*wanted);
        else
            QApplication::setOverrideCursor(*wanted);
        s.overrideSet = true;
    } else if (s.overrideSet) {
        QApplication::restoreOverrideCursor();
        s.overrideSet = false;
    }
}

}  // namespace

std::optional<QCursor> CursorOf(MousePointer shape) {
    switch (shape) {
        case MousePointer::Default: return std::nullopt;
        case MousePointer::Arrow: return QCursor(Qt::ArrowCursor);
        case MousePointer::Cross: return QCursor(Qt::CrossCursor);
        case MousePointer::IBeam: return QCursor(Qt::IBeamCursor);
        case MousePointer::Icon: return QCursor(Qt::ArrowCursor);
        case MousePointer::Size:
        case MousePointer::SizeAll: return QCursor(Qt::SizeAllCursor);
        case MousePointer::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case MousePointer::SizeNS: return QCursor(Qt::SizeVerCursor);
        case MousePointer::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case MousePointer::SizeWE: return QCursor(Qt::SizeHorCursor);
        case MousePointer::UpArrow: return QCursor(Qt::UpArrowCursor);
        case MousePointer::Hourglass: return QCursor(Qt::WaitCursor);
        case MousePointer::NoDrop: return QCursor(Qt::ForbiddenCursor);
        case MousePointer::ArrowHourglass: return QCursor(Qt::BusyCursor);
        case MousePointer::ArrowQuestion: return QCursor(Qt::WhatsThisCursor);
        case MousePointer::Custom: return QCursor(Qt::PointingHandCursor);
    }
    // Reached by a number that matches no shape; it is treated like Default.
    return std::nullopt;
}

void SetScreenMousePointer(MousePointer shape) {
    State().screenShape = shape;
    ApplyOverride();
}

MousePointer ScreenMousePointer() { return State().screenShape; }

void SetCapture(QWidget* widget) {
    PointerState& s = State();
    // The previous holder lets go before the new one grabs. A null widget just ends the capture.
    if (s.capture && s.capture != widget) s.capture->releaseMouse();
    s.capture = widget;
    if (widget) widget->grabMouse();
}

void ReleaseCapture() {
    PointerState& s = State();
    if (s.capture) s.capture->releaseMouse();
    s.capture = nullptr;
}

QWidget* CaptureWidget() { return State().capture; }

void ClipCursor(std::optional<QRect> screenRect) { State().clip = screenRect; }

std::optional<QRect> CursorClip() { return State().clip; }

QPoint ClampToCursorClip(QPoint p) {
    const std::optional<QRect>& clip = State().clip;
    // An empty rectangle clamps nothing; its edges are out of order, which std::clamp does not
    // allow.
    if (!clip || clip->isEmpty()) return p;
    // QRect's right() and bottom() are the last pixels inside.
    return QPoint(std::clamp(p.x(), clip->left(), clip->right()), std::clamp(p.y(), clip->top(), clip->bottom()));
}

// Calls must balance: two hides take the count from 0 to -2, and one show brings it to -1, still
// hidden.
int ShowCursor(bool show) {
    PointerState& s = State();
    s.displayCount += show ? 1 : -1;
    ApplyOverride();
    return s.displayCount;
}

void ResetPointer() {
    PointerState& s = State();
    ReleaseCapture();
    s.clip.reset();
    s.displayCount = 0;
    s.screenShape = MousePointer::Default;
    // Comes last, so that it sees the reset count and shape and removes the override cursor.
    ApplyOverride();
}

}  // namespace dmbj
