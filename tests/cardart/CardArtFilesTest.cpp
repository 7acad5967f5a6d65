// The card-set pictures the build generates: each file of each card set exists, loads with the program's own
// picture loader, has the extent its measures call for, and holds its pieces exactly where the drawers cut them.
// The measures below are those the card-image builder works out for each table (written out here, not computed).
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QString>
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/Paths.h"
#include "platform/Picture.h"

using namespace dmbj;

namespace {

QImage Load(const QString& name) {
    QString error;
    const auto image = LoadPictureFile(QDir(dmbj::BuildShareFolder()).filePath(name), &error);
    EXPECT_TRUE(image.has_value()) << qPrintable(name) << ": " << qPrintable(error);
    return image.value_or(QImage());
}

bool IsWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }
bool IsBlack(QRgb c) { return (c & 0xffffff) == 0; }
bool IsDark(QRgb c) { return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70; }
bool IsRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; }

// Share of pixels in the rectangle that are not white.
double Ink(const QImage& img, int x, int y, int w, int h) {
    int ink = 0;
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) ink += IsWhite(img.pixel(x + u, y + v)) ? 0 : 1;
    return static_cast<double>(ink) / (w * h);
}

// Share of pixels in the rectangle that are dark.
double Dark(const QImage& img, int x, int y, int w, int h) {
    int dark = 0;
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) dark += IsDark(img.pixel(x + u, y + v)) ? 1 : 0;
    return static_cast<double>(dark) / (w * h);
}

// The colour most pixels of a chip face have within the chip's mask, leaving out the light inlay and spots.
QColor BodyColour(const QImage& img, int faceX, int maskX, int y, int w, int h) {
    std::map<QRgb, int> count;
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u)
            if (const QRgb px = img.pixel(faceX + u, y + v);
                IsBlack(img.pixel(maskX + u, y + v)) && std::min({qRed(px), qGreen(px), qBlue(px)}) < 170)
                ++count[px];
    const auto most = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return most == count.end() ? QColor() : QColor(most->first);
}

struct SetCase {
    const char* label;
    QString marks, faces, sideways, courts, chips, markers;  // file names
    int cardW, cardH;
    int pipW, pipH, cornerW, cornerH, rankTop, glyphW, glyphH, turnedLeft;
    int courtW, courtH;
    int chipW, chipH, chipSecondRow;
    int markerSize;
    int labelBase, labelLeft, labelPitch, labelLong;
    int stripRow, stripW, stripH, gaugeEndW, gaugeFillY;  // control strip art, gauge end piece and dealt part
    int cutCardY, stackEdgeY;                             // in the upright face picture; -1 where none is read
};

std::vector<SetCase> Sets() {
    const auto s = [](const char* n) { return QString::fromLatin1(n); };
    return {
        {"640x480", s("set0am.bmp"), s("set0c2m.bmp"), s("set0c1m.bmp"), s("set0b.bmp"), s("set0ch.bmp"), s("set0c3.bmp"),
         67, 92, 16, 17, 12, 11, 67, 10, 13, 78, 41, 72, 33, 25, -1, 32, 132, 221, 37, 87, 222, 160, 29, 11, 253, 4 * 92 + 13, 4 * 92 + 7},
        {"800x600", s("set1am.bmp"), s("set1c2m.bmp"), s("set1c1m.bmp"), s("set1b.bmp"), s("set1ch.bmp"), s("set1c3.bmp"),
         84, 115, 20, 21, 15, 14, 84, 12, 16, 98, 51, 90, 41, 31, 35, 40, 164, 277, 46, 109, 275, 200, 36, 14, 313, 4 * 115 + 15, 4 * 115 + 7},
        {"1024x768", s("set2am.bmp"), s("set2c2m.bmp"), s("set2c1m.bmp"), s("set2b.bmp"), s("set2ch.bmp"), s("set2c3.bmp"),
         107, 147, 26, 27, 19, 18, 107, 16, 21, 125, 66, 115, 53, 40, 44, 51, 211, 354, 58, 139, 353, 256, 46, 18, 401, 4 * 147 + 18, 4 * 147 + 7},
        {"1152x864", s("set2am-1152.bmp"), s("set2c2m-1152.bmp"), s("set2c1m.bmp"), s("set2b.bmp"), s("set2ch-1152.bmp"),
         s("set2c3.bmp"), 107, 147, 26, 27, 19, 18, 107, 16, 21, 125, 66, 115, 53, 40, 45, 51, 211, 354, 59, 139, 353, 288, 52, 20, 407, 4 * 147 + 20, -1},
        {"1280x1024", s("set3am.bmp"), s("set3c2m.bmp"), s("set3c1m.bmp"), s("set3b.bmp"), s("set3ch.bmp"), s("set2c3.bmp"),
         134, 184, 32, 34, 24, 22, 133, 20, 26, 156, 83, 144, 66, 50, 54, 51, 262, 441, 74, 174, 443, 320, 58, 22, 503, -1, -1},
        {"Heads-Up 1024x768 faces", s("set3am-1024.bmp"), s("set3c2m-1024.bmp"), s("set3c1m-1024.bmp"), s("set3b-1024.bmp"),
         s("set2ch.bmp"), s("set2c3.bmp"), 168, 230, 40, 42, 30, 28, 166, 24, 32, 195, 102, 180, 53, 40, 44, 51, -1, -1, 58, 139, 353, 256, 46, 18, 401, 4 * 230 + 18, 4 * 230 + 7},
    };
}

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.label; }

class CardArtFiles : public ::testing::TestWithParam<SetCase> {};

// The mark picture: large pips, corner marks and rank glyphs upright, upside down and turned, then the labels.
TEST_P(CardArtFiles, MarksLieWhereTheCardDrawerCutsThem) {
    const SetCase& c = GetParam();
    const QImage img = Load(c.marks);
    ASSERT_FALSE(img.isNull());
    ASSERT_GE(img.width(), c.turnedLeft + c.rankTop + 4 * c.glyphH);
    ASSERT_GE(img.height(), c.rankTop + 4 * c.glyphH);
    for (int s = 0; s < 4; ++s) {
        const auto colour = [&](QRgb px) { return s >= 2 ? IsRed(px) : IsDark(px); };
        const int px = s * c.pipW + 1 + (c.pipW - 1) / 2;
        const int upY = 1 + (c.pipH - 1) / 2, downY = c.pipH + c.cornerH + 1 + (c.pipH - 1) / 2;
        EXPECT_TRUE(colour(img.pixel(px, upY))) << "pip of suit " << s;
        EXPECT_TRUE(colour(img.pixel(px, downY))) << "upside-down pip of suit " << s;
        // The turned copy: the piece at (x, y) of the upright strip lies at (y + TurnedMarksLeft, x), turned.
        EXPECT_TRUE(colour(img.pixel(upY + c.turnedLeft, px))) << "turned pip of suit " << s;
        const int cx = s * c.cornerW + 1 + (c.cornerW - 1) / 2;
        EXPECT_GT(Ink(img, s * c.cornerW + 1, c.pipH + 1, c.cornerW - 1, c.cornerH - 1), 0.2) << "corner mark " << s;
        EXPECT_TRUE(colour(img.pixel(cx, c.pipH + 1 + (c.cornerH - 1) / 2)) || s == 1) << "corner mark " << s;
        // Cells keep to their own pitch: the column between two pips is white.
        EXPECT_TRUE(IsWhite(img.pixel((s + 1) * c.pipW, upY))) << "gap after pip " << s;
    }
    // Glyph rows: black, red, red upside down, black upside down; every rank has ink in its cell, in its colour.
    for (int row = 0; row < 4; ++row)
        for (int r = 1; r <= 13; ++r) {
            const int x = (row < 2 ? r - 1 : 13 - r) * c.glyphW + 1, y = c.rankTop + row * c.glyphH;
            EXPECT_GT(Ink(img, x, y, c.glyphW - 1, c.glyphH - 1), 0.12) << "row " << row << " rank " << r;
            bool red = false, black = false;
            for (int v = 0; v < c.glyphH - 1; ++v)
                for (int u = 0; u < c.glyphW - 1; ++u) red |= IsRed(img.pixel(x + u, y + v)), black |= IsDark(img.pixel(x + u, y + v));
            EXPECT_EQ(row == 1 || row == 2, red) << "row " << row << " rank " << r;
            EXPECT_EQ(row == 0 || row == 3, black) << "row " << row << " rank " << r;
        }
    // The index of a card's lower corner reads the right way up, as the upper one does: its glyph is the very
    // piece of the upper corner.
    const auto same = [&](int ax, int ay, int bx, int by, int w, int h) {
        for (int v = 0; v < h; ++v)
            for (int u = 0; u < w; ++u)
                if (img.pixel(ax + u, ay + v) != img.pixel(bx + u, by + v)) return false;
        return true;
    };
    for (int r = 1; r <= 13; ++r)
        for (int black = 0; black < 2; ++black) {
            const int upRow = black ? 0 : 1, downRow = black ? 3 : 2;
            EXPECT_TRUE(same((r - 1) * c.glyphW + 1, c.rankTop + upRow * c.glyphH, (13 - r) * c.glyphW + 1,
                             c.rankTop + downRow * c.glyphH, c.glyphW - 1, c.glyphH - 1))
                << "rank " << r << (black ? " black" : " red");
        }
    // A crosswise card reads each rank glyph as it lies across, from (y + TurnedMarksLeft, x) of the mirrored place
    // of its row: GlyphHeight - 1 wide and GlyphWidth - 2 high, inked in its row's colour.
    const int g = c.glyphW - 2, e = c.glyphH - 1;
    for (int row = 0; row < 4; ++row)
        for (int r = 1; r <= 13; ++r) {
            const int y = c.rankTop + row * c.glyphH;
            const int read = (row < 2 ? 13 - r : r - 1) * c.glyphW + 1;
            EXPECT_GT(Ink(img, y + c.turnedLeft, read, e, g), 0.12) << "crosswise row " << row << " rank " << r;
            bool red = false, black = false;
            for (int v = 0; v < g; ++v)
                for (int u = 0; u < e; ++u) {
                    const QRgb p = img.pixel(y + c.turnedLeft + u, read + v);
                    red |= IsRed(p), black |= IsDark(p);
                }
            EXPECT_EQ(row == 1 || row == 2, red) << "crosswise row " << row << " rank " << r;
            EXPECT_EQ(row == 0 || row == 3, black) << "crosswise row " << row << " rank " << r;
        }
    const auto sameTurned = [&](int ux, int uy, int w, int h, int tx, int ty) {
        for (int v = 0; v < h; ++v)
            for (int u = 0; u < w; ++u)
                if (img.pixel(ux + u, uy + v) != img.pixel(tx + v, ty + w - 1 - u)) return false;
        return true;
    };
    // A crosswise card reads each pip from (y + TurnedMarksLeft, x) turned a quarter (the upright card's top edge
    // becoming its left edge): turned back, it is exactly the pip of the upright card.
    for (int s = 0; s < 4; ++s)
        for (int y : {1, c.pipH + c.cornerH + 1})
            EXPECT_TRUE(sameTurned(s * c.pipW + 1, y, c.pipW - 1, c.pipH - 1, y + c.turnedLeft, s * c.pipW + 1)) << "pip " << s;
    // The control strip's art for the dealer at the top or right at (1, row) and at the left at (2, row + H + 2),
    // the gauge's end piece right of the first, and the gauge's dealt part ending at x 9(ChipWidth + 1).
    EXPECT_GT(Ink(img, 1, c.stripRow, c.stripW, c.stripH), 0.99);
    EXPECT_GT(Ink(img, 2, c.stripRow + c.stripH + 2, c.stripW, c.stripH), 0.99);
    EXPECT_GT(Ink(img, c.stripW + 2, c.stripRow + 1, c.gaugeEndW, c.stripH / 2), 0.99);
    EXPECT_GT(Ink(img, 9 * (c.chipW + 1) - c.stripW / 2, c.gaugeFillY, c.stripW / 2, c.stripH / 2), 0.99);
    if (c.labelBase < 0) return;
    // Six labels upright in a row and crosswise in a column, each a filled plaque.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(IsWhite(img.pixel(i * c.labelPitch + (c.labelPitch - 1) / 2, c.labelBase + 2))) << "label " << i;
        EXPECT_FALSE(IsWhite(img.pixel(c.labelLeft + 2, i * c.labelPitch + (c.labelPitch - 1) / 2))) << "label " << i;
        EXPECT_GT(Ink(img, i * c.labelPitch, c.labelBase, c.labelPitch - 1, c.labelLong), 0.5) << "label " << i;
    }
}

// The card-face pictures: back, blank face, mask and the ace picture upright; the same turned in the crosswise one.
TEST_P(CardArtFiles, FacesBackAndMaskLieAtTheirRows) {
    const SetCase& c = GetParam();
    const int W = c.cardW, H = c.cardH;
    const QImage up = Load(c.faces);
    ASSERT_FALSE(up.isNull());
    EXPECT_EQ(up.width(), W + 2);
    ASSERT_GE(up.height(), 4 * H - 1);
    // The back at (1, 1): patterned, red and light inside its margin.
    int red = 0, light = 0;
    for (int y = H / 4; y < 3 * H / 4; ++y)
        for (int x = W / 4; x < 3 * W / 4; ++x) (IsRed(up.pixel(1 + x, 1 + y)) ? red : light) += 1;
    EXPECT_GT(red, W * H / 16) << "a red back";
    EXPECT_GT(light, W * H / 40) << "with a pattern";
    // The blank face at (1, H + 2): white inside, black outside its rounded corner so that XOR leaves the felt.
    EXPECT_TRUE(IsWhite(up.pixel(1 + W / 2, H + 2 + H / 2)));
    EXPECT_TRUE(IsBlack(up.pixel(1, H + 2)));
    EXPECT_TRUE(IsBlack(up.pixel(W, 2 * H + 1)));
    // The mask at (1, 2H + 3): black where the card is, white outside the corners.
    const int y0 = 2 * (H + 1) + 1;
    EXPECT_TRUE(IsBlack(up.pixel(1 + W / 2, y0 + 3)));
    EXPECT_TRUE(IsBlack(up.pixel(1, y0 + H / 2)));
    EXPECT_TRUE(IsWhite(up.pixel(1, y0)));
    EXPECT_TRUE(IsWhite(up.pixel(W, y0 + H - 1)));
    // The ace of spades, H - 14 rows from y 3(H + 1) + 9: a large black pip in the middle.
    EXPECT_GT(Dark(up, 1 + W / 2 - W / 8, 3 * (H + 1) + 9 + (H - 14) / 2 - W / 8, W / 4, W / 4), 0.6);
    // The cut card (a yellow plate with the card's corners) and the discard stack's top edge below it.
    if (c.cutCardY >= 0) {
        ASSERT_GE(up.height(), c.cutCardY + H);
        const QColor yellow(up.pixel(1 + W / 2, c.cutCardY + H / 2 + 3));
        EXPECT_TRUE(yellow.red() > 200 && yellow.green() > 150 && yellow.blue() < 100);
        EXPECT_TRUE(IsBlack(up.pixel(1, c.cutCardY)));
    }
    if (c.stackEdgeY >= 0) {
        EXPECT_GT(Ink(up, 4, c.stackEdgeY, W - 4, 5), 0.99);
    }

    const QImage side = Load(c.sideways);
    ASSERT_FALSE(side.isNull());
    ASSERT_GE(side.width(), H);
    ASSERT_GE(side.height(), 4 * W + 5 + W);
    EXPECT_TRUE(IsWhite(side.pixel(H / 2, W + 2 + W / 2)));
    EXPECT_TRUE(IsBlack(side.pixel(0, W + 2)));
    const int y1 = 2 * (W + 1) + 1;
    EXPECT_TRUE(IsBlack(side.pixel(H / 2, y1 + W / 2)));
    EXPECT_TRUE(IsWhite(side.pixel(0, y1)));
    EXPECT_TRUE(IsWhite(side.pixel(H - 1, y1 + W - 1)));
    EXPECT_GT(Ink(side, H / 4, 1 + W / 4, H / 2, W / 2), 0.5) << "the crosswise back";
    EXPECT_GT(Dark(side, H / 2 - W / 8, 3 * (W + 1) + 3 + (W - 4) / 2 - W / 8, W / 4, W / 4), 0.6);
}

// Court strip: jack, queen and king in column k at x k(CourtArtWidth + 1) + 1, their turned copies to the right.
TEST_P(CardArtFiles, CourtFiguresFillTheirCells) {
    const SetCase& c = GetParam();
    const QImage img = Load(c.courts);
    ASSERT_FALSE(img.isNull());
    const int w = c.courtW, h = c.courtH;
    if (c.labelBase < 0) {
        // The Heads-Up table takes the whole picture as its court holder: one column from x 0, and the turned
        // copy as a picture of its own.
        const QImage turned = Load(QStringLiteral("set3bx.bmp"));
        ASSERT_EQ(img.size(), QSize(w + 1, 3 * (h + 1)));
        ASSERT_EQ(turned.size(), QSize(3 * (h + 1), w + 1));
        for (int r = 0; r < 3; ++r) {
            EXPECT_GT(Ink(img, w / 4, r * (h + 1) + h / 4, w / 2, h / 2), 0.35) << "figure " << r;
            EXPECT_GT(Ink(turned, r * (h + 1) + h / 4, w / 4, h / 2, w / 2), 0.35) << "turned " << r;
        }
        return;
    }
    ASSERT_GE(img.width(), 5 * w + 6 + 3 * h + 4);
    ASSERT_GE(img.height(), std::max(3 * h + 4, 5 * (w + 1) + 1));
    for (int r = 0; r < 3; ++r) {
        EXPECT_GT(Ink(img, 1 + w / 4, r * (h + 1) + h / 4, w / 2, h / 2), 0.35) << "figure " << r;
        // The turned copy of column 0 starts at (5w + 6, 4(w + 1)), the figures side by side.
        EXPECT_GT(Ink(img, 5 * w + 6 + r * (h + 1) + h / 4, 4 * (w + 1) + w / 4, h / 2, w / 2), 0.35) << "turned " << r;
    }
    // Nothing between the cells of a column but white, and nothing left of column 0.
    EXPECT_TRUE(IsWhite(img.pixel(0, h / 2)));
}

// Chip strip: faces in columns of ChipWidth + 1 from x 1, the mask of every face but the coin in column 7.
TEST_P(CardArtFiles, ChipsAndTheirMasksShareTheirColumns) {
    const SetCase& c = GetParam();
    const QImage img = Load(c.chips);
    ASSERT_FALSE(img.isNull());
    const int w = c.chipW, h = c.chipH;
    const int firstRow = c.chipSecondRow < 0 ? 0 : 1;
    EXPECT_EQ(img.width(), 1 + 13 * (w + 1));
    EXPECT_GE(img.height(), (c.chipSecondRow < 0 ? firstRow : c.chipSecondRow) + h);
    const auto col = [&](int n) { return 1 + n * (w + 1); };
    for (int row : {firstRow, c.chipSecondRow}) {
        if (row < 0) continue;
        EXPECT_TRUE(IsBlack(img.pixel(col(7) + w / 2, row + h / 2)));
        EXPECT_TRUE(IsWhite(img.pixel(col(7), row)));
        EXPECT_TRUE(IsBlack(img.pixel(col(8) + w / 2, row + h / 2)));
        for (int face : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12}) {
            // Black outside the chip (XOR leaves the felt), coloured within it where the mask is black.
            EXPECT_TRUE(IsBlack(img.pixel(col(face), row))) << "face " << face;
            EXPECT_FALSE(IsBlack(img.pixel(col(face) + w / 2, row + h - 2))) << "face " << face;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (face != 0 && IsWhite(img.pixel(col(7) + x, row + y))) {
                        ASSERT_TRUE(IsBlack(img.pixel(col(face) + x, row + y))) << "face " << face << " at " << x << "," << y;
                    }
        }
    }
    // The chips differ by colour: $5 red, $25 green, $100 dark.
    const QColor five = BodyColour(img, col(2), col(7), firstRow, w, h);
    const QColor quarter = BodyColour(img, col(3), col(7), firstRow, w, h);
    const QColor hundred = BodyColour(img, col(4), col(7), firstRow, w, h);
    EXPECT_GT(five.red(), 2 * five.green());
    EXPECT_GT(quarter.green(), 2 * quarter.red());
    EXPECT_LT(hundred.value(), 60);
}

// Marker sprites: rows of MarkerSize + 1 from y 1, pictures in rows 0..3 and their masks in rows 4..7.
TEST_P(CardArtFiles, MarkerSpritesHaveMasks) {
    const SetCase& c = GetParam();
    const QImage img = Load(c.markers);
    ASSERT_FALSE(img.isNull());
    const int S = c.markerSize;
    ASSERT_GE(img.height(), 1 + 9 * (S + 1) - 1);
    ASSERT_GE(img.width(), S + 1);
    for (int k = 0; k < 4; ++k) {
        const int y = 1 + k * (S + 1), my = 1 + (k + 4) * (S + 1);
        EXPECT_FALSE(IsBlack(img.pixel(1 + S / 2, y + S / 2))) << "kind " << k;
        EXPECT_TRUE(IsBlack(img.pixel(1, y))) << "kind " << k;
        EXPECT_TRUE(IsBlack(img.pixel(1 + S / 2, my + S / 2))) << "kind " << k;
        EXPECT_TRUE(IsWhite(img.pixel(1, my))) << "kind " << k;
        for (int v = 0; v < S; ++v)
            for (int u = 0; u < S; ++u)
                if (IsWhite(img.pixel(1 + u, my + v))) {
                    ASSERT_TRUE(IsBlack(img.pixel(1 + u, y + v))) << "kind " << k;
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, CardArtFiles, ::testing::ValuesIn(Sets()),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return n;
                         });

// Lifelike face pictures: the players' back, blank face and mask at the card rows, the dealer's smaller face, mask
// and back at the rows of the row unit v, the cut card at 5H + 7.
TEST(CardArtFiles, LifelikeFacesLieAtTheirRows) {
    struct Case {
        const char* name;
        int w, h, v, dw, dh;
    } cases[] = {
        {"set1c2mz.bmp", 78, 80, 80, 73, 75},
        {"set2c2mz.bmp", 100, 103, 103, 93, 96},
        {"set3c2mz.bmp", 125, 129, 129, 118, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Load(QString::fromLatin1(c.name));
        ASSERT_GE(img.height(), 6 * c.v + 8 + c.dh);
        int red = 0;
        for (int y = c.h / 4; y < 3 * c.h / 4; ++y)
            for (int x = c.w / 4; x < 3 * c.w / 4; ++x) red += IsRed(img.pixel(1 + x, 1 + y)) ? 1 : 0;
        EXPECT_GT(red, c.w * c.h / 16) << "a red back";
        EXPECT_TRUE(IsWhite(img.pixel(1 + c.w / 2, c.h + 2 + c.h / 2)));
        EXPECT_TRUE(IsBlack(img.pixel(1 + c.w / 2, 2 * c.h + 3 + c.h / 2)));
        EXPECT_TRUE(IsWhite(img.pixel(1, 2 * c.h + 3)));
        EXPECT_TRUE(IsWhite(img.pixel(1 + c.dw / 2, 3 * c.v + 4 + c.dh / 2)));
        EXPECT_TRUE(IsBlack(img.pixel(1, 3 * c.v + 4)));
        EXPECT_TRUE(IsBlack(img.pixel(1 + c.dw / 2, 4 * c.v + 5 + c.dh / 2)));
        EXPECT_TRUE(IsWhite(img.pixel(1 + c.dw - 1, 4 * c.v + 5 + c.dh - 1)));
        EXPECT_GT(Ink(img, 1 + c.dw / 4, 6 * c.v + 8 + c.dh / 4, c.dw / 2, c.dh / 2), 0.5);
        const QColor yellow(img.pixel(1 + c.w / 2, 5 * c.h + 7 + c.h / 2 + 3));
        EXPECT_TRUE(yellow.red() > 200 && yellow.green() > 150 && yellow.blue() < 100);
    }
}

// Whole pictures whose size the builder takes over as it stands, or whose layout fixes their size.
TEST(CardArtFiles, FixedSizes) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"set3b-1024.bmp", 103, 3 * 181},   // Heads-Up 1024: the whole picture is the court holder
        {"set3bx.bmp", 3 * 181, 103},      // and its turned copy (no other table loads it)
        {"set0c3.bmp", 34, 1 + 9 * 33},     // marker rows of 32 + 1
        {"set2c3.bmp", 53, 1 + 9 * 52},
    };
    for (const Case& c : cases) {
        const QImage img = Load(QString::fromLatin1(c.name));
        EXPECT_EQ(img.width(), c.width) << c.name;
        EXPECT_EQ(img.height(), c.height) << c.name;
    }
}

// Every card set has every picture the builder loads for it.
TEST(CardArtFiles, EverySetHasItsFiles) {
    const QStringList names = {
        "set0b.bmp", "set0ch.bmp", "set0am.bmp", "set0c1m.bmp", "set0c2m.bmp", "set0c3.bmp",
        "set1b.bmp", "set1ch.bmp", "set1am.bmp", "set1amz.bmp", "set1xx.bmp", "set1c1m.bmp", "set1c2m.bmp", "set1c2mz.bmp", "set1c3.bmp",
        "set2b.bmp", "set2ch.bmp", "set2am.bmp", "set2amz.bmp", "set2xx.bmp", "set2c1m.bmp", "set2c2m.bmp", "set2c2mz.bmp", "set2c3.bmp",
        "set3b.bmp", "set3ch.bmp", "set3am.bmp", "set3amz.bmp", "set3xx.bmp", "set3c1m.bmp", "set3c2m.bmp", "set3c2mz.bmp",
        "set3bx-1152.bmp", "set-1b.bmp", "set-1am.bmp", "set-1c2m.bmp", "set-1ch.bmp", "set-1c3.bmp",
        // the markers of a half-size build
        "set0c3m.bmp", "set1c3m.bmp", "set2c3m.bmp", "set-1c3m.bmp",
    };
    for (const QString& n : names) EXPECT_FALSE(Load(n).isNull()) << qPrintable(n);
}

}  // namespace
