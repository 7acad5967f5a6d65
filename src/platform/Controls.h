#pragma once
// The standard controls: label, command button, picture box, text box, combo box, check box, option button,
// frame and scroll bars.
//
// A value set by the program raises the control's event as a user's change would (see docs/ARCHITECTURE.md):
// CheckBox.Value and OptionButton.Value raise Click, ComboBox.ListIndex raises Click, TextBox.Text,
// ComboBox.Text and a scroll bar's Value raise Change. An event is raised only when the value really changes.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include "platform/Control.h"
#include "platform/PictureSurface.h"

namespace dmbj {

// Text alignment of labels and text boxes.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

class Label : public ControlWidget<QWidget> {
public:
    Label(Container* container, const QString& name, int index = -1);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int s);
    // 0 none, 1 fixed single (a sunken edge).
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int s);
    // Resizes the label to its caption (on one line, or growing downward when WordWrap is on).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void ColorsChanged() override { update(); }

private:
    void FitToCaption();
    QString caption_;
    int alignment_ = vbLeftJustify;
    int backStyle_ = 1;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

// Shared part of the push buttons (the standard and the 3-D command button).
class PushButtonBase : public ControlWidget<QPushButton> {
public:
    PushButtonBase(Container* container, const QString& name, int index);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetPicture(const QImage& picture);
    // Setting the value to true clicks the button.
    void SetValue(bool on);
    // Clicks the button as the user would (only while it is enabled).
    void Press();
    // The button the key Escape clicks in its window (unless a control there takes the key first).
    void SetCancel(bool on);
    void CopyPropertiesFrom(const Control& other) override;

protected:
    bool RaisesOwnClick() const override { return true; }
};

class CommandButton : public PushButtonBase {
public:
    CommandButton(Container* container, const QString& name, int index = -1);
    // The button the key Enter clicks in its window.
    void SetDefault(bool on);
};

// A picture box: shows its drawing surface (its picture and what is drawn on it) and can hold controls. The
// surface has the box's back and fore colours and font; its size follows the box's inner size, and with
// AutoSize a loaded picture sizes the box (plus its border). Drawing on the surface shows at the next repaint,
// at once with Refresh.
class PictureBox : public ControlWidget<QWidget>, public Container {
public:
    PictureBox(Container* container, const QString& name, int index = -1);
    ~PictureBox() override;

    PictureSurface& Surface() { return surface_; }
    const PictureSurface& Surface() const { return surface_; }
    GdiHandle hDC() const { return surface_.hDC(); }

    // Loads a picture file (an empty name empties the box); a missing or unreadable file returns false with
    // the reason and changes nothing.
    bool LoadPicture(const QString& path, QString* error = nullptr);
    void SetPicture(const QImage& picture);
    void ClearPicture();
    // The loaded picture (a null image for none).
    const QImage& Picture() const { return surface_.LoadedPicture(); }
    // Clears the drawing to the back colour and the picture.
    void Cls() { surface_.Cls(); }

    bool AutoSize() const { return surface_.AutoSize(); }
    void SetAutoSize(bool on);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on) { autoRedraw_ = on; }
    // 0 none, 1 the single 3-D frame (2 pixels on each side).
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int s);
    ScaleMode GetScaleMode() const { return surface_.Scale(); }
    void SetScaleMode(ScaleMode m) { surface_.SetScaleMode(m); }
    // The inner area in the box's own scale units.
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }
    // Inner size in pixels.
    QSize ClientPixels() const;

    // Container.
    QWidget* ClientWidget() override { return this; }
    double ContainedTwipsPerUnit() const override { return TwipsPerUnit(surface_.Scale()); }
    Form* OwnerForm() override { return form_; }
    QPoint ClientOrigin() const override { return QPoint(Border(), Border()); }

    std::function<void()> OnResize;
    bool HasHandler(const QString& event) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void ColorsChanged() override;
    void GeometryChanged() override;
    void FontChanged() override;
    double MouseTwipsPerUnit() const override { return TwipsPerUnit(surface_.Scale()); }
    QPoint MouseOrigin() const override { return ClientOrigin(); }

private:
    int Border() const { return borderStyle_ == 1 ? 2 : 0; }
    void FitToSurface();
    PictureSurface surface_;
    bool autoRedraw_ = false;
    int borderStyle_ = 1;
    bool fitting_ = false;
};

class TextBox : public ControlWidget<QLineEdit> {
public:
    TextBox(Container* container, const QString& name, int index = -1);

    QString Text() const { return text(); }
    // Raises Change when the text differs.
    void SetText(const QString& t) { setText(t); }
    int Alignment() const { return alignment_; }
    void SetAlignment(int a);
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool on) { setReadOnly(on); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    int SelStart() const;
    int SelLength() const { return static_cast<int>(selectedText().size()); }
    void SetSelStart(int n);
    void SetSelLength(int n);
    QString SelText() const { return selectedText(); }

    std::function<void()> OnChange;
    bool HasHandler(const QString& event) const override;

protected:
    void ColorsChanged() override;

private:
    int alignment_ = vbLeftJustify;
    int maxLength_ = 0;
};

class ComboBox : public ControlWidget<QComboBox> {
public:
    // Style 0: a drop-down list with a text box; 2: a drop-down list only.
    ComboBox(Container* container, const QString& name, int index = -1, int style = 0);

    int Style() const { return style_; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    int ItemData(int index) const;
    void SetItemData(int index, int value);
    // Index of the item added last.
    int NewIndex() const { return newIndex_; }
    // The selected item, -1 for none. Setting it raises Click when it changes.
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    // The text shown. Setting it raises Change (style 0); a list-only box selects the item of that text
    // (raising Click), or shows the text with no item selected.
    QString Text() const;
    void SetText(const QString& t);

    std::function<void()> OnChange;
    bool HasHandler(const QString& event) const override;

protected:
    void ColorsChanged() override;

private:
    int style_;
    int newIndex_ = -1;
    QString idleText_;  // text a list-only box shows with no item selected
};

class CheckBox : public ControlWidget<QCheckBox> {
public:
    CheckBox(Container* container, const QString& name, int index = -1);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked, 2 grayed. Setting it raises Click when it changes.
    int Value() const { return value_; }
    void SetValue(int v);
    // 0 box on the left, 1 box on the right.
    void SetAlignment(int a);
    void CopyPropertiesFrom(const Control& other) override;

protected:
    bool RaisesOwnClick() const override { return true; }
    void nextCheckState() override;

private:
    void Show(int v);
    int value_ = vbUnchecked;
};

class OptionButton : public ControlWidget<QRadioButton> {
public:
    OptionButton(Container* container, const QString& name, int index = -1);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Setting it to true clears the other option buttons of the container (without their events) and raises
    // Click when it was not set.
    bool Value() const { return isChecked(); }
    void SetValue(bool on);
    void CopyPropertiesFrom(const Control& other) override;

protected:
    bool RaisesOwnClick() const override { return true; }
};

// A frame: an etched box with a caption that groups controls (measured in twips inside).
class Frame : public ControlWidget<QWidget>, public Container {
public:
    Frame(Container* container, const QString& name, int index = -1);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    QWidget* ClientWidget() override { return this; }
    double ContainedTwipsPerUnit() const override { return 1.0; }
    Form* OwnerForm() override { return form_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void ColorsChanged() override { update(); }

private:
    QString caption_;
};

// A scroll bar. Min may be above Max (the value then falls from left to right). Change is raised by every
// change of the value except while the thumb is dragged, which raises Scroll; releasing the thumb raises
// Change. A value set outside the range is held at its nearer end.
class ScrollBar : public ControlWidget<QScrollBar> {
public:
    ScrollBar(Container* container, const QString& name, int index, Qt::Orientation orientation);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);
    void SetSmallChange(int v);
    void SetLargeChange(int v);
    void CopyPropertiesFrom(const Control& other) override;

    std::function<void()> OnChange;
    std::function<void()> OnScroll;
    bool HasHandler(const QString& event) const override;

private:
    void SyncRange();
    int ToBar(int value) const;
    int FromBar(int pos) const;
    int Clamp(int v) const;
    int min_ = 0, max_ = 32767, value_ = 0;
    int valueAtPress_ = 0;
    bool syncing_ = false;
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Container* container, const QString& name, int index = -1)
        : ScrollBar(container, name, index, Qt::Horizontal) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Container* container, const QString& name, int index = -1)
        : ScrollBar(container, name, index, Qt::Vertical) {}
};

}  // namespace dmbj
