#include "platform/Bevel.h"

namespace dmbj {

void DrawBevel(QPainter& p, const QRect& r, int style, int width, const QColor& light, const QColor& shadow) {
    if (style == BevelNone || width <= 0) return;
    const QColor topLeft = style == BevelRaised ? light : shadow;
    const QColor bottomRight = style == BevelRaised ? shadow : light;
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        if (e.width() <= 0 || e.height() <= 0) return;
        // Bottom and right first, so that the top-left colour owns the two corners it shares.
        p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), bottomRight);
        p.fillRect(QRect(e.right(), e.top(), 1, e.height()), bottomRight);
        p.fillRect(QRect(e.left(), e.top(), e.width() - 1, 1), topLeft);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height() - 1), topLeft);
    }
}

}  // namespace dmbj
