// A way of building the table that no window of the program switches on, seen on the real table window: the
// rainbow background behind the felt.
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

}  // namespace
}  // namespace dmbj::test
