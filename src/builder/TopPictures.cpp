// The pictures of the tables with the dealer at the top: the logo or the Heads-Up sign, the insurance line, the
// Lifelike photograph with its wedge, and the rail along the bottom edge.
#include <algorithm>

#include "builder/TablePainting.h"
#include "geometry/DesignUnits.h"
#include "geometry/PictureHolders.h"
#include "geometry/TablePictures.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::U;

void PaintLifelikeBackground() {
    const int size = game.CurrentPlayer.TableSize;
    const int f = std::max(1, game.HalfScaleFactor);
    PictureSurface* holder = &Frm1024().back7am;
    const auto load = [&](const char* name) {
        holder = &Frm1024().back7am;
        LoadPictureOrFail(*holder, game.AppFolder, QString::fromLatin1(name));
    };
    // The felt prints the house rules in force: its "h" picture says the dealer hits a soft 17, its "p" picture
    // that blackjack pays 6 to 5 (a 2 to 1 payout takes the place of 6 to 5 and is printed as the usual 3 to 2).
    const bool soft17 = GetOption(OptDealerHitsSoft17);
    const bool sixToFive = GetOption(OptBlackjackPays6To5) && !GetOption(OptBlackjackPays2To1);
    const auto felt = [&](const char* name) {
        QString file = QString::fromLatin1(name);
        file.insert(file.indexOf(QLatin1Char('.')),
                    QString::fromLatin1(soft17 ? "h" : "") + QString::fromLatin1(sixToFive ? "p" : ""));
        holder = &Frm1024().back7am;
        LoadPictureOrFail(*holder, game.AppFolder, file);
    };
    int d = 0, k = 2;
    switch (size) {
    case 1:
        felt("backdcp8.bmp");
        PictureToBack(0, 0, 800, 516, holder->hDC(), 0, 0, SRCCOPY);
        // The 800-wide photograph has no wedge of its own; it is drawn without one.
        return;
    case 2:
        felt("backdcp2.bmp");
        PictureToBack(0, 0, 1024, 660, holder->hDC(), 0, 0, SRCCOPY);
        load("wedge2.bmp");
        d = 1024;
        break;
    case 3:
        felt("backdcp7.bmp");
        PictureToBack(0, 0, BackBufferWidth() * f, BackBufferHeight() * f, holder->hDC(), 0, 0, SRCCOPY);
        load("wedge2.bmp");
        d = 1152;
        break;
    case 5:
        felt("backdcp9.bmp");
        StretchToBack(0, 0, BackBufferWidth(), BackBufferHeight(), holder->hDC(), 0, 0, Frm1024().Back7amOuterWidth(),
                      Frm1024().Back7amOuterHeight(), SRCCOPY);
        load("wedge3.bmp");
        d = 1600;
        break;
    default:
        felt("backdcp9.bmp");
        PictureToBack(0, 0, 1280, 825, holder->hDC(), 0, 0, SRCCOPY);
        load("wedge3.bmp");
        d = 1280;
        k = 4;
        break;
    }
    if (GetOption(OptNoAssistantAtTable)) return;
    const int w = Frm1024().Back7amOuterWidth(), h = Frm1024().Back7amOuterHeight();
    PictureToBack(Round(((d - w) / 2.0 - k) / f), 0, w, h, holder->hDC(), 0, 0, SRCAND);
}

}  // namespace

void PaintTopBackgroundPictures() {
    const int tw = game.TableWidth;
    const int f = std::max(1, game.HalfScaleFactor);
    const bool headsUp = GetOption(OptHeadsUp);
    if (!headsUp) {
        PictureSurface& logo = Frm1024().back7am;
        LoadPictureOrFail(logo, game.DataPath, QStringLiteral("dm.bmp"));
        ThroughSlot7(logo, [&](GdiHandle dc, int w, int h) {
            PictureToBack(Round((tw - static_cast<double>(w) / f) / 2.0 * 1.03), Round(U(10)), w, h, dc, 0, 0, SRCCOPY);
        });
    }
    if (headsUp && FullSizeTableWidth() >= 1024) {
        const PictureSurface& sign = Frm1024().hubmp;
        PictureToBack(318 / f, 284 / f, sign.Width(), sign.Height(), sign.hDC(), 0, 0, SRCCOPY);
    }
    if (GetOption(OptInsurance) || GetOption(OptBustOutBet)) {
        const double t = headsUp ? 78 : 150;
        PictureSurface& holder = Frm1024().back7am;
        // A half-size build paints a table of half the width, whose picture is the 1024 one stretched.
        if (tw == 640 && f == 1) {
            LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back6ar.bmp"));
            ThroughSlot7(holder, [](GdiHandle dc, int w, int h) { BlitToBack(53, 150, w - 1, h, dc, 0, 0, SRCCOPY); });
        } else if (tw == 800 && f == 1) {
            LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back7ar.bmp"));
            ThroughSlot7(holder, [&](GdiHandle dc, int w, int h) {
                const double shrink = static_cast<double>(game.TableScaleDen) / game.TableScaleNum;
                StretchToBack(Round(U(53)), Round(U(t)), Round(w * shrink - 1), Round(h * shrink), dc, 0, 0, w, h,
                              SRCCOPY);
            });
        } else if (tw == 1024) {
            LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back7ar.bmp"));
            ThroughSlot7(holder, [&](GdiHandle dc, int w, int h) {
                BlitToBack(Round(U(53)), Round(U(t)), w - 1, h, dc, 0, 0, SRCCOPY);
            });
        } else {
            // The larger tables (and the half-size build of a table) stretch the 1024 picture by their width, at the
            // same place in design units.
            LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back7ar.bmp"));
            ThroughSlot7(holder, [&](GdiHandle dc, int w, int h) {
                const double grow = tw / 1024.0;
                StretchToBack(Round(U(53)), Round(U(t)), Round((w - 1) * grow), Round(h * grow), dc, 0, 0, w - 1, h,
                              SRCCOPY);
            });
        }
        Frm1024().back7am.ClearPicture();
        UnloadFrm1024();
    }
    if (GetOption(OptLifelike)) PaintLifelikeBackground();
}

void PaintBottomEdgePictures() {
    const int tw = game.TableWidth, th = game.TableHeight;
    PictureSurface& holder = Frmall0().back5a;
    LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back5ar.bmp"));
    double sw = holder.Width(), sh = holder.Height();
    int t = Round(0.5 * tw * 10 / sw);
    const GdiHandle src = holder.hDC();
    if (tw == 1024) {
        BlitToBack(0, Round(th - sh), Round(sw), Round(sh), src, 0, 0, SRCAND);
        // The right half of the mask covers exactly the rectangle the right half of the image is laid into.
        StretchToBack(tw, Round(th - sh * t / 10), Round(-tw / 2.0), Round(sh * t / 10), src, 0, 0, Round(sw - 2),
                      Round(sh), SRCAND);
        LoadPictureOrFail(holder, game.DataPath,
                          GetOption(OptMarbleBackground) ? QStringLiteral("back5ax.bmp") : QStringLiteral("back5a.bmp"));
        sw = holder.Width(), sh = holder.Height();
        BlitToBack(0, Round(th - sh), Round(sw), Round(sh), src, 0, 0, SRCINVERT);
        StretchToBack(tw, Round(th - sh * t / 10), Round(-tw / 2.0), Round(sh * t / 10), src, 0, 0, Round(sw - 2),
                      Round(sh), SRCINVERT);
    } else if (tw == 800) {
        LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back5ar800.bmp"));
        sh = holder.Height();
        sw = 400;  // the holder's scale width is set to 400, for the left half of the mask too
        BlitToBack(0, Round(th - sh), Round(sw), Round(sh), src, 0, 0, SRCAND);
        StretchToBack(tw, Round(th - sh), Round(-sw), Round(sh), src, 0, 0, Round(sw - 2), Round(sh), SRCAND);
        LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back5a800.bmp"));
        sw = 400, sh = holder.Height();
        BlitToBack(0, Round(th - sh), Round(sw), Round(sh), src, 0, 0, SRCINVERT);
        StretchToBack(tw, Round(th - sh), Round(-tw / 2.0), Round(sh), src, 0, 0, Round(sw - 2), Round(sh), SRCINVERT);
    } else {
        const auto halves = [&](RasterOp rop) {
            const int y = Round(th - sh * t / 10), h = Round(sh * t / 10);
            StretchToBack(0, y, Round(tw / 2.0), h, src, 0, 0, Round(sw), Round(sh), rop);
            StretchToBack(tw - 1, y, Round(-tw / 2.0), h, src, 0, 0, Round(sw), Round(sh), rop);
        };
        halves(SRCAND);
        // The marble rail belongs to the 1024 table, also when it is built at half size.
        const bool marble = GetOption(OptMarbleBackground) && FullSizeTableWidth() == 1024;
        LoadPictureOrFail(holder, game.DataPath, marble ? QStringLiteral("back5ax.bmp") : QStringLiteral("back5a.bmp"));
        sw = holder.Width(), sh = holder.Height();
        halves(SRCINVERT);
    }
    holder.ClearPicture();
    UnloadFrmall0();
}

}  // namespace dmbj::build
