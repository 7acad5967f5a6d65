// The backdrop behind the control strip, the flip area and the Lifelike shoe and tray masks.
#include "builder/StripMasks.h"

#include <cmath>

#include "builder/TablePainting.h"
#include "geometry/DesignUnits.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "presentation/CardDrawing.h"
#include "geometry/TableControls.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

PictureSurface& MaskHolder(int k) {
    LifelikeHolders& p = LifelikePictures();
    switch (k) {
        case 0: return p.picDCP2b;
        case 1: return p.PicDCP2d;
        case 2: return p.PicDCP2bx;
        default: return p.PicDCP2dx;
    }
}

}  // namespace

StripBox CurrentStripBox() {
    StripBox box;
    if (TableForm* window = TableWindow().Peek()) {
        const PictureBox& strip = *window->cmdcont;
        box.left = strip.Left();
        box.width = strip.Width();
        box.innerHeight = strip.ScaleHeight();
        return box;
    }
    // Without a window: where the layout puts the strip, along the top edge at the right.
    box.width = game.ControlStripWidth;
    box.innerHeight = game.ControlStripHeight;
    box.left = game.TableWidth - box.width;
    return box;
}

void PaintStripBackdrop(PictureSurface& back, const StripBox& strip) {
    const double l = strip.left, w = strip.width, h = strip.innerHeight;
    back.Line(l, 0, l + w - 2, h - 3, RGB(255, 255, 255), LineForm::FilledBox);
    const int last = geo::Round(l + w - 2);
    for (int x = geo::Round(l + 1); x <= last; x += 2) back.Line(x, 0, x, h - 3, RGB(0, 0, 0));
}

void PlaceStripBackdropAndMasks() {
    PictureSurface* back = TableTargets().BackSurface;
    if (back) back->SetDrawWidth(1);
    if (GetOption(OptLifelike)) {
        SetTableControlVisible(QStringLiteral("cmdcont"), false);
    } else {
        if (back) PaintStripBackdrop(*back, CurrentStripBox());
        SetTableControlVisible(QStringLiteral("cmdcont"), true);
    }
    // The dealer's cards turn over in a picture of one card.
    if (GetOption(OptAnimateDealerCards)) FlipArea().SetPixelSize(game.CardWidth, game.CardHeight);
    game.CardMotion = 0;
}

QString StripMaskFile(int k, int tableSize) {
    static const char* const names[4] = {"XTshoemask%1.bmp", "XTshoemask%1b.bmp", "XTdiscmask%1.bmp",
                                         "XTdiscmask%1b.bmp"};
    return QString::fromLatin1(names[k & 3]).arg(tableSize == 1 ? 3 : 4);
}

void LoadStripMask(int k) {
    PictureSurface& holder = MaskHolder(k);
    holder.SetAutoSize(true);  // each box takes its picture's size
    build::LoadPictureOrFail(holder, game.AppFolder, StripMaskFile(k, game.TableSize));
}

}  // namespace dmbj
