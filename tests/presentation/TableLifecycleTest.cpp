// The table window's graphics release and its paint while the table picture is shifted up for the menu band.
#include "geometry/CardImages.h"
#include "platform/Controls3D.h"
#include "platform/Picture.h"
#include "platform/TableScreen.h"
#include "presentation/TableLifecycle.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class TableLifecycle : public TableWindowTest {};

TEST_F(TableLifecycle, ReleaseFreesTheGraphicsUnlessTheyAreKept) {
    for (const bool keep : {false, true}) {
        ASSERT_TRUE(Build(3, 1));
        Set(OptFlag159, keep);
        W().cmdlimit->SetVisible(true);
        W().pnlerr->SetVisible(true);
        ASSERT_NE(game.TableBackgroundDC, 0);
        ASSERT_NE(game.CardFaceDC, 0);
        const GdiHandle background = game.TableBackgroundDC, faces = game.CardFaceDC;
        game.DecksEstimateReset = false;
        ReleaseTableGraphics();
        EXPECT_TRUE(game.DecksEstimateReset);
        EXPECT_FALSE(W().cmdlimit->Visible());
        EXPECT_FALSE(W().pnlerr->Visible());
        EXPECT_EQ(W().frmtableX->width(), 10);
        if (keep) {
            EXPECT_EQ(game.TableBackgroundDC, background);
            EXPECT_EQ(game.CardFaceDC, faces);
        } else {
            EXPECT_EQ(game.TableBackgroundDC, 0);
            EXPECT_EQ(game.CardFaceDC, 0);
            EXPECT_EQ(game.XxImageDC, 0);
            EXPECT_FALSE(game.TrayPictureLoaded);
            // A second release finds nothing left to free.
            ReleaseTableGraphics();
            EXPECT_EQ(game.CardFaceDC, 0);
        }
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableLifecycle, PaintCopiesTheBottomRowsWhileThePictureIsShiftedUp) {
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    w.PaintSuspended = false;
    TableScreen& screen = *w.frmtableX;
    const int h = screen.height();
    // The back buffer's rows past the picture's height hold a colour of their own.
    w.theback->Move(0, 0, screen.width(), h + 23);
    QImage* back = DcImage(w.theback->hDC());
    for (int y = h; y < h + 23; ++y)
        for (int x = 0; x < screen.width(); ++x) back->setPixel(x, y, qRgb(200, 10, 10));
    screen.setGeometry(0, -23, screen.width(), h + 23);
    ResizeTableWindow(w);  // puts the picture back at the corner
    EXPECT_EQ(screen.y(), 0);
    screen.setGeometry(0, -23, screen.width(), h);
    screen.Screen().SetPixelSize(screen.width(), h + 23);
    PaintTableWindow(w);
    EXPECT_EQ(screen.Screen().Image().pixel(5, h + 10) | 0xFF000000u, qRgb(200, 10, 10));
}

TEST_F(TableLifecycle, AFrameDrawnOnTheScreenStaysUntilTheWindowIsPainted) {
    // Animation frames are drawn on the table picture alone; showing them must not raise the window's paint,
    // which copies the back buffer over them. A real paint still does.
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    w.PaintSuspended = false;
    game.TableInPlay = true;  // the first activation has nothing to start
    w.Show();
    QCoreApplication::processEvents();  // the window is exposed: what is drawn is repainted at once
    TableScreen& screen = *w.frmtableX;
    ASSERT_TRUE(screen.isVisible());
    Picture frame(40, 30, RGB(10, 200, 30));
    StretchBlt(screen.hDC(), 100, 100, 20, 30, frame.hDC(), 0, 0, 40, 30, SRCCOPY);
    BitBlt(screen.hDC(), 200, 100, 40, 30, frame.hDC(), 0, 0, SRCCOPY);
    const QImage& shown = screen.Screen().Image();
    EXPECT_EQ(shown.pixel(110, 110) | 0xFF000000u, qRgb(10, 200, 30));
    EXPECT_EQ(shown.pixel(220, 110) | 0xFF000000u, qRgb(10, 200, 30));
    (void)screen.grab();  // a paint of the window
    const QRgb table = DcImage(w.theback->hDC())->pixel(220, 110) | 0xFF000000u;
    EXPECT_EQ(screen.Screen().Image().pixel(220, 110) | 0xFF000000u, table) << "the paint shows the table again";
}

}  // namespace
}  // namespace dmbj::test
