/*
 * Checks how pixels travel from the clean table pieces to the back buffer and from there to the
 * screen. A restore writes clean pixels into the back buffer only; showing or flushing a rectangle
 * is what changes the screen. Between BeginDeferredRedraw and FlushDeferredRedraw, rectangles
 * gather in the shared ScreenUpdates state and are copied together at the flush. Tagged and Clean
 * give the expected pixel for a source position, so a copy from the wrong place fails as surely as
 * a missing one.
 */
#include <gtest/gtest.h>

#include "TableDrawFixture.h"

namespace dmbj {
namespace {

using test::Px;
using test::Rgb;
using test::Tagged;

class BackBufferTest : public test::TableDrawTest {};

// Which clean piece a restored pixel comes from, and from where in it, by dealer side.
struct RestoreCase {
    DealerSide side;
    int x, y;          // a pixel inside the restored rectangle
    int sourceX, sourceY, tag;
};

TEST_F(BackBufferTest, RestoreTakesEachSideOfTheCutFromItsPiece) {
    const RestoreCase cases[] = {
        // Dealer at the top: cut along y at 200; below it the second piece is stored shifted up by the cut.
        {DealerSide::Top, 12, 199, 12, 199, test::FirstPieceTag},
        {DealerSide::Top, 12, 200, 12, 0, test::SecondPieceTag},
        {DealerSide::Top, 29, 219, 29, 19, test::SecondPieceTag},
        // Dealer on the left: cut along x; right of it the second piece shifted left.
        {DealerSide::Left, 199, 30, 199, 30, test::FirstPieceTag},
        {DealerSide::Left, 205, 30, 5, 30, test::SecondPieceTag},
        // Dealer on the right: the pieces change sides.
        {DealerSide::Right, 199, 30, 199, 30, test::SecondPieceTag},
        {DealerSide::Right, 205, 30, 5, 30, test::FirstPieceTag},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " at " << c.x << "," << c.y);
        // Each case starts from plain felt, so nothing restored for the previous side can satisfy
        // or spoil the checks around the rectangle.
        back_.SetBackColor(test::Felt);
        game.CurrentDealerSide = c.side;
        // A rectangle straddling the cut.
        const bool top = c.side == DealerSide::Top;
        // QRect's right and bottom are the last pixels inside: the top case covers x 10 to 29 and
        // y 190 to 219, so (29, 219) is its far corner and reads row 219 - 200 = 19 of the second
        // piece.
        const QRect r = top ? QRect(10, 190, 20, 30) : QRect(190, 20, 20, 30);
        RestoreBackgroundRect(r.x(), r.y(), r.width(), r.height());
        EXPECT_EQ(Px(Back(), c.x, c.y), Tagged(c.sourceX, c.sourceY, c.tag) | 0xFF000000u);
        // Just outside the rectangle the back buffer is untouched.
        EXPECT_EQ(Px(Back(), r.right() + 1, r.y()), Rgb(test::Felt));
        EXPECT_EQ(Px(Back(), r.x(), r.bottom() + 1), Rgb(test::Felt));
        EXPECT_EQ(Px(Back(), r.x() - 1, r.y()), Rgb(test::Felt));
        // The screen is not touched by a restore.
        EXPECT_EQ(Px(Screen(), c.x, c.y), Rgb(RGB(0, 0, 0)));
    }
}

TEST_F(BackBufferTest, RestoreSetsTheDrawingColourBackToTheLineColour) {
    game.LineColor = RGB(0, 200, 0);
    // Red differs from the line colour, so the check passes only if the restore itself sets the
    // colour.
    back_.SetForeColor(RGB(255, 0, 0));
    RestoreBackgroundRect(0, 0, 4, 4);
    EXPECT_EQ(back_.ForeColor(), RGB(0, 200, 0));
}

TEST_F(BackBufferTest, RestoreClippedWithNoRectangleLeavesTheBackBuffer) {
    // An x of 9999 means no rectangle. The second call uses a real x with the same size and does
    // restore, which shows that the marker alone stopped the first.
    RestoreBackgroundClipped(Back(), 9999, 0, 50, 50);
    EXPECT_EQ(Px(Back(), 0, 0), Rgb(test::Felt));
    RestoreBackgroundClipped(Back(), 0, 0, 50, 50);
    EXPECT_EQ(Px(Back(), 0, 0), Clean(0, 0));
}

TEST_F(BackBufferTest, DirtyRectangleGrowsToTheUnionAndIsCopiedOnceAtTheFlush) {
    BeginDeferredRedraw();
    // The two rectangles span x 50 to 60, y 60 to 70 and x 40 to 45, y 80 to 85, giving the union
    // 40, 60, 60, 85. Right and bottom are exclusive: (59, 84) is the last pixel copied and column
    // 60 stays black.
    AddDirtyRect(50, 60, 10, 10);
    AddDirtyRect(40, 80, 5, 5);  // smaller x: the left edge moves, the right edge stays
    const ScreenUpdateState& s = ScreenUpdates();
    EXPECT_EQ(s.DirtyLeft, 40);
    EXPECT_EQ(s.DirtyTop, 60);
    EXPECT_EQ(s.DirtyRight, 60);
    EXPECT_EQ(s.DirtyBottom, 85);
    // Painted after the rectangles were collected: the flush copies what the back buffer holds at
    // that moment, not what it held when they were added.
    test::FillRect(Back(), 0, 0, 200, 200, RGB(9, 9, 9));
    EXPECT_EQ(Px(Screen(), 45, 65), Rgb(RGB(0, 0, 0))) << "nothing is copied while deferred";
    FlushDeferredRedraw();
    EXPECT_FALSE(s.DeferRedraw);
    EXPECT_EQ(Px(Screen(), 45, 65), Rgb(RGB(9, 9, 9)));
    EXPECT_EQ(Px(Screen(), 59, 84), Rgb(RGB(9, 9, 9)));
    EXPECT_EQ(Px(Screen(), 60, 84), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(Px(Screen(), 39, 70), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(s.DirtyRight, 60) << "the flush keeps the rectangle";
}

TEST_F(BackBufferTest, BeginThenFlushCopiesNothing) {
    // Filling the whole back buffer makes a stray copy visible; with no rectangle added, the flush
    // has nothing to carry over.
    test::FillRect(Back(), 0, 0, 640, 440, RGB(9, 9, 9));
    BeginDeferredRedraw();
    FlushDeferredRedraw();
    EXPECT_EQ(Px(Screen(), 0, 0), Rgb(RGB(0, 0, 0)));
}

TEST_F(BackBufferTest, SecondBeginDropsWhatWasCollected) {
    BeginDeferredRedraw();
    AddDirtyRect(50, 60, 10, 10);
    BeginDeferredRedraw();
    // The first rectangle had put the right edge at 60. A second begin resets it and keeps the
    // deferral on, so a nested begin loses the outer caller's rectangles.
    EXPECT_EQ(ScreenUpdates().DirtyRight, 0);
    EXPECT_TRUE(ScreenUpdates().DeferRedraw);
}

TEST_F(BackBufferTest, EraseOfHeightZeroRestoresAndShowsNothing) {
    // The size is recorded even when the height is zero, yet neither the restore nor the later
    // flush changes a pixel.
    EraseRect(10, 10, 20, 0);
    EXPECT_EQ(ScreenUpdates().ErasedWidth, 20);
    EXPECT_EQ(ScreenUpdates().ErasedHeight, 0);
    EXPECT_EQ(Px(Back(), 10, 10), Rgb(test::Felt));
    FlushErasedRect();
    EXPECT_EQ(Px(Screen(), 10, 10), Rgb(RGB(0, 0, 0)));
}

TEST_F(BackBufferTest, EraseAndShowPastTheBottomRestoresAllAndShowsOnlyTheTable) {
    // The rectangle covers rows 430 to 449. The restore reaches all of them, while the copy to the
    // screen is cut off after row 439.
    EraseRectAndShow(10, 430, 5, 20);
    EXPECT_EQ(Px(Back(), 10, 445), Clean(10, 445)) << "the whole rectangle is restored";
    EXPECT_EQ(Px(Screen(), 10, 439), Clean(10, 439));
    EXPECT_EQ(Px(Screen(), 10, 440), Rgb(RGB(0, 0, 0))) << "nothing below the table's bottom edge is shown";
}

TEST_F(BackBufferTest, EraseAndShowCopiesEvenWhileDeferred) {
    BeginDeferredRedraw();
    EraseRectAndShow(10, 10, 5, 5);
    EXPECT_EQ(Px(Screen(), 12, 12), Clean(12, 12));
    // The erase went straight to the screen and added nothing to the collected rectangle, so a
    // later flush would not copy it again.
    EXPECT_EQ(ScreenUpdates().DirtyRight, 0);
}

TEST_F(BackBufferTest, FlushErasedRectHonoursTheDeferral) {
    EraseRect(20, 30, 8, 6);
    BeginDeferredRedraw();
    // While deferred, this only adds the erased rectangle to the dirty one (bottom 30 + 6 = 36);
    // the pixels wait for FlushDeferredRedraw.
    FlushErasedRect();
    EXPECT_EQ(Px(Screen(), 22, 32), Rgb(RGB(0, 0, 0)));
    EXPECT_EQ(ScreenUpdates().DirtyLeft, 20);
    EXPECT_EQ(ScreenUpdates().DirtyBottom, 36);
    FlushDeferredRedraw();
    EXPECT_EQ(Px(Screen(), 22, 32), Clean(22, 32));

    EraseRect(100, 30, 8, 6);
    FlushErasedRect();
    EXPECT_EQ(Px(Screen(), 107, 35), Clean(107, 35)) << "not deferred: copied at once";
    EXPECT_EQ(Px(Screen(), 108, 35), Rgb(RGB(0, 0, 0)));
}

TEST_F(BackBufferTest, RegionRectangleGrowsByEdges) {
    ExtendRegionRect(3, 100, 50, 10, 20);
    // The stored values are edges, not sizes. The second rectangle ends at 95 and 65, inside the
    // first one's 110 and 70, so only the left edge moves, and RegionRectangle turns the edges
    // back into 110 - 90 = 20 wide and 70 - 50 = 20 high.
    ExtendRegionRect(3, 90, 60, 5, 5);
    EXPECT_EQ(game.SeatDirtyRect[3], (std::array<int, 4>{90, 50, 110, 70}));
    const RegionRect r = RegionRectangle(3);
    EXPECT_EQ(r.X, 90);
    EXPECT_EQ(r.Width, 20);
    EXPECT_EQ(r.Height, 20);
    EXPECT_EQ(RegionRectangle(4).X, 9999) << "a region never drawn in is clear";
    ExtendRegionRect(9, 0, 0, 1, 1);  // outside 0..8: ignored
}

TEST_F(BackBufferTest, NothingAttachedDrawsNothingAndKeepsTheRectangles) {
    // With empty draw targets the calls must still keep their records: the erased width is 10 and
    // the dirty bottom 2 + 4 = 6, though no pixel changes.
    TableTargets() = TableDrawTargets{};
    EraseRectAndShow(0, 0, 10, 10);
    BeginDeferredRedraw();
    AddDirtyRect(1, 2, 3, 4);
    FlushDeferredRedraw();
    EXPECT_EQ(ScreenUpdates().ErasedWidth, 10);
    EXPECT_EQ(ScreenUpdates().DirtyBottom, 6);
    EXPECT_EQ(Px(Back(), 0, 0), Rgb(test::Felt));
}

TEST_F(BackBufferTest, AnimationStepWaitsOnTheClockAndHoldsWhileChipsAreCarried) {
    const double start = clock->SecondsSinceStart();
    WaitAnimationStep(0.008f);
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 0.008, 1e-6);
    WaitAnimationStep(0.0f);
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 0.008, 1e-6);

    game.WaitState = DecisionWaitState::Hold;
    // The release is scheduled on the test clock before the wait begins, since nothing else here
    // would end the hold. The step alone would finish near 0.018 seconds, so reaching 0.5 proves
    // that the wait lasted until the release.
    clock->After(0.5, [] { game.WaitState = DecisionWaitState::Idle; });
    WaitAnimationStep(0.01f);
    EXPECT_GE(clock->SecondsSinceStart() - start, 0.5);
}

TEST_F(BackBufferTest, BackBufferCopiesStopWhileBurnCardsAreDealt) {
    test::FillRect(CardArtPictures().cardarea.hDC(), 0, 0, 10, 10, RGB(1, 2, 3));
    // The same copy is made with the flag on and then off, so the felt left by the first call is
    // due to the flag and not to a bad source.
    game.SkipBackBufferBlits = true;
    BlitToBackBuffer(0, 0, 10, 10, CardArtPictures().cardarea.hDC(), 0, 0, SRCCOPY);
    EXPECT_EQ(Px(Back(), 5, 5), Rgb(test::Felt));
    game.SkipBackBufferBlits = false;
    BlitToBackBuffer(0, 0, 10, 10, CardArtPictures().cardarea.hDC(), 0, 0, SRCCOPY);
    EXPECT_EQ(Px(Back(), 5, 5), Rgb(RGB(1, 2, 3)));
}

TEST_F(BackBufferTest, TurnedPieceIsDrawnAcrossTheCrosswiseCard) {
    // A 10 x 12 piece at (5, 8) of an upright card becomes 12 x 10 at (8, W - 15), read from the turned copies.
    CardArtPictures().cardarea.SetBackColor(test::White);
    BlitToCardAreaRotated(5, 8, 10, 12, game.PipImageDC, 7, 3, SRCCOPY);
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    EXPECT_EQ(Px(area, 8, W - 15), Tagged(3 + game.TurnedMarksLeft, 7, test::MarkTag) | 0xFF000000u);
    // The far corner of the turned piece, 11 across and 9 down, reads the source at the same
    // offsets. The copy itself is therefore straight; the turn comes from swapping the coordinates
    // and reading the turned copies.
    EXPECT_EQ(Px(area, 8 + 11, W - 15 + 9), Tagged(3 + game.TurnedMarksLeft + 11, 7 + 9, test::MarkTag) | 0xFF000000u);
    EXPECT_EQ(Px(area, 8 + 12, W - 15), Rgb(test::White));
    EXPECT_EQ(Px(area, 7, W - 15), Rgb(test::White));
}

}  // namespace
}  // namespace dmbj
