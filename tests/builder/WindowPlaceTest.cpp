// The table window around the built table: maximising on a small screen and the picture memory freed before a
// rebuild.
#include <memory>

#include "BuilderFixture.h"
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

}  // namespace
}  // namespace dmbj::test
