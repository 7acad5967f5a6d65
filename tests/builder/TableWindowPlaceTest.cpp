// The closing of the build on the table window itself: its size and place on the screen, the strip backdrop in its
// back buffer and its popup panels.
#include <QGuiApplication>
#include <QScreen>

#include "../tablewindow/TableWindowFixture.h"
#include "builder/PopupPanelControls.h"
#include "builder/PopupPanels.h"
#include "geometry/DesignUnits.h"

namespace dmbj::test {
namespace {

class TableWindowPlace : public TableWindowTest {
public:
    static PopupPanelControls& Panels() { return *PopupPanelsOf(&W()); }
    static QRectF PanelRect(int t) {
        const Panel3D& p = Panels().pnlPeekN(t);
        return QRectF(p.Left(), p.Top(), p.Width(), p.Height());
    }
};

// The client area holds the table, the table picture covers it, and the window stands in the middle of the screen
// less a band of 20 pixels at the bottom.
TEST_F(TableWindowPlace, WindowHoldsTheTableInTheMiddleOfTheScreen) {
    for (int size : {0, 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(0, size));
        EXPECT_EQ(W().ScaleWidth(), game.TableWidth);
        EXPECT_EQ(W().ScaleHeight(), game.TableHeight);
        EXPECT_EQ(W().frmtableX->size(), QSize(game.TableWidth, game.TableHeight));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = W().frameGeometry();
        EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
        EXPECT_NEAR(frame.top() + frame.height() / 2, (screen.height() - 20) / 2, 1);
    }
}

TEST_F(TableWindowPlace, MaximisedOnASmallScreenWhenTheTaskBarIsHidden) {
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    ASSERT_LT(screenWidth, 1025);
    Set(OptHideTaskBar);
    game.MaxTableSize = 1;
    ASSERT_TRUE(Build(0, 0));
    EXPECT_NE(W().WindowState(), 2);  // not the largest size the screen holds
    ASSERT_TRUE(Build(0, 1));
    EXPECT_EQ(W().WindowState(), 2);
}

// The back buffer shows white and black stripes behind the control strip; a Lifelike table hides the strip.
TEST_F(TableWindowPlace, StripBackdropInTheBackBuffer) {
    ASSERT_TRUE(Build(0, 1));
    const PictureBox& strip = *W().cmdcont;
    EXPECT_TRUE(strip.Visible());
    const int left = static_cast<int>(strip.Left());
    const PictureSurface& back = W().theback->Surface();
    EXPECT_EQ(back.Pixel(left, 0), RGB(255, 255, 255));
    EXPECT_EQ(back.Pixel(left + 1, 0), 0u);
    EXPECT_EQ(back.Pixel(left + 2, 0), RGB(255, 255, 255));
    EXPECT_EQ(back.Pixel(left + 3, static_cast<int>(strip.ScaleHeight()) - 3), 0u);
    Set(OptLifelike);
    ASSERT_TRUE(Build(0, 1));
    EXPECT_FALSE(W().cmdcont->Visible());
}

// The window's five panels stand where the placing puts them, hidden, on the window; the shuffle-tracking options
// show the player's choices.
TEST_F(TableWindowPlace, PopupPanelsOnTheWindow) {
    game.CurrentPlayer.ShuffleTrackOptions = {-1, 0, -1, 0, 0, -1, 0, -1};
    game.CurrentPlayer.Block6794 = 0;
    for (int format : {0, 1, 2}) {
        for (int size : {0, 1, 2}) {
            SCOPED_TRACE(format * 10 + size);
            ASSERT_TRUE(Build(format, size));
            const QRectF client(0, 0, W().ScaleWidth(), W().ScaleHeight());
            for (int t = 0; t < 5; ++t) {
                EXPECT_FALSE(Panels().pnlPeekN(t).Visible());
                EXPECT_TRUE(client.contains(PanelRect(t))) << t;
                const auto& a = game.HoverRect[t];
                if (t != 1) {
                    EXPECT_EQ(a[0], geo::Round(PanelRect(t).left())) << t;
                }
            }
        }
    }
    // The worked example of the 640 table with the dealer at the top: 4 pixels inside the window's outer width.
    ASSERT_TRUE(Build(0, 0));
    EXPECT_DOUBLE_EQ(PanelRect(0).left(), W().Width() / 15 - PanelRect(0).width() - 4);
    EXPECT_EQ(PanelRect(0).top(), 0);
    EXPECT_EQ(PanelRect(4).bottomRight(), QPointF(W().ScaleWidth(), W().ScaleHeight()));
    for (int t = 0; t < 8; ++t) EXPECT_EQ(Panels().opts(t).Value(), game.CurrentPlayer.ShuffleTrackOptions[t] != 0);
    EXPECT_EQ(Panels().SPKeys(1).Value(), 3);
    EXPECT_EQ(Panels().pnlPeekN(4).BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(Panels().cmdAlter(2).Top(), 1800);
}

}  // namespace
}  // namespace dmbj::test
