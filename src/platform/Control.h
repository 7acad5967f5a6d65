#pragma once
// The base of every control: place and size in its container's units, common properties, mouse, key and
// focus events, and control arrays.
#include <functional>
#include <map>
#include <stdexcept>

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Pointer.h"
#include "platform/Units.h"

class QMouseEvent;
class QKeyEvent;

namespace dmbj {

class Form;
class Control;

// A failure of a control operation (a missing array element or tool, a value a property cannot take), with
// the platform's error number.
class ControlError : public std::runtime_error {
public:
    ControlError(int number, const QString& message);
    int Number() const { return number_; }

private:
    int number_;
};

// What holds controls: a window, a panel, a frame or a picture box.
class Container {
public:
    virtual ~Container() = default;
    // The widget the contained controls' widgets live in.
    virtual QWidget* ClientWidget() = 0;
    // Twips per unit of the places and sizes of the contained controls.
    virtual double ContainedTwipsPerUnit() const = 0;
    // The window the container belongs to.
    virtual Form* OwnerForm() = 0;
    // Where the contained controls' (0, 0) lies in the container's widget (inside a border), in pixels.
    virtual QPoint ClientOrigin() const { return QPoint(0, 0); }
};

// Common part of every control. A control is a Qt widget (see ControlWidget) and this mixin.
class Control {
public:
    Control(QWidget* self, Container* container, const QString& name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* Widget() const { return self_; }
    const QString& Name() const { return name_; }
    // Index in its control array, -1 outside one.
    int Index() const { return index_; }
    Container* ContainerOf() const { return container_; }
    Form* ParentForm() const { return form_; }

    // Place and size in the container's units (twips or pixels).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);
    // The same in pixels of the container's client area (what the widget shows).
    QRect PixelRect() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    ColorRef BackColor() const { return back_; }
    ColorRef ForeColor() const { return fore_; }
    void SetBackColor(ColorRef c);
    void SetForeColor(ColorRef c);

    QString FontName() const;
    double FontSize() const;
    bool FontBold() const;
    bool FontItalic() const;
    bool FontUnderline() const;
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);

    const QString& Tag() const { return tag_; }
    void SetTag(const QString& t) { tag_ = t; }
    QString ToolTipText() const;
    void SetToolTipText(const QString& text);
    MousePointer GetMousePointer() const { return pointer_; }
    void SetMousePointer(MousePointer p);

    // 0 brings the control to the front of its container, 1 sends it to the back.
    void ZOrder(int position = 0);
    void SetFocus();
    // Redraws the control at once.
    void Refresh();

    // Events. Mouse places are in the control's units (the container's, or a picture box's own scale).
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int button, int shift, double x, double y)> OnMouseDown;
    std::function<void(int button, int shift, double x, double y)> OnMouseMove;
    std::function<void(int button, int shift, double x, double y)> OnMouseUp;
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& keyCode, int shift)> OnKeyUp;
    std::function<void(int& keyAscii)> OnKeyPress;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

    // Whether a handler is connected to the event of that name ("Click", "DblClick", "MouseDown", "MouseMove",
    // "MouseUp", "KeyDown", "KeyUp", "KeyPress", "GotFocus", "LostFocus", and the kinds' own events such as
    // "Change", "Scroll", "SpinUp", "SpinDown", "Resize", "ToolClick"). An event the kind does not have has none.
    virtual bool HasHandler(const QString& event) const;

    // Copies the design properties of another control of the same kind (a new control array element).
    virtual void CopyPropertiesFrom(const Control& other);

    // Event routing from the widget (see ControlWidget); returns true when the event was handled fully.
    bool RouteEvent(QEvent* e, const std::function<bool(QEvent*)>& base);

protected:
    // Twips per unit of the control's own mouse coordinates, and where their (0, 0) lies in the widget.
    virtual double MouseTwipsPerUnit() const;
    virtual QPoint MouseOrigin() const { return QPoint(0, 0); }
    // Whether the widget raises Click itself (buttons, check boxes); otherwise a left press and release
    // inside the control raise it.
    virtual bool RaisesOwnClick() const { return false; }
    // Hooks for the kinds: colours or font changed, the widget was resized.
    virtual void ColorsChanged();
    virtual void GeometryChanged() {}
    virtual void FontChanged() {}
    // Whether an event name names that event (case ignored).
    static bool IsEvent(const QString& event, const char* name);
    // Calls a handler of the control with its window kept alive meanwhile.
    void Raise(const std::function<void()>& handler);

    // Place in twips; applied to the widget in whole pixels.
    void ApplyGeometry();

    QWidget* self_;
    Container* container_;
    Form* form_;
    QString name_;
    int index_;
    double leftTw_ = 0, topTw_ = 0, widthTw_ = 1215, heightTw_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    ColorRef back_ = SysButtonFace;
    ColorRef fore_ = SysButtonText;
    QString tag_;
    MousePointer pointer_ = MousePointer::Default;
    bool pressedInside_ = false;
    bool managedGeometry_ = false;  // placed by its container (a docked toolbar), not by Left/Top/Width/Height

private:
    void DispatchMouse(QMouseEvent* e, int kind);
};

// Frees a control once no handler of its window runs (at once through deleteLater when none does).
void FreeControlWhenIdle(Control* control);

// A Qt widget class W made a control: events pass through the control's routing first.
template <class W>
class ControlWidget : public W, public Control {
public:
    ControlWidget(Container* container, const QString& name, int index)
        : W(container->ClientWidget()), Control(this, container, name, index) {}

protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                return RouteEvent(e, [this](QEvent* ev) { return W::event(ev); });
            default:
                return W::event(e);
        }
    }
};

// A family of like controls indexed by number. Elements made with the window's design are added with Add;
// further ones are loaded and unloaded at run time. Setup wires each element's events, including those loaded
// later.
template <class T>
class ControlArray {
public:
    std::function<void(T&)> Setup;

    // Adds an element made by the window (its index is the control's own).
    T& Add(T* element) {
        if (members_.count(element->Index()))
            throw ControlError(360, QStringLiteral("Object already loaded"));
        members_[element->Index()] = element;
        designIndices_.insert({element->Index(), true});
        if (Setup) Setup(*element);
        return *element;
    }
    // Loads a new element as a copy of the lowest one, hidden, as the platform does.
    T& Load(int index) {
        if (members_.count(index)) throw ControlError(360, QStringLiteral("Object already loaded"));
        if (members_.empty()) throw ControlError(340, QStringLiteral("Control array element does not exist"));
        T* first = members_.begin()->second;
        T* element = new T(first->ContainerOf(), first->Name(), index);
        element->CopyPropertiesFrom(*first);
        element->SetVisible(false);
        members_[index] = element;
        if (Setup) Setup(*element);
        return *element;
    }
    // Unloads an element loaded at run time (the window's own elements cannot be unloaded).
    void Unload(int index) {
        auto it = members_.find(index);
        if (it == members_.end()) throw ControlError(340, QStringLiteral("Control array element does not exist"));
        if (designIndices_.count(index)) throw ControlError(362, QStringLiteral("Cannot unload controls created at design time"));
        T* element = it->second;
        members_.erase(it);
        element->SetVisible(false);
        FreeControlWhenIdle(element);
    }
    T& operator()(int index) const {
        auto it = members_.find(index);
        if (it == members_.end()) throw ControlError(340, QStringLiteral("Control array element does not exist"));
        return *it->second;
    }
    T* Find(int index) const {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second;
    }
    bool Exists(int index) const { return members_.count(index) != 0; }
    int Count() const { return static_cast<int>(members_.size()); }
    int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::map<int, T*> members_;
    std::map<int, bool> designIndices_;
};

}  // namespace dmbj
