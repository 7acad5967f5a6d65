// The table window around the built table: its picture, its place on the screen and the picture memory freed
// before a rebuild.
#include "builder/WindowPlace.h"

#include "builder/BuilderSteps.h"
#include "builder/TablePainting.h"
#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Form.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

void Shrink(PictureSurface& p, int size, bool clear) {
    p.SetPixelSize(size, size);
    if (clear) p.Cls();
}

}  // namespace

Form* LoadedTableWindow() { return TableWindow().Peek(); }

void StretchTableScreen() {
    // The window's client area takes the table's size and the table picture covers it.
    if (TableForm* form = TableWindow().Peek()) form->FitToTable();
}

void CenterTableWindow() {
    if (Form* form = LoadedTableWindow()) CenterForm(form);
}

bool TableWantsMaximizing(double screenWidthTwips) {
    const double scale = game.ScreenScale.ToDouble();
    if (scale <= 0) return false;
    const double screenPixels = screenWidthTwips / scale / 12;
    return GetOption(OptHideTaskBar) && game.TableSize == game.MaxTableSize && screenPixels < 1025;
}

void MaximizeTableOnSmallScreen() {
    if (!TableWantsMaximizing(ScreenWidthTwips())) return;
    if (Form* form = LoadedTableWindow()) form->SetWindowState(2);
}

void ShrinkPictureBuffers() {
    Shrink(TablePaint().thetable, 100, true);
    game.BackBufferWidth = game.BackBufferHeight = 100;
    build::SizeBackSurface();
    if (PictureSurface* back = TableTargets().BackSurface) back->Cls();
    CardArtHolders& art = CardArtPictures();
    Shrink(art.set0bmpb, 100, true);
    Shrink(art.set0bmpd, 100, false);
    Shrink(art.set0bmpbx, 100, true);
    game.TrayPictureLoaded = false;
    if (Form* form = LoadedTableWindow()) form->Surface().Cls();
}

void StretchHalfSizeBuffer() {}

}  // namespace dmbj
