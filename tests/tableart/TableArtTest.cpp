// Checks the shoe, tray and table pictures the build writes into its share folder, read with the program's own
// picture loader: their sizes against the places the table draws them, the registration of every mask with its
// picture, the fill levels and the picture-adjustment file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <array>
#include <cmath>
#include <optional>

#include "platform/Paths.h"
#include "platform/Picture.h"

using namespace dmbj;

namespace {

QString SharePath(const QString& name) { return QDir(dmbj::BuildShareFolder()).filePath(name); }

QImage Load(const QString& name) {
    QString error;
    const std::optional<QImage> img = LoadPictureFile(SharePath(name), &error);
    EXPECT_TRUE(img.has_value()) << qPrintable(name) << ": " << qPrintable(error);
    return img ? *img : QImage();
}

bool Black(QRgb c) { return (c & 0xFFFFFF) == 0; }
bool White(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }

// Nearest integer, halves to even.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

// ---- Sizes ------------------------------------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    int minW, maxW, minH, maxH;
};

TEST(TableArt, EveryPictureHasTheSizeItIsDrawnAt) {
    const SizeCase cases[] = {
        // Lifelike backgrounds: copied at fixed sizes from the top-left corner (800 x 516, 1024 x 660, the whole
        // 1152 x 792 back buffer, 1280 x 825); the 1600 one is stretched over the table from its holder.
        {"backdcp8.bmp", 800, 800, 516, 550},
        {"backdcp2.bmp", 1024, 1024, 660, 704},
        {"backdcp7.bmp", 1152, 1152, 792, 792},
        {"backdcp9.bmp", 1280, 1280, 825, 880},
        // The setup window's picture fills its 6000 x 2600 twip panel (15 twips a pixel).
        {"dmbjt.jpg", 400, 400, 173, 173},
        // The rainbow backdrop covers the largest back buffer.
        {"rainbow.dib", 1600, 4000, 1100, 4000},
        // The bottom rail's halves: 512 wide so that each half is half of the 1024 table at its own size (and the
        // vertical stretch there is exactly 10 tenths); 400 wide at 800.
        {"back5ar.bmp", 512, 512, 40, 200},
        {"back5ar800.bmp", 400, 400, 30, 160},
        // Classic tray pictures: the tray's width, rows for the stack art and the tray (2 x ShoeArtTop + 2).
        {"set0d.bmp", 70, 70, 170, 170},
        {"set1d.bmp", 88, 88, 212, 212},
        {"set2d.bmp", 112, 112, 270, 270},
        {"set3d.bmp", 126, 126, 304, 304},
        {"set4d.bmp", 140, 140, 338, 338},
        {"set5d.bmp", 175, 175, 422, 422},
        {"set2d-1152.bmp", 126, 126, 304, 304},
        {"set2d-1280.bmp", 140, 140, 338, 338},
        {"set2d-1600.bmp", 175, 175, 422, 422},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = Load(QLatin1String(c.name));
        EXPECT_GE(img.width(), c.minW);
        EXPECT_LE(img.width(), c.maxW);
        EXPECT_GE(img.height(), c.minH);
        EXPECT_LE(img.height(), c.maxH);
    }
    // The wedges are ANDed onto the background centred on its design width D and moved k pixels left, from their
    // holder 4 pixels larger than the picture: they must start inside the table. Outside the wedge they are white,
    // so the felt stays as it is there.
    struct Wedge {
        const char* name;
        int designWidth, k;
    };
    for (const Wedge& w : {Wedge{"wedge2.bmp", 1024, 2}, Wedge{"wedge3.bmp", 1280, 4}, Wedge{"wedge3.bmp", 1600, 2}}) {
        SCOPED_TRACE(w.name);
        const QImage img = Load(QLatin1String(w.name));
        EXPECT_GE(Nearest((w.designWidth - (img.width() + 4)) / 2.0 - w.k), 0);
        EXPECT_TRUE(White(img.pixel(0, 0)));
        EXPECT_TRUE(White(img.pixel(img.width() - 1, img.height() - 1)));
        EXPECT_FALSE(White(img.pixel(img.width() / 2, 0)));
    }
    // The side insurance line is one picture under two names at the widths that copy it opaque.
    EXPECT_EQ(Load(QStringLiteral("back9am.bmp")), Load(QStringLiteral("back9ar.bmp")));
    // The 1600 background is stretched from its holder (4 pixels larger than the picture) to 1600 x 1100 and must
    // not be distorted by it.
    const QImage big = Load(QStringLiteral("backdcp9-1600.bmp"));
    EXPECT_NEAR((big.width() + 4) / 1600.0, (big.height() + 4) / 1100.0, 0.005);
    EXPECT_GE(big.width(), 1280);
}

// Pictures copied opaque onto the classic felt must lie inside the table at every place they are drawn, and show
// the felt colour at their edges so that no box shows around the printing.
TEST(TableArt, OpaqueTablePicturesFitTheirPlacesAndBlendWithTheFelt) {
    const QRgb felt = qRgb(0, 128, 0);
    struct Place {
        const char* name;
        double scale;     // drawn size per picture pixel
        double x, y;      // corner
        int tableW, tableH;
        bool turned;      // drawn turned by half a turn: the corner is its lower right
    };
    const QImage dm = Load(QStringLiteral("dm.bmp"));
    const QImage dm2 = Load(QStringLiteral("dm2.bmp"));
    std::vector<Place> places = {
        {"back6ar.bmp", 1.0, 53, 150, 640, 440, false},
        {"back7ar.bmp", 0.8, 66, 188, 800, 550, false},
        {"back7ar.bmp", 1.0, 85, 240, 1024, 704, false},
        {"back8ar.bmp", 1.0, 148, 124, 640, 440, false},
        {"back8ar.bmp", 1.0, 507, 293, 640, 440, true},
        {"back9ar.bmp", 0.8, 185, 155, 800, 550, false},
        {"back9ar.bmp", 1.0, 237, 198, 1024, 704, false},
        {"back9ar.bmp", 1.0, 811, 469, 1024, 704, true},
        {"back9am.bmp", 1152 / 1024.0, 266, 223, 1152, 792, false},
        {"back9am.bmp", 1600 / 1024.0, 370, 310, 1600, 1100, false},
        {"back9am.bmp", 1600 / 1024.0, 1268, 732, 1600, 1100, true},
    };
    // The logos keep their pixel size at every table size.
    const int widths[] = {640, 800, 1024, 1152, 1280, 1600};
    for (int w : widths) {
        const double u = w / 640.0;
        const int h = Nearest(440 * u);
        places.push_back({"dm.bmp", 1.0, double(Nearest((w - dm.width()) / 2.0 * 1.03)), double(Nearest(10 * u)), w, h, false});
        places.push_back({"dm2.bmp", 1.0, double(Nearest(10 * u + dm2.width())), double(Nearest(0.86 * (h - dm2.height()) / 2 + dm2.height())), w, h, true});
        places.push_back({"dm2.bmp", 1.0, double(Nearest(w - 10 * u - dm2.width())), double(Nearest(0.97 * (h - dm2.height()) / 2)), w, h, false});
    }
    for (const Place& pl : places) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 wide").arg(QLatin1String(pl.name)).arg(pl.tableW).toStdString());
        const QImage img = Load(QLatin1String(pl.name));
        const double w = img.width() * pl.scale, h = img.height() * pl.scale;
        const double left = pl.turned ? pl.x - w : pl.x, top = pl.turned ? pl.y - h : pl.y;
        EXPECT_GE(left, 0);
        EXPECT_GE(top, 0);
        EXPECT_LE(left + w, pl.tableW);
        EXPECT_LE(top + h, pl.tableH);
        for (int x = 0; x < img.width(); ++x) {
            ASSERT_EQ(img.pixel(x, 0) & 0xFFFFFF, felt & 0xFFFFFF) << "top row, x " << x;
            ASSERT_EQ(img.pixel(x, img.height() - 1) & 0xFFFFFF, felt & 0xFFFFFF) << "bottom row, x " << x;
        }
    }
    // The dealer-at-top insurance line is centred on the table where it is drawn at its own size.
    EXPECT_NEAR(53 + (Load(QStringLiteral("back6ar.bmp")).width() - 1) / 2.0, 320, 1.0);
    EXPECT_NEAR(85 + (Load(QStringLiteral("back7ar.bmp")).width() - 1) / 2.0, 512, 1.0);
}

// ---- Masks ------------------------------------------------------------------------------------------------------

// A mask and the picture drawn through it: the mask is pure black and white, the picture is black exactly where
// the mask is white (AND with the mask, then XOR with the picture), and the picture is drawn somewhere.
struct MaskPair {
    const char* mask;
    const char* image;
};

void ExpectRegistered(const QImage& mask, const QImage& image, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(mask.size(), image.size());
    int drawn = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            ASSERT_TRUE(Black(m) || White(m)) << "mask pixel " << x << "," << y;
            ASSERT_EQ(White(m), Black(image.pixel(x, y))) << "pixel " << x << "," << y;
            drawn += Black(m);
        }
    EXPECT_GT(drawn, mask.width() * mask.height() / 20);
}

TEST(TableArt, EdgeAndInsuranceMasksRegisterWithTheirImages) {
    const MaskPair pairs[] = {
        {"back4ar.bmp", "back4a.bmp"},           {"back4ar.bmp", "back4ax.bmp"},
        {"back5ar.bmp", "back5a.bmp"},           {"back5ar.bmp", "back5ax.bmp"},
        {"back5ar800.bmp", "back5a800.bmp"},     {"back9ar-1280.bmp", "back9am-1280.bmp"},
    };
    for (const MaskPair& p : pairs) ExpectRegistered(Load(QLatin1String(p.mask)), Load(QLatin1String(p.image)), p.image);
    // The 1280 mask and image are the 1024-scale insurance line of the other widths.
    EXPECT_EQ(Load(QStringLiteral("back9ar-1280.bmp")).size(), Load(QStringLiteral("back9ar.bmp")).size());
}

TEST(TableArt, RailsReachTheTableEdgeAndMeetTheirMirrorImage) {
    // The side rail: its last row is the middle of the table, where the mirrored lower half joins; the rail
    // reaches the right edge there and in the top row (the table's corner).
    const QImage side = Load(QStringLiteral("back4ar.bmp"));
    EXPECT_TRUE(Black(side.pixel(side.width() - 1, 0)));
    EXPECT_TRUE(Black(side.pixel(side.width() - 1, side.height() - 1)));
    EXPECT_TRUE(White(side.pixel(0, side.height() - 1)));
    // Stretched with the table: half the table height over the picture's height in tenths.
    for (int tableH : {440, 550, 704, 792, 880, 1100}) {
        const int k = Nearest(tableH * 10.0 / (side.height() - 1) / 2);
        EXPECT_NEAR(k / 10.0, tableH / 440.0, 0.06) << tableH;
    }
    // The bottom rail: the bottom row is the rail's apron at both ends, and the rail rises toward the corner.
    for (const char* name : {"back5ar.bmp", "back5ar800.bmp"}) {
        SCOPED_TRACE(name);
        const QImage m = Load(QLatin1String(name));
        const int last = m.width() - 1;
        EXPECT_TRUE(Black(m.pixel(0, m.height() - 1)));
        EXPECT_TRUE(Black(m.pixel(last, m.height() - 1)));
        auto topOfRail = [&](int x) {
            int y = 0;
            while (y < m.height() && White(m.pixel(x, y))) ++y;
            return y;
        };
        EXPECT_LT(topOfRail(0), topOfRail(last) - m.height() / 3);
        // Mirrored at the join: the rail runs level there.
        EXPECT_NEAR(topOfRail(last), topOfRail(last - 6), 1);
    }
}

// ---- Lifelike shoe and tray -------------------------------------------------------------------------------------

struct LevelArea {
    const char* prefix;
    const char* variant;
    int w, h;            // the area the picture is laid on
    const char* mask;    // mask name before "b" / ".bmp"
    bool shoe;
    int xOffset, yOffset;  // columns of the adjustment record
};

// Every area of the shoe and tray pictures by table size, with the adjustment columns they read.
const LevelArea kAreas[] = {
    {"xt", "", 109, 151, "XTdiscmask3", false, 728, 1092},       // 800 x 600
    {"st", "", 136, 193, "XTdiscmask4", false, 0, 364},          // 1024, 1152, 1600
    {"st", "", 140, 193, "XTdiscmask4", false, 0, 364},          // 1280
    {"xt1", "", 229, 144, "XTshoemask3", true, 958, 1322},       // 800 x 600
    {"st1", "", 293, 184, "XTshoemask4", true, 230, 594},        // 1024, 1152
    {"st1", "-1280", 366, 230, "XTshoemask4", true, 958, 1322},  // 1280
    {"st1", "-1600", 458, 288, "XTshoemask4", true, 958, 1322},  // 1600
};

QString LevelName(const LevelArea& a, int level) {
    return QStringLiteral("%1%2%3.bmp").arg(QLatin1String(a.prefix)).arg(level).arg(QLatin1String(a.variant));
}

int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Pixels of card edges: near-white.
int CardPixels(const QImage& img, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            n += std::min({qRed(c), qGreen(c), qBlue(c)}) >= 200;
        }
    return n;
}

TEST(TableArt, ShoeAndTrayLevelsRegisterWithTheirMasksAndFillInOrder) {
    for (const LevelArea& a : kAreas) {
        SCOPED_TRACE(LevelName(a, 485).toStdString());
        const QImage pictureMask = Load(QStringLiteral("%1b%2.bmp").arg(QLatin1String(a.mask), QLatin1String(a.variant)));
        const QImage tableMask = Load(QStringLiteral("%1%2.bmp").arg(QLatin1String(a.mask), QLatin1String(a.variant)));
        // Both masks cover the area from (0, 0) and are each other's inverse.
        ASSERT_GE(pictureMask.width(), a.w);
        ASSERT_GE(pictureMask.height(), a.h);
        ASSERT_EQ(pictureMask.size(), tableMask.size());
        for (int y = 0; y < pictureMask.height(); ++y)
            for (int x = 0; x < pictureMask.width(); ++x) {
                ASSERT_TRUE(White(pictureMask.pixel(x, y)) || Black(pictureMask.pixel(x, y)));
                ASSERT_EQ(White(pictureMask.pixel(x, y)), Black(tableMask.pixel(x, y))) << x << "," << y;
            }
        // From the emptiest picture to the fullest: each level changes more of the empty picture than the one
        // before (the stack grows, the pusher moves back; small colour differences do not count), and every eighth
        // level shows more card edges.
        const QImage empty = Load(LevelName(a, a.shoe ? 549 : 485));
        int previousChanged = -1, previousCards = -1;
        for (int i = 0; i <= 64; ++i) {
            const int level = a.shoe ? 549 - i : 485 + i;
            const QImage pic = Load(LevelName(a, level));
            ASSERT_EQ(pic.size(), pictureMask.size()) << level;
            int changed = 0;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x) {
                    ASSERT_EQ(White(pictureMask.pixel(x, y)), !Black(pic.pixel(x, y))) << level << " at " << x << "," << y;
                    changed += Distance(pic.pixel(x, y), empty.pixel(x, y)) > 48;
                }
            EXPECT_GT(changed, previousChanged) << "level " << level;
            previousChanged = changed;
            if (i % 8 == 0) {
                const int cards = CardPixels(pic, a.w, a.h);
                EXPECT_GT(cards, previousCards) << "level " << level;
                previousCards = cards;
            }
        }
        // A full picture shows far more card than a nearly empty one.
        EXPECT_GT(previousCards, 2 * CardPixels(Load(LevelName(a, a.shoe ? 548 : 486)), a.w, a.h));
        // Nothing drawn outside the area at the 136-wide tray: the columns beyond it stay masked out.
        for (int y = 0; y < pictureMask.height(); ++y)
            for (int x = a.w; x < pictureMask.width(); ++x) EXPECT_TRUE(Black(pictureMask.pixel(x, y)));
    }
}

TEST(TableArt, AdjustmentShiftsKeepEveryLevelPictureInsideItsMask) {
    QFile file(SharePath(QStringLiteral("adjfile.bbb")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray record = file.readAll();
    ASSERT_EQ(record.size(), 1456);
    auto element = [&](int offset, int i) {
        const auto lo = static_cast<unsigned char>(record[offset + 2 * i]);
        const auto hi = static_cast<unsigned char>(record[offset + 2 * i + 1]);
        return static_cast<int>(static_cast<std::int16_t>(lo | (hi << 8)));
    };
    for (const LevelArea& a : kAreas) {
        const QImage mask = Load(QStringLiteral("%1b%2.bmp").arg(QLatin1String(a.mask), QLatin1String(a.variant)));
        for (int level = 485; level <= 549; ++level) {
            // A positive X moves the picture left, a positive Y up.
            const int dx = -element(a.xOffset, level - 484), dy = -element(a.yOffset, level - 484);
            const QImage pic = Load(LevelName(a, level));
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x) {
                    if (Black(pic.pixel(x, y))) continue;
                    const int tx = x + dx, ty = y + dy;
                    if (tx < 0 || ty < 0 || tx >= mask.width() || ty >= mask.height()) continue;  // falls off
                    ASSERT_TRUE(tx < a.w && ty < a.h && White(mask.pixel(tx, ty)))
                        << qPrintable(LevelName(a, level)) << " pixel " << x << "," << y << " moves out of its mask";
                }
        }
    }
}

// ---- Classic tray -----------------------------------------------------------------------------------------------

TEST(TableArt, ClassicTrayJoinsAtAnyHeightAndHoldsCardEdges) {
    struct Tray {
        const char* name;
        int top;
    };
    const Tray trays[] = {{"set0d.bmp", 84},       {"set1d.bmp", 105},      {"set2d.bmp", 134},
                          {"set3d.bmp", 151},      {"set4d.bmp", 168},      {"set5d.bmp", 210},
                          {"set2d-1152.bmp", 151}, {"set2d-1280.bmp", 168}, {"set2d-1600.bmp", 210}};
    for (const Tray& t : trays) {
        SCOPED_TRACE(t.name);
        const QImage img = Load(QLatin1String(t.name));
        // A shorter tray is the top of the full one joined to its bottom edge: every row between the rim and the
        // bottom edge is the same, so the join never shows.
        for (int y = t.top + 3; y < 2 * t.top; ++y)
            for (int x = 0; x < img.width(); ++x) ASSERT_EQ(img.pixel(x, y), img.pixel(x, t.top + 2)) << x << "," << y;
        // The stack art is light card edges between the walls, unlike the empty inside.
        int light = 0;
        for (int y = 0; y < t.top; ++y) light += qGray(img.pixel(img.width() / 2, y)) > 200;
        EXPECT_GT(light, t.top / 2);
        EXPECT_LT(qGray(img.pixel(img.width() / 2, t.top + 10)), 120);
        // The walls frame the inside, and the bottom edge differs from the inside.
        EXPECT_NE(img.pixel(0, t.top + 10), img.pixel(img.width() / 2, t.top + 10));
        EXPECT_NE(img.pixel(img.width() / 2, 2 * t.top + 1), img.pixel(img.width() / 2, t.top + 10));
    }
}

}  // namespace
