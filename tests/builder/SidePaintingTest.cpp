// The painting of the tables with the dealer on the left and on the right into an attached back buffer: the logo,
// the betting circles and the user's two spot centres, the players' rail along the far edge and the insurance line.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "BuilderFixture.h"
#include "builder/BuilderSteps.h"
#include "builder/TablePainting.h"
#include "geometry/TablePictures.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"

namespace dmbj::test {
namespace {

// Formats by dealer side and seat count.
constexpr int LeftSix = 1, LeftSeven = 4, RightSix = 2, RightSeven = 5;

class SidePainting : public PaintingTest {
public:
    void SetUp() override {
        PaintingTest::SetUp();
        copies.clear();
        SetBackBufferBlitWatch([this](const QRect& r) { copies.push_back(r); });
    }
    void TearDown() override {
        PaintingTest::TearDown();
        SetBackBufferBlitWatch(nullptr);
    }

    // Paints the dealer-side step once more, alone, onto the cleared felt, at the build's scale, so that the later
    // steps' drawings do not hide it; `copies` then holds its copies only.
    void Repaint() {
        copies.clear();
        build::SizeBackBuffer();
        build::StartHalfScale();
        build::SetCircleRadiusAndPens();
        build::ClearFelt();
        if (game.CurrentDealerSide == DealerSide::Left) build::PaintLeftBackground();
        else build::PaintRightBackground();
        build::EndHalfScale();
    }
    static bool Inside(const QImage& img, int x, int y) { return x >= 0 && y >= 0 && x < img.width() && y < img.height(); }

    std::vector<QRect> copies;
};

// 640 x 480 (u = 1, radius 52, line width 4): the circles of the seats and of the user's two spots, by their centres.
// Each circle shows on its outline toward the table's middle and on its outline away from the edge it is cut by,
// and its centre keeps the felt.
TEST_F(SidePainting, CirclesStandAtTheirCentresAt640) {
    struct Case {
        const char* name;
        int format;
        std::vector<QPoint> seats;
        int firstSpotHand, secondSpotHand;
        QPoint firstSpot, secondSpot;  // (0, 0): the bet place's x + 33, and y 436
    };
    const Case cases[] = {
        {"left, seven seats", LeftSeven, {{194, 20}, {340, 20}, {548, 364}, {548, 76}, {548, 222}}, 36, 42,
         {343, 436}, {202, 436}},
        {"left, six seats", LeftSix, {{208, 20}, {370, 20}, {548, 152}, {548, 300}}, 30, 36, {360, 436}, {184, 436}},
        {"right, seven seats", RightSeven, {{446, 20}, {300, 20}, {92, 364}, {92, 76}, {92, 222}}, 6, 12, {}, {}},
        {"right, six seats", RightSix, {{432, 20}, {270, 20}, {92, 152}, {92, 300}}, 6, 12, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(Paint(c.format, 0));
        Repaint();
        const QPoint first = c.firstSpot.isNull() ? QPoint(Bet(c.firstSpotHand).x() + 33, 436) : c.firstSpot;
        const QPoint second = c.secondSpot.isNull() ? QPoint(Bet(c.secondSpotHand).x() + 33, 436) : c.secondSpot;
        EXPECT_EQ(QPoint(game.SideCircleX[1], game.SideCircleY[1]), first);
        EXPECT_EQ(QPoint(game.SideCircleX[2], game.SideCircleY[2]), second);
        EXPECT_EQ(first.x(), Bet(c.firstSpotHand).x() + 33);
        EXPECT_EQ(second.x(), Bet(c.secondSpotHand).x() + 33);
        std::vector<QPoint> centres = c.seats;
        centres.push_back(first);
        centres.push_back(second);
        for (const QPoint p : centres) {
            SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
            const int toward = p.x() < 320 ? 52 : -52;
            EXPECT_EQ(At(p.x() + toward, p.y()), Green);
            EXPECT_EQ(At(p.x(), p.y() < 220 ? p.y() + 52 : p.y() - 52), Green);
            EXPECT_EQ(At(p.x(), p.y()), Felt);
            EXPECT_EQ(At(p.x() + toward / 2, p.y()), Felt);
        }
    }
}

// The rectangle of every picture copied into the back buffer, in order: the logo, the rail's mask (top half, the
// mirrored bottom half), its image (the same two), then the insurance line (at 1280 a mask and an image).
TEST_F(SidePainting, EachPictureLiesInItsRectangle) {
    struct Case {
        const char* name;
        int format, size;
        std::vector<int> options;
        QRect logo, railTop, railBottom;
        std::vector<QRect> insurance;
    };
    const Case cases[] = {
        {"left 640", LeftSeven, 0, {OptInsurance},
         {11, 139, 120, 120}, {576, 0, 64, 220}, {576, 220, 64, 220}, {{148, 124, 59, 180}}},
        {"left 800", LeftSix, 1, {OptBustOutBet},
         {13, 186, 120, 120}, {723, 0, 77, 275}, {723, 275, 77, 275}, {{185, 155, 76, 230}}},
        {"left 1024, no insurance", LeftSeven, 2, {},
         {17, 252, 120, 120}, {922, 0, 102, 352}, {922, 352, 102, 352}, {}},
        {"left 1280", LeftSix, 4, {OptInsurance},
         {21, 328, 120, 120}, {1152, 0, 128, 440}, {1152, 440, 128, 440}, {{296, 248, 119, 360}, {296, 248, 119, 360}}},
        {"left 1600", LeftSeven, 5, {OptInsurance},
         {26, 422, 120, 120}, {1440, 0, 160, 550}, {1440, 550, 160, 550}, {{370, 310, 148, 448}}},
        {"right 640", RightSeven, 0, {OptInsurance},
         {510, 155, 120, 120}, {1, 0, 64, 220}, {1, 220, 64, 220}, {{448, 114, 60, 180}}},
        {"right 1024", RightSix, 2, {OptInsurance},
         {888, 283, 120, 120}, {1, 0, 102, 352}, {1, 352, 102, 352}, {{716, 182, 96, 288}}},
        {"right 1152", RightSeven, 3, {OptBustOutBet},
         {1014, 326, 120, 120}, {1, 0, 115, 396}, {1, 396, 115, 396}, {{807, 205, 107, 323}}},
        {"right 1280", RightSix, 4, {OptInsurance},
         {1140, 369, 120, 120}, {1, 0, 128, 440}, {1, 440, 128, 440}, {{895, 227, 120, 360}, {895, 227, 120, 360}}},
        {"right 1600 at half scale", RightSeven, 5, {OptHalfSizeBuffer, OptInsurance},
         {728, 238, 60, 60}, {1, 0, 77, 275}, {1, 275, 77, 275}, {{558, 137, 77, 230}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int option : c.options) Set(option);
        ASSERT_TRUE(Paint(c.format, c.size));
        Repaint();
        std::vector<QRect> expected = {c.logo, c.railTop, c.railBottom, c.railTop, c.railBottom};
        expected.insert(expected.end(), c.insurance.begin(), c.insurance.end());
        ASSERT_EQ(copies.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(copies[i], expected[i]) << "copy " << i;
    }
}

// The logo turned by half a turn on the left and upright on the right; the insurance line upright without its last
// column on the left and turned on the right; at 1280 laid through its mask onto the felt.
TEST_F(SidePainting, LogoAndInsuranceLineFaceTheirWay) {
    const QImage logo = Share("dm2.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage ins = Share("back8ar.bmp").convertToFormat(QImage::Format_RGB32);
    Set(OptInsurance);
    ASSERT_TRUE(Paint(LeftSeven, 0));
    Repaint();
    EXPECT_EQ(back->Image().copy(11, 139, 120, 120), logo.mirrored(true, true));
    EXPECT_EQ(back->Image().copy(148, 124, 59, 180), ins.copy(0, 0, 59, 180));
    EXPECT_EQ(At(148 + 59, 124 + 90), Felt);

    SetUp();
    Set(OptInsurance);
    ASSERT_TRUE(Paint(RightSeven, 0));
    Repaint();
    EXPECT_EQ(back->Image().copy(510, 155, 120, 120), logo);
    EXPECT_EQ(back->Image().copy(448, 114, 60, 180), ins.mirrored(true, true));

    // 1280 wide: where the mask is white the felt shows through, where it is black the image (scaled by 5/4).
    for (int format : {LeftSix, RightSix}) {
        SCOPED_TRACE(format);
        SetUp();
        Set(OptInsurance);
        ASSERT_TRUE(Paint(format, 4));
        Repaint();
        const QImage mask = Share("back9ar-1280.bmp"), image = Share("back9am-1280.bmp");
        const bool left = format == LeftSix;
        const QRect area = left ? QRect(296, 248, 119, 360) : QRect(895, 227, 120, 360);
        int felt = 0, drawn = 0;
        for (int y = area.top() + 2; y < area.bottom() - 2; y += 3) {
            for (int x = area.left() + 2; x < area.right() - 2; x += 3) {
                // The source pixel under (x, y), turned round on the right; its neighbours may be taken instead.
                const int sx = static_cast<int>((x - area.left()) * 4 / 5.0), sy = static_cast<int>((y - area.top()) * 4 / 5.0);
                const int px = left ? sx : 95 - sx, py = left ? sy : 287 - sy;
                bool allWhite = true, allBlack = true;
                std::vector<ColorRef> near;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!Inside(mask, px + dx, py + dy)) continue;
                        const ColorRef m = Of(mask, px + dx, py + dy);
                        allWhite = allWhite && m == RGB(255, 255, 255);
                        allBlack = allBlack && m == 0;
                        near.push_back(Of(image, px + dx, py + dy));
                    }
                if (allWhite) {
                    ASSERT_EQ(At(x, y), Felt) << x << "," << y;
                    ++felt;
                } else if (allBlack) {
                    ASSERT_NE(std::find(near.begin(), near.end(), At(x, y)), near.end()) << x << "," << y;
                    ++drawn;
                }
            }
        }
        EXPECT_GT(felt, 100);
        EXPECT_GT(drawn, 20);
    }
}

// The rail along the far edge: where its mask is white the felt stays, where it is black its image shows; on the
// right the picture is mirrored left to right. The lower half is the mirror image of the upper. The marble image
// replaces the plain one at 1024 wide only.
TEST_F(SidePainting, RailIsMaskedOntoTheFarEdge) {
    struct Case {
        const char* name;
        int format, size;
        bool marble;
        const char* image;
    };
    const Case cases[] = {
        {"left 640", LeftSeven, 0, false, "back4a.bmp"},
        {"right 640", RightSix, 0, false, "back4a.bmp"},
        {"left 1024 marble", LeftSix, 2, true, "back4ax.bmp"},
        {"right 1024 marble", RightSeven, 2, true, "back4ax.bmp"},
        {"right 800 marble", RightSeven, 1, true, "back4a.bmp"},
    };
    const QImage mask = Share("back4ar.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Set(OptMarbleBackground, c.marble);
        ASSERT_TRUE(Paint(c.format, c.size));
        Repaint();
        const QImage image = Share(c.image);
        const bool left = c.format == LeftSix || c.format == LeftSeven;
        const int tw = game.TableWidth, th = game.TableHeight;
        const int k = static_cast<int>(RoundHalfEven(th / 44.0));
        const int width = static_cast<int>(RoundHalfEven(64 * k / 10.0)), half = th / 2;
        int felt = 0, drawn = 0;
        for (int y = 0; y < th; y += 2) {
            for (int i = 0; i < width; i += 2) {
                const int x = left ? tw - width + i : width - i;  // column i of the picture, mirrored on the right
                // The picture's row: from the top in the upper half, from the bottom in the lower one. Each half
                // leaves out the picture's last two rows, but for the upper half on the left.
                const int row = y < half ? y * (left ? 221 : 219) / half : (th - 1 - y) * 219 / half;
                const int col = i * 64 / width;
                bool allWhite = true, allBlack = true;
                std::vector<ColorRef> near;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!Inside(mask, col + dx, row + dy)) continue;
                        const ColorRef m = Of(mask, col + dx, row + dy);
                        allWhite = allWhite && m == RGB(255, 255, 255) && Of(image, col + dx, row + dy) == 0;
                        allBlack = allBlack && m == 0;
                        near.push_back(Of(image, col + dx, row + dy));
                    }
                const ColorRef p = At(x, y);
                if (p == Green) continue;  // a circle cut by the rail
                if (allWhite) {
                    ASSERT_EQ(p, Felt) << x << "," << y;
                    ++felt;
                } else if (allBlack) {
                    ASSERT_NE(std::find(near.begin(), near.end(), p), near.end()) << x << "," << y;
                    ++drawn;
                }
            }
        }
        EXPECT_GT(felt, 50);
        EXPECT_GT(drawn, 50);
    }
}

// A rail mask one row high cannot be stretched: the step fails with the Error dialog and Ignore builds on.
TEST_F(SidePainting, ARailMaskOfOneRowFailsTheStep) {
    QTemporaryDir dir;
    for (const QString& name : QDir(game.DataPath).entryList({"*.bmp"}, QDir::Files)) {
        if (name != QStringLiteral("back4ar.bmp")) {
            ASSERT_TRUE(QFile::link(QDir(game.DataPath).filePath(name), dir.filePath(name)));
        }
    }
    QImage flat(64, 1, QImage::Format_RGB32);
    flat.fill(Qt::black);
    ASSERT_TRUE(flat.save(dir.filePath(QStringLiteral("back4ar.bmp")), "BMP"));
    game.DataPath = dir.path() + QLatin1Char('/');
    dialogs.Answer(vbIgnore, QStringLiteral("Division by zero"));
    ASSERT_TRUE(Paint(LeftSix, 0));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(game.LastBuildSteps.contains(QStringLiteral("Window fitting")));
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies.front(), QRect(11, 139, 120, 120));  // the logo, and no rail after it
    for (const QRect& r : copies) EXPECT_NE(r.height(), 220);
}

// Every table with the dealer at a side builds at every size without a dialog, every picture it copies lies on the
// back buffer, and the clean pieces add up to the table.
TEST_F(SidePainting, EverySideTableBuildsWithItsPicturesOnTheBackBuffer) {
    struct Variant {
        const char* name;
        std::vector<int> options;
    };
    const Variant variants[] = {{"plain", {}},
                                {"insurance", {OptInsurance}},
                                {"marble insurance", {OptMarbleBackground, OptInsurance}},
                                {"Heads-Up", {OptHeadsUp, OptInsurance}},
                                {"half size", {OptHalfSizeBuffer, OptInsurance}}};
    const QString snapshots = qEnvironmentVariable("DMBJ_TABLE_SNAPSHOTS");
    for (const Variant& v : variants) {
        for (int format : {LeftSix, RightSix, LeftSeven, RightSeven}) {
            for (int size = 0; size <= 5; ++size) {
                SCOPED_TRACE(QStringLiteral("%1 format %2 size %3").arg(v.name).arg(format).arg(size).toStdString());
                SetUp();
                for (int option : v.options) Set(option);
                if (!snapshots.isEmpty()) game.CurrentPlayer.FeltColor = RGB(0, 128, 0);  // the classic felt
                ASSERT_TRUE(Paint(format, size));
                EXPECT_TRUE(dialogs.Shown().empty());
                EXPECT_GE(copies.size(), 5u);
                const QRect allowed(QPoint(0, 0), painted);
                for (const QRect& r : copies)
                    EXPECT_TRUE(allowed.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
                EXPECT_EQ(DcImage(game.TableBackgroundDC)->width() + TablePaint().thetable.Width(), game.TableWidth);
                // A person may look at the painted tables: DMBJ_TABLE_SNAPSHOTS names a folder for them.
                if (!snapshots.isEmpty())
                    back->Image().save(QDir(snapshots).filePath(
                        QStringLiteral("side-%1-f%2-s%3.png").arg(QString::fromLatin1(v.name).replace(QLatin1Char(' '), QLatin1Char('-'))).arg(format).arg(size)));
            }
        }
    }
}

}  // namespace
}  // namespace dmbj::test
