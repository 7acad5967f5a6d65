// The closing of the build: the single spot's side circle, the end of the half-scale build and the size of the
// table window, fitted until its client area holds the back buffer exactly.
#include <QSize>
#include <algorithm>
#include <cmath>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "platform/PictureSurface.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

ClientAreaFunction& ClientAreaOverride() {
    static ClientAreaFunction f;
    return f;
}

// Frame of a table window: the borders and the caption with the menu band, in pixels.
constexpr int FrameWidth = 2;
constexpr int FrameHeight = 55;

}  // namespace

void SetTableWindowClientArea(ClientAreaFunction f) { ClientAreaOverride() = std::move(f); }

QSize TableWindowClientArea(double outerWidthTwips, double outerHeightTwips) {
    if (ClientAreaOverride()) return ClientAreaOverride()(outerWidthTwips, outerHeightTwips);
    const double tpp = game.TwipsPerPixel > 0 ? game.TwipsPerPixel : 15;
    return QSize(std::max(0, static_cast<int>(outerWidthTwips / tpp) - FrameWidth),
                 std::max(0, static_cast<int>(outerHeightTwips / tpp) - FrameHeight));
}

void MoveSingleSpotSideCircle() {
    if (game.UserSpot2 == 0 && game.CurrentDealerSide != DealerSide::Right) {
        game.SideCircleX[1] = game.SideCircleX[2];
        game.SideCircleY[1] = game.SideCircleY[2];
    }
}

void EndHalfScale() {
    if (game.FullTableWidth > 640 && GetOption(OptHalfSizeBuffer)) {
        game.TableScaleNum = game.FullScaleNum;
        game.TableScaleDen = game.FullScaleDen;
        game.TableWidth = game.FullTableWidth;
        game.TableHeight = game.FullTableHeight;
    }
    game.HalfScaleFactor = 1;
}

void SizeTableWindow() {
    const double ss = game.ScreenScale.ToDouble();
    game.TableWindowWidth = static_cast<double>(game.TableScaleNum * 7706) / game.TableScaleDen * ss;
    struct Row { int width; double height; double taller; int threshold; };
    static constexpr Row rows[] = {{640, 5947, 6057, 435},   {800, 7268, 7358, 550}, {1024, 9115, 9215, 700},
                                   {1152, 10705, 0, 0},      {1280, 11894, 0, 0},    {1600, 14867, 0, 0}};
    for (const Row& row : rows) {
        if (row.width != game.TableWidth) continue;
        game.TableWindowHeight = row.height * ss;
        const int clientHeight = TableWindowClientArea(game.TableWindowWidth, game.TableWindowHeight).height();
        if (row.threshold > 0 && clientHeight < row.threshold && ss == 1.0) game.TableWindowHeight = row.taller * ss;
    }
}

void FitTableWindow() {
    // A half-size build painted into a buffer of half the table's measures: the buffer takes the table's size with
    // that painting in its top-left quarter, which is stretched over the table before the clean table is kept.
    game.HalfSizePaintingPending = GetOption(OptHalfSizeBuffer) && game.TableWidth != 640;
    game.BackBufferHeight = game.TableHeight;
    game.BackBufferWidth = game.TableWidth;
    SizeBackSurface();
    game.ResizeSuppressed = true;
    const auto client = [] { return TableWindowClientArea(game.TableWindowWidth, game.TableWindowHeight); };
    // Each shrinking loop ends at the latest when the window has no height (or width) left to give.
    const int heightSteps = static_cast<int>(std::ceil(std::max(0.0, game.TableWindowHeight) / 15.0)) + 1;
    for (int i = 0; i < heightSteps && client().height() > game.BackBufferHeight; ++i) game.TableWindowHeight -= 15;
    if (client().height() < game.BackBufferHeight) game.TableWindowHeight += 5;
    const int widthSteps = static_cast<int>(std::ceil(std::max(0.0, game.TableWindowWidth) / 10.0)) + 1;
    for (int i = 0; i < widthSteps && client().width() > game.BackBufferWidth; ++i) game.TableWindowWidth -= 10;
    if (client().width() < game.BackBufferWidth) game.TableWindowWidth += 5;
    const QSize area = client();
    game.TableClientWidth = area.width();
    game.TableClientHeight = area.height();
    game.BackBufferHeight = area.height();
    game.BackBufferWidth = area.width();
    SizeBackSurface();
    game.ResizeSuppressed = false;
}

void SizeBackSurface() {
    if (TableForm* window = TableWindow().Peek()) {
        window->SizeBackBuffer();
        return;
    }
    if (PictureSurface* back = TableTargets().BackSurface)
        back->SetPixelSize(geo::Round(game.BackBufferWidth), geo::Round(game.BackBufferHeight));
}

void PlaceTournamentPanel() {
    // At the right-hand edge, just below the shoe: the tournament seats the players from seat 2 on, so the place of
    // seat 1 stays free, while the left-hand edge holds the discard tray and the cards of the last seat.
    const QRect shoe = ShoePictureArea(std::clamp<int>(game.CurrentPlayer.TableSize, 0, 5));
    game.TournamentPanelTop = shoe.isEmpty() ? geo::Round(0.275 * game.TableHeight) : shoe.bottom() + 1;
    if (TableForm* window = TableWindow().Peek()) {
        const QSize panel = LayOutTournamentPanel(*window);
        window->pnlTourn->Move(game.TableWidth - panel.width(), game.TournamentPanelTop);
    }
}

}  // namespace dmbj::build
