// The table window around the built table: maximising on a small screen and the picture memory freed before a
// rebuild.
#include <memory>

#include "BuilderFixture.h"
#include "builder/BuilderSteps.h"
#include "builder/TablePainting.h"
#include "builder/WindowPlace.h"
#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"

namespace dmbj::test {
namespace {

class WindowPlace : public BuilderTest {
public:
    void TearDown() override { AttachBackBuffer(nullptr); }
};

TEST_F(WindowPlace, MaximisedOnlyAtTheLargestSizeOnANarrowScreenWithTheTaskBarHidden) {
    const struct {
        bool hideTaskBar;
        int size, maxSize, twipsPerPixel, screenPixels;
        bool expected;
    } table[] = {
        {true, 2, 2, 15, 1024, true},  {true, 2, 2, 15, 1025, false}, {true, 2, 2, 12, 1024, true},
        {true, 2, 2, 12, 1025, false}, {false, 2, 2, 15, 800, false}, {true, 1, 2, 15, 800, false},
        {true, 0, 0, 15, 640, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.size * 10000 + row.screenPixels);
        Set(OptHideTaskBar, row.hideTaskBar);
        game.TableSize = row.size;
        game.MaxTableSize = row.maxSize;
        game.ScreenScale = Currency::FromDouble(row.twipsPerPixel / 12.0);
        EXPECT_EQ(TableWantsMaximizing(row.screenPixels * row.twipsPerPixel), row.expected);
    }
}

// The large pictures become 100 x 100 (cleared, but for the tray picture, which is only made smaller) and the tray
// picture is loaded again at its next drawing; the next build gives the back buffer the table's size again.
TEST_F(WindowPlace, PictureBuffersShrinkBeforeARebuild) {
    PictureSurface back(1024, 704, RGB(1, 2, 3));
    AttachBackBuffer(&back);
    CardArtHolders& art = CardArtPictures();
    PictureSurface* pictures[] = {&TablePaint().thetable, &back, &art.set0bmpb, &art.set0bmpd, &art.set0bmpbx};
    for (PictureSurface* p : pictures) {
        p->SetBackColor(RGB(1, 2, 3));
        p->SetPixelSize(500, 400);
        p->Line(5, 5, 5, 5, RGB(255, 0, 0));
    }
    game.TrayPictureLoaded = true;
    ShrinkPictureBuffers();
    for (PictureSurface* p : pictures) {
        EXPECT_EQ(p->Width(), 100);
        EXPECT_EQ(p->Height(), 100);
        EXPECT_EQ(p->Pixel(5, 5), p == &art.set0bmpd ? RGB(255, 0, 0) : RGB(1, 2, 3));
    }
    EXPECT_FALSE(game.TrayPictureLoaded);
    ASSERT_TRUE(Build(0, 1));
    EXPECT_EQ(back.Width(), 800);
    EXPECT_EQ(back.Height(), 550);
}


// The first side circle takes the second's place when the user has a single spot, unless the dealer sits on the
// right.
TEST_F(WindowPlace, SingleSpotSideCircle) {
    const struct {
        int userSpot2;
        DealerSide side;
        bool moved;
    } table[] = {{0, DealerSide::Top, true}, {0, DealerSide::Left, true}, {0, DealerSide::Right, false},
                 {24, DealerSide::Top, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.userSpot2 * 10 + static_cast<int>(row.side));
        game.UserSpot2 = row.userSpot2;
        game.CurrentDealerSide = row.side;
        game.SideCircleX[1] = 10, game.SideCircleY[1] = 20;
        game.SideCircleX[2] = 30, game.SideCircleY[2] = 40;
        build::MoveSingleSpotSideCircle();
        EXPECT_EQ(game.SideCircleX[1], row.moved ? 30 : 10);
        EXPECT_EQ(game.SideCircleY[1], row.moved ? 40 : 20);
    }
}

// A client area one pixel taller than the back buffer shrinks in 15-twip steps until it is not taller; one that is
// a pixel short grows by 5 twips once only, and the back buffer then takes the client area's height.
TEST_F(WindowPlace, FittingStepsOfTheWindowHeight) {
    game.TableWidth = 640;
    game.TableHeight = 440;
    const struct {
        double height;    // outer height before the fitting, twips
        double expected;  // after it
        int backHeight;
    } table[] = {{(441 + 30) * 15.0, (440 + 30) * 15.0, 440},
                 {(445 + 30) * 15.0, (440 + 30) * 15.0, 440},
                 {(439 + 30) * 15.0, (439 + 30) * 15.0 + 5, 439},
                 {(439 + 30) * 15.0 + 12, (439 + 30) * 15.0 + 17, 440}};
    // 15 twips to a pixel and a frame of 30 pixels above the client area; the width fits already.
    build::SetTableWindowClientArea([](double w, double h) { return QSize(int(w / 15) - 2, int(h / 15) - 30); });
    for (const auto& row : table) {
        SCOPED_TRACE(row.height);
        game.TableWindowWidth = 642 * 15;
        game.TableWindowHeight = row.height;
        build::FitTableWindow();
        EXPECT_DOUBLE_EQ(game.TableWindowHeight, row.expected);
        EXPECT_EQ(game.BackBufferHeight, row.backHeight);
        EXPECT_EQ(game.BackBufferWidth, 640);
    }
    build::SetTableWindowClientArea({});
}

}  // namespace
}  // namespace dmbj::test
