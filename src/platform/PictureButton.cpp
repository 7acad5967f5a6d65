/*
 * Paints a push button from back to front: shaded face, bevel, picture, caption, focus frame. The
 * setters only store values and call update(), so the new look appears with Qt's next paint event.
 */
#include "platform/PictureButton.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/Bevel.h"
#include "platform/Gdi.h"

namespace dmbj {

PictureButton::PictureButton(Container* container, const QString& name, int index)
    : PushButtonBase(container, name, index) {}

void PictureButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureButton::SetFaceColors(ColorRef first, ColorRef second) {
    face1_ = first;
    face2_ = second;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, ToQColor(face1_));
    shade.setColorAt(1, ToQColor(face2_));
    p.fillRect(r, shade);
    const bool down = isDown();
    DrawBevel(p, r, down ? BevelInset : BevelRaised, 1, ToQColor(SysButtonHighlight), ToQColor(SysButtonShadow));
    // While pressed, the contents move one pixel right and down; the face and bevel stay put.
    const QRect inner = r.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    const QString caption = text();
    const int textHeight = caption.isEmpty() ? 0 : fontMetrics().height();
    if (!picture_.isNull()) {
        // Centres the picture in the height the caption leaves: inner height 36, picture 16 and
        // text 13 leave 7, so it starts 3 pixels down. Too tall a picture starts at the inner top.
        const int top = inner.top() + std::max(0, (inner.height() - picture_.height() - textHeight) / 2);
        const int left = inner.left() + (inner.width() - picture_.width()) / 2;
        p.drawImage(QPoint(left, top), picture_);
    }
    if (!caption.isEmpty()) {
        p.setPen(isEnabled() ? ToQColor(fore_) : ToQColor(SysButtonShadow));
        const int flags = Qt::AlignHCenter | (picture_.isNull() ? Qt::AlignVCenter : Qt::AlignBottom) |
                          Qt::TextShowMnemonic | Qt::TextSingleLine;
        p.drawText(inner, flags, caption);
    }
    if (hasFocus()) {
        p.setPen(QPen(ToQColor(fore_), 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than the rectangle's width and height, hence 4
        // off the far sides for an even margin of 3.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void PictureButton::CopyPropertiesFrom(const Control& other) {
    PushButtonBase::CopyPropertiesFrom(other);
    // Another kind of control passes on only the base properties.
    if (auto* o = dynamic_cast<const PictureButton*>(&other)) {
        picture_ = o->picture_;
        face1_ = o->face1_;
        face2_ = o->face2_;
        update();
    }
}

}  // namespace dmbj
