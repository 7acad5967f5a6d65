// Two ways of building the table that no window of the program switches on, seen on the real table window: the
// rainbow background behind the felt, and the half-size build, which paints the table at half its measures and
// stretches it over the window.
#include <QImage>

#include "TableWindowFixture.h"
#include "geometry/CardImages.h"
#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/TableScreen.h"
#include "presentation/BackBuffer.h"
#include "presentation/StatusLine.h"
#include "support/Pictures.h"

namespace dmbj::test {
namespace {

class BuildOptionsLooks : public TableWindowTest {
protected:
    // What the player sees of the table: the table picture over the table's size.
    static QImage Shown() { return W().frmtableX->Screen().Image().copy(0, 0, game.TableWidth, game.TableHeight); }
    static QImage Back() { return W().theback->Surface().Image().copy(0, 0, game.TableWidth, game.TableHeight); }

    // The share of 16-pixel blocks whose mean colours differ by more than a blur would make them.
    static double DifferingBlocks(const QImage& a, const QImage& b) {
        constexpr int block = 16;
        int blocks = 0, differing = 0;
        for (int by = 0; by + block <= a.height(); by += block)
            for (int bx = 0; bx + block <= a.width(); bx += block) {
                long sum[2][3] = {};
                for (int y = by; y < by + block; ++y)
                    for (int x = bx; x < bx + block; ++x)
                        for (int i = 0; i < 2; ++i) {
                            const QRgb p = (i == 0 ? a : b).pixel(x, y);
                            sum[i][0] += qRed(p), sum[i][1] += qGreen(p), sum[i][2] += qBlue(p);
                        }
                long diff = 0;
                for (int c = 0; c < 3; ++c) diff += std::abs(sum[0][c] - sum[1][c]);
                ++blocks;
                differing += diff / (block * block) > 45;
            }
        return blocks ? static_cast<double>(differing) / blocks : 1;
    }

    // The window, the control strip, the back buffer and the card area.
    static std::vector<const PictureSurface*> Holders() {
        return {&W().Surface(), &W().cmdcont->Surface(), &W().theback->Surface(), &CardArtPictures().cardarea};
    }

    // The share of the picture's pixels that are those of the rainbow picture at the same place.
    static double RainbowShare(const QImage& shown, const QImage& rainbow) {
        long same = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) same += (shown.pixel(x, y) | 0xFF000000u) == rainbow.pixel(x, y);
        return static_cast<double>(same) / (static_cast<double>(shown.width()) * shown.height());
    }
};

// The rainbow picture lies behind the felt: the table shows it wherever the felt is not painted over, the window,
// the control strip and the card area hold it too; a build without the option takes it away from all four.
TEST_F(BuildOptionsLooks, TheRainbowBackgroundShowsOnTheTableAndABuildWithoutItClearsIt) {
    const std::optional<QImage> rainbow = LoadPictureFile(game.DataPath + QStringLiteral("rainbow.dib"));
    ASSERT_TRUE(rainbow.has_value());
    Set(OptRainbowBackground);
    ASSERT_TRUE(Build(3, 2));
    W().PaintSuspended = false;
    EXPECT_GT(RainbowShare(Shown(), *rainbow), 0.5);
    const QImage rainbowRgb = rainbow->convertToFormat(QImage::Format_RGB32);
    for (const PictureSurface* s : Holders())
        EXPECT_EQ(s->LoadedPicture(), rainbowRgb);
    // An erased rectangle shows the rainbow again: the clean table keeps it.
    EraseRectAndShow(100, 300, 40, 40);
    EXPECT_EQ(W().frmtableX->Screen().Image().pixel(120, 320) | 0xFF000000u, rainbow->pixel(120, 320));

    Set(OptRainbowBackground, false);
    ASSERT_TRUE(Build(3, 2));
    EXPECT_LT(RainbowShare(Shown(), *rainbow), 0.01);
    for (const PictureSurface* s : Holders())
        EXPECT_TRUE(s->LoadedPicture().isNull());
}

// A half-size table looks like the full-size one, within the blur of the halving: the whole table, not its
// top-left quarter. What is erased during play comes back from a clean table of the full size, and the active-spot
// marker is the table's own.
TEST_F(BuildOptionsLooks, AHalfSizeTableShowsTheWholeTable) {
    const struct {
        const char* name;
        int format, size, option;
    } cases[] = {{"seven seats, 1024", 3, 2, -1},
                 {"Multi-Action, 1024", 6, 2, -1},
                 {"six seats, dealer left, 1024", 1, 2, -1},
                 {"seven seats, dealer right, 800", 5, 1, -1},
                 {"six seats, 1600", 0, 5, -1},
                 {"Head-On, 1280", 3, 4, OptHeadsUp},
                 {"Lifelike, 1024", 0, 2, OptLifelike},
                 {"Lifelike, 1600", 0, 5, OptLifelike},
                 {"tournament table, 1024", 11, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.option >= 0) Set(c.option);
        Set(OptInsurance);
        Set(OptHalfSizeBuffer, false);
        ASSERT_TRUE(Build(c.format, c.size));
        W().PaintSuspended = false;
        const QImage full = Shown();
        const QImage marker = DcImage(game.MarkerImageDC)->copy();
        RestoreBackgroundRect(0, 0, game.TableWidth, game.TableHeight);
        const QImage fullClean = Back();

        Set(OptHalfSizeBuffer);
        W().frmtableX->Screen().Fill(RGB(255, 0, 255));  // nothing of the last table stays in view
        ASSERT_TRUE(Build(c.format, c.size));
        const QImage half = Shown();
        KeepPicture(full, QStringLiteral("full-size %1.png").arg(QLatin1String(c.name)));
        KeepPicture(half, QStringLiteral("half-size %1.png").arg(QLatin1String(c.name)));
        EXPECT_EQ(half.size(), full.size());
        EXPECT_LT(DifferingBlocks(full, half), 0.05);
        RestoreBackgroundRect(0, 0, game.TableWidth, game.TableHeight);
        KeepPicture(Back(), QStringLiteral("half-size clean %1.png").arg(QLatin1String(c.name)));
        EXPECT_LT(DifferingBlocks(fullClean, Back()), 0.05) << "the clean table";
        EXPECT_EQ(*DcImage(game.MarkerImageDC), marker);
        Set(OptHalfSizeBuffer, false);
        if (c.option >= 0) Set(c.option, false);
    }
}

}  // namespace
}  // namespace dmbj::test
