/*
 * Implements the standard controls on top of Qt widgets, giving them event callbacks and
 * program-set properties. Setters store their value, bring the Qt widget into line with it and
 * then raise the matching callback where there is one, so a handler reads the new state. Changes
 * by the user come in through Qt signals connected in the constructors; several setters block or
 * ignore those signals while they work, so that one change does not raise its event twice. Sizes
 * are measured in pixels and divided by the container's scale before they reach Move. Invalid
 * arguments to several setters throw ControlError before anything is changed.
 */
#include "platform/Controls.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/Bevel.h"
#include "platform/Form.h"

namespace dmbj {

// ---- Label ----

Label::Label(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    if (autoSize_) FitToCaption();
    update();
}

void Label::SetAlignment(int a) {
    alignment_ = a;
    update();
}

void Label::SetBackStyle(int s) {
    backStyle_ = s;
    update();
}

void Label::SetBorderStyle(int s) {
    borderStyle_ = s;
    if (autoSize_) FitToCaption();
    update();
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) FitToCaption();
}

void Label::SetWordWrap(bool on) {
    wordWrap_ = on;
    if (autoSize_) FitToCaption();
}

// The measured caption size depends on the font, so a font change refits an auto-sized label just
// as a new caption does.
void Label::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange && autoSize_) FitToCaption();
}

// Measures the caption in pixels, adds the border on both sides and converts to the container's
// units for Move. With WordWrap the width stays and the height alone follows the text; otherwise
// both follow it. A caption measuring 50 pixels in a bordered label needs 50 + 2 * 2 = 54 pixels
// of width.
void Label::FitToCaption() {
    const QFontMetrics fm(font());
    const int border = borderStyle_ == 1 ? 2 : 0;
    QRect r;
    if (wordWrap_)
        r = fm.boundingRect(QRect(0, 0, std::max(1, width() - 2 * border), 100000),
                            Qt::TextWordWrap | Qt::TextShowMnemonic, caption_);
    else
        r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, caption_);
    // Pixels per container unit: twips per unit divided by twips per pixel. Dividing a pixel size
    // by k therefore gives container units.
    const double k = container_->ContainedTwipsPerUnit() / TwipsPerPixelUnit;
    const double w = wordWrap_ ? Width() : (r.width() + 2 * border) / k;
    // The font height is the lower limit, so an empty caption still leaves the label one line
    // high.
    Move(Left(), Top(), w, (std::max(r.height(), fm.height()) + 2 * border) / k);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (backStyle_ == 1) p.fillRect(r, ToQColor(back_));
    if (borderStyle_ == 1) {
        DrawBevel(p, r, BevelInset, 1, ToQColor(SysButtonHighlight), ToQColor(SysButtonShadow));
        DrawBevel(p, r.adjusted(1, 1, -1, -1), BevelInset, 1, QColor(223, 223, 223), QColor(0, 0, 0));
        // Moves the text inside the two one-pixel bevels; FitToCaption reserves the same 2 pixels
        // on each side, and the two must stay equal.
        r.adjust(2, 2, -2, -2);
    }
    int flags = Qt::TextShowMnemonic | Qt::AlignTop;
    flags |= alignment_ == vbRightJustify ? Qt::AlignRight : (alignment_ == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    // A label of fixed size wraps at its width even with WordWrap off. An auto-sized label without
    // WordWrap stays on one line, as it was measured.
    if (wordWrap_ || !autoSize_) flags |= Qt::TextWordWrap;
    p.setPen(isEnabled() ? ToQColor(fore_) : ToQColor(SysButtonShadow));
    p.setFont(font());
    p.drawText(r, flags, caption_);
}

void Label::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The cast gives null for another kind of control, which then hands over just the properties
    // copied by the base.
    if (auto* o = dynamic_cast<const Label*>(&other)) {
        alignment_ = o->alignment_;
        SetBackStyle(o->backStyle_);
        borderStyle_ = o->borderStyle_;
        wordWrap_ = o->wordWrap_;
        autoSize_ = o->autoSize_;
        // Comes last because SetCaption refits the label, and the fit reads the border, WordWrap
        // and AutoSize values assigned above.
        SetCaption(o->caption_);
    }
}

// ---- Push buttons ----

PushButtonBase::PushButtonBase(Container* container, const QString& name, int index)
    : ControlWidget(container, name, index) {
    // In a dialog Qt would otherwise let a focused button take the Enter key by itself; here the
    // default button is chosen through SetDefault.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Raise(OnClick); });
}

void PushButtonBase::SetPicture(const QImage& picture) {
    // A null image removes the icon and leaves the icon size as it was.
    if (picture.isNull()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(QPixmap::fromImage(picture)));
    // Without this Qt would shrink a larger picture to the style's standard icon size.
    setIconSize(picture.size());
}

// Raises Click directly, without Press's test for an enabled and visible button. Setting false
// does nothing.
void PushButtonBase::SetValue(bool on) {
    if (on) Raise(OnClick);
}

void PushButtonBase::Press() {
    if (isEnabled() && isVisible()) Raise(OnClick);
}

void PushButtonBase::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const PushButtonBase*>(&other)) {
        setText(o->text());
        setIcon(o->icon());
        setIconSize(o->iconSize());
    }
}

CommandButton::CommandButton(Container* container, const QString& name, int index)
    : PushButtonBase(container, name, index) {}

void CommandButton::SetDefault(bool on) {
    // Without a form the call has no effect, not even on Qt's own default flag.
    if (!form_) return;
    form_->SetDefaultButton(on ? this : nullptr);
    setDefault(on);
}

void PushButtonBase::SetCancel(bool on) {
    if (form_) form_->SetCancelButton(on ? this : nullptr);
}

// ---- Picture box ----

PictureBox::PictureBox(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    // The surface takes its scale, inner size, colours and font from the box before the hook is
    // set, so this setup triggers no repaint through it. With the initial border the surface is 4
    // pixels narrower and lower than the widget.
    surface_.SetScaleMode(ScaleMode::Twips);
    const QSize inner = ClientPixels();
    surface_.SetPixelSize(inner.width(), inner.height());
    surface_.SetBackColor(back_);
    surface_.SetForeColor(fore_);
    FontChanged();
    // Drawing reports its area in surface pixels, while update wants widget pixels, so the area is
    // shifted by the border: a change at (0, 0) repaints from (2, 2) in a bordered box.
    SetDcDrawnHook(surface_.hDC(), [this](const QRect& r) { update(r.translated(Border(), Border())); });
}

// The hook holds a pointer to this box, so it is removed before the box goes away.
PictureBox::~PictureBox() { SetDcDrawnHook(surface_.hDC(), nullptr); }

bool PictureBox::LoadPicture(const QString& path, QString* error) {
    // A failed load returns before the fit and the repaint, leaving the box's size alone.
    if (!surface_.LoadPicture(path, error)) return false;
    FitToSurface();
    update();
    return true;
}

void PictureBox::SetPicture(const QImage& picture) {
    surface_.SetPicture(picture);
    FitToSurface();
    update();
}

void PictureBox::ClearPicture() {
    surface_.ClearPicture();
    update();
}

void PictureBox::SetAutoSize(bool on) {
    surface_.SetAutoSize(on);
    // Sets the current picture again so that the box is fitted at once. Turning AutoSize off does
    // not move the box back to an earlier size.
    if (on && !surface_.LoadedPicture().isNull()) SetPicture(surface_.LoadedPicture());
}

void PictureBox::FitToSurface() {
    if (!surface_.AutoSize() || surface_.LoadedPicture().isNull()) return;
    // The box takes the picture's size plus its border.
    const double k = container_->ContainedTwipsPerUnit() / TwipsPerPixelUnit;
    // While this is set GeometryChanged raises no Resize, since the size comes from the box
    // itself. It has to be cleared after Move, or later resizes would stay silent.
    fitting_ = true;
    // A surface of 100 by 80 pixels in a bordered box asks for 104 by 84 pixels, converted to
    // container units by k.
    Move(Left(), Top(), (surface_.Width() + 2 * Border()) / k, (surface_.Height() + 2 * Border()) / k);
    fitting_ = false;
}

void PictureBox::SetBorderStyle(int s) {
    if (s < 0 || s > 1) throw ControlError(380, QStringLiteral("Invalid property value"));
    borderStyle_ = s;
    // The outer size stays, but the inner one changes: a box of 100 by 80 pixels goes from 96 by
    // 76 to 100 by 80 when the border is removed. The surface must follow, and Resize may be
    // raised.
    GeometryChanged();
    update();
}

QSize PictureBox::ClientPixels() const {
    // Held at zero for a box smaller than its own border, so the surface is not given a negative
    // size.
    return QSize(std::max(0, width() - 2 * Border()), std::max(0, height() - 2 * Border()));
}

void PictureBox::GeometryChanged() {
    const QSize inner = ClientPixels();
    // An unchanged inner size ends here, so repeated calls neither resize the surface nor raise
    // Resize.
    if (inner == QSize(surface_.Width(), surface_.Height())) return;
    // The surface is resized before the event, so a Resize handler reads the new ScaleWidth and
    // ScaleHeight.
    surface_.SetPixelSize(inner.width(), inner.height());
    if (OnResize && !fitting_) Raise(OnResize);
}

void PictureBox::ColorsChanged() {
    // A new back colour clears the drawing; a new fore colour does not.
    if (surface_.BackColor() != back_) surface_.SetBackColor(back_);
    surface_.SetForeColor(fore_);
    update();
}

void PictureBox::FontChanged() {
    const QFont f = font();
    surface_.SetFontName(f.family());
    surface_.SetFontSize(f.pointSizeF());
    surface_.SetFontBold(f.bold());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int b = Border();
    // The image starts inside the border, and the two one-pixel bevels below fill the 2 pixels
    // left around it.
    p.drawImage(b, b, surface_.Image());
    if (b) {
        DrawBevel(p, rect(), BevelInset, 1, ToQColor(SysButtonHighlight), ToQColor(SysButtonShadow));
        DrawBevel(p, rect().adjusted(1, 1, -1, -1), BevelInset, 1, QColor(223, 223, 223), QColor(0, 0, 0));
    }
}

// ---- Text box ----

TextBox::TextBox(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    back_ = SysWindowBackground;
    fore_ = SysWindowText;
    // The colours were assigned directly to the fields, so this call is what carries them into the
    // palette.
    ColorsChanged();
    // Qt sends textChanged for typing and for setText alike, and just when the text differs. That
    // is why SetText raises nothing itself.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { Raise(OnChange); });
}

void TextBox::SetAlignment(int a) {
    alignment_ = a;
    setAlignment(a == vbRightJustify ? Qt::AlignRight : (a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft));
}

void TextBox::SetMaxLength(int n) {
    if (n < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    maxLength_ = n;
    // Zero means no limit of the program's own and becomes Qt's usual maximum for a line edit,
    // while maxLength_ keeps the 0 for MaxLength to return.
    setMaxLength(n == 0 ? 32767 : n);
}

// With a selection the cursor may stand at either end of it, so the start is asked for separately.
int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::SetSelStart(int n) {
    if (n < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    // A position past the end is held at the end of the text. Moving the cursor also drops an
    // existing selection.
    setCursorPosition(std::min(n, static_cast<int>(text().size())));
}

void TextBox::SetSelLength(int n) {
    if (n < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    // The selection runs from the cursor, so SetSelStart comes first. In a text of 10 characters
    // with the cursor at 7, a length of 5 is cut to 3.
    const int start = cursorPosition();
    setSelection(start, std::min(n, static_cast<int>(text().size()) - start));
}

void TextBox::ColorsChanged() {
    Control::ColorsChanged();
    QPalette p = palette();
    // A line edit paints its field with the Base role, so the back colour has to be set there too.
    // The palette is read after the base call to keep what that call put into it.
    p.setColor(QPalette::Base, ToQColor(back_));
    setPalette(p);
}

// ---- Combo box ----

ComboBox::ComboBox(Container* container, const QString& name, int index, int style)
    : ControlWidget(container, name, index), style_(style) {
    back_ = SysWindowBackground;
    fore_ = SysWindowText;
    ColorsChanged();
    setEditable(style == 0);
    // Otherwise pressing Enter in the text box would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: the text box completes nothing from the list ("S" is S, not "Space").
    if (isEditable()) setCompleter(nullptr);
    // A choice from the list raises Click (and, with a text box, no Change for the text it shows); typing
    // into the text box raises Change.
    QObject::connect(this, &QComboBox::activated, this, [this](int) { Raise(OnClick); });
    // A list-only box has no line edit. textEdited reports the user's typing but not setEditText,
    // so SetText raises its Change itself.
    if (QLineEdit* edit = lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString&) { Raise(OnChange); });
}

// A negative index appends; an index equal to the count also adds at the end, and a larger one
// throws. No event is raised.
void ComboBox::AddItem(const QString& item, int index) {
    if (index > count()) throw ControlError(5, QStringLiteral("Invalid procedure call or argument"));
    const int before = currentIndex();
    const QString text = Text();
    {
        // Adding items never changes the selection or the text.
        QSignalBlocker block(this);
        insertItem(index < 0 ? count() : index, item);
        newIndex_ = index < 0 ? count() - 1 : index;
        int keep = before;
        // An item put at or before the selected one pushes it down by one: with item 1 selected,
        // inserting at 1 makes the selection 2.
        if (before >= 0 && index >= 0 && index <= before) ++keep;
        // Set explicitly because Qt may select the first item added to an empty list by itself.
        setCurrentIndex(keep);
        // Setting index -1 empties the text box, so text typed without a selection is put back.
        if (isEditable() && keep < 0) setEditText(text);
    }
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) throw ControlError(5, QStringLiteral("Invalid procedure call or argument"));
    QSignalBlocker block(this);
    const int before = currentIndex();
    removeItem(index);
    // Qt would move the selection to a neighbouring item when the selected one is removed; here
    // the box is left with none selected.
    if (before == index) setCurrentIndex(-1);
}

void ComboBox::Clear() {
    QSignalBlocker block(this);
    clear();
    if (isEditable()) setEditText(QString());
}

// An index out of range gives an empty string, whereas ItemData and SetItemData throw for it.
QString ComboBox::List(int index) const {
    if (index < 0 || index >= count()) return QString();
    return itemText(index);
}

int ComboBox::ItemData(int index) const {
    if (index < 0 || index >= count()) throw ControlError(381, QStringLiteral("Invalid property array index"));
    // An item whose data was not set reads as 0.
    return itemData(index).toInt();
}

void ComboBox::SetItemData(int index, int value) {
    if (index < 0 || index >= count()) throw ControlError(381, QStringLiteral("Invalid property array index"));
    setItemData(index, value);
}

// Accepts -1 for no selection, which also empties an editable box's text. Setting the current
// index again raises nothing.
void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) throw ControlError(380, QStringLiteral("Invalid property value"));
    if (index == currentIndex()) return;
    {
        QSignalBlocker block(this);
        setCurrentIndex(index);
        if (isEditable() && index < 0) setEditText(QString());
    }
    // Raised after the blocker's scope has ended, so Qt's signals work again while the handler
    // runs.
    Raise(OnClick);
}

QString ComboBox::Text() const {
    if (isEditable()) return currentText();
    return currentIndex() >= 0 ? itemText(currentIndex()) : idleText_;
}

void ComboBox::SetText(const QString& t) {
    if (isEditable()) {
        if (currentText() == t) return;
        {
            QSignalBlocker block(this);
            setEditText(t);
        }
        Raise(OnChange);
        return;
    }
    // This match ignores case: setting "space" selects an item "Space". If that item is already
    // selected, no Click follows.
    const int found = findText(t, Qt::MatchFixedString);
    if (found >= 0) {
        SetListIndex(found);
        return;
    }
    // Stored before the selection is cleared, so a Click handler that calls Text gets the new
    // text. Click is raised only if an item had been selected.
    idleText_ = t;
    setPlaceholderText(t);
    SetListIndex(-1);
}

void ComboBox::ColorsChanged() {
    Control::ColorsChanged();
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(back_));
    setPalette(p);
}

// ---- Check box ----

CheckBox::CheckBox(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    QObject::connect(this, &QCheckBox::clicked, this, [this] {
        // value_ is brought up to date before Click. The clicked signal comes from clicks and not
        // from setCheckState, so SetValue does not pass through here.
        value_ = checkState() == Qt::Checked ? vbChecked : (checkState() == Qt::PartiallyChecked ? vbGrayed : vbUnchecked);
        Raise(OnClick);
    });
}

// Changes the tick shown without touching value_ or raising an event; SetValue does both around
// it.
void CheckBox::Show(int v) {
    QSignalBlocker block(this);
    setCheckState(v == vbChecked ? Qt::Checked : (v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked));
}

void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2) throw ControlError(380, QStringLiteral("Invalid property value"));
    if (v == value_) return;
    value_ = v;
    Show(v);
    Raise(OnClick);
}

// Showing a grayed box turns on Qt's three-state mode, in which the default step would cycle
// through all three states. This override keeps a click from ever choosing gray.
void CheckBox::nextCheckState() {
    // A click ticks an empty or grayed box and clears a ticked one.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CheckBox::SetAlignment(int a) { setLayoutDirection(a == 1 ? Qt::RightToLeft : Qt::LeftToRight); }

// Takes over the caption and the side of the box; value_ is left as it is.
void CheckBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const CheckBox*>(&other)) {
        setText(o->text());
        setLayoutDirection(o->layoutDirection());
    }
}

// ---- Option button ----

OptionButton::OptionButton(Container* container, const QString& name, int index)
    : ControlWidget(container, name, index) {
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // toggled is also sent to the button that loses its mark when another is chosen; that one
        // raises no Click.
        if (on) Raise(OnClick);
    });
}

void OptionButton::SetValue(bool on) {
    if (on == isChecked()) return;
    if (on) {
        {
            // Silences this button's own toggled signal, which would raise a second Click besides
            // the one below.
            QSignalBlocker block(this);
            setChecked(true);  // clears the others of the container without their events
        }
        Raise(OnClick);
    } else {
        QSignalBlocker block(this);
        // Qt refuses to clear the marked button of an exclusive group, so the exclusion is lifted
        // for the change and then restored. The container may end up with no button marked, and no
        // event is raised.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
}

void OptionButton::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The mark is not copied, as setting it would clear another button in the container.
    if (auto* o = dynamic_cast<const OptionButton*>(&other)) setText(o->text());
}

// ---- Frame ----

Frame::Frame(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {}

void Frame::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(back_));
    const QFontMetrics fm(font());
    // The top edge runs through the middle of the caption: with a font 16 pixels high it lies at y
    // = 8.
    const int textTop = fm.height() / 2;
    // drawRect paints one pixel beyond the width and height given, hence the inset. In a frame of
    // 100 by 80 with textTop 8, the dark outline covers x 0 to 98 and y 8 to 78, and the light one
    // x 1 to 99 and y 9 to 79, which gives the etched look.
    const QRect box = rect().adjusted(0, textTop, -1, -1);
    p.setPen(ToQColor(SysButtonShadow));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(ToQColor(SysButtonHighlight));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (!caption_.isEmpty()) {
        const QRect textRect(8, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
        // Paints over the top edge behind the caption; the 4 extra pixels leave a gap of 2 on
        // either side of the centred text.
        p.fillRect(textRect, ToQColor(back_));
        p.setPen(ToQColor(fore_));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }
}

// ---- Scroll bars ----

ScrollBar::ScrollBar(Container* container, const QString& name, int index, Qt::Orientation orientation)
    : ControlWidget(container, name, index) {
    setOrientation(orientation);
    // Makes the bar report positions during a drag, which Scroll depends on.
    setTracking(true);
    setSingleStep(1);
    setPageStep(1);
    SyncRange();
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int pos) {
        // Ignores the positions SyncRange sets; value_ already holds the right value then, and the
        // setters raise Change themselves.
        if (syncing_) return;
        const int v = FromBar(pos);
        if (v == value_) return;
        value_ = v;
        Raise(isSliderDown() ? OnScroll : OnChange);
    });
    QObject::connect(this, &QScrollBar::sliderPressed, this, [this] { valueAtPress_ = value_; });
    QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
        // A thumb dragged away and back to where it was pressed raises Scroll on the way but no
        // Change on release.
        if (value_ != valueAtPress_) Raise(OnChange);
    });
}

// Qt's bar needs a rising range, so it runs from 0 to the distance between Min and Max and holds
// the distance from Min. With Min 100 and Max 0, value 30 is position 70, and FromBar turns 70
// back into 30.
int ScrollBar::ToBar(int value) const { return min_ <= max_ ? value - min_ : min_ - value; }
int ScrollBar::FromBar(int pos) const { return min_ <= max_ ? min_ + pos : min_ - pos; }

int ScrollBar::Clamp(int v) const {
    // std::clamp requires its lower bound first, and Min may be above Max.
    return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

// Carries min_, max_ and value_ into the Qt bar. value_ must already lie in the range. The flag is
// needed because setRange can move the bar's position before setValue corrects it, and that
// passing position would otherwise be stored as the value.
void ScrollBar::SyncRange() {
    syncing_ = true;
    setRange(0, std::abs(max_ - min_));
    setValue(ToBar(value_));
    syncing_ = false;
}

void ScrollBar::SetMin(int v) {
    min_ = v;
    const int before = value_;
    // Clamped before SyncRange and compared afterwards, so a moved value raises one Change. With
    // Max 100 and value 20, setting Min to 50 makes the value 50.
    value_ = Clamp(value_);
    SyncRange();
    if (value_ != before) Raise(OnChange);
}

void ScrollBar::SetMax(int v) {
    max_ = v;
    const int before = value_;
    value_ = Clamp(value_);
    SyncRange();
    if (value_ != before) Raise(OnChange);
}

void ScrollBar::SetValue(int v) {
    // Clamping before the comparison means that setting 500 on a bar already at its end of 100
    // raises nothing.
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    SyncRange();
    Raise(OnChange);
}

void ScrollBar::SetSmallChange(int v) {
    if (v < 1) throw ControlError(380, QStringLiteral("Invalid property value"));
    setSingleStep(v);
}

void ScrollBar::SetLargeChange(int v) {
    if (v < 1) throw ControlError(380, QStringLiteral("Invalid property value"));
    setPageStep(v);
}

void ScrollBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const ScrollBar*>(&other)) {
        // Assigned directly and synchronised once at the end: the setters would clamp the value
        // against a half-copied range and raise Change.
        min_ = o->min_;
        max_ = o->max_;
        value_ = o->value_;
        setSingleStep(o->singleStep());
        setPageStep(o->pageStep());
        SyncRange();
    }
}


// Tells whether a callback is set for the named event. The callbacks declared in this class are
// tested here, and other names go to the base; the overrides below work the same way, so a new
// callback needs its own test.
bool PictureBox::HasHandler(const QString& event) const {
    return IsEvent(event, "Resize") ? static_cast<bool>(OnResize) : Control::HasHandler(event);
}

bool TextBox::HasHandler(const QString& event) const {
    return IsEvent(event, "Change") ? static_cast<bool>(OnChange) : Control::HasHandler(event);
}

bool ComboBox::HasHandler(const QString& event) const {
    return IsEvent(event, "Change") ? static_cast<bool>(OnChange) : Control::HasHandler(event);
}

bool ScrollBar::HasHandler(const QString& event) const {
    if (IsEvent(event, "Change")) return static_cast<bool>(OnChange);
    if (IsEvent(event, "Scroll")) return static_cast<bool>(OnScroll);
    return Control::HasHandler(event);
}

}  // namespace dmbj
