#pragma once
// Drawing of raised and inset 3-D edges.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace dmbj {

// Bevel styles of the 3-D controls.
inline constexpr int BevelNone = 0;
inline constexpr int BevelInset = 1;
inline constexpr int BevelRaised = 2;

// Draws a bevel `width` pixels wide just inside `r`: a raised bevel has the light colour on its top and left
// edges and the shadow on its bottom and right edges, an inset bevel the other way round.
void DrawBevel(QPainter& p, const QRect& r, int style, int width, const QColor& light, const QColor& shadow);

}  // namespace dmbj
