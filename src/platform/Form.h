#pragma once
// Windows ("forms"): a top-level window with its controls and event handlers.
//
// Life of a window: created (its constructor builds the controls of its design) -> loaded (Form_Load runs,
// once) -> shown modally or modelessly, hidden, shown again -> unloaded (Form_QueryUnload, Form_Unload; both can
// cancel) -> freed. A FormRef creates its window when first referred to and a fresh one after an unload.
//
// A window is never freed while one of its handlers is running: every handler call holds the window busy, and
// an unload during a handler (for example while the handler waits and lets events run) hides the window and
// frees it only once the last handler has returned.
#include <functional>
#include <vector>

#include <QImage>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include "platform/Control.h"
#include "platform/Pointer.h"
#include "platform/Units.h"

class QEventLoop;

namespace dmbj {

class CommandButton;
class PushButtonBase;

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Why a window is being unloaded (Form_QueryUnload's mode).
enum class UnloadMode : int {
    FormControlMenu = 0,  // the user closed it with the close box
    FormCode = 1,         // the program unloaded it
    AppWindows = 2,       // the desktop session is ending
    AppTaskManager = 3,
    FormMDIForm = 4,
    FormOwner = 5,
};

class FormClient;

class Form : public QWidget, public Container {
    Q_OBJECT
    friend class FormClient;
    friend class Control;

public:
    explicit Form(const QString& name);
    ~Form() override;

    const QString& Name() const { return name_; }

    // Runs Form_Load once. Referring to a window through its FormRef does this.
    void Load();
    // Loaded and not unloaded.
    bool IsLoaded() const { return loaded_ && !unloaded_; }
    bool IsUnloaded() const { return unloaded_; }
    // Shows the window (loading it first). Modal: returns when the window is hidden or unloaded, running
    // events meanwhile; a scripted answer registered for the window runs instead of the user (tests).
    void Show(int modal = vbModeless);
    void Hide();
    // Unloads the window: false when Form_QueryUnload or Form_Unload cancelled.
    bool Unload(UnloadMode mode = UnloadMode::FormCode);
    // Whether the window is being shown modally right now.
    bool IsModal() const { return modalDepth_ > 0; }

    // Keeps the window alive (not freed) while it exists; every handler call holds one.
    class Busy {
    public:
        explicit Busy(Form* form);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        QPointer<Form> form_;
    };

    // Properties.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // Outer place and size in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The client area (beside any docked toolbar) in the window's scale units.
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) {
        scaleMode_ = mode;
        surface_.SetScaleMode(mode);
    }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sizes the window so that its client area is w x h scale units.
    void SetClientSize(double width, double height);

    ColorRef BackColor() const { return surface_.BackColor(); }
    ColorRef ForeColor() const { return surface_.ForeColor(); }
    // A new back colour clears what was drawn on the window.
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c) { surface_.SetForeColor(c); }
    double FontSize() const { return font().pointSizeF(); }
    void SetFontSize(double points);
    // The font the window's controls take from it (what is printed on the window keeps its own).
    void SetControlsFont(const QString& name, double points, bool bold);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    MousePointer GetMousePointer() const { return pointer_; }
    void SetMousePointer(MousePointer p);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    bool Visible() const { return isVisible(); }
    // Background picture drawn at the top left of the client area (a null image removes it); it clears what
    // was drawn on the window.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return surface_.LoadedPicture(); }
    // The client area's drawing surface (back colour, picture, and whatever the window draws on itself), in the
    // window's scale units; it follows the client area's size.
    PictureSurface& Surface() { return surface_; }
    GdiHandle hDC() const { return surface_.hDC(); }
    // Redraws the window at once.
    void Refresh();
    // Border style: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool window.
    void SetBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    void SetControlBox(bool on);
    // Whether the window has a button in the desktop's task bar.
    void SetShowInTaskbar(bool on);
    void SetMinButton(bool on);
    void SetMaxButton(bool on);
    // Where the window first shows: 0 where it was put, 1 centred on the window shown before it, 2 centred on the
    // screen, 3 where the desktop puts it.
    void SetStartUpPosition(int position) { startUpPosition_ = position; }
    // 0 normal, 1 minimised, 2 maximised: the state last asked for or last reported by the desktop.
    void SetWindowState(int state);
    int WindowState() const;
    // Whether the window is minimised and so off the screen. A desktop without a window manager leaves a window
    // asked to minimise where it is, shown and taking keys: such a window is not minimised.
    bool Minimised() const;
    void SetHelpContextID(int id) { helpContextId_ = id; }
    int HelpContextID() const { return helpContextId_; }
    // A number that names this window while it exists.
    int hWnd() const { return handle_; }
    // The button the key Enter clicks (set through CommandButton) / the key Escape clicks (set through any push
    // button: the standard, the 3-D or the picture button).
    void SetDefaultButton(CommandButton* b);
    void SetCancelButton(PushButtonBase* b);

    // The controls in creation order.
    const std::vector<Control*>& Controls() const { return controls_; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    Control* FindControl(const QString& name, int index = -1) const;

    // A widget docked along the window's top or bottom edge, outside the client area (the toolbar).
    enum class DockEdge { Top, Bottom };
    void SetDock(QWidget* dock, DockEdge edge);

    // Container.
    QWidget* ClientWidget() override;
    double ContainedTwipsPerUnit() const override { return TwipsPerUnit(scaleMode_); }
    Form* OwnerForm() override { return this; }

    // The window that was shown or activated last and is still shown.
    static Form* ActiveForm();

    // Keeps the window above every other window (the turn banner), or lets it go back among them.
    void SetTopMost(bool on);
    // Activates the shown window (its Form_Activate runs when it was not the active one).
    void SetFocus();
    // A point of the client area (pixels) on the screen.
    QPoint ClientToScreen(QPoint clientPixels) const;
    // Frees a widget of this window once none of its handlers runs.
    void FreeWhenIdle(QWidget* widget);

    // Key routing from controls and the client area: returns true when the key was consumed.
    bool RouteKey(Control* control, QKeyEvent* e);

signals:
    // After Form_Unload has let the unload go ahead.
    void Unloaded();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Paint() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& cancel, UnloadMode mode) { (void)cancel, (void)mode; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyUp(int& keyCode, int shift) { (void)keyCode, (void)shift; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_MouseDown(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseMove(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_MouseUp(int button, int shift, double x, double y) { (void)button, (void)shift, (void)x, (void)y; }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}

    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void Activate();
    void RaiseActivate();
    void DropFromActive();
    void ApplyWindowFlags();
    void PlaceAtFirstShow(const Form* owner);
    void LayOutDock();
    int DockHeight() const;
    void RegisterControl(Control* c);
    void UnregisterControl(Control* c);
    void ClientMouse(QMouseEvent* e, int kind);

    QString name_;
    FormClient* client_;
    QPointer<QWidget> dock_;
    DockEdge dockEdge_ = DockEdge::Top;
    // The window's surface on the desktop, watched for leaving and coming back onto the screen.
    QPointer<QWindow> watchedSurface_;
    bool onScreen_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
    bool deletePending_ = false;
    bool destroying_ = false;
    int busy_ = 0;
    int modalDepth_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    bool keyPreview_ = false;
    MousePointer pointer_ = MousePointer::Default;
    PictureSurface surface_;
    int borderStyle_ = 2;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true, topMost_ = false;
    int helpContextId_ = 0;
    int startUpPosition_ = 0;
    bool shownOnce_ = false;
    int handle_;
    CommandButton* defaultButton_ = nullptr;  // valid while its widget guard is
    QPointer<QWidget> defaultGuard_;
    PushButtonBase* cancelButton_ = nullptr;
    QPointer<QWidget> cancelGuard_;
    std::vector<Control*> controls_;
    std::vector<QPointer<QWidget>> freeWhenIdle_;
    bool pressedInside_ = false;
};

// Scripted answers for modal windows (tests): when a window of this name is shown modally, the script runs in
// place of the user, after Form_Load and Form_Activate; a window the script leaves shown is hidden afterwards.
using ModalScript = std::function<void(Form&)>;
void SetModalScript(const QString& formName, ModalScript script);
// The script for every modal window that has none of its own (a test main can make such a window fail the test
// instead of waiting for a user); an empty one lets those windows wait for the user. Returns the one before.
ModalScript SetDefaultModalScript(ModalScript script);
// Removes the scripts of SetModalScript (the default script stays); returns the names of the windows they were for.
QStringList ClearModalScripts();

// A window created when first referred to: `frmx->Caption()` loads it; after it unloads, the next reference
// creates a fresh one.
template <class T>
class FormRef {
public:
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }
    T& Get() {
        if (!form_ || form_->IsUnloaded()) {
            form_ = new T();
            form_->Load();
        }
        return *form_;
    }
    // The window if it exists and is loaded, without creating one.
    T* Peek() const { return (form_ && !form_->IsUnloaded()) ? form_.data() : nullptr; }
    bool IsLoaded() const { return Peek() != nullptr; }
    // Unloads the window if it is loaded (returns false when it cancelled).
    bool Unload() { return Peek() ? form_->Unload() : true; }

private:
    QPointer<T> form_;
};

// Screen size in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

}  // namespace dmbj
