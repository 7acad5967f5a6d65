/*
 * Draws a bevelled panel and an etched frame, and gives check boxes and option buttons a Click
 * that carries their new value. The panel's setters store a property and ask for a repaint, and
 * its paintEvent later works out the whole picture from the stored fields. The check box and
 * option button turn the Click of the widget below them into a call of their own OnClick. Values
 * out of range are refused with ControlError 380.
 */
#include "platform/Controls3D.h"

#include <QFontMetrics>
#include <algorithm>
#include <QStyle>
#include <QPainter>
#include <QSignalBlocker>

#include "platform/Form.h"

namespace dmbj {

// ---- Panel ----

Panel3D::Panel3D(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {}

void Panel3D::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel3D::SetAlignment(int a) {
    // Checked before the store, so a refused value leaves the panel as it was.
    if (a < AlignLeftTop || a > AlignCenterBottom) throw ControlError(380, QStringLiteral("Invalid property value"));
    alignment_ = a;
    update();
}

void Panel3D::SetBevelOuter(int style) {
    if (style < BevelNone || style > BevelRaised) throw ControlError(380, QStringLiteral("Invalid property value"));
    bevelOuter_ = style;
    update();
}

void Panel3D::SetBevelInner(int style) {
    if (style < BevelNone || style > BevelRaised) throw ControlError(380, QStringLiteral("Invalid property value"));
    bevelInner_ = style;
    update();
}

void Panel3D::SetBevelWidth(int pixels) {
    // Zero is allowed and leaves the bevels no room; a negative width could make Inset() negative
    // and move the caption outside the panel.
    if (pixels < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    bevelWidth_ = pixels;
    update();
}

void Panel3D::SetBorderWidth(int pixels) {
    if (pixels < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    borderWidth_ = pixels;
    update();
}

void Panel3D::SetBevelColors(ColorRef light, ColorRef shadow) {
    light_ = light;
    shadow_ = shadow;
    update();
}

// Both bevel widths count even when a bevel's style is BevelNone, so changing a style does not
// move the caption. With the default widths this is 2 * 1 + 3 = 5 pixels.
int Panel3D::Inset() const { return 2 * bevelWidth_ + borderWidth_; }

QSize Panel3D::CaptionExtent(const QString& text, int width) const {
    // The height of 1 << 24 leaves the text room to wrap to as many lines as it needs, and the
    // width is kept at 1 or more so that the rectangle is never empty.
    return QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(width, 1), 1 << 24), Qt::TextWordWrap, text).size();
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ToQColor(back_));
    const QColor light = ToQColor(light_), shadow = ToQColor(shadow_);
    DrawBevel(p, r, bevelOuter_, bevelWidth_, light, shadow);
    // The inner bevel starts where the border ends: 1 + 3 = 4 pixels in by default, one bevel
    // width short of Inset().
    const int innerAt = bevelWidth_ + borderWidth_;
    DrawBevel(p, r.adjusted(innerAt, innerAt, -innerAt, -innerAt), bevelInner_, bevelWidth_, light, shadow);
    if (caption_.isEmpty()) return;
    const int in = Inset();
    const QRect textRect = r.adjusted(in, in, -in, -in);
    // A panel shows its caption as it stands ("&" included): it has no access key.
    int flags = Qt::TextWordWrap;
    // The alignment values run down a column before moving to the next, and the columns go left,
    // right, centre. AlignCenterMiddle is 7: 7 / 3 = 2 gives centre and 7 % 3 = 1 gives middle.
    const int column = alignment_ / 3, row = alignment_ % 3;
    flags |= column == 0 ? Qt::AlignLeft : (column == 1 ? Qt::AlignRight : Qt::AlignHCenter);
    flags |= row == 0 ? Qt::AlignTop : (row == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    p.setFont(font());
    p.setPen(isEnabled() ? ToQColor(fore_) : ToQColor(SysButtonShadow));
    p.drawText(textRect, flags, caption_);
}

void Panel3D::CopyPropertiesFrom(const Control& other) {
    // The fields are then copied directly, not through the setters: the source's values have
    // already passed their checks, and one repaint serves for all of them.
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const Panel3D*>(&other)) {
        caption_ = o->caption_;
        alignment_ = o->alignment_;
        bevelOuter_ = o->bevelOuter_;
        bevelInner_ = o->bevelInner_;
        bevelWidth_ = o->bevelWidth_;
        borderWidth_ = o->borderWidth_;
        light_ = o->light_;
        shadow_ = o->shadow_;
        update();
    }
}

// ---- Command button ----

Command3D::Command3D(Container* container, const QString& name, int index) : PushButtonBase(container, name, index) {}

// ---- Check box ----

Check3D::Check3D(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    // Qt emits clicked for a click but not for setChecked, so SetValue has to raise Click itself
    // and the two paths do not raise it twice.
    QObject::connect(this, &QCheckBox::clicked, this, [this](bool on) {
        Raise([this, on] {
            // The handler is called through a copy, so it may replace or clear OnClick while it is
            // running.
            if (auto handler = OnClick) handler(on ? -1 : 0);
        });
    });
}

void Check3D::SetValue(bool on) {
    if (on == isChecked()) return;
    {
        // Keeps the button's own signals, such as toggled, from reaching listeners during the
        // change. The block ends with this scope, so the handler below runs with signals working
        // again.
        QSignalBlocker block(this);
        setChecked(on);
    }
    Raise([this, on] {
        if (auto handler = OnClick) handler(on ? -1 : 0);
    });
}

void Check3D::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    if (auto* o = dynamic_cast<const Check3D*>(&other)) setText(o->text());
}

// ---- Option button ----

Option3D::Option3D(Container* container, const QString& name, int index) : OptionButton(container, name, index) {
    // Option3D's OnClick hides the base member of the same name, hence the qualified name here.
    // This takes up the base's handler: assigning another one there would cut off the OnClick that
    // carries the value.
    OptionButton::OnClick = [this] {
        if (auto handler = OnClick) handler(-1);
    };
}

// ---- Frame ----

Frame3D::Frame3D(Container* container, const QString& name, int index) : Frame(container, name, index) {}

void Frame3D::paintEvent(QPaintEvent*) {
    const QString caption = Caption();
    QPainter p(this);
    p.fillRect(rect(), ToQColor(back_));
    const QFontMetrics fm(font());
    // The box starts half a text line down, so its top edge runs through the middle of the
    // caption: a 16 pixel font puts it at 8.
    const int textTop = caption.isEmpty() ? 0 : fm.height() / 2;
    const QRect box = rect().adjusted(0, textTop, 0, 0);
    // An etched edge: an inset line beside a raised one.
    DrawBevel(p, box, BevelInset, 1, ToQColor(SysButtonHighlight), ToQColor(SysButtonShadow));
    DrawBevel(p, box.adjusted(1, 1, -1, -1), BevelRaised, 1, ToQColor(SysButtonHighlight),
              ToQColor(SysButtonShadow));
    if (!caption.isEmpty()) {
        const QRect textRect(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        // Painted after the bevels to wipe out the piece of the top edge behind the caption; in
        // the other order the line would cross the text.
        p.fillRect(textRect, ToQColor(back_));
        p.setPen(ToQColor(fore_));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}


// Their Click carries the new value: the base class's Click is never raised.
bool Check3D::HasHandler(const QString& event) const {
    return IsEvent(event, "Click") ? static_cast<bool>(OnClick) : Control::HasHandler(event);
}

bool Option3D::HasHandler(const QString& event) const {
    // The constructor always fills the base's OnClick, so asking that one would report a handler
    // even when the program has set none.
    return IsEvent(event, "Click") ? static_cast<bool>(OnClick) : Control::HasHandler(event);
}

bool BoldCaptionFits(const Control& c) {
    auto* button = qobject_cast<QAbstractButton*>(c.Widget());
    if (!button || !(qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))) return true;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    QFont bold = button->font();
    bold.setBold(true);
    // A 100 pixel wide button with a 13 pixel indicator and 6 pixels of spacing leaves 81: a bold
    // caption of 81 still fits, one of 82 does not.
    const int room = button->width() - button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
                     button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    return QFontMetrics(bold).horizontalAdvance(text) <= room;
}

}  // namespace dmbj
