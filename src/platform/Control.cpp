/*
 * Gives every control its shared behaviour: geometry, colours, fonts, and the turning of Qt events
 * into handler calls. Geometry is stored in twips and converted on the way in by the container's
 * scale and on the way out to units or whole pixels, so repeated moves do not build up pixel
 * rounding. Events arrive through RouteEvent, which fixes the order between the control's handlers
 * and the widget's own processing. Handlers may destroy the widget or replace themselves, so they
 * are called through copies, with the window marked busy and the widget's survival checked
 * afterwards.
 */
#include "platform/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/Form.h"
#include "platform/KeyCodes.h"

namespace dmbj {

ControlError::ControlError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number) {}

namespace {

// The font a new control starts with: the desktop's family at the classic 8.25 points.
QFont StartFont() {
    QFont f = QApplication::font();
    f.setPointSizeF(8.25);
    return f;
}

enum MouseKind { kDown, kMove, kUp };

}  // namespace

// The Qt widget must already be constructed, as it is used at once; ControlWidget ensures this by
// listing the widget class as its first base. The GeometryChanged hook reached from here is the
// base version, because derived parts do not exist yet.
Control::Control(QWidget* self, Container* container, const QString& name, int index)
    : self_(self), container_(container), form_(container->OwnerForm()), name_(name), index_(index) {
    self_->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    self_->setFont(StartFont());
    self_->setMouseTracking(true);  // the pointer moving over a control is an event even with no button held
    if (form_) form_->RegisterControl(this);
    ApplyGeometry();
    self_->setVisible(true);
}

Control::~Control() {
    if (form_) form_->UnregisterControl(this);
}

// With a container of 15 twips per unit, a stored 150 twips reads back as 10.
double Control::Left() const { return leftTw_ / container_->ContainedTwipsPerUnit(); }
double Control::Top() const { return topTw_ / container_->ContainedTwipsPerUnit(); }
double Control::Width() const { return widthTw_ / container_->ContainedTwipsPerUnit(); }
double Control::Height() const { return heightTw_ / container_->ContainedTwipsPerUnit(); }

// The single setters pass the other values through Move, so the check and the update of the widget
// live in one place.
void Control::SetLeft(double v) { Move(v, Top()); }
void Control::SetTop(double v) { Move(Left(), v); }
void Control::SetWidth(double v) { Move(Left(), Top(), v, Height()); }
void Control::SetHeight(double v) { Move(Left(), Top(), Width(), v); }

void Control::Move(double left, double top) { Move(left, top, Width(), Height()); }

void Control::Move(double left, double top, double width, double height) {
    // Checked before anything is stored, so a refused move leaves the old geometry intact.
    if (width < 0 || height < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    const double k = container_->ContainedTwipsPerUnit();
    leftTw_ = left * k;
    topTw_ = top * k;
    widthTw_ = width * k;
    heightTw_ = height * k;
    ApplyGeometry();
}

QRect Control::PixelRect() const {
    return QRect(TwipsToPixels(leftTw_), TwipsToPixels(topTw_), TwipsToPixels(widthTw_), TwipsToPixels(heightTw_))
        .translated(container_->ClientOrigin());
}

void Control::ApplyGeometry() {
    // The twips stored by Move are kept even when the container does the placing; only the widget
    // and the hook are left alone.
    if (managedGeometry_) return;
    const QRect r = PixelRect();
    // Skips Qt's work when the whole-pixel rectangle is unchanged, but the hook below still runs.
    if (self_->geometry() != r) self_->setGeometry(r);
    GeometryChanged();
}

void Control::SetVisible(bool v) {
    // Kept apart from Qt's own state, which also reads as hidden while a parent is hidden.
    visible_ = v;
    self_->setVisible(v);
}

void Control::SetEnabled(bool v) {
    enabled_ = v;
    self_->setEnabled(v);
}

void Control::SetBackColor(ColorRef c) {
    back_ = c;
    ColorsChanged();
}

void Control::SetForeColor(ColorRef c) {
    fore_ = c;
    ColorsChanged();
}

void Control::ColorsChanged() {
    QPalette p = self_->palette();
    const QColor back = ToQColor(back_), fore = ToQColor(fore_);
    // Widgets paint from different palette roles, so each colour goes into every role that may
    // show it.
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::WindowText, fore);
    p.setColor(QPalette::ButtonText, fore);
    p.setColor(QPalette::Text, fore);
    self_->setPalette(p);
    self_->update();
}

QString Control::FontName() const { return self_->font().family(); }
double Control::FontSize() const { return self_->font().pointSizeF(); }
bool Control::FontBold() const { return self_->font().bold(); }
bool Control::FontItalic() const { return self_->font().italic(); }
bool Control::FontUnderline() const { return self_->font().underline(); }

void Control::SetFontName(const QString& name) {
    QFont f = self_->font();
    f.setFamily(name);
    self_->setFont(f);
    FontChanged();
}

void Control::SetFontSize(double points) {
    if (points <= 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    QFont f = self_->font();
    f.setPointSizeF(points);
    self_->setFont(f);
    FontChanged();
}

void Control::SetFontBold(bool on) {
    QFont f = self_->font();
    f.setBold(on);
    self_->setFont(f);
    FontChanged();
}

void Control::SetFontItalic(bool on) {
    QFont f = self_->font();
    f.setItalic(on);
    self_->setFont(f);
    FontChanged();
}

void Control::SetFontUnderline(bool on) {
    QFont f = self_->font();
    f.setUnderline(on);
    self_->setFont(f);
    FontChanged();
}

QString Control::ToolTipText() const { return self_->toolTip(); }
void Control::SetToolTipText(const QString& text) { self_->setToolTip(text); }

void Control::SetMousePointer(MousePointer p) {
    pointer_ = p;
    if (auto c = CursorOf(p))
        self_->setCursor(*c);
    else
        self_->unsetCursor();
}

void Control::ZOrder(int position) {
    if (position == 0)
        self_->raise();
    else
        self_->lower();
}

void Control::SetFocus() {
    // Qt counts a widget as visible only when its ancestors are shown too, so a control in a
    // hidden window raises error 5 even if its own flag is true.
    if (!self_->isVisible() || !self_->isEnabled())
        throw ControlError(5, QStringLiteral("Invalid procedure call or argument"));
    self_->setFocus(Qt::OtherFocusReason);
}

// Paints before returning, unlike the update() used for colour changes, which waits for the event
// loop.
void Control::Refresh() { self_->repaint(); }

bool Control::IsEvent(const QString& event, const char* name) {
    return event.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool Control::HasHandler(const QString& event) const {
    const std::pair<const char*, bool> events[] = {
        {"Click", static_cast<bool>(OnClick)},         {"DblClick", static_cast<bool>(OnDblClick)},
        {"MouseDown", static_cast<bool>(OnMouseDown)}, {"MouseMove", static_cast<bool>(OnMouseMove)},
        {"MouseUp", static_cast<bool>(OnMouseUp)},     {"KeyDown", static_cast<bool>(OnKeyDown)},
        {"KeyUp", static_cast<bool>(OnKeyUp)},         {"KeyPress", static_cast<bool>(OnKeyPress)},
        {"GotFocus", static_cast<bool>(OnGotFocus)},   {"LostFocus", static_cast<bool>(OnLostFocus)}};
    for (const auto& [name, connected] : events)
        if (IsEvent(event, name)) return connected;
    return false;
}

// Name, index, visibility and handlers are not copied. ControlArray::Load relies on this: it hides
// the new element itself and connects events through Setup.
void Control::CopyPropertiesFrom(const Control& o) {
    widthTw_ = o.widthTw_;
    heightTw_ = o.heightTw_;
    leftTw_ = o.leftTw_;
    topTw_ = o.topTw_;
    ApplyGeometry();
    SetEnabled(o.enabled_);
    back_ = o.back_;
    fore_ = o.fore_;
    ColorsChanged();
    self_->setFont(o.self_->font());
    tag_ = o.tag_;
    SetToolTipText(o.ToolTipText());
    SetMousePointer(o.pointer_);
}

double Control::MouseTwipsPerUnit() const { return container_->ContainedTwipsPerUnit(); }

void Control::Raise(const std::function<void()>& handler) {
    if (!handler) return;
    Form::Busy busy(form_);
    auto call = handler;  // the handler may replace itself while it runs
    call();
}

void Control::DispatchMouse(QMouseEvent* e, int kind) {
    // Only a reference, so testing for a handler costs no copy on each pointer move; the copy is
    // made just before the call.
    const std::function<void(int, int, double, double)>& h =
        kind == kDown ? OnMouseDown : (kind == kMove ? OnMouseMove : OnMouseUp);
    if (!h) return;
    QPointF local = e->position();
    if (CursorClip()) {
        // The clamp works in screen coordinates, so the result is mapped back to the widget before
        // scaling.
        const QPoint global = ClampToCursorClip(e->globalPosition().toPoint());
        local = self_->mapFromGlobal(global);
    }
    local -= MouseOrigin();
    // Handler units per pixel. If a pixel is 15 twips and the control's unit is 1 twip, a pointer
    // 10 pixels in is reported as 150.
    const double k = static_cast<double>(TwipsPerPixelUnit) / MouseTwipsPerUnit();
    // Qt names no single button on a move, so the set of held buttons is passed instead.
    const int button = kind == kMove ? ButtonsOf(e->buttons()) : ButtonOf(e->button());
    const int shift = ShiftStateOf(e->modifiers());
    Form::Busy busy(form_);
    auto call = h;
    call(button, shift, local.x() * k, local.y() * k);
}

bool Control::RouteEvent(QEvent* e, const std::function<bool(QEvent*)>& base) {
    Form::Busy busy(form_);
    // Becomes null if a handler deletes the widget. The control is part of the same object, so no
    // member may be touched after that.
    QPointer<QWidget> alive(self_);
    const QEvent::Type type = e->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (mouse && !self_->isEnabled()) {
        // A disabled control takes no mouse input, and the window behind it gets none either.
        e->accept();
        return true;
    }
    switch (type) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            // The control's handler runs before the widget's own processing, and the base is
            // skipped if the handler destroyed the widget.
            DispatchMouse(me, kDown);
            if (!alive) return true;
            base(e);
            if (me->button() == Qt::LeftButton) pressedInside_ = true;
            e->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            DispatchMouse(me, kUp);
            if (!alive) return true;
            base(e);
            // A click needs a left press that began here and a release still inside, so dragging
            // off the control before letting go cancels it. The result is taken before the flag is
            // cleared, and OnClick comes after OnMouseUp.
            const bool click = pressedInside_ && me->button() == Qt::LeftButton &&
                               self_->rect().contains(me->position().toPoint());
            if (me->button() == Qt::LeftButton) pressedInside_ = false;
            if (click && !RaisesOwnClick() && alive && self_->isEnabled()) Raise(OnClick);
            e->accept();
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            base(e);
            // The usual sequence is press, release with Click, double click, release. The second
            // press raises DblClick rather than MouseDown, while the last release still raises
            // MouseUp.
            if (!RaisesOwnClick()) {
                // The release that follows a double click raises no second Click.
                pressedInside_ = false;
                if (me->button() == Qt::LeftButton && alive) Raise(OnDblClick);
            }
            e->accept();
            return true;
        }
        case QEvent::MouseMove: {
            DispatchMouse(static_cast<QMouseEvent*>(e), kMove);
            if (!alive) return true;
            base(e);
            e->accept();
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            // The window sees the key first and can use it up, in which case the widget never
            // processes it.
            if (form_ && form_->RouteKey(this, ke)) {
                e->accept();
                return true;
            }
            if (!alive) return true;
            base(e);
            e->accept();  // keys of a control never reach the window behind it
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Focus that moves to another program or into a menu is no change of focus within the windows.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // The widget settles its own focus state before the handler runs, and its result is
            // kept for the return.
            const bool r = base(e);
            if (!alive || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return r;
            Raise(e->type() == QEvent::FocusIn ? OnGotFocus : OnLostFocus);
            return r;
        }
        default:
            return base(e);
    }
}

}  // namespace dmbj
