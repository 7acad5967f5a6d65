// The statistics controls on the built table window: the grids set up by its load, the panels' buttons, the
// shuffle-tracking options, the count peek's click and a control-bar popup on the table.
#include "builder/PopupPanelControls.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/PopupStats.h"
#include "support/Pictures.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class TableSide : public TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 2));
        panels_ = PopupPanelsOf(&W());
        ASSERT_NE(panels_, nullptr);
    }
    void TearDown() override {
        CustStatWindow().Unload();
        TableWindowTest::TearDown();
    }
    PopupPanelControls* panels_ = nullptr;
};

TEST_F(TableSide, TheLoadSetsUpTheGridsAndTheButtonsOpenTheCustomizeWindow) {
    EXPECT_EQ(panels_->GN(2).TextMatrix(1, 0), QStringLiteral("Play Correct"));
    EXPECT_EQ(panels_->GN(2).RowHeight(3), 0);
    bool shown = false;
    SetModalScript(QStringLiteral("frmCustStat"), [&shown](Form& f) {
        shown = true;
        f.Unload();
    });
    panels_->cmdAlter(1).OnClick();
    ClearModalScripts();
    EXPECT_TRUE(shown);
}

TEST_F(TableSide, ShowMarkedUnticksTheOtherBoxesOnThePanel) {
    panels_->opts(0).SetValue(true);
    panels_->opts(1).SetValue(true);
    panels_->opts(6).SetValue(true);
    EXPECT_FALSE(panels_->opts(0).Value());
    EXPECT_FALSE(panels_->opts(1).Value());
    EXPECT_EQ(game.CurrentPlayer.ShuffleTrackOptions[6], -1);
    EXPECT_EQ(game.CurrentPlayer.ShuffleTrackOptions[0], 0);
    EXPECT_EQ(game.CurrentPlayer.ShuffleTrackOptions[1], 0);
    panels_->SPKeys(1).SetValue(5);
    EXPECT_EQ(game.CurrentPlayer.Block6794, 5);
}

TEST_F(TableSide, CountPeekHidesOnAClickAndTheTrayToolShowsItsPanel) {
    W().pnlpeek->SetVisible(true);
    W().pnlpeek->OnClick();
    EXPECT_FALSE(W().pnlpeek->Visible());
    ShowStatsPopup(13);
    Panel3D& p = panels_->pnlPeekN(3);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Left(), 126);
    EXPECT_EQ(p.Width(), 203);
    EXPECT_EQ(p.Top(), W().ScaleHeight() / 2);
    HidePopupPanels();
    EXPECT_FALSE(p.Visible());
    EXPECT_FALSE(game.HoverPopupShown);
}

TEST_F(TableSide, PictureOfAPopupOnTheTable) {
    // Each popup lies wholly on the table window, above the table: its texts are whole and drawn in the picture of
    // the window. With DMBJ_SCREENSHOTS set, the pictures are kept in that folder (for a look by eye).
    game.CardsPerDeck = 52;
    for (int j = 0; j < 52 * 6; ++j) game.ShoeCards[static_cast<std::size_t>(j)] = j % 5 == 0 ? 0 : static_cast<std::int16_t>(j % 52 + 1);
    W().show();
    const struct {
        int kind, panel;
        const char* file;
    } popups[] = {{13, 3, "table-tray-popup.png"}, {10, 0, "table-shoe-popup.png"}};
    for (const auto& p : popups) {
        SCOPED_TRACE(p.file);
        ShowStatsPopup(p.kind);
        QCoreApplication::processEvents();
        QWidget* panel = panels_->pnlPeekN(p.panel).Widget();
        ExpectInsideItsWindow(panel, QString::fromLatin1(p.file));
        EXPECT_GE(ExpectTextsFit(panel), 7);
        const QImage picture = W().grab().toImage();
        Grid& grid = panels_->GN(p.panel);
        const QRect cells(grid.Widget()->mapTo(&W(), QPoint(0, 0)), grid.Widget()->size());
        EXPECT_GT(PixelsOf(picture, cells, ToQColor(grid.ForeColor()).rgb()), 10) << "the popup's texts are hidden";
        KeepPicture(picture, QString::fromLatin1(p.file));
    }
}

}  // namespace
}  // namespace dmbj::test
