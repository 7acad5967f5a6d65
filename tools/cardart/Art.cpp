#include "cardart/Art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardart {

namespace {

const QColor kRed(200, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kBorder(150, 150, 150);

// ---------------------------------------------------------------------------------------------- basic pieces

QImage Blank(int w, int h, QRgb fill) {
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void Put(QImage& dst, int x, int y, const QImage& piece) {
    for (int v = 0; v < piece.height(); ++v) {
        if (y + v < 0 || y + v >= dst.height()) continue;
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y + v));
        const auto* in = reinterpret_cast<const QRgb*>(piece.constScanLine(v));
        for (int u = 0; u < piece.width(); ++u)
            if (x + u >= 0 && x + u < dst.width()) out[x + u] = in[u];
    }
}

QImage Crop(const QImage& img, int x, int y, int w, int h) {
    QImage out = Blank(w, h, kWhite);
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u)
            if (x + u >= 0 && y + v >= 0 && x + u < img.width() && y + v < img.height())
                out.setPixel(u, v, img.pixel(x + u, y + v));
    return out;
}

QImage Turn180(const QImage& piece) { return piece.mirrored(true, true); }

// A suit shape in a 100 x 100 box: 0 spades, 1 clubs, 2 hearts, 3 diamonds.
QPainterPath SuitPath(int suit) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (suit) {
    case 0:
        p.moveTo(50, 0);
        p.cubicTo(72, 26, 100, 40, 100, 62);
        p.cubicTo(100, 78, 88, 86, 76, 86);
        p.cubicTo(66, 86, 58, 81, 54, 74);
        p.cubicTo(55, 85, 60, 93, 70, 100);
        p.lineTo(30, 100);
        p.cubicTo(40, 93, 45, 85, 46, 74);
        p.cubicTo(42, 81, 34, 86, 24, 86);
        p.cubicTo(12, 86, 0, 78, 0, 62);
        p.cubicTo(0, 40, 28, 26, 50, 0);
        p.closeSubpath();
        break;
    case 1:
        p.addEllipse(QPointF(50, 25), 23, 23);
        p.addEllipse(QPointF(24, 58), 23, 23);
        p.addEllipse(QPointF(76, 58), 23, 23);
        p.addEllipse(QPointF(50, 52), 14, 14);
        p.moveTo(50, 50);
        p.cubicTo(51, 78, 58, 92, 70, 100);
        p.lineTo(30, 100);
        p.cubicTo(42, 92, 49, 78, 50, 50);
        p.closeSubpath();
        break;
    case 2:
        p.moveTo(50, 100);
        p.cubicTo(22, 74, 0, 56, 0, 30);
        p.cubicTo(0, 12, 13, 2, 27, 2);
        p.cubicTo(39, 2, 47, 10, 50, 21);
        p.cubicTo(53, 10, 61, 2, 73, 2);
        p.cubicTo(87, 2, 100, 12, 100, 30);
        p.cubicTo(100, 56, 78, 74, 50, 100);
        p.closeSubpath();
        break;
    default:
        p.moveTo(50, 0);
        p.quadTo(68, 28, 90, 50);
        p.quadTo(68, 72, 50, 100);
        p.quadTo(32, 72, 10, 50);
        p.quadTo(32, 28, 50, 0);
        p.closeSubpath();
        break;
    }
    return p;
}

QColor SuitColor(int suit) { return suit >= 2 ? kRed : kInk; }

// Fills path (given in a box of bw x bh) into the rectangle r of the painter, keeping its proportions.
void FillFitted(QPainter& p, const QPainterPath& path, double bw, double bh, const QRectF& r, const QColor& color,
                bool keepAspect = true) {
    double sx = r.width() / bw, sy = r.height() / bh;
    if (keepAspect) sx = sy = std::min(sx, sy);
    const double ox = r.x() + (r.width() - bw * sx) / 2, oy = r.y() + (r.height() - bh * sy) / 2;
    QTransform t;
    t.translate(ox, oy);
    t.scale(sx, sy);
    p.fillPath(t.map(path), color);
}

// A suit mark of w x h pixels on white.
QImage SuitPiece(int suit, int w, int h, double margin) {
    QImage img = Blank(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double m = std::max(0.5, std::min(w, h) * margin);
    FillFitted(p, SuitPath(suit), 100, 100, QRectF(m, m, w - 2 * m, h - 2 * m), SuitColor(suit));
    return img;
}

QString RankText(int rank) {
    static const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QLatin1String(texts[rank - 1]);
}

QPainterPath TextPath(const QString& text, const QString& family, bool bold) {
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    // The two figures of a ten stand close together, as on a printed card index.
    if (text == QLatin1String("10")) font.setLetterSpacing(QFont::AbsoluteSpacing, -14);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Text scaled into the rectangle: full height, squeezed sideways when it is too wide.
void TextFitted(QPainter& p, const QString& text, const QRectF& r, const QColor& color, const QString& family,
                bool bold = true) {
    QPainterPath path = TextPath(text, family, bold);
    const QRectF b = path.boundingRect();
    double sy = r.height() / b.height();
    double sx = sy;
    if (b.width() * sx > r.width()) sx = r.width() / b.width();
    QTransform t;
    t.translate(r.x() + (r.width() - b.width() * sx) / 2 - b.x() * sx, r.y() + (r.height() - b.height() * sy) / 2 - b.y() * sy);
    t.scale(sx, sy);
    p.fillPath(t.map(path), color);
}

// A rank glyph of w x h pixels on white, drawn into its first gw columns and gh rows.
QImage GlyphPiece(int rank, int suit, int w, int h, int gw, int gh) {
    QImage img = Blank(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double pad = gh >= 16 ? 1.0 : 0.5;
    TextFitted(p, RankText(rank), QRectF(pad * 0.5, pad, gw - pad, gh - 2 * pad), SuitColor(suit),
               QStringLiteral("DejaVu Serif"));
    return img;
}

// ------------------------------------------------------------------------------------------------ card faces

bool InsideRounded(int x, int y, int w, int h, double r) {
    const double px = x + 0.5, py = y + 0.5;
    const double cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
    const double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
}

double CornerRadius(int w) { return std::clamp(w / 13.0, 3.0, 6.0); }

// The blank face: white inside a grey edge, black outside the rounded corners (so that XOR leaves the felt).
QImage BlankFace(int w, int h, QColor fill = Qt::white, QColor edge = kBorder) {
    QImage img = Blank(w, h, kBlack);
    const double r = CornerRadius(std::min(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!InsideRounded(x, y, w, h, r)) continue;
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !InsideRounded(x - 1, y, w, h, r) ||
                             !InsideRounded(x + 1, y, w, h, r) || !InsideRounded(x, y - 1, w, h, r) ||
                             !InsideRounded(x, y + 1, w, h, r);
            img.setPixel(x, y, (rim ? edge : fill).rgb());
        }
    return img;
}

// Black where the card is, white outside its rounded corners.
QImage CardMask(int w, int h) {
    QImage img = Blank(w, h, kWhite);
    const double r = CornerRadius(std::min(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (InsideRounded(x, y, w, h, r)) img.setPixel(x, y, kBlack);
    return img;
}

// The card back: a white margin round a red field with a diamond lattice, ANDed with the blank face.
QImage BackDesign(int w, int h, bool rounded = true) {
    QImage img = Blank(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double margin = std::max(2.0, std::round(w / 18.0));
    const QRectF field(margin, margin, w - 2 * margin, h - 2 * margin);
    p.fillRect(field, QColor(165, 20, 35));
    p.setClipRect(field);
    const double step = std::max(4.0, w / 9.0);
    QPen pen(QColor(245, 225, 225), std::max(0.8, w / 90.0));
    p.setPen(pen);
    for (double d = -h; d < w + h; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + h, h));
        p.drawLine(QPointF(d, h), QPointF(d + h, 0));
    }
    // Small dots in the middle of every lattice cell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 225, 225));
    for (double y = 0; y < h + step; y += step)
        for (double x = 0; x < w + step; x += step)
            p.drawEllipse(QPointF(x + step / 2, y), step / 9, step / 9);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(245, 225, 225), std::max(1.0, w / 70.0)));
    const double in = std::max(1.5, w / 30.0);
    p.drawRect(field.adjusted(in, in, -in, -in));
    p.end();
    if (!rounded) return img;
    const QImage face = BlankFace(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, img.pixel(x, y) & face.pixel(x, y));
    return img;
}

// The face of the ace of spades with its large ornate pip.
QImage SpadeAceFace(int w, int h) {
    QImage img = BlankFace(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = w * 0.56;
    const QRectF r((w - s) / 2, (h - s * 1.05) / 2, s, s * 1.05);
    p.setPen(QPen(QColor(0, 0, 0), std::max(0.8, w / 110.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.center(), s * 0.66, s * 0.66);
    FillFitted(p, SuitPath(0), 100, 100, r, kInk, false);
    // A white filigree line inside the pip.
    QPainterPath inner = SuitPath(0);
    QTransform t;
    t.translate(r.x() + r.width() * 0.2, r.y() + r.height() * 0.2);
    t.scale(r.width() * 0.6 / 100, r.height() * 0.52 / 100);
    p.setPen(QPen(Qt::white, std::max(0.7, w / 120.0)));
    p.drawPath(t.map(inner));
    return img;
}

// The plastic cut card.
QImage CutCardFace(int w, int h) {
    QImage img = BlankFace(w, h, QColor(250, 214, 40), QColor(170, 130, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 160, 10), std::max(1.0, w / 40.0)));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(w * 0.15, h * i / 4.0), QPointF(w * 0.85, h * i / 4.0));
    return img;
}

// The top card of the discard stack seen from the side.
QImage StackEdge(int w, int h) {
    QImage img = Blank(w, h, qRgb(238, 236, 228));
    for (int x = 0; x < w; ++x) img.setPixel(x, 0, qRgb(150, 150, 150)), img.setPixel(x, h - 1, qRgb(150, 150, 150));
    for (int y = 0; y < h; ++y) img.setPixel(0, y, qRgb(150, 150, 150)), img.setPixel(w - 1, y, qRgb(150, 150, 150));
    for (int y = 2; y < h - 1; y += 2)
        for (int x = 1; x < w - 1; ++x) img.setPixel(x, y, qRgb(215, 213, 205));
    return img;
}

// Binary silhouette of a path drawn without smoothing: true inside.
std::vector<char> Silhouette(const QPainterPath& path, int w, int h) {
    QImage img = Blank(w, h, kWhite);
    QPainter p(&img);
    p.fillPath(path, Qt::black);
    p.end();
    std::vector<char> in(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) in[static_cast<size_t>(y * w + x)] = img.pixel(x, y) == kBlack;
    return in;
}

// A sprite on black and its mask, black where the sprite is, white elsewhere.
void SpriteAndMask(QImage& sprite, QImage& mask, const std::vector<char>& inside) {
    mask = Blank(sprite.width(), sprite.height(), kWhite);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x) {
            if (inside[static_cast<size_t>(y * sprite.width() + x)]) mask.setPixel(x, y, kBlack);
            else sprite.setPixel(x, y, kBlack);
        }
}

}  // namespace

QImage TurnCounterClockwise(const QImage& piece) {
    const int w = piece.width(), h = piece.height();
    QImage out = Blank(h, w, kWhite);
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) out.setPixel(v, w - 1 - u, piece.pixel(u, v));
    return out;
}

// -------------------------------------------------------------------------------------------------- the deck

Deck::Deck(const QString& file) : renderer_(std::make_unique<QSvgRenderer>(file)) {}
Deck::~Deck() = default;
bool Deck::valid() const { return renderer_->isValid(); }

const QImage& Deck::Figure(int rank, int suit, int w, int h) {
    const auto key = std::make_tuple(rank, suit, w, h);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    static const char* ranks[] = {"jack", "queen", "king"};
    static const char* suits[] = {"spade", "club", "heart", "diamond"};
    const QString id = QStringLiteral("%1_%2").arg(QLatin1String(ranks[rank - 11]), QLatin1String(suits[suit]));
    QImage img = Blank(w, h, kWhite);
    if (renderer_->elementExists(id)) {
        // The figure's frame lies at (12, 11)-(59.5, 85) of the deck's 71 x 96 card; it is mapped onto w x h, and
        // the suit marks the deck draws inside the frame are painted over, since the card drawer adds its own.
        const double fx0 = 12.0, fy0 = 11.0, fx1 = 59.5, fy1 = 85.0;
        const double sx = w / (fx1 - fx0), sy = h / (fy1 - fy0);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer_->render(&p, id, QRectF(-fx0 * sx, -fy0 * sy, 71 * sx, 96 * sy));
        // The deck's jack and queen carry their marks top right and bottom left, its king top left and bottom
        // right; the jack is then mirrored so that its marks stand where the card drawer puts the jack's.
        const bool right = rank != 13;
        const double mx = 14.5, mw = 14.0, my = 12.5, mh = 15.0;
        const QRectF upper(((right ? 71 - mx - mw : mx) - fx0) * sx, (my - fy0) * sy, mw * sx, mh * sy);
        const QRectF lower(((right ? mx : 71 - mx - mw) - fx0) * sx, (96 - my - mh - fy0) * sy, mw * sx, mh * sy);
        p.fillRect(upper, Qt::white);
        p.fillRect(lower, Qt::white);
        if (rank == 11) {
            p.end();
            img = img.mirrored(true, false);
            p.begin(&img);
        }
        // The frame.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, std::max(1, w / 60)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, w - 1, h - 1));
    }
    return cache_.emplace(key, std::move(img)).first->second;
}

// ------------------------------------------------------------------------------------------------ mark picture

namespace {

struct Label {
    const char* text;
    QColor color;
};
const Label kLabels[6] = {{"Push", QColor(200, 140, 0)}, {"Bust", QColor(180, 20, 20)}, {"21", QColor(20, 70, 170)},
                          {"Lose", QColor(110, 20, 30)}, {"Win", QColor(20, 130, 50)}, {"Bonus", QColor(150, 40, 160)}};

QImage LabelPiece(int index, int w, int h) {
    QImage img = Blank(w, h, kWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = std::min(w, h) * 0.25;
    p.setPen(QPen(QColor(250, 240, 200), std::max(1.0, std::min(w, h) / 14.0)));
    p.setBrush(kLabels[index].color);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), r, r);
    const double pad = std::min(w, h) * 0.22;
    TextFitted(p, QLatin1String(kLabels[index].text), QRectF(pad * 1.3, pad, w - 2.6 * pad, h - 2 * pad), Qt::white,
               QStringLiteral("DejaVu Sans"));
    return img;
}

// The control strip: a dark bar round a track of dealt-card edges.
QImage StripArt(int w, int h, int gaugeTop, int gaugeHeight) {
    QImage img = Blank(w, h, qRgb(40, 30, 22));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(95, 70, 45));
    g.setColorAt(0.5, QColor(55, 38, 25));
    g.setColorAt(1, QColor(30, 22, 15));
    p.fillRect(QRect(0, 0, w, h), g);
    p.setPen(QColor(150, 120, 80));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(15, 10, 5));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.end();
    // The track the gauge runs in.
    for (int y = gaugeTop; y < gaugeTop + gaugeHeight && y < h; ++y)
        for (int x = gaugeTop; x < w - gaugeTop; ++x)
            img.setPixel(x, y, (x % 3 == 0) ? qRgb(190, 186, 176) : qRgb(236, 233, 224));
    return img;
}

// The dealt part of the gauge: card edges side by side.
QImage GaugeFill(int w, int h) {
    QImage img = Blank(w, h, kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, (x % 3 == 0) ? qRgb(190, 186, 176) : qRgb(236, 233, 224));
    return img;
}

// The end of the cards left in the shoe: a red card back seen edge-on.
QImage GaugeEnd(int w, int h) {
    QImage img = Blank(w, h, qRgb(165, 20, 35));
    for (int y = 0; y < h; ++y) img.setPixel(0, y, qRgb(80, 10, 15)), img.setPixel(w - 1, y, qRgb(240, 220, 220));
    return img;
}

// The strip's small card symbol.
QImage CardSymbol(int w, int h) {
    QImage img = Blank(w, h, qRgb(40, 30, 22));
    QImage back = BackDesign(w, h);
    const double r = CornerRadius(w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (InsideRounded(x, y, w, h, std::min(r, 2.0))) img.setPixel(x, y, back.pixel(x, y));
    return img;
}

}  // namespace

QImage MarkPicture(const Measures& m, LabelMode mode) {
    const bool labels = mode != LabelMode::None;
    const int PW = m.pipWidth, PH = m.pipHeight, CW = m.cornerSuitWidth, CH = m.cornerSuitHeight;
    const int GW = m.rankGlyphWidth, GH = m.rankGlyphHeight, TML = m.turnedMarksLeft;
    const int cornerW = std::min(m.cornerReadUpright, m.cornerReadCrosswise);
    const int glyphW = m.glyphReadWidth, glyphH = m.glyphReadHeight;

    // Extent: marks and their turned copies, labels, strip art.
    const int stripX2 = m.stripWidth + 2 + m.gaugeEndWidth;
    const int gaugeEndX = (m.chipWidth + 1) * 9;
    int width = std::max({TML + m.rankStripTop + 4 * GH + 1, 13 * GW + 2, stripX2 + 1, gaugeEndX + 1});
    int height = std::max(13 * GW + 2, m.rankStripTop + 4 * GH + 1);
    if (labels) {
        width = std::max({width, m.outcomeArtLeft + m.outcomeArtWidth + 1, 6 * m.outcomeArtHeight + 1});
        height = std::max({height, m.outcomeArtBase + m.outcomeArtWidth + 1, 6 * m.outcomeArtHeight + 1});
        if (m.symbolX >= 0) width = std::max(width, m.symbolX + m.symbolWidth + 1);
    }
    const int row2 = m.chipArtRow2;
    const int leftStripY = row2 + m.stripHeight + 2;
    height = std::max({height, leftStripY + m.stripHeight + 1, m.gaugeFillY + m.gaugeHeight + 1});
    QImage img = Blank(width, height, kWhite);

    // Labels and strip art first: the card marks are laid over them where they meet, except in the Heads-Up
    // label pictures, which are read for their labels alone.
    const auto drawLabels = [&] {
        for (int i = 0; i < 6; ++i) {
            const QImage upright = LabelPiece(i, m.outcomeArtWidth, m.outcomeArtHeight - 1);
            Put(img, m.outcomeArtTop + i * m.outcomeArtHeight, m.outcomeArtBase, TurnCounterClockwise(upright));
            Put(img, m.outcomeArtLeft, m.outcomeArtTop + i * m.outcomeArtHeight, upright);
        }
        if (m.symbolX >= 0) Put(img, m.symbolX, 0, CardSymbol(m.symbolWidth, m.symbolHeight));
    };
    if (mode == LabelMode::Under) drawLabels();
    const QImage strip = StripArt(m.stripWidth, m.stripHeight, m.gaugeTop, m.gaugeHeight);
    Put(img, 1, row2, strip);
    Put(img, m.stripWidth + 2, row2 + 1, GaugeEnd(m.gaugeEndWidth, m.gaugeHeight));
    Put(img, 2, leftStripY, strip);
    const int fillLength = m.gaugeRight - m.gaugeTop;
    Put(img, gaugeEndX - fillLength, m.gaugeFillY, GaugeFill(fillLength, m.gaugeHeight));

    // Pieces as the card drawer reads them, each with its turned copy where the crosswise drawer reads it.
    const auto place = [&](int sx, int sy, const QImage& piece) { Put(img, sx, sy, piece); };
    const auto turned = [&](int sx, int sy, const QImage& piece) { Put(img, sy + TML, sx, TurnCounterClockwise(piece)); };
    for (int s = 0; s < 4; ++s) {
        const QImage pip = SuitPiece(s, PW - 1, PH - 1, 0.06);
        const QImage pipDown = Turn180(pip);
        QImage corner = Blank(m.cornerReadCrosswise, CH - 1, kWhite);
        Put(corner, 0, 0, SuitPiece(s, cornerW, CH - 1, 0.08));
        QImage cornerDown = Blank(m.cornerReadCrosswise, CH - 1, kWhite);
        Put(cornerDown, 0, 0, Turn180(SuitPiece(s, cornerW, CH - 1, 0.08)));
        const int px = s * PW + 1, cx = s * CW + 1;
        place(px, 1, pip), turned(px, 1, pip);
        place(px, PH + CH + 1, pipDown), turned(px, PH + CH + 1, pipDown);
        place(cx, PH + 1, corner), turned(cx, PH + 1, corner);
        place(cx, 2 * PH + CH + 1, cornerDown), turned(cx, 2 * PH + CH + 1, cornerDown);
    }
    for (int r = 1; r <= 13; ++r)
        for (int black = 0; black < 2; ++black) {
            const int suit = black ? 0 : 2;
            const int upRow = m.rankStripTop + (black ? 0 : GH);
            const int downRow = m.rankStripTop + (black ? 3 * GH : 2 * GH);
            const QImage up = GlyphPiece(r, suit, GW - 1, GH - 1, glyphW, glyphH);
            place((r - 1) * GW + 1, upRow, up);
            // The index in the card's lower corner reads the right way up as well, like the upper one: a hand
            // stacked on the table leaves only the lower edge of its cards in view, and a 6 turned over would read
            // as a 9 there.
            place((13 - r) * GW + 1, downRow, up);
            // Crosswise: the glyphs of both corners read the right way up as the card lies across, so each is an
            // upright glyph in the cell as the crosswise card reads it, (GH - 1) wide and (GW - 2) high, where the
            // turned copies lie (the upright glyph from the mirrored place of its row, the lower one likewise).
            const QImage across = GlyphPiece(r, suit, GH - 1, GW - 2, GH - 1, GW - 2);
            Put(img, upRow + TML, (13 - r) * GW + 1, across);
            Put(img, downRow + TML, (r - 1) * GW + 1, across);
        }
    if (mode == LabelMode::Over) drawLabels();
    return img;
}

// ------------------------------------------------------------------------------------------- court pictures

namespace {

// One column of jack, queen and king of suit 0 in cells of w x h, the figure fh high and centred on cy.
QImage CourtColumn(Deck& deck, int cellW, int cellH, int figW, int figH, int cx, int cy) {
    QImage col = Blank(cellW, 3 * cellH + 1, kWhite);
    for (int r = 11; r <= 13; ++r) {
        const QImage& fig = deck.Figure(r, r == 12 ? 2 : r == 11 ? 1 : 0, figW, figH);
        QImage cell = Blank(cellW, cellH, kWhite);
        Put(cell, cx - figW / 2, cy - figH / 2, fig);
        Put(col, 0, (r - 11) * cellH, cell);
    }
    return col;
}

}  // namespace

QImage CourtStrip(const Measures& m, Deck& deck) {
    const int W = m.courtArtWidth, H = m.courtArtHeight;
    const int width = 5 * W + 6 + 3 * H + 4, height = std::max(3 * H + 4, 5 * (W + 1) + 1);
    QImage img = Blank(width, height, kWhite);
    const QImage column = CourtColumn(deck, W + 1, H + 1, W, H, W / 2, H / 2);
    for (int k = 0; k < 5; ++k) {
        Put(img, k * (W + 1) + 1, 0, column);
        Put(img, 5 * W + 6, (4 - k) * (W + 1), TurnCounterClockwise(column));
    }
    // The Lifelike columns: the players' figures (column 1) and the dealer's (column 2), cut to the lower cards.
    if (!m.at.headsUp() && m.at.tableSize >= 1) {
        Situation life = m.at;
        life.mode = m.at.realistic() ? Mode::RealisticLifelike : Mode::Lifelike;
        const Measures l = Measure(life);
        const int left = m.faceSet == 3 ? 105 : W + 2;
        const int dealerLeft = left + (m.faceSet == 1 ? 52 : m.faceSet == 3 ? 84 : 67);
        const int fh = Nearest(l.cardHeight * 0.74), fw = Nearest(W * 0.96);
        Put(img, left, 0, Blank(2 * W + 1, 3 * H + 4, kWhite));
        Put(img, left, 0, CourtColumn(deck, W + 1, H + 1, fw, fh, l.cardWidth / 2 - l.courtArtX, l.cardHeight / 2 - l.courtArtY));
        const int dh = Nearest(l.dealerHeight * 0.74), dw = Nearest(W * 0.96 * l.dealerWidth / l.cardWidth);
        Put(img, dealerLeft, 0,
            CourtColumn(deck, std::min(W + 1, left + 2 * W + 1 - dealerLeft), H + 1, dw, dh, l.dealerWidth / 2 - l.courtArtX,
                        l.dealerHeight / 2 - l.courtArtY));
    }
    return img;
}

QImage HeadsUpCourts(const Measures& m, Deck& deck, bool turned) {
    const int W = m.courtArtWidth, H = m.courtArtHeight;
    const QImage column = CourtColumn(deck, W + 1, H + 1, W, H, W / 2, H / 2);
    const QImage whole = Crop(column, 0, 0, W + 1, 3 * (H + 1));
    return turned ? TurnCounterClockwise(whole) : whole;
}

// ----------------------------------------------------------------------------------------------------- chips

namespace {

struct ChipLook {
    QColor body, spots, inlay, text;
    const char* value;
    bool coin;
};

ChipLook LookOf(int face) {
    switch (face) {
    case 0: return {QColor(196, 198, 204), QColor(150, 152, 160), QColor(214, 216, 222), QColor(70, 70, 80), "50\u00a2", true};
    case 1: return {QColor(238, 238, 238), QColor(30, 70, 180), QColor(250, 250, 250), QColor(30, 70, 180), "1", false};
    case 2: return {QColor(200, 24, 34), QColor(250, 250, 250), QColor(250, 240, 240), QColor(170, 10, 20), "5", false};
    case 3: return {QColor(22, 140, 62), QColor(250, 250, 250), QColor(240, 250, 240), QColor(10, 100, 40), "25", false};
    case 4: return {QColor(30, 30, 30), QColor(250, 250, 250), QColor(245, 245, 245), QColor(20, 20, 20), "100", false};
    case 5: return {QColor(112, 40, 150), QColor(250, 220, 60), QColor(248, 240, 250), QColor(90, 20, 130), "500", false};
    case 6: return {QColor(240, 160, 20), QColor(120, 40, 20), QColor(255, 246, 220), QColor(140, 60, 0), "1000", false};
    case 10: return {QColor(236, 120, 170), QColor(250, 250, 250), QColor(252, 238, 245), QColor(180, 40, 110), "2\u00bd", false};
    case 11: return {QColor(205, 206, 212), QColor(160, 162, 170), QColor(222, 223, 228), QColor(60, 60, 70), "$1", true};
    case 12: return {QColor(240, 240, 240), QColor(25, 25, 25), QColor(252, 252, 252), QColor(20, 20, 20), "100", false};
    default: return {QColor(250, 250, 250), QColor(200, 20, 30), QColor(255, 255, 255), QColor(200, 20, 30), "", false};
    }
}

QPainterPath ChipShape(int w, int h, double thick) {
    const double ry = (h - thick) / 2.0;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(0, 0, w, 2 * ry));
    p.addEllipse(QRectF(0, thick, w, 2 * ry));
    p.addRect(QRectF(0, ry, w, thick));
    return p;
}

QImage ChipFace(int face, int w, int h, bool turnedMarks, const std::vector<char>& inside, double thick) {
    const ChipLook look = LookOf(face);
    QImage img = Blank(w, h, kBlack);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double ry = (h - thick) / 2.0, rx = w / 2.0, cx = rx;
    p.fillPath(ChipShape(w, h, thick), look.body.darker(135));
    // Edge spots on the side band.
    if (!look.coin) {
        QPainterPath band;
        band.addEllipse(QRectF(0, thick, w, 2 * ry));
        band.addRect(QRectF(0, ry, w, thick));
        p.setClipPath(band);
        // The spots stand a quarter of their spacing off the chip's middle, so that a chip's edge drawn mirrored
        // shows them half a spacing on, and the second row has fewer of them: no two neighbouring chips of a
        // stack line their spots up into one thick chip's.
        const int n = turnedMarks ? 6 : 8;
        for (int i = 0; i < n; ++i) {
            const double a = (i + 0.25) * std::numbers::pi * 2 / n;
            const double a0 = a - 0.14, a1 = a + 0.14;
            if (std::sin(a) < -0.05) continue;
            const double x0 = cx - rx * std::cos(a0), x1 = cx - rx * std::cos(a1);
            p.fillRect(QRectF(std::min(x0, x1), 0, std::abs(x1 - x0), h), look.spots);
        }
        p.setClipping(false);
    }
    // The lower rim of the side band stands out from the band (lighter on the darkest chips), so that the chips of
    // a stack stand apart.
    const QColor rim = look.body.lightness() < 70 ? QColor(128, 128, 128) : look.body.darker(230);
    p.setPen(QPen(rim, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.5, thick - 0.5, w - 1.0, 2 * ry), 180 * 16, 180 * 16);
    // The top face with its rim spots, ring and inlay.
    const QRectF top(0, 0, w, 2 * ry);
    p.setPen(Qt::NoPen);
    p.setBrush(look.body);
    p.drawEllipse(top.adjusted(0.3, 0.3, -0.3, -0.3));
    if (!look.coin) {
        p.setPen(QPen(look.spots, std::max(1.2, h / 9.0), Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 6; ++i) {
            const int start = static_cast<int>(((turnedMarks ? 30 : 0) + i * 60 - 10) * 16);
            p.drawArc(top.adjusted(w * 0.06, ry * 0.12, -w * 0.06, -ry * 0.12), start, 20 * 16);
        }
    }
    p.setPen(QPen(look.coin ? look.spots : look.inlay, std::max(0.6, h / 30.0)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top.adjusted(w * 0.17, ry * 0.3, -w * 0.17, -ry * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(look.inlay);
    const QRectF inlay = top.adjusted(w * 0.22, ry * 0.38, -w * 0.22, -ry * 0.38);
    p.drawEllipse(inlay);
    TextFitted(p, QString::fromUtf8(look.value), inlay.adjusted(inlay.width() * 0.12, inlay.height() * 0.18,
                                                                -inlay.width() * 0.12, -inlay.height() * 0.18),
               look.text, QStringLiteral("DejaVu Sans"));
    if (face == 9) {
        // The marker button: a white puck with a red ring.
        p.setPen(QPen(QColor(200, 20, 30), std::max(1.0, h / 10.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(top.adjusted(w * 0.1, ry * 0.16, -w * 0.1, -ry * 0.16));
    }
    p.end();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!inside[static_cast<size_t>(y * w + x)]) img.setPixel(x, y, kBlack);
    return img;
}

}  // namespace

QImage ChipStrip(const Measures& m) {
    const int w = m.chipWidth, h = m.chipHeight;
    // A chip is as thick as the rise from one chip of a stack to the next: each chip of a stack shows its own edge.
    const double thick = std::max(2, m.chipStep), coinThick = std::max(1, (m.chipStep + 1) / 2);
    const auto chip = Silhouette(ChipShape(w, h, thick), w, h);
    const auto coin = Silhouette(ChipShape(w, h, coinThick), w, h);
    const int rows = m.chipSecondRow >= 0 ? 2 : 1;
    const int height = (rows == 2 ? m.chipSecondRow : m.chipFirstRow) + h + 1;
    QImage img = Blank(1 + 13 * (w + 1), height, kWhite);
    for (int row = 0; row < rows; ++row) {
        const int y = row == 0 ? m.chipFirstRow : m.chipSecondRow;
        for (int col = 0; col <= 12; ++col) {
            const int x = 1 + col * (w + 1);
            if (col == 7 || col == 8) {
                QImage mask = Blank(w, h, kWhite);
                const auto& in = col == 7 ? chip : coin;
                for (int yy = 0; yy < h; ++yy)
                    for (int xx = 0; xx < w; ++xx)
                        if (in[static_cast<size_t>(yy * w + xx)]) mask.setPixel(xx, yy, kBlack);
                Put(img, x, y, mask);
                continue;
            }
            const bool isCoin = col == 0;
            Put(img, x, y, ChipFace(col, w, h, row == 1, isCoin ? coin : chip, isCoin ? coinThick : thick));
        }
    }
    return img;
}

// ------------------------------------------------------------------------------------------ card-face pictures

QImage UprightFaces(const Measures& m) {
    const int W = m.cardWidth, H = m.cardHeight;
    int height = 3 * (H + 1) + 9 + H - 14 + 1;
    if (m.stackStripY >= 0) height = std::max(height, m.stackStripY + m.stackStripHeight + 1);
    if (m.cutCardY >= 0) height = std::max(height, m.cutCardY + H + 1);
    if (m.at.lifelike()) height = std::max(height, 6 * m.dealerRow + 8 + m.dealerHeight + 1);
    QImage img = Blank(W + 2, height, kWhite);
    Put(img, 1, 1, BackDesign(W, H));
    Put(img, 1, H + 2, BlankFace(W, H));
    Put(img, 1, 2 * (H + 1) + 1, CardMask(W, H));
    if (!m.at.lifelike()) Put(img, 1, 3 * (H + 1) + 9, Crop(SpadeAceFace(W, H), 0, 6, W, H - 14));
    if (m.stackStripY >= 0)
        Put(img, m.stackStripX, m.stackStripY, StackEdge(m.stackStripWidth, m.stackStripHeight));
    if (m.cutCardY >= 0) Put(img, 1, m.cutCardY, CutCardFace(W, H));
    if (m.at.lifelike()) {
        const int v = m.dealerRow, dw = m.dealerWidth, dh = m.dealerHeight;
        Put(img, 1, 3 * v + 4, BlankFace(dw, dh));
        Put(img, 1, 4 * v + 5, CardMask(dw, dh));
        Put(img, 1, 6 * v + 8, BackDesign(dw, dh));
    }
    return img;
}

QImage SidewaysFaces(const Measures& m) {
    const int W = m.cardWidth, H = m.cardHeight;
    const int height = 4 * W + 5 + W + 1;
    QImage img = Blank(H + 2, height, kWhite);
    Put(img, 0, 1, TurnCounterClockwise(BackDesign(W, H)));
    Put(img, 0, W + 2, TurnCounterClockwise(BlankFace(W, H)));
    const QImage mask = TurnCounterClockwise(CardMask(W, H));
    Put(img, 0, 2 * (W + 1) + 1, mask);
    Put(img, 4, 3 * (W + 1) + 3, Crop(TurnCounterClockwise(SpadeAceFace(W, H)), 4, 2, H - 8, W - 4));
    Put(img, 0, 4 * W + 5, TurnCounterClockwise(CutCardFace(W, H)));
    return img;
}

// ----------------------------------------------------------------------------------------- marker and sprites

QImage MarkerSprites(const Measures& m) {
    const int S = m.markerSize;
    QImage img = Blank(S + 2, 1 + 9 * (S + 1), kWhite);
    // Arrow pointing down (the marker above an upright card); turned for the other layouts.
    QPainterPath arrow;
    arrow.moveTo(0.5 * S, 0.92 * S);
    arrow.lineTo(0.08 * S, 0.45 * S);
    arrow.lineTo(0.32 * S, 0.45 * S);
    arrow.lineTo(0.32 * S, 0.08 * S);
    arrow.lineTo(0.68 * S, 0.08 * S);
    arrow.lineTo(0.68 * S, 0.45 * S);
    arrow.lineTo(0.92 * S, 0.45 * S);
    arrow.closeSubpath();
    static const double angles[4] = {0, 90, -90, 180};  // kinds 0..3: above, right of, left of, below the cards
    for (int k = 0; k < 4; ++k) {
        QTransform t;
        t.translate(S / 2.0, S / 2.0);
        t.rotate(angles[k]);
        t.translate(-S / 2.0, -S / 2.0);
        const QPainterPath path = t.map(arrow);
        const auto inside = Silhouette(path, S, S);
        QImage sprite = Blank(S, S, kBlack);
        {
            QPainter p(&sprite);
            p.setRenderHint(QPainter::Antialiasing);
            QLinearGradient g(0, 0, S, S);
            g.setColorAt(0, QColor(255, 236, 120));
            g.setColorAt(1, QColor(230, 160, 0));
            p.fillPath(path, g);
            p.setPen(QPen(QColor(120, 70, 0), std::max(1.0, S / 20.0)));
            p.drawPath(path);
        }
        QImage mask;
        SpriteAndMask(sprite, mask, inside);
        Put(img, 1, 1 + k * (S + 1), sprite);
        Put(img, 1, 1 + (k + 4) * (S + 1), mask);
    }
    // The fifth layout reads its mask from the last row and its picture from the first mask: a solid mask shows
    // that picture as a white tile with a dark arrow.
    Put(img, 1, 1 + 8 * (S + 1), Blank(S, S, kBlack));
    return img;
}

QImage ExtraSprites(const Measures& m) {
    const double f = m.spriteScale;
    const auto u = [f](double v) { return Nearest(v * f); };
    QImage img = Blank(u(88) + u(86) + 1, u(138) + u(90) + 1, kWhite);
    const auto shoe = [&](int w, int h) {
        QPainterPath body;
        body.moveTo(w * 0.05, h * 0.35);
        body.lineTo(w * 0.70, h * 0.05);
        body.lineTo(w * 0.98, h * 0.25);
        body.lineTo(w * 0.98, h * 0.80);
        body.lineTo(w * 0.35, h * 0.98);
        body.lineTo(w * 0.05, h * 0.85);
        body.closeSubpath();
        const auto inside = Silhouette(body, w, h);
        QImage sprite = Blank(w, h, kBlack);
        {
            QPainter p(&sprite);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(body, QColor(40, 30, 25));
            QPainterPath face;
            face.moveTo(w * 0.10, h * 0.40);
            face.lineTo(w * 0.40, h * 0.30);
            face.lineTo(w * 0.40, h * 0.85);
            face.lineTo(w * 0.10, h * 0.80);
            face.closeSubpath();
            p.fillPath(face, QColor(165, 20, 35));
            p.setPen(QPen(QColor(120, 100, 80), 1));
            p.drawPath(body);
        }
        QImage mask;
        SpriteAndMask(sprite, mask, inside);
        return std::make_pair(sprite, mask);
    };
    const auto [s1, m1] = shoe(u(65), u(58));
    Put(img, 0, 0, s1), Put(img, u(88), 0, m1);
    const auto [s2, m2] = shoe(u(86), u(76));
    Put(img, 0, u(60), s2), Put(img, u(88), u(60), m2);
    Put(img, 0, u(138), BackDesign(u(86), u(90), false));
    return img;
}

}  // namespace cardart
