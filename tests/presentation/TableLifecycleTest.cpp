// The table window's graphics release, its paint (also while the table picture is shifted up for the menu band, and
// the backdrop picture of a Heads-Up table) and its resize.
#include "geometry/CardImages.h"
#include "geometry/PictureHolders.h"
#include "platform/Controls3D.h"
#include "platform/Picture.h"
#include "platform/TableScreen.h"
#include "presentation/TableLifecycle.h"
#include "session/ApplySettings.h"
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

// The drill start's settings pass frees the graphics of the table it never shows.
TEST_F(TableLifecycle, TheDrillStartsSettingsPassReleasesTheTableGraphics) {
    ASSERT_TRUE(Build(3, 2));
    ASSERT_NE(game.TableBackgroundDC, 0);
    ASSERT_NE(game.CardFaceDC, 0);
    W().cmdlimit->SetVisible(true);
    game.DrillMode = true;
    ApplySettings(SettingsCodeDrillStart);
    EXPECT_EQ(game.TableBackgroundDC, 0);
    EXPECT_EQ(game.CardFaceDC, 0);
    EXPECT_EQ(W().frmtableX->width(), 10);
    EXPECT_FALSE(W().cmdlimit->Visible());
    EXPECT_EQ(game.TableWidth, 1024);
    EXPECT_EQ(game.TableHeight, 704);
}

// A Heads-Up table, or any table with a custom backdrop, has the backdrop picture copied into `destpic` by every
// paint of the window; other tables leave `destpic` alone.
TEST_F(TableLifecycle, PaintCopiesTheBackdropPictureOnHeadsUpAndCustomBackdropTables) {
    const struct {
        bool headsUp, custom, copied;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
    PictureSurface& backpic = CustomBackdropPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Heads-Up " << c.headsUp << ", custom " << c.custom);
        Set(OptHeadsUp, c.headsUp);
        ASSERT_TRUE(Build(3, 3));
        TableForm& w = W();
        w.PaintSuspended = false;
        game.CustomBackdrop = c.custom;
        PictureSurface& dest = w.destpic->Surface();
        dest.SetBackColor(RGB(1, 2, 3));
        backpic.SetPicture(QImage(dest.Width() + 10, dest.Height() + 10, QImage::Format_RGB32));
        backpic.Image().fill(qRgb(200, 30, 90));
        PaintTableWindow(w);
        for (const QPoint p : {QPoint(0, 0), QPoint(dest.Width() - 1, dest.Height() - 1)})
            EXPECT_EQ(dest.Pixel(p.x(), p.y()), c.copied ? RGB(200, 30, 90) : RGB(1, 2, 3)) << p.x() << "," << p.y();
    }
    game.CustomBackdrop = false;
    backpic.ClearPicture();
}

// However the window is sized, the table picture lies at its corner and covers it: the window's outer size.
TEST_F(TableLifecycle, AResizedWindowHasTheTablePictureOverItWhole) {
    ASSERT_TRUE(Build(3, 1));
    TableForm& w = W();
    game.TableInPlay = true;  // the first activation has nothing to start
    w.Show();
    QCoreApplication::processEvents();
    w.frmtableX->setGeometry(5, 5, 10, 10);
    w.SetClientSize(1000, 700);
    QCoreApplication::processEvents();
    const QSize outer(static_cast<int>(w.Width() / TwipsPerPixelUnit), static_cast<int>(w.Height() / TwipsPerPixelUnit));
    EXPECT_EQ(w.frmtableX->geometry(), QRect(QPoint(0, 0), outer));
    EXPECT_GE(outer.width(), 1000);
    EXPECT_GE(outer.height(), 700);
}

}  // namespace
}  // namespace dmbj::test
