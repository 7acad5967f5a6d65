#include "presentation/TableLifecycle.h"

#include "builder/TablePainting.h"
#include "geometry/CardImages.h"
#include "geometry/PictureHolders.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "geometry/TableControls.h"
#include "windows/AboutWindow.h"
#include "platform/GraphicsSlots.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// Option 159: the table graphics stay in memory when the table is not shown.
constexpr int KeepTableGraphicsOption = OptFlag159;

}  // namespace

void PaintTableWindow(TableForm& form) {
    TableScreen* screen = form.frmtableX;
    // The window's client area; the picture may reach past it (it takes the window's outer size).
    const int w = static_cast<int>(form.ScaleWidth());
    int h = static_cast<int>(form.ScaleHeight());
    if (screen->y() != 0) h += MenuBandHeight;
    BitBlt(screen->hDC(), 0, 0, w, h, form.theback->hDC(), 0, 0, SRCCOPY);
    if (GetOption(OptHeadsUp) || game.CustomBackdrop) {
        PictureSurface& dest = form.destpic->Surface();
        BitBlt(dest.hDC(), 0, 0, dest.Width(), dest.Height(), CustomBackdropPicture().hDC(), 0, 0, SRCCOPY);
    }
}

void ResizeTableWindow(TableForm& form) {
    if (game.ResizeSuppressed) return;
    if (form.Minimised()) {
        // Off the screen: the next betting phase arms the auto-deal timer again.
        StopAutoDealTimer();
        UnloadBackdrop();
    } else if (form.WindowState() != 1 && !GetOption(OptShowDesktop)) {
        // A minimise asked for (Esc) changes nothing while the window is still on the screen: the desktop may yet
        // carry it out (the window then leaves the screen and this runs again), and one that does not leaves the
        // table shown and in play.
        ShowBackdrop();
    }
    // The table picture covers the whole window: its outer size, in pixels.
    form.frmtableX->setGeometry(0, 0, static_cast<int>(form.Width() / TwipsPerPixelUnit),
                                static_cast<int>(form.Height() / TwipsPerPixelUnit));
}

void ReleaseTableGraphics() {
    game.DecksEstimateReset = true;
    TableForm* form = TableWindow().Peek();
    if (form)
        for (Panel3D* p : {form->cmdlimit, form->cmdlimitback, form->cmdq, form->pnlerr, form->PnlErrB}) p->SetVisible(false);
    if (form) form->frmtableX->resize(10, form->frmtableX->height());
    CardArtHolders& art = CardArtPictures();
    if (!GetOption(KeepTableGraphicsOption)) {
        if (form) {
            form->Surface().Cls();
            form->theback->Cls();
        }
        FreeGraphicsSlot(game.DCBitmaps, game.SavedObjects, 6, game.TableBackgroundDC);
        ReleaseCardImages();
        art.set0bmpd.SetPixelSize(100, 100);
        art.set0bmpbx.SetPixelSize(100, 100);
        if (form) {
            form->frmtableX->resize(10, 10);
            form->frmtableX->Screen().Cls();
        }
        game.TrayPictureLoaded = false;
        art.set0bmpb.Cls();
        art.set0bmpd.Cls();
        art.set0bmpbx.ClearPicture();
        TablePaint().thetable.Cls();
    }
    art.savearea2.Cls();
    if (form) form->cmdcont->Cls();
}

}  // namespace dmbj
