/*
 * Puts the card-set pictures together on one sheet by cutting and combining them with the same
 * measures they were drawn at. ContactSheet gathers the pictures of one situation in an Art, and
 * the helpers read their pieces from it. A card is first composed on its own image, upright or
 * crosswise, and then laid on the sheet with its rounded ends masked. Chips and markers are drawn
 * with a mask and then their art, so in each pair the And step must come before the Xor step.
 */
#include "cardart/Sheet.h"

#include <QPainter>
#include <algorithm>

#include "cardart/Sets.h"

namespace cardart {

namespace {

enum class Op { Copy, And, Xor };

// Copies pixel by pixel and skips whatever falls outside either image, so a null source draws
// nothing. With mirror, the first source column lands in the last target column.
void Blit(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy, Op op, bool mirror = false) {
    for (int v = 0; v < h; ++v) {
        const int dy = y + v, syy = sy + v;
        if (dy < 0 || dy >= dst.height() || syy < 0 || syy >= src.height()) continue;
        for (int u = 0; u < w; ++u) {
            const int dx = x + (mirror ? w - 1 - u : u), sxx = sx + u;
            if (dx < 0 || dx >= dst.width() || sxx < 0 || sxx >= src.width()) continue;
            const QRgb s = src.pixel(sxx, syy), d = dst.pixel(dx, dy);
            // Xor of two opaque pixels clears the alpha byte, so it is set again.
            const QRgb r = op == Op::Copy ? s : op == Op::And ? (s & d) : ((s ^ d) | 0xff000000);
            dst.setPixel(dx, dy, r | 0xff000000);
        }
    }
}

// The helpers trust m to be the measures the pictures were drawn for; other measures would cut
// across neighbouring pieces.
struct Art {
    Measures m;
    QImage upright, sideways, marks, courts, courtsTurned, chips, markers;
    QImage labels;  // the labels and strip art: the marks, or on a Heads-Up table its own label picture
};

// The card drawer's piece copy turned a quarter for a crosswise card.
void BlitTurned(const Art& a, QImage& card, int x, int y, int w, int h, int sx, int sy, Op op) {
    const int W = a.m.cardWidth;
    int t = sx;
    if (w == a.m.rankGlyphWidth - 1) t = 12 * a.m.rankGlyphWidth - sx + 2;
    // A counterclockwise quarter turn: the distance from the card's top becomes the distance from
    // the left, and x is counted up from the bottom. At W = 67 a 15 x 16 pip at (13, 10) lands at
    // (10, 39) as 16 x 15. The turned marks lie right of the upright ones with their rows and
    // columns swapped.
    Blit(card, y, W - x - w, h, w, a.marks, sy + a.m.turnedMarksLeft, t, op);
}

struct PipAt {
    int x, y;
    bool down;
};

// Lists the pips in upright card coordinates for both card directions; BlitTurned does the
// turning. Pips marked down use the upside-down art. Ranks outside 1 to 10 give an empty list.
std::vector<PipAt> PipsOf(const Measures& m, int rank) {
    const int X13 = m.pipX13, X26 = m.pipX26, X39 = m.pipX39;
    std::vector<PipAt> p;
    const auto four = [&] {
        p.push_back({X13, m.pipY10, false}), p.push_back({X39, m.pipY10, false});
        p.push_back({X13, m.pipY67, true}), p.push_back({X39, m.pipY67, true});
    };
    switch (rank) {
    case 1: p.push_back({X26, m.pipY38, false}); break;
    case 2: p.push_back({X26, m.pipY10, false}), p.push_back({X26, m.pipY67, true}); break;
    case 3:
        p.push_back({X26, m.pipY10, false}), p.push_back({X26, m.pipY38, false}), p.push_back({X26, m.pipY67, true});
        break;
    case 4: four(); break;
    case 5: four(), p.push_back({X26, m.pipY38, false}); break;
    // The three ranks share six pips. Seven adds one above the middle, and eight adds its
    // upside-down partner below.
    case 6: case 7: case 8:
        four(), p.push_back({X13, m.pipY38, false}), p.push_back({X39, m.pipY38, false});
        if (rank >= 7) p.push_back({X26, m.pipY25, false});
        if (rank == 8) p.push_back({X26, m.pipY51, true});
        break;
    case 9: case 10:
        four();
        p.push_back({X13, m.pipY29, false}), p.push_back({X39, m.pipY29, false});
        p.push_back({X13, m.pipY48, true}), p.push_back({X39, m.pipY48, true});
        if (rank == 9) p.push_back({X26, m.pipY38, false});
        else p.push_back({X26, m.pipY19, false}), p.push_back({X26, m.pipY57, true});
        break;
    default: break;
    }
    return p;
}

QImage UprightCard(const Art& a, int code, bool faceUp) {
    const Measures& m = a.m;
    const int W = m.cardWidth, H = m.cardHeight;
    // Square, so that either card direction fits; an upright card uses only the left W columns.
    QImage card(H, H, QImage::Format_RGB32);
    card.fill(Qt::white);
    if (!faceUp) {
        Blit(card, 0, 0, W, H, a.upright, 1, 1, Op::Copy);
        // Row k of the face picture starts at 1 + k * (H + 1), so this is row 1, the blank face.
        // And keeps its black pixels black over the back.
        Blit(card, 0, 0, W, H, a.upright, 1, H + 2, Op::And);
        return card;
    }
    // Codes 1 to 52 run suit by suit: code 25 gives suit 1 and rank 12.
    const int s = (code - 1) / 13, r = (code - 1) % 13 + 1;
    Blit(card, 0, 0, W, H, a.upright, 1, H + 2, Op::Copy);
    // The first ace takes its middle from row 3 of the face picture, so the pip step below leaves
    // it out.
    if (code == 1) Blit(card, 0, 6, W, H - 14, a.upright, 1, 3 * (H + 1) + 9, Op::Copy);
    // The figure is chosen by rank alone; the suit is added by the pips and corner marks.
    if (r >= 11)
        Blit(card, m.courtArtX, m.courtArtY, m.courtArtWidth + 1, m.courtArtHeight + 1, a.courts, 0,
             (r - 11) * (m.courtArtHeight + 1), Op::And);
    const int pw = m.pipWidth - 1, ph = m.pipHeight - 1, psx = s * m.pipWidth + 1;
    const int pipDownY = m.pipHeight + m.cornerSuitHeight + 1;
    if (r <= 10 && !(r == 1 && code == 1)) {
        auto pips = PipsOf(m, r);
        // The upper pips are copied first, because Copy overwrites its whole rectangle. On a ten
        // at size 0 they cover columns 13 to 27 and rows 10 to 25, while the inner pip starts at
        // (26, 19). Drawn in the other order, that overlap would be lost.
        for (int pass = 0; pass < 2; ++pass)
            for (const PipAt& p : pips) {
                const bool top = r >= 4 && p.y == m.pipY10 && !p.down;
                if (top != (pass == 0)) continue;
                Blit(card, p.x, p.y, pw, ph, a.marks, psx, p.down ? pipDownY : 1, top ? Op::Copy : Op::And);
            }
    }
    if (r >= 11) {
        // The queen carries her pips at the top right and bottom left, the jack and king at the
        // top left and bottom right.
        const bool queen = r == 12;
        Blit(card, m.courtPipX37, queen ? m.courtPipY12 : m.courtPipY64, pw, ph, a.marks, psx, queen ? 1 : pipDownY, Op::And);
        Blit(card, m.courtPipX14, queen ? m.courtPipY64 : m.courtPipY12, pw, ph, a.marks, psx, queen ? pipDownY : 1, Op::And);
    }
    const int c = m.cornerSuitWidth - 1, ch = m.cornerSuitHeight - 1, csx = s * m.cornerSuitWidth + 1;
    const int g = m.rankGlyphWidth - 1, e = m.rankGlyphHeight - 1;
    // Four rank rows follow each other: upright for suits 0-1, upright for 2-3, upside down for
    // 2-3, upside down for 0-1. At size 0 they start at 67, 80, 93 and 106, so suit 1 reads 67 and
    // 106.
    const int upRow = m.rankStripTop + (s >= 2 ? m.rankGlyphHeight : 0);
    const int downRow = m.rankStripTop + (s >= 2 ? 2 : 3) * m.rankGlyphHeight;
    Blit(card, m.cornerSuitX2, m.cornerSuitY2, c, ch, a.marks, csx, 2 * m.pipHeight + m.cornerSuitHeight + 1, Op::And);
    Blit(card, m.cornerRankX1, m.cornerRankY1, g, e, a.marks, (r - 1) * m.rankGlyphWidth + 1, upRow, Op::Copy);
    Blit(card, m.cornerSuitX1, m.cornerSuitY1, c, ch, a.marks, csx, m.pipHeight + 1, Op::Copy);
    // The upside-down rows run from king to ace, hence 13 - r: an ace is read from column 12.
    Blit(card, m.cornerRankX2, m.cornerRankY2, g, e, a.marks, (13 - r) * m.rankGlyphWidth + 1, downRow, Op::Copy);
    return card;
}

// Follows the steps of UprightCard in the same order, on a card H wide and W high. Its pieces come
// from the sideways faces, the turned courts and the turned marks.
QImage CrosswiseCard(const Art& a, int code, bool faceUp) {
    const Measures& m = a.m;
    const int W = m.cardWidth, H = m.cardHeight;
    QImage card(H, H, QImage::Format_RGB32);
    card.fill(Qt::white);
    if (!faceUp) {
        Blit(card, 0, 0, H, W, a.sideways, 0, 1, Op::Copy);
        Blit(card, 0, 0, H, W, a.sideways, 0, W + 2, Op::And);
        return card;
    }
    const int s = (code - 1) / 13, r = (code - 1) % 13 + 1;
    Blit(card, 0, 0, H, W, a.sideways, 0, W + 2, Op::Copy);
    if (code == 1) Blit(card, 4, 2, H - 8, W - 4, a.sideways, 4, 3 * (W + 1) + 3, Op::Copy);
    // The art is centred, so swapping its two offsets is enough to place it; the ranks lie side by
    // side here instead of one below the other.
    if (r >= 11)
        Blit(card, m.courtArtY, m.courtArtX, m.courtArtHeight + 1, m.courtArtWidth + 1, a.courtsTurned,
             (r - 11) * (m.courtArtHeight + 1), 0, Op::And);
    const int pw = m.pipWidth - 1, ph = m.pipHeight - 1, psx = s * m.pipWidth + 1;
    const int pipDownY = m.pipHeight + m.cornerSuitHeight + 1;
    if (r <= 10 && !(r == 1 && code == 1)) {
        auto pips = PipsOf(m, r);
        for (int pass = 0; pass < 2; ++pass)
            for (const PipAt& p : pips) {
                const bool top = r >= 4 && p.y == m.pipY10 && !p.down;
                if (top != (pass == 0)) continue;
                BlitTurned(a, card, p.x, p.y, pw, ph, psx, p.down ? pipDownY : 1, top ? Op::Copy : Op::And);
            }
    }
    if (r >= 11) {
        const bool queen = r == 12;
        BlitTurned(a, card, m.courtPipX37, queen ? m.courtPipY12 - 1 : m.courtPipY64, pw, ph, psx, queen ? 1 : pipDownY, Op::And);
        BlitTurned(a, card, m.courtPipX14, queen ? m.courtPipY64 : m.courtPipY12 - 1, pw, ph, psx, queen ? pipDownY : 1, Op::And);
    }
    const int c = m.cornerSuitWidth - 1, ch = m.cornerSuitHeight - 1, csx = s * m.cornerSuitWidth + 1;
    // Must differ from rankGlyphWidth - 1, or BlitTurned would reverse the glyph row. With glyphs
    // 10 wide, row 121 would become 1, a king in place of an ace.
    const int g = m.rankGlyphWidth - 2, e = m.rankGlyphHeight - 1;
    const int upRow = m.rankStripTop + (s >= 2 ? m.rankGlyphHeight : 0);
    const int downRow = m.rankStripTop + (s >= 2 ? 2 : 3) * m.rankGlyphHeight;
    BlitTurned(a, card, m.cornerSuitX1, m.cornerSuitY1, c, ch, csx, m.pipHeight + 1, Op::Copy);
    BlitTurned(a, card, m.cornerSuitX2, m.cornerSuitY2, c, ch, csx, 2 * m.pipHeight + m.cornerSuitHeight + 1, Op::Copy);
    // The quarter turn makes the upright ranks run from bottom to top, so here the upright row is
    // read with 13 - r and the upside-down one with r - 1.
    BlitTurned(a, card, m.cornerRankX1, m.cornerRankY1, g, e, (13 - r) * m.rankGlyphWidth + 1, upRow, Op::Copy);
    BlitTurned(a, card, m.cornerRankX2, m.cornerRankY2, g, e, (r - 1) * m.rankGlyphWidth + 1, downRow, Op::Copy);
    return card;
}

// Lays a composed card onto the table picture with its rounded ends masked, as the card placement does.
void LayUpright(const Art& a, QImage& table, int x, int y, const QImage& card) {
    // y0 is row 2 of the face picture, the end mask. And clears the table where the mask is black,
    // and Xor then puts the card's colours there. Only the first and last six rows can let the
    // table show through, as the middle is copied solid.
    const int W = a.m.cardWidth, H = a.m.cardHeight, y0 = 2 * (H + 1) + 1;
    Blit(table, x, y, W, 6, a.upright, 1, y0, Op::And);
    Blit(table, x, y + H - 6, W, 6, a.upright, 1, y0 + H - 6, Op::And);
    Blit(table, x, y, W, 6, card, 0, 0, Op::Xor);
    Blit(table, x, y + H - 6, W, 6, card, 0, H - 6, Op::Xor);
    Blit(table, x, y + 6, W, H - 12, card, 0, 6, Op::Copy);
}

void LayCrosswise(const Art& a, QImage& table, int x, int y, const QImage& card) {
    // The same masking turned: the rounded ends are now the left and right six columns.
    const int W = a.m.cardWidth, H = a.m.cardHeight, y1 = 2 * (W + 1) + 1;
    Blit(table, x, y, 6, W, a.sideways, 0, y1, Op::And);
    Blit(table, x + H - 6, y, 6, W, a.sideways, H - 6, y1, Op::And);
    Blit(table, x, y, 6, W, card, 0, 0, Op::Xor);
    Blit(table, x + H - 6, y, 6, W, card, H - 6, 0, Op::Xor);
    Blit(table, x + 6, y, H - 12, W, card, 6, 0, Op::Copy);
}

// Position counts down from the top of the stack, 0 being the top chip. That one and every chip 0
// are drawn whole; the others show only their lower edge.
void DrawChip(const Art& a, QImage& table, int x, int y, int chip, int position) {
    const Measures& m = a.m;
    const int w = m.chipWidth, h = m.chipHeight, col = chip;
    // The smallest size has one row of chips, so its positions all read row 0.
    const int sy = m.at.tableSize == 0 ? 0 : (position % 3 == 0 ? m.chipFirstRow : m.chipSecondRow);
    const auto colX = [&](int n) { return 1 + n * (w + 1); };
    if (col == 0 || position == 0) {
        // Columns 7 and 8 hold masks, column 8 being the one for chip 0.
        Blit(table, x, y, w, h, a.chips, colX(col == 0 ? 8 : 7), sy, Op::And);
        Blit(table, x, y, w, h, a.chips, colX(col), sy, Op::Xor);
        return;
    }
    const int eh = m.chipEdgeHeight;
    // Together with the row choice this gives three different edges in turn: second row plain,
    // second row mirrored, first row mirrored.
    const bool mirror = !(position % 3 == 1);
    Blit(table, x, y + h - eh, w, eh, a.chips, colX(7), sy + h - eh, Op::And, mirror);
    Blit(table, x, y + h - eh, w, eh, a.chips, colX(col), sy + h - eh, Op::Xor, mirror);
}

}  // namespace

QImage ContactSheet(const Measures& m, Deck& deck) {
    Art a;
    a.m = m;
    // The Heads-Up names must be tested before l.courts: on a wide Heads-Up table both are
    // "set3b.bmp", and that picture must be kept whole, not cut like a court strip.
    for (Picture& p : PicturesFor(m, deck)) {
        const LoadedFiles l = FilesFor(m);
        if (p.name == l.upright) a.upright = p.image;
        else if (p.name == l.sideways) a.sideways = p.image;
        else if (p.name == l.marks) a.marks = p.image;
        else if (p.name == l.chips) a.chips = p.image;
        else if (p.name == l.markers) a.markers = p.image;
        else if (!l.headsUpMarks.isEmpty() && p.name == l.headsUpMarks) a.labels = p.image;
        else if (!l.headsUpCourts.isEmpty() && p.name == l.headsUpCourts) a.courts = p.image;
        else if (!l.headsUpCourtsTurned.isEmpty() && p.name == l.headsUpCourtsTurned) a.courtsTurned = p.image;
        else if (p.name == l.courts) {
            // The upright column and the turned copy of it, cut as the card-image builder cuts them.
            const int cw = m.courtArtWidth, chh = m.courtArtHeight;
            a.courts = p.image.copy(1, 0, cw + 1, 3 * chh + 4);
            a.courtsTurned = p.image.copy(5 * cw + 6, 4 * (cw + 1), 3 * chh + 4, cw + 2);
        }
    }
    // Only Heads-Up tables load a label picture of their own.
    if (a.labels.isNull()) a.labels = a.marks;
    // At size 0 the gap is 8, so 13 cards and 14 gaps make a sheet 983 wide.
    const int W = m.cardWidth, H = m.cardHeight, gap = std::max(6, W / 8);
    const int sheetW = 13 * (W + gap) + gap;
    const int sheetH = 4 * (H + gap) + 2 * (H + gap) + 3 * m.chipHeight + 2 * m.outcomeArtWidth + m.stripHeight + 6 * gap + 200;
    QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
    sheet.fill(qRgb(22, 105, 55));
    for (int code = 1; code <= 52; ++code) {
        const int col = (code - 1) % 13, row = (code - 1) / 13;
        LayUpright(a, sheet, gap + col * (W + gap), gap + row * (H + gap), UprightCard(a, code, true));
    }
    int y = gap + 4 * (H + gap);
    int x = gap;
    LayUpright(a, sheet, x, y, UprightCard(a, 1, false));
    x += W + gap;
    // The special ace and a plain one, the ten of each suit, then a jack, a queen and a king.
    for (int code : {1, 14, 10, 23, 36, 49, 11, 25, 39}) {
        // Lowers the crosswise cards so that their bottom edge lines up with the upright back.
        LayCrosswise(a, sheet, x, y + (H - W), CrosswiseCard(a, code, true));
        x += H + gap;
        // Stops before a card that would be cut off at the right edge.
        if (x + H > sheetW) break;
    }
    y += H + gap;
    x = gap;
    LayCrosswise(a, sheet, x, y, CrosswiseCard(a, 1, false));
    x += H + gap;
    // Chip stacks, five high: faces 0..6 and the alternatives 10..12, and the marker button.
    for (int chip : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 9}) {
        const int n = 5;
        // Stacks are drawn from the bottom up: i = 0 is the lowest chip with position 4, and i = 4
        // is the top one with position 0. Each higher chip overlaps the one before and leaves
        // chipStep rows of it visible.
        for (int i = 0; i < n; ++i) DrawChip(a, sheet, x, y + 4 * m.chipStep + 2 * m.chipHeight - i * m.chipStep, chip, n - 1 - i);
        x += m.chipWidth + gap;
    }
    // Markers, by layout kind: picture row k, mask row k + 4.
    const int S = m.markerSize;
    for (int k = 0; k < 5; ++k) {
        Blit(sheet, x, y, S, S, a.markers, 1, 1 + (k + 4) * (S + 1), Op::And);
        Blit(sheet, x, y, S, S, a.markers, 1, 1 + k * (S + 1), Op::Xor);
        x += S + gap;
    }
    y += std::max(H, 3 * m.chipHeight) + gap;
    // Outcome labels: the upright row and the crosswise column.
    x = gap;
    // One pixel less than the label spacing is read, which leaves out the last column before the
    // next label.
    for (int i = 0; i < 6; ++i) {
        Blit(sheet, x, y, m.outcomeArtHeight - 1, m.outcomeArtWidth, a.labels, m.outcomeArtTop + i * m.outcomeArtHeight,
             m.outcomeArtBase, Op::Copy);
        x += m.outcomeArtHeight + gap;
    }
    for (int i = 0; i < 6; ++i)
        Blit(sheet, x, y + i * (m.outcomeArtHeight + 2), m.outcomeArtWidth, m.outcomeArtHeight - 1, a.labels,
             m.outcomeArtLeft, m.outcomeArtTop + i * m.outcomeArtHeight, Op::Copy);
    x += m.outcomeArtWidth + gap;
    // The control strip with the dealer at the top: its art, the shoe part of the gauge (felt) and its end piece,
    // then the card symbol.
    const int sw = m.stripWidth, sh = m.stripHeight;
    Blit(sheet, x, y, sw, sh, a.labels, 1, m.chipArtRow2, Op::Copy);
    // Shows the gauge about half used: (147 - 13) / 2 = 67 at size 0.
    const int left = (m.gaugeRight - m.gaugeInset) / 2;
    // Uses the sheet's own background colour, so this part looks like bare table. At size 0 it
    // covers columns 12 to 79, and the end piece joins at 80.
    for (int yy = 0; yy < m.gaugeHeight; ++yy)
        for (int xx = 0; xx < left + 1; ++xx) sheet.setPixel(x + m.gaugeInset - 1 + xx, y + m.gaugeTop + yy, qRgb(22, 105, 55));
    Blit(sheet, x + m.gaugeInset + left, y + m.gaugeTop, m.gaugeEndWidth, m.gaugeHeight, a.labels, sw + 2, m.chipArtRow2 + 1, Op::Copy);
    if (m.symbolX >= 0) Blit(sheet, x + 2, y + (sh - m.symbolHeight) / 2, m.symbolWidth, m.symbolHeight, a.labels, m.symbolX, 0, Op::Copy);
    // The strip with the dealer at the left, its gauge's dealt part from the art.
    const int y2 = y + sh + gap;
    Blit(sheet, x, y2, sw, sh, a.labels, 2, m.chipArtRow2 + sh + 2, Op::Copy);
    const int L = (m.gaugeRight - m.gaugeTop) / 2;
    // Cut so that it ends at column (chipWidth + 1) * 9 of the art. At size 0 that is 306 with L =
    // 72, so reading starts at 234; a shorter gauge would lose columns at its left.
    Blit(sheet, x + m.gaugeTop, y2 + m.gaugeTop, L, m.gaugeHeight, a.labels, (m.chipWidth + 1) * 9 - L,
         Nearest(m.chipArtRow2 + sh + 2), Op::Copy);
    // The sheet was made with spare height; this trims it to a bound counted from the label row.
    return sheet.copy(0, 0, sheetW, std::min(sheetH, y + 6 * (m.outcomeArtHeight + 2) + gap + m.outcomeArtWidth));
}

}  // namespace cardart
