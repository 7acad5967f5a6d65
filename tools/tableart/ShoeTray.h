#pragma once
// The Lifelike dealing shoe and discard tray as seen from the player's seat, drawn at any size from one design
// (the shoe 293 x 184, the tray 136 x 193 units), and the classic tray picture with its card-edge art.
#include <QLinearGradient>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

#include "Art.h"

namespace tableart {

// ---- Lifelike shoe ----------------------------------------------------------------------------------------------

constexpr double kShoeDesignW = 293, kShoeDesignH = 184;

struct ShoeGeometry {
    // Near (lower) and far (upper) rims of the top opening, the bottom edge of the side panel.
    QPointF n0{20, 100}, n1{272, 74}, f0{42, 72}, f1{258, 50}, b0{30, 176}, b1{280, 156};
    QPointF Near(double t) const { return n0 + (n1 - n0) * t; }
    QPointF Far(double t) const { return f0 + (f1 - f0) * t; }
    QPointF Bottom(double t) const { return b0 + (b1 - b0) * t; }
    static constexpr double kFront = 0.10;  // where the cards start behind the front hood
    static constexpr double kStack = 0.78;  // length of a full stack (eight decks)
    static constexpr double kPusher = 0.08;
};

inline QPolygonF Quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF({a, b, c, d}); }

inline QPolygonF ShoeHood() { return QPolygonF({{10, 104}, {50, 98}, {66, 62}, {28, 66}}); }
inline QPolygonF ShoeNose() { return QPolygonF({{2, 148}, {34, 142}, {36, 180}, {4, 183}}); }

// The outline of everything the shoe picture may draw, at every level.
inline QPainterPath ShoeShape() {
    const ShoeGeometry g;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(Quad(g.n0, g.n1, g.b1, g.b0));
    path.addPolygon(Quad(g.n0, g.n1, g.f1, g.f0));
    path.addPolygon(ShoeHood());
    path.addPolygon(ShoeNose());
    path = path.simplified();
    QPainterPathStroker rim;
    rim.setWidth(3);
    rim.setJoinStyle(Qt::RoundJoin);
    return path.united(rim.createStroke(path)).simplified();
}

// A red card back with a white margin, filling the quadrilateral.
inline void CardBack(QPainter& p, const QPolygonF& q) {
    p.setPen(QPen(QColor(90, 90, 90), 0.6));
    p.setBrush(QColor(250, 248, 240));
    p.drawPolygon(q);
    QPolygonF inner;
    const QPointF c = (q[0] + q[1] + q[2] + q[3]) / 4;
    for (const QPointF& v : q) inner << c + (v - c) * 0.78;
    QLinearGradient red(inner[0], inner[2]);
    red.setColorAt(0, QColor(186, 30, 36));
    red.setColorAt(1, QColor(120, 14, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPolygon(inner);
}

// Draws the shoe holding `fill` (0 empty .. 1 eight full decks) in design units.
inline void PaintShoe(QPainter& p, double fill) {
    const ShoeGeometry g;
    fill = std::clamp(fill, 0.0, 1.0);
    const double ta = ShoeGeometry::kFront, tb = ta + ShoeGeometry::kStack * fill;

    // Side panel: smoked acrylic.
    QLinearGradient side(QPointF(0, 80), QPointF(0, 176));
    side.setColorAt(0, QColor(58, 58, 66));
    side.setColorAt(1, QColor(14, 14, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawPolygon(Quad(g.n0, g.n1, g.b1, g.b0));
    // The stack shows faintly through the panel.
    if (fill > 0) {
        p.setBrush(QColor(235, 230, 210, 34));
        p.drawPolygon(Quad(g.Near(ta), g.Near(tb), g.Bottom(tb) - QPointF(0, 8), g.Bottom(ta) - QPointF(0, 8)));
        p.setPen(QPen(QColor(235, 230, 210, 40), 0.6));
        const double step = 5.0 / QLineF(g.n0, g.n1).length();
        for (double t = ta + step; t < tb; t += step) p.drawLine(g.Near(t), g.Bottom(t) - QPointF(0, 8));
        p.setPen(Qt::NoPen);
    }
    // A highlight sweeping across the panel.
    QLinearGradient shine(QPointF(80, 90), QPointF(150, 170));
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 38));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPolygon(Quad(g.n0, g.n1, g.b1, g.b0));

    // Inside of the opening: floor and the far wall.
    QLinearGradient floor(g.f0, g.n0);
    floor.setColorAt(0, QColor(30, 30, 36));
    floor.setColorAt(1, QColor(12, 12, 16));
    p.setBrush(floor);
    p.drawPolygon(Quad(g.n0, g.n1, g.f1, g.f0));

    // The cards, standing on edge: their top edges run from the near rim to the far rim.
    if (fill > 0) {
        QLinearGradient cream(g.Far(ta), g.Near(ta));
        cream.setColorAt(0, QColor(226, 222, 204));
        cream.setColorAt(1, QColor(252, 250, 240));
        p.setBrush(cream);
        p.drawPolygon(Quad(g.Near(ta), g.Near(tb), g.Far(tb), g.Far(ta)));
        const double length = QLineF(g.n0, g.n1).length();
        const double step = 2.6 / length;
        p.setPen(QPen(QColor(150, 146, 136), 0.7));
        for (double t = ta + step; t < tb - step / 2; t += step) p.drawLine(g.Near(t), g.Far(t));
        // The last card's back faces the pusher.
        p.setPen(QPen(QColor(150, 24, 30), 1.4));
        p.drawLine(g.Near(tb), g.Far(tb));
    }
    // The pusher behind the cards.
    const double tp = tb + ShoeGeometry::kPusher;
    QLinearGradient block(g.Near(tb), g.Near(tp));
    block.setColorAt(0, QColor(70, 70, 78));
    block.setColorAt(1, QColor(26, 26, 30));
    p.setPen(QPen(QColor(110, 110, 120), 0.8));
    p.setBrush(block);
    p.drawPolygon(Quad(g.Near(tb), g.Near(tp), g.Far(tp), g.Far(tb)));
    const QPointF knob = (g.Near((tb + tp) / 2) + g.Far((tb + tp) / 2)) / 2;
    QRadialGradient brass(knob - QPointF(2, 2), 9);
    brass.setColorAt(0, QColor(250, 224, 140));
    brass.setColorAt(1, QColor(150, 108, 30));
    p.setBrush(brass);
    p.setPen(QPen(QColor(90, 60, 16), 0.6));
    p.drawEllipse(knob, 7, 5);

    // Rims.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 140), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(Quad(g.n0, g.n1, g.f1, g.f0));
    p.setPen(QPen(QColor(96, 96, 108), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(Quad(g.n0, g.n1, g.b1, g.b0));

    // The nose under the hood, with the next card showing in the mouth.
    p.setPen(QPen(QColor(110, 110, 120), 1.2));
    p.setBrush(QColor(20, 20, 24));
    p.drawPolygon(ShoeNose());
    if (fill > 0) CardBack(p, QPolygonF({{5, 152}, {31, 147}, {33, 176}, {7, 179}}));
    // Front hood with a gold trim.
    QLinearGradient hood(QPointF(20, 66), QPointF(40, 104));
    hood.setColorAt(0, QColor(64, 64, 72));
    hood.setColorAt(1, QColor(18, 18, 22));
    p.setBrush(hood);
    p.setPen(QPen(kGold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(ShoeHood());
}

// ---- Lifelike discard tray --------------------------------------------------------------------------------------

constexpr double kTrayDesignW = 136, kTrayDesignH = 193;

struct TrayGeometry {
    double left = 12, right = 104, top = 52, bottom = 184;  // the front face
    double dx = 20, dy = -22;                                  // depth of the box
    double stackLow = 181, stackHigh = 74;                     // the stack's top at empty and full
};

inline QPainterPath TrayShape() {
    const TrayGeometry g;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(Quad({g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}));
    path.addPolygon(Quad({g.right, g.top}, {g.right + g.dx, g.top + g.dy}, {g.right + g.dx, g.bottom + g.dy},
                         {g.right, g.bottom}));
    path.addPolygon(Quad({g.left, g.top}, {g.right, g.top}, {g.right + g.dx, g.top + g.dy},
                         {g.left + g.dx, g.top + g.dy}));
    // The plinth.
    path.addPolygon(Quad({g.left - 4, g.bottom - 4}, {g.right + 4, g.bottom - 4}, {g.right + 4, g.bottom + 6},
                         {g.left - 4, g.bottom + 6}));
    path.addPolygon(Quad({g.right + 4, g.bottom - 4}, {g.right + g.dx + 4, g.bottom + g.dy - 4},
                         {g.right + g.dx + 4, g.bottom + g.dy + 6}, {g.right + 4, g.bottom + 6}));
    path = path.simplified();
    QPainterPathStroker rim;
    rim.setWidth(3);
    rim.setJoinStyle(Qt::RoundJoin);
    return path.united(rim.createStroke(path)).simplified();
}

// Draws the tray holding `fill` (0 empty .. 1 full) in design units.
inline void PaintTray(QPainter& p, double fill) {
    const TrayGeometry g;
    fill = std::clamp(fill, 0.0, 1.0);
    const QPointF d(g.dx, g.dy);
    p.setPen(Qt::NoPen);
    // Plinth.
    QLinearGradient base(QPointF(0, g.bottom - 4), QPointF(0, g.bottom + 6));
    base.setColorAt(0, QColor(60, 56, 52));
    base.setColorAt(1, QColor(16, 14, 12));
    p.setBrush(base);
    p.drawPolygon(Quad({g.left - 4, g.bottom - 4}, {g.right + 4, g.bottom - 4}, {g.right + 4, g.bottom + 6},
                       {g.left - 4, g.bottom + 6}));
    p.setBrush(QColor(30, 28, 26));
    p.drawPolygon(Quad({g.right + 4, g.bottom - 4}, QPointF(g.right + 4, g.bottom - 4) + d,
                       QPointF(g.right + 4, g.bottom + 6) + d, {g.right + 4, g.bottom + 6}));
    // The smoked back walls, seen through the clear front and side.
    QLinearGradient back(QPointF(0, g.top), QPointF(0, g.bottom));
    back.setColorAt(0, QColor(52, 58, 64));
    back.setColorAt(1, QColor(22, 24, 28));
    p.setBrush(back);
    p.drawPolygon(Quad({g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}));
    p.setBrush(QColor(34, 38, 44));
    p.drawPolygon(Quad({g.right, g.top}, QPointF(g.right, g.top) + d, QPointF(g.right, g.bottom) + d,
                       {g.right, g.bottom}));
    p.setBrush(QColor(40, 44, 50));
    p.drawPolygon(Quad({g.left, g.top}, {g.right, g.top}, QPointF(g.right, g.top) + d, QPointF(g.left, g.top) + d));

    // The stack of discards lying flat.
    if (fill > 0) {
        const double x0 = g.left + 3, x1 = g.right - 3, yb = g.bottom - 3;
        const double yt = g.stackLow - (g.stackLow - g.stackHigh) * fill;
        QLinearGradient edge(QPointF(x0, 0), QPointF(x1, 0));
        edge.setColorAt(0, QColor(232, 228, 212));
        edge.setColorAt(0.5, QColor(252, 250, 242));
        edge.setColorAt(1, QColor(222, 218, 202));
        p.setBrush(edge);
        p.drawRect(QRectF(x0, yt, x1 - x0, yb - yt));
        p.setBrush(QColor(196, 192, 178));
        const QPointF dd = d * 0.9;
        p.drawPolygon(Quad({x1, yt}, QPointF(x1, yt) + dd, QPointF(x1, yb) + dd, {x1, yb}));
        p.setPen(QPen(QColor(150, 146, 134), 0.6));
        for (double y = yb - 2.2; y > yt + 1.5; y -= 2.2) {
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
            p.drawLine(QPointF(x1, y), QPointF(x1, y) + dd);
        }
        CardBack(p, Quad({x0, yt}, {x1, yt}, QPointF(x1, yt) + dd, QPointF(x0, yt) + dd));
    }

    // Clear acrylic: a faint sheen, bright edges and a highlight streak.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 235, 26));
    p.drawPolygon(Quad({g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}));
    QLinearGradient streak(QPointF(g.left + 8, 0), QPointF(g.left + 26, 0));
    streak.setColorAt(0, QColor(255, 255, 255, 0));
    streak.setColorAt(0.5, QColor(255, 255, 255, 46));
    streak.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(streak);
    p.drawRect(QRectF(g.left + 8, g.top + 4, 18, g.bottom - g.top - 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(176, 190, 200), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(Quad({g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}));
    p.drawPolygon(Quad({g.right, g.top}, QPointF(g.right, g.top) + d, QPointF(g.right, g.bottom) + d,
                       {g.right, g.bottom}));
    p.drawPolygon(Quad({g.left, g.top}, {g.right, g.top}, QPointF(g.right, g.top) + d, QPointF(g.left, g.top) + d));
}

// ---- Rendering at a size ----------------------------------------------------------------------------------------

// The felt tone the shoe and tray are drawn against, so that their antialiased edges blend into the table.
inline const QColor kShadowFelt(10, 58, 28);

// Renders designs of `designW` x `designH` units into `drawW` x `height` pixels of pictures `imageW` wide (the
// columns beyond `drawW` stay outside the mask). The mask is made once; every picture is drawn through it.
class MaskedRenderer {
public:
    MaskedRenderer(int imageW, int drawW, int height, double designW, double designH, const QPainterPath& shape)
        : scale_(QTransform::fromScale(drawW / designW, height / designH)),
          mask_(ShapeMask(imageW, height, scale_.map(shape))) {}

    const QImage& Mask() const { return mask_; }

    template <typename PaintFn>
    QImage Render(PaintFn paint) const {
        QImage picture(mask_.width(), mask_.height(), QImage::Format_RGB32);
        picture.fill(kShadowFelt);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setTransform(scale_);
            paint(p);
        }
        ApplyMask(picture, mask_);
        return picture;
    }

private:
    QTransform scale_;
    QImage mask_;
};

// ---- Classic tray -----------------------------------------------------------------------------------------------

// The classic tray picture for a tray `width` wide whose stack art is `top` rows high: rows 0 .. top - 1 hold card
// edges (the stack shows their upper rows), rows top .. 2 top + 1 the empty tray at its greatest height, with
// walls two pixels wide and a bottom edge of two rows.
inline QImage ClassicTray(int width, int top) {
    const int height = 2 * top + 2;
    QImage img(width, height, QImage::Format_RGB32);
    const QColor wallLight(226, 186, 96), wallMid(176, 134, 52), wallDark(120, 84, 26), wallDeep(84, 56, 18);
    auto wall = [&](int x) -> QColor {
        if (x == 0) return wallLight;
        if (x == 1) return wallMid;
        if (x == width - 2) return wallDark;
        return wallDeep;
    };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QColor c;
            if (x < 2 || x >= width - 2) {
                c = wall(x);
            } else if (y < top) {
                // Card edges: two light rows and one grey seam, shaded toward the sides; the topmost seam darker.
                const bool seam = y % 3 == 2;
                double shade = 1.0 - 0.18 * std::pow(std::abs((x + 0.5) / width - 0.5) * 2, 3);
                if (y < 1) shade *= 0.7;
                c = seam ? QColor(Clamp8(150 * shade), Clamp8(148 * shade), Clamp8(138 * shade))
                         : QColor(Clamp8(248 * shade), Clamp8(246 * shade), Clamp8(234 * shade));
            } else if (y < top + 2) {
                c = y == top ? wallLight : wallMid;  // the rim
            } else if (y >= height - 2) {
                c = y == height - 2 ? wallDark : wallDeep;  // the bottom edge
            } else {
                // The empty inside: smoked, darker along the walls, the same on every row so that the tray's upper
                // part and its bottom edge meet without a seam at any height.
                const double fromWall = std::min(x - 2, width - 3 - x);
                const double shade = std::min(1.0, 0.55 + fromWall * 0.09);
                c = QColor(Clamp8(46 * shade), Clamp8(50 * shade), Clamp8(44 * shade));
            }
            row[x] = c.rgb();
        }
    }
    return img;
}

}  // namespace tableart
