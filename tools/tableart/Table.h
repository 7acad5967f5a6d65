#pragma once
// The printed felt and fittings of the tables: logos, insurance lines, the players' padded rail, the Lifelike
// table photographs and their wedge masks, the rainbow backdrop and the setup window's title picture.
#include <QLinearGradient>
#include <QRadialGradient>

#include "Art.h"

namespace tableart {

// Printing drawn on a transparent layer, then turned into an opaque picture on the classic felt, an AND mask
// (black where printed) or an XOR image (the printing on black).
struct Ink {
    QImage layer;
    Ink(int w, int h) : layer(w, h, QImage::Format_ARGB32_Premultiplied) { layer.fill(Qt::transparent); }

    QImage Opaque(const QColor& felt = kClassicFelt) const {
        QImage out(layer.size(), QImage::Format_RGB32);
        out.fill(felt);
        QPainter p(&out);
        p.drawImage(0, 0, layer);
        return out;
    }
    QImage Mask() const {
        QImage out(layer.size(), QImage::Format_Mono);
        out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        out.fill(0);  // also the padding at the rows' ends, which goes into the file
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) out.setPixel(x, y, qAlpha(layer.pixel(x, y)) == 0 ? 1 : 0);
        return out;
    }
    QImage OnBlack(const QColor& felt = kClassicFelt) const {
        QImage out = Opaque(felt);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                if (qAlpha(layer.pixel(x, y)) == 0) {
                    out.setPixel(x, y, qRgb(0, 0, 0));
                } else if ((out.pixel(x, y) & 0xFFFFFF) == 0) {
                    out.setPixel(x, y, qRgb(4, 4, 4));
                }
            }
        return out;
    }
};

inline QPainter* Begin(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    return &p;
}

// ---- Insurance lines --------------------------------------------------------------------------------------------

inline const QString kInsuranceText = QStringLiteral("INSURANCE PAYS 2 TO 1");

// The insurance line of a table with the dealer at the top: a band curving round the dealer, `scale` pixels per
// design unit (1 for the 640-wide table, 1.6 for the 1024-wide one). 535 x 74 design units.
inline QImage InsuranceTop(double scale) {
    const int w = int(std::lround(535 * scale)), h = int(std::lround(74 * scale));
    Ink ink(w, h);
    QPainter p;
    Begin(p, ink.layer);
    p.scale(scale, scale);
    const double r = 1290;
    const QPointF c(267.5, 54 - r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.6));
    p.drawEllipse(c, r + 14, r + 14);
    p.drawEllipse(c, r - 12, r - 12);
    p.setPen(QPen(kGold, 0.8));
    p.drawEllipse(c, r + 17, r + 17);
    p.drawEllipse(c, r - 15, r - 15);
    TextOnArc(p, kInsuranceText, c, r + 1, 90, Font(15, true), kGold, false, 2.0);
    p.end();
    return ink.Opaque();
}

// The insurance line of a table with the dealer at the side, as drawn with the dealer on the left (the letters'
// tops toward the dealer): 60 x 180 design units.
inline Ink InsuranceSide(double scale) {
    const int w = int(std::lround(60 * scale)), h = int(std::lround(180 * scale));
    Ink ink(w, h);
    QPainter p;
    Begin(p, ink.layer);
    p.scale(scale, scale);
    const double r = 300;
    const QPointF c(34 - r, 90);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.2, Qt::SolidLine, Qt::RoundCap));
    // The two lines end a little inside the picture's top and bottom.
    for (const double rr : {r + 11, r - 10}) {
        const double half = qRadiansToDegrees(std::asin(84.0 / rr));
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), int(-half * 16), int(2 * half * 16));
    }
    TextOnArc(p, kInsuranceText, c, r, 0, Font(10.5, true), kGold, false, 0.6);
    p.end();
    return ink;
}

// ---- Logos ------------------------------------------------------------------------------------------------------

// The logo printed below the dealer on the tables with the dealer at the top: 190 x 64 pixels at every size.
inline QImage LogoWide() {
    Ink ink(190, 64);
    QPainter p;
    Begin(p, ink.layer);
    const QRectF oval(4, 3, 182, 58);
    p.setPen(QPen(kGold, 2.2));
    p.setBrush(QColor(0, 96, 0));
    p.drawEllipse(oval);
    p.setPen(QPen(kGold, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(4, 4, -4, -4));
    p.setFont(Font(21, true, true));
    p.setPen(kGold);
    p.drawText(QRectF(0, 9, 190, 28), Qt::AlignCenter, QStringLiteral("DM-ROZAR"));
    p.setFont(Font(10, true));
    p.setPen(kPrintWhite);
    p.drawText(QRectF(0, 35, 190, 16), Qt::AlignCenter, QStringLiteral("B L A C K J A C K"));
    p.end();
    return ink.Opaque();
}

// The round seal beside the dealer on the tables with the dealer at a side: 120 x 120 pixels.
inline QImage LogoSeal() {
    Ink ink(120, 120);
    QPainter p;
    Begin(p, ink.layer);
    const QPointF c(60, 60);
    p.setPen(QPen(kGold, 2.4));
    p.setBrush(QColor(0, 96, 0));
    p.drawEllipse(c, 57, 57);
    p.setPen(QPen(kGold, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 38, 38);
    TextOnArc(p, QStringLiteral("DM-ROZAR"), c, 44, 270, Font(12, true, true), kGold, true, 1.5);
    TextOnArc(p, QStringLiteral("BLACKJACK"), c, 46, 90, Font(10, true), kPrintWhite, false, 1.5);
    p.setFont(Font(34, true, true));
    p.setPen(kGold);
    p.drawText(QRectF(0, 30, 120, 60), Qt::AlignCenter, QStringLiteral("DM"));
    p.end();
    return ink.Opaque();
}

// ---- Padded rail ------------------------------------------------------------------------------------------------

// Wood grain filling `area` (the apron below the rail).
inline void Apron(QPainter& p, const QPainterPath& area, double scale, std::uint32_t seed) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF box = area.boundingRect();
    QLinearGradient wood(box.topLeft(), box.bottomLeft());
    wood.setColorAt(0, QColor(92, 52, 26));
    wood.setColorAt(1, QColor(60, 32, 16));
    p.fillRect(box, wood);
    Noise n(seed);
    for (int i = 0; i < int(box.width() * box.height() / (60 * scale * scale)) + 8; ++i) {
        const double x = box.left() + n.Unit() * box.width(), y = box.top() + n.Unit() * box.height();
        p.setPen(QPen(QColor(40, 20, 8, 90), 0.6 * scale));
        p.drawLine(QPointF(x, y), QPointF(x + (6 + n.Unit() * 18) * scale, y + (n.Unit() - 0.5) * scale));
    }
    p.restore();
}

// The players' rail along the bottom edge of a table with the dealer at the top, left half, `scale` pixels per
// 1024-table pixel: 512 x 114 at 1024 wide. The rail follows the seats' arc; the right half is its mirror image.
inline Ink RailBottom(double scale, bool marble) {
    const int w = int(std::lround(512 * scale)), h = int(std::lround(114 * scale));
    Ink ink(w, h);
    QPainter p;
    Begin(p, ink.layer);
    // The rail's top runs 6 rows above the bottom edge at the middle (the betting circles of the Lifelike tables
    // reach that far down) and rises to the strip's top at the corner.
    const double ri = 1740.7 * scale, ro = ri + 29 * scale;
    const QPointF c(512 * scale, (698 - 590) * scale - ri);
    QPainterPath below;
    below.addRect(QRectF(0, 0, w, h));
    QPainterPath disc;
    disc.addEllipse(c, ro, ro);
    Apron(p, below.subtracted(disc), scale, 11);
    PaddedRail(p, c, ri, ro, marble, 17, QRectF(0, 0, w, h));
    p.end();
    return ink;
}

// The players' rail along the right edge of a table with the dealer on the left, top half: 64 x 221 pixels on the
// 640-wide table (stretched with the table). Row 0 is the table's top edge, the last row its middle.
inline Ink RailSide(bool marble) {
    const int w = 64, h = 221;
    Ink ink(w, h);
    QPainter p;
    Begin(p, ink.layer);
    const QPointF c(-575, 220);
    const double ri = 625, ro = 641;
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, h));
    QPainterPath disc;
    disc.addEllipse(c, ro, ro);
    Apron(p, outside.subtracted(disc), 1.0, 23);
    PaddedRail(p, c, ri, ro, marble, 29, QRectF(0, 0, w, h));
    p.end();
    return ink;
}

// ---- Lifelike table ---------------------------------------------------------------------------------------------

// The picture's size. Its felt lies bare where the shoe and the tray stand, shadows and all: their pictures are laid
// over it from the first shoe on, and a table shows neither before it (a tournament's until its Start).
struct LifelikeLayout {
    int width, height;
};

// The dealer's chip float: a recessed tray of chip columns along the top edge.
inline void ChipFloat(QPainter& p, const QRectF& r) {
    QLinearGradient wood(r.topLeft(), r.bottomLeft());
    wood.setColorAt(0, QColor(70, 40, 20));
    wood.setColorAt(1, QColor(34, 18, 8));
    p.setPen(QPen(QColor(20, 10, 4), 1.5));
    p.setBrush(wood);
    p.drawRoundedRect(r, 6, 6);
    const QColor chips[] = {QColor(230, 230, 226), QColor(200, 30, 36), QColor(30, 120, 50), QColor(24, 24, 28),
                            QColor(110, 40, 150), QColor(240, 160, 30), QColor(40, 80, 190)};
    const int columns = 10;
    const double cw = (r.width() - 16) / columns;
    for (int i = 0; i < columns; ++i) {
        const QColor chip = chips[(i * 3 + 1) % 7];
        const QRectF col(r.left() + 8 + i * cw + 1.5, r.top() + 6, cw - 3, r.height() - 12);
        QLinearGradient body(col.topLeft(), col.topRight());
        body.setColorAt(0, chip.darker(170));
        body.setColorAt(0.45, chip.lighter(115));
        body.setColorAt(1, chip.darker(200));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawRoundedRect(col, cw * 0.3, cw * 0.3);
        p.setPen(QPen(QColor(255, 255, 255, 110), std::max(0.6, cw * 0.05)));
        for (double y = col.top() + 3; y < col.bottom() - 2; y += std::max(2.5, cw * 0.12))
            p.drawLine(QPointF(col.left() + 1, y), QPointF(col.right() - 1, y));
    }
}

// The dealer's rule printed on the felt: standing on every 17, or hitting a soft 17.
inline QString DealerRuleText(bool hitsSoft17) {
    return hitsSoft17 ? QStringLiteral("Dealer must draw to 16 and hit soft 17's")
                      : QStringLiteral("Dealer must draw to 16 and stand on all 17's");
}

// The blackjack payout printed above it: 3 to 2, or the short 6 to 5.
inline QString PayoutText(bool sixToFive) {
    return sixToFive ? QStringLiteral("BLACKJACK PAYS 6 TO 5") : QStringLiteral("BLACKJACK PAYS 3 TO 2");
}

inline QImage LifelikeTable(const LifelikeLayout& L, std::uint32_t seed, bool hitsSoft17 = false,
                            bool sixToFive = false) {
    QImage img = LifelikeFelt(L.width, L.height, seed);
    QPainter p;
    Begin(p, img);
    // In units of the 1024-wide table.
    const double s = L.width / 1024.0;
    const double hd = L.height / s;
    p.scale(s, s);
    ChipFloat(p, QRectF(300, -8, 400, 78));
    const QPointF c(512, -320);
    TextOnArc(p, PayoutText(sixToFive), c, 612, 90, Font(30, true, true), kGold, false, 3.0);
    TextOnArc(p, DealerRuleText(hitsSoft17), c, 644, 90, Font(16, false, true),
              kPrintWhite, false, 1.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2.2));
    p.drawEllipse(c, 668.0, 668.0);
    p.drawEllipse(c, 706.0, 706.0);
    TextOnArc(p, kInsuranceText, c, 687, 90, Font(20, true), kGold, false, 3.0);
    // The players' padded rail along the bottom, on its wooden apron: at the middle it passes below the picture's
    // bottom edge, so that it shows only toward the corners, below the outer betting circles; the middle circles
    // reach the picture's bottom edge and lie on the felt.
    const double ri = hd + 30 + 1500, ro = ri + 52;
    const QPointF rc(512, -1500);
    QPainterPath below;
    below.addRect(QRectF(0, 0, 1024, hd));
    QPainterPath disc;
    disc.addEllipse(rc, ro, ro);
    Apron(p, below.subtracted(disc), 1.0, seed + 5);
    PaddedRail(p, rc, ri, ro, false, seed + 7, QRectF(0, 0, 1024, hd));
    p.end();
    return img;
}

// The wedge: an AND mask that dims a tapering strip of felt below the dealer's place, white elsewhere.
inline QImage Wedge(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p;
    Begin(p, img);
    QPolygonF strip({{w * 0.18, 0.0}, {w * 0.82, 0.0}, {w * 0.6, double(h)}, {w * 0.4, double(h)}});
    QLinearGradient fade(QPointF(0, 0), QPointF(0, h));
    fade.setColorAt(0, QColor(176, 184, 176));
    fade.setColorAt(1, QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(strip);
    p.end();
    return img;
}

// ---- Other pictures ---------------------------------------------------------------------------------------------

// A backdrop of soft rainbow bands, as a 256-colour picture.
inline QImage Rainbow(int w, int h) {
    QImage img(w, h, QImage::Format_Indexed8);
    QVector<QRgb> colors;
    for (int i = 0; i < 256; ++i) colors << QColor::fromHsvF(i / 256.0, 0.55, 0.88).rgb();
    img.setColorTable(colors);
    for (int y = 0; y < h; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) row[x] = uchar(int((x + y * 0.6) * 256.0 / (w + h * 0.6)) & 0xFF);
    }
    return img;
}

// A playing card face: white with a rank and suit at two corners and a large suit in the middle.
inline void Card(QPainter& p, const QRectF& r, const QString& rank, const QString& suit, bool red) {
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    const QColor ink = red ? QColor(200, 20, 30) : QColor(20, 20, 24);
    p.setPen(ink);
    p.setFont(Font(r.width() * 0.24, true));
    p.drawText(QRectF(r.left() + 3, r.top() + 2, r.width() * 0.3, r.height() * 0.2), Qt::AlignCenter, rank);
    p.setFont(Font(r.width() * 0.2, false));
    p.drawText(QRectF(r.left() + 3, r.top() + r.height() * 0.18, r.width() * 0.3, r.height() * 0.16), Qt::AlignCenter, suit);
    p.setFont(Font(r.width() * 0.55, false));
    p.drawText(r, Qt::AlignCenter, suit);
}

// The setup window's title picture, 400 x 173.
inline QImage TitlePicture() {
    QImage img = LifelikeFelt(400, 173, 77);
    QPainter p;
    Begin(p, img);
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 394, 167));
    p.setPen(QPen(kGoldDark, 1));
    p.drawRect(QRectF(8, 8, 384, 157));
    p.save();
    p.translate(58, 92);
    p.rotate(-14);
    Card(p, QRectF(-34, -46, 62, 88), QStringLiteral("A"), QString(QChar(0x2660)), false);
    p.restore();
    p.save();
    p.translate(86, 88);
    p.rotate(9);
    Card(p, QRectF(-30, -44, 62, 88), QStringLiteral("K"), QString(QChar(0x2665)), true);
    p.restore();
    // A short stack of chips.
    for (int i = 0; i < 5; ++i) {
        const QRectF chip(340, 136 - i * 7, 44, 15);
        p.setPen(QPen(QColor(60, 0, 0), 1));
        p.setBrush(i % 2 ? QColor(200, 30, 36) : QColor(180, 20, 28));
        p.drawEllipse(chip);
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(chip.adjusted(5, 3, -5, -3));
    }
    p.setPen(kGold);
    p.setFont(Font(40, true, true));
    p.drawText(QRectF(124, 22, 262, 56), Qt::AlignCenter, QStringLiteral("DM-Rozar"));
    p.setPen(kPrintWhite);
    p.setFont(Font(19, true));
    p.drawText(QRectF(124, 78, 262, 30), Qt::AlignCenter, QStringLiteral("Blackjack Trainer"));
    p.setFont(Font(11, false, true));
    p.setPen(QColor(220, 210, 160));
    p.drawText(QRectF(124, 112, 200, 22), Qt::AlignCenter, QStringLiteral("BLACKJACK PAYS 3 TO 2"));
    p.end();
    return img;
}

}  // namespace tableart
