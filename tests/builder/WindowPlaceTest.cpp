// The table window's size around the built table: the back buffer, the single spot's side circle and the fitting
// of the window's height.
#include <memory>

#include "BuilderFixture.h"
#include "builder/BuilderSteps.h"
#include "builder/TablePainting.h"
#include "geometry/TablePictures.h"

namespace dmbj::test {
namespace {

class WindowPlace : public BuilderTest {
public:
    void TearDown() override { AttachBackBuffer(nullptr); }
};

// The build gives the attached back buffer the table's size, whatever size it had before.
TEST_F(WindowPlace, BuildSizesTheBackBuffer) {
    PictureSurface back(100, 100, RGB(1, 2, 3));
    AttachBackBuffer(&back);
    ASSERT_TRUE(Build(0, 1));
    EXPECT_EQ(back.Width(), 800);
    EXPECT_EQ(back.Height(), 550);
    ASSERT_TRUE(Build(2, 0));
    EXPECT_EQ(back.Width(), 640);
    EXPECT_EQ(back.Height(), 440);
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
