#include "platform/Form.h"

#include <algorithm>
#include <map>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLibrary>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/KeyCodes.h"
#include "platform/Win1252.h"

namespace dmbj {

// The client area of a window: paints the back colour and picture and takes the window's own mouse and keys.
class FormClient : public QWidget {
public:
    explicit FormClient(Form* form) : QWidget(form), form_(form) {
        // Keys go to the focused control; with none focused they reach the window itself (Form::keyPressEvent).
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, form_->surface_.Image());
        p.end();
        if (form_->IsLoaded()) {
            Form::Busy busy(form_);
            form_->Form_Paint();
        }
    }
    void mousePressEvent(QMouseEvent* e) override { form_->ClientMouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { form_->ClientMouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override { form_->ClientMouse(e, 2); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { form_->ClientMouse(e, 3); }
    // The window's keys are routed here once and go no further: passed on to the window, which routes the keys
    // that reach it itself, a key of a child without key handling of its own (the table picture given the focus)
    // would act twice.
    void keyPressEvent(QKeyEvent* e) override { form_->RouteKey(nullptr, e); }
    void keyReleaseEvent(QKeyEvent* e) override { form_->RouteKey(nullptr, e); }

private:
    Form* form_;
};

namespace {

int nextHandle = 0x1000;

// A held key sends a stream of presses and one release when it is let go. On X11 the server sends a release
// before each repeated press unless the program asks it not to (the keyboard extension's detectable
// repeat); the request is made once, on the first window, where the X11 library is there.
void AskForOneReleasePerHeldKey() {
    static bool asked = false;
    if (asked) return;
    asked = true;
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return;
    using SetDetectableRepeat = int (*)(void* display, int detectable, int* supported);
    const auto set = reinterpret_cast<SetDetectableRepeat>(
        QLibrary::resolve(QStringLiteral("X11"), 6, "XkbSetDetectableAutoRepeat"));
    int supported = 0;
    if (set) set(x11->display(), 1, &supported);
#endif
}

// Windows in the order they were activated; the last one is the active window.
std::vector<QPointer<Form>>& ActiveStack() {
    static std::vector<QPointer<Form>> stack;
    return stack;
}

std::map<QString, ModalScript>& Scripts() {
    static std::map<QString, ModalScript> scripts;
    return scripts;
}

ModalScript& DefaultScript() {
    static ModalScript script;
    return script;
}

// The window whose Form_Activate ran last (and that has not hidden since).
QPointer<Form>& LastActivated() {
    static QPointer<Form> form;
    return form;
}

// Raises a shown window above the others (the offscreen test platform has no stacking to change).
void BringToFront(QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
}

}  // namespace

void SetModalScript(const QString& formName, ModalScript script) { Scripts()[formName.toLower()] = std::move(script); }

ModalScript SetDefaultModalScript(ModalScript script) {
    ModalScript before = std::move(DefaultScript());
    DefaultScript() = std::move(script);
    return before;
}

QStringList ClearModalScripts() {
    QStringList names;
    for (const auto& [name, script] : Scripts()) names << name;
    Scripts().clear();
    return names;
}

double ScreenWidthTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * static_cast<double>(TwipsPerPixelUnit) : 0;
}

double ScreenHeightTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() * static_cast<double>(TwipsPerPixelUnit) : 0;
}

// ---- Busy ----

Form::Busy::Busy(Form* form) : form_(form) {
    if (form_) ++form_->busy_;
}

Form::Busy::~Busy() {
    if (!form_) return;
    if (--form_->busy_ != 0 || form_->destroying_) return;
    for (const QPointer<QWidget>& w : form_->freeWhenIdle_)
        if (w) w->deleteLater();
    form_->freeWhenIdle_.clear();
    if (form_->deletePending_) form_->deleteLater();
}

void FreeControlWhenIdle(Control* control) {
    if (Form* f = control->ParentForm())
        f->FreeWhenIdle(control->Widget());
    else
        control->Widget()->deleteLater();
}

void Form::FreeWhenIdle(QWidget* widget) {
    if (busy_ == 0)
        widget->deleteLater();
    else
        freeWhenIdle_.push_back(widget);
}

void Form::SetTopMost(bool on) {
    topMost_ = on;
    ApplyWindowFlags();
}

void Form::SetFocus() {
    if (!isVisible() || !isEnabled()) throw ControlError(5, QStringLiteral("Invalid procedure call or argument"));
    activateWindow();
    BringToFront(this);
    Activate();
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Minimising and restoring count as resizing.
    if (e->type() == QEvent::WindowStateChange && IsLoaded()) {
        Busy busy(this);
        Form_Resize();
    }
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (QWindow* surface = windowHandle(); surface && surface != watchedSurface_) {
        watchedSurface_ = surface;
        surface->installEventFilter(this);
        onScreen_ = surface->isExposed();
    }
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    // A minimise is carried out by the desktop after it was asked for, and one without a window manager never
    // carries it out: the window leaving the screen, or coming back onto it, while it is minimised counts as
    // resizing too.
    if (watched == watchedSurface_ && e->type() == QEvent::Expose) {
        const bool onScreen = watchedSurface_->isExposed();
        if (onScreen != onScreen_) {
            onScreen_ = onScreen;
            if ((windowState() & Qt::WindowMinimized) && IsLoaded()) {
                Busy busy(this);
                Form_Resize();
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

QPoint Form::ClientToScreen(QPoint clientPixels) const { return client_->mapToGlobal(clientPixels); }

// ---- Form ----

Form::Form(const QString& name) : QWidget(nullptr, Qt::Window), name_(name), handle_(++nextHandle) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    AskForOneReleasePerHeldKey();
    QFont f = font();
    f.setPointSizeF(8.25);
    setFont(f);
    client_ = new FormClient(this);
    surface_.SetScaleMode(scaleMode_);
    surface_.SetBackColor(SysButtonFace);
    surface_.SetForeColor(SysButtonText);
    SetDcDrawnHook(surface_.hDC(), [this](const QRect& r) {
        if (client_) client_->update(r);
    });
    LayOutDock();
}

Form::~Form() {
    destroying_ = true;
    SetDcDrawnHook(surface_.hDC(), nullptr);
    DropFromActive();
    // The controls unregister themselves from this window, so they go while it is whole.
    delete client_;
    client_ = nullptr;
    delete dock_.data();
}

void Form::RegisterControl(Control* c) { controls_.push_back(c); }

void Form::UnregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

Control* Form::FindControl(const QString& name, int index) const {
    for (Control* c : controls_)
        if (c->Index() == index && c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

QWidget* Form::ClientWidget() { return client_; }

void Form::Load() {
    if (loaded_ || loading_ || unloaded_) return;
    loading_ = true;
    Busy busy(this);
    struct Done {
        Form* f;
        ~Done() {
            f->loading_ = false;
            f->loaded_ = true;
        }
    } done{this};
    Form_Load();
}

void Form::Show(int modal) {
    if (unloaded_) return;
    if (!loaded_) {
        Load();
        if (unloaded_) return;  // the window unloaded itself while loading
    }
    Busy busy(this);
    // The window shown before this one (its owner), taken before this one becomes active.
    Form* owner = ActiveForm();
    if (modal == vbModeless) {
        if (modalDepth_ == 0) setWindowModality(Qt::NonModal);
        show();
        PlaceAtFirstShow(owner);
        BringToFront(this);
        Activate();
        return;
    }
    if (isVisible()) throw ControlError(400, QStringLiteral("Form already displayed; can't show modally"));
    struct ModalScope {
        Form* f;
        explicit ModalScope(Form* form) : f(form) { ++f->modalDepth_; }
        ~ModalScope() {
            --f->modalDepth_;
            f->modalLoop_ = nullptr;
            if (!f->unloaded_ && !f->isVisible()) f->setWindowModality(Qt::NonModal);
        }
    } scope(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    PlaceAtFirstShow(owner);
    BringToFront(this);
    Activate();
    auto it = Scripts().find(name_.toLower());
    if (it != Scripts().end() || DefaultScript()) {
        ModalScript script = it != Scripts().end() ? it->second : DefaultScript();
        if (IsLoaded() && isVisible()) script(*this);
        if (IsLoaded() && isVisible()) Hide();
    } else if (IsLoaded() && isVisible()) {
        QEventLoop loop;
        modalLoop_ = &loop;
        loop.exec();
    }
}

void Form::PlaceAtFirstShow(const Form* owner) {
    if (shownOnce_) return;
    shownOnce_ = true;
    // Placed once shown, when the window's frame is known.
    if (startUpPosition_ == 1 || startUpPosition_ == 2) {
        QRect area;
        if (startUpPosition_ == 1 && owner && owner != this)
            area = owner->frameGeometry();
        else if (const QScreen* s = QGuiApplication::primaryScreen())
            area = s->geometry();
        if (!area.isNull()) {
            const QSize outer = frameGeometry().size();
            const QPoint centred(area.x() + (area.width() - outer.width()) / 2,
                                 area.y() + (area.height() - outer.height()) / 2);
            const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
            move(s ? KeepOnScreen(QRect(centred, outer), s->availableGeometry()) : centred);
        }
    }
}

void Form::Hide() {
    hide();
    if (modalLoop_) modalLoop_->quit();
    DropFromActive();
}

bool Form::Unload(UnloadMode mode) {
    if (unloaded_ || unloading_) return true;
    if (!loaded_ && !loading_) {
        // Never loaded: nothing ran, nothing to ask.
        unloaded_ = true;
        deletePending_ = true;
        Busy busy(this);
        emit Unloaded();
        return true;
    }
    Busy busy(this);
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel == 0) Form_Unload(cancel);
    unloading_ = false;
    if (cancel != 0) return false;
    unloaded_ = true;
    deletePending_ = true;
    Hide();
    emit Unloaded();
    return true;
}

void Form::Activate() {
    auto& stack = ActiveStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    stack.push_back(this);
    RaiseActivate();
}

void Form::RaiseActivate() {
    QPointer<Form>& last = LastActivated();
    if (last == this) return;
    Form* previous = last.data();
    last = this;
    if (previous && previous->IsLoaded()) {
        Busy b(previous);
        previous->Form_Deactivate();
    }
    if (IsLoaded() || loading_) {
        Busy b(this);
        Form_Activate();
    }
}

void Form::DropFromActive() {
    auto& stack = ActiveStack();
    const bool wasActive = !stack.empty() && stack.back() == this;
    stack.erase(std::remove_if(stack.begin(), stack.end(), [this](const QPointer<Form>& f) { return !f || f == this; }),
                stack.end());
    if (LastActivated() == this) LastActivated() = nullptr;
    if (!wasActive || destroying_) return;
    // The window shown before this one becomes active again once events run (after the code that closed this
    // one has finished), unless another window has become active meanwhile; it gets the keyboard back too.
    Form* next = ActiveForm();
    if (!next) return;
    QMetaObject::invokeMethod(
        next,
        [next] {
            if (ActiveForm() != next) return;
            GiveKeyboardBack(next);
            next->RaiseActivate();
        },
        Qt::QueuedConnection);
}

Form* Form::ActiveForm() {
    auto& stack = ActiveStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->IsLoaded() && (*it)->isVisible()) return *it;
    return nullptr;
}

// ---- Geometry ----

double Form::Left() const { return frameGeometry().x() * static_cast<double>(TwipsPerPixelUnit); }
double Form::Top() const { return frameGeometry().y() * static_cast<double>(TwipsPerPixelUnit); }
double Form::Width() const { return frameGeometry().width() * static_cast<double>(TwipsPerPixelUnit); }
double Form::Height() const { return frameGeometry().height() * static_cast<double>(TwipsPerPixelUnit); }

void Form::SetLeft(double twips) { Move(twips, Top()); }
void Form::SetTop(double twips) { Move(Left(), twips); }
void Form::SetWidth(double twips) { Move(Left(), Top(), twips, Height()); }
void Form::SetHeight(double twips) { Move(Left(), Top(), Width(), twips); }

void Form::Move(double left, double top) { move(TwipsToPixels(left), TwipsToPixels(top)); }

void Form::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    move(TwipsToPixels(left), TwipsToPixels(top));
    // The outer size includes the window frame.
    const int frameW = frameGeometry().width() - QWidget::width();
    const int frameH = frameGeometry().height() - QWidget::height();
    resize(std::max(0, TwipsToPixels(width) - frameW), std::max(0, TwipsToPixels(height) - frameH));
    LayOutDock();
}

int Form::DockHeight() const {
    if (!dock_ || !dock_->isVisibleTo(this)) return 0;
    QLayout* layout = dock_->layout();
    if (!layout) return dock_->sizeHint().height();
    // The rows of a stacked dock, measured also before the window shows (when its layout is not settled).
    int height = 0;
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* row = layout->itemAt(i)->widget(); row && !row->isHidden())
            height += std::clamp(row->sizeHint().height(), row->minimumHeight(), row->maximumHeight());
    return height;
}

double Form::ScaleWidth() const {
    return QWidget::width() * static_cast<double>(TwipsPerPixelUnit) / TwipsPerUnit(scaleMode_);
}

double Form::ScaleHeight() const {
    return std::max(0, QWidget::height() - DockHeight()) * static_cast<double>(TwipsPerPixelUnit) /
           TwipsPerUnit(scaleMode_);
}

void Form::SetClientSize(double width, double height) {
    const double k = TwipsPerUnit(scaleMode_);
    resize(TwipsToPixels(width * k), TwipsToPixels(height * k) + DockHeight());
    LayOutDock();
}

void Form::SetDock(QWidget* dock, DockEdge edge) {
    dock_ = dock;
    dockEdge_ = edge;
    if (dock) dock->setParent(this);
    LayOutDock();
}

void Form::LayOutDock() {
    const int docked = DockHeight();
    const int clientHeight = std::max(0, QWidget::height() - docked);
    const int clientTop = dockEdge_ == DockEdge::Top ? docked : 0;
    if (docked > 0)
        dock_->setGeometry(0, dockEdge_ == DockEdge::Top ? 0 : clientHeight, QWidget::width(), docked);
    if (!client_) return;
    const QRect area(0, clientTop, QWidget::width(), clientHeight);
    client_->setGeometry(area);
    if (surface_.Width() != area.width() || surface_.Height() != area.height())
        surface_.SetPixelSize(area.width(), area.height());
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    LayOutDock();
    if (IsLoaded()) {
        Busy busy(this);
        Form_Resize();
    }
}

void Form::keyPressEvent(QKeyEvent* e) {
    if (!RouteKey(nullptr, e)) QWidget::keyPressEvent(e);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
    if (!RouteKey(nullptr, e)) QWidget::keyReleaseEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    Unload(UnloadMode::FormControlMenu);
}

// ---- Properties ----

void Form::SetBackColor(ColorRef c) {
    surface_.SetBackColor(c);
    client_->update();
}

void Form::Refresh() { client_->repaint(); }

void Form::SetControlsFont(const QString& name, double points, bool bold) {
    QFont f = font();
    f.setFamily(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
}

void Form::SetFontSize(double points) {
    if (points <= 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    surface_.SetFontSize(points);
}

void Form::SetMousePointer(MousePointer p) {
    pointer_ = p;
    if (auto c = CursorOf(p))
        client_->setCursor(*c);
    else
        client_->unsetCursor();
}

void Form::SetPicture(const QImage& picture) {
    if (picture.isNull())
        surface_.ClearPicture();
    else
        surface_.SetPicture(picture);
    client_->update();
}

namespace {

Qt::WindowFlags FlagsFor(int style, bool controlBox, bool minButton, bool maxButton, bool inTaskbar) {
    // A window kept out of the task bar is a tool window to the desktop.
    const Qt::WindowFlags kind = (style == 4 || style == 5 || !inTaskbar) ? Qt::Tool : Qt::Window;
    if (style == 0) return kind | Qt::FramelessWindowHint;
    Qt::WindowFlags f = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // Fixed dialogs and tool windows have no minimise and maximise boxes.
        if (style == 1 || style == 2) {
            if (minButton) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    return f;
}

}  // namespace

void Form::ApplyWindowFlags() {
    const bool shown = isVisible();
    Qt::WindowFlags f = FlagsFor(borderStyle_, controlBox_, minButton_, maxButton_, showInTaskbar_);
    if (topMost_) f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    if (shown) show();
}

void Form::SetBorderStyle(int style) {
    if (style < 0 || style > 5) throw ControlError(380, QStringLiteral("Invalid property value"));
    borderStyle_ = style;
    ApplyWindowFlags();
}

void Form::SetShowInTaskbar(bool on) {
    showInTaskbar_ = on;
    ApplyWindowFlags();
}

void Form::SetControlBox(bool on) {
    controlBox_ = on;
    ApplyWindowFlags();
}

void Form::SetMinButton(bool on) {
    minButton_ = on;
    ApplyWindowFlags();
}

void Form::SetMaxButton(bool on) {
    maxButton_ = on;
    ApplyWindowFlags();
}

void Form::SetWindowState(int state) {
    if (state < 0 || state > 2) throw ControlError(380, QStringLiteral("Invalid property value"));
    setWindowState(state == 1 ? Qt::WindowMinimized : (state == 2 ? Qt::WindowMaximized : Qt::WindowNoState));
}

int Form::WindowState() const {
    if (windowState() & Qt::WindowMinimized) return 1;
    if (windowState() & Qt::WindowMaximized) return 2;
    return 0;
}

bool Form::Minimised() const {
    if (!(windowState() & Qt::WindowMinimized)) return false;
    const QWindow* native = windowHandle();
    return !isVisible() || !native || !native->isExposed();
}

void Form::SetDefaultButton(CommandButton* b) {
    defaultButton_ = b;
    defaultGuard_ = b;
}

void Form::SetCancelButton(PushButtonBase* b) {
    cancelButton_ = b;
    cancelGuard_ = b;
}

// ---- Events ----

void Form::ClientMouse(QMouseEvent* e, int kind) {
    if (!IsLoaded()) return;
    Busy busy(this);
    QPointF local = e->position();
    if (CursorClip()) local = client_->mapFromGlobal(ClampToCursorClip(e->globalPosition().toPoint()));
    const double k = static_cast<double>(TwipsPerPixelUnit) / TwipsPerUnit(scaleMode_);
    const double x = local.x() * k, y = local.y() * k;
    const int shift = ShiftStateOf(e->modifiers());
    switch (kind) {
        case 0:
            // A press on a window shown behind the active one brings it forward, unless a modal window is up.
            if (Form* active = ActiveForm(); active != this && (!active || !active->IsModal())) Activate();
            if (e->button() == Qt::LeftButton) pressedInside_ = true;
            Form_MouseDown(ButtonOf(e->button()), shift, x, y);
            break;
        case 1:
            Form_MouseMove(ButtonsOf(e->buttons()), shift, x, y);
            break;
        case 2: {
            const bool click = pressedInside_ && e->button() == Qt::LeftButton &&
                               client_->rect().contains(e->position().toPoint());
            if (e->button() == Qt::LeftButton) pressedInside_ = false;
            Form_MouseUp(ButtonOf(e->button()), shift, x, y);
            if (click && IsLoaded()) Form_Click();
            break;
        }
        case 3:
            pressedInside_ = false;
            if (e->button() == Qt::LeftButton) Form_DblClick();
            break;
        default: break;
    }
    e->accept();
}

bool Form::RouteKey(Control* control, QKeyEvent* e) {
    if (!IsLoaded()) return false;
    Busy busy(this);
    const bool toForm = control == nullptr || keyPreview_;
    const int shift = ShiftStateOf(e->modifiers());
    int code = VirtualKeyCode(*e);
    if (e->type() == QEvent::KeyRelease) {
        // A held key repeats its presses only: a release marked as a repeat (sent before a repeated press) is no
        // release of the key, and the key-up handlers act once, when the key is let go.
        if (code == 0 || e->isAutoRepeat()) return false;
        if (toForm) {
            Form_KeyUp(code, shift);
            if (code == 0) return true;
        }
        if (control && control->OnKeyUp) {
            auto h = control->OnKeyUp;
            h(code, shift);
            if (code == 0) return true;
        }
        return false;
    }
    if (code != 0) {
        if (toForm) {
            Form_KeyDown(code, shift);
            if (code == 0) return true;
        }
        if (control && control->OnKeyDown) {
            auto h = control->OnKeyDown;
            h(code, shift);
            if (code == 0) return true;
        }
    }
    int ascii = KeyAsciiOf(*e);
    if (ascii != 0) {
        const int typed = ascii;
        if (toForm) {
            Form_KeyPress(ascii);
            if (ascii == 0) return true;
        }
        if (control && control->OnKeyPress) {
            auto h = control->OnKeyPress;
            h(ascii);
            if (ascii == 0) return true;
        }
        if (ascii != typed && ascii >= 32) {
            // A handler changed the character: a text box types the new one.
            if (auto* edit = qobject_cast<QLineEdit*>(control ? control->Widget() : nullptr)) {
                const char byte = static_cast<char>(ascii);
                edit->insert(DecodeWin1252(&byte, 1));
                return true;
            }
        }
    }
    // Enter clicks the focused button or the window's default button; Escape the cancel button.
    auto* focusedButton = control ? dynamic_cast<PushButtonBase*>(control) : nullptr;
    if (code == vbKeyReturn) {
        if (focusedButton) {
            focusedButton->Press();
            return true;
        }
        if (defaultGuard_ && defaultButton_) {
            defaultButton_->Press();
            return true;
        }
    }
    if (code == vbKeyEscape && cancelGuard_ && cancelButton_) {
        cancelButton_->Press();
        return true;
    }
    return false;
}

}  // namespace dmbj
