#include "input/MenuBand.h"

#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

Band* MenuBandOf(TableForm* w) { return w && w->BBar ? &w->BBar->Bands(QStringLiteral("Menu2")) : nullptr; }

}  // namespace

void SetMenuBandVisible(bool on) {
    TableForm* w = TableWindow().Peek();
    Band* band = MenuBandOf(w);
    if (!band || band->Visible() == on) return;
    const bool suppressed = game.ResizeSuppressed;
    game.ResizeSuppressed = true;
    band->SetVisible(on);
    w->BBar->Refresh();
    game.ResizeSuppressed = suppressed;
}

void FollowMenuBand(float y) {
    TableForm* w = TableWindow().Peek();
    Band* band = MenuBandOf(w);
    if (!band) return;
    game.ResizeSuppressed = true;
    if (y < 28) {
        // The picture is not hidden for the move: a carry near the top edge keeps its pointer grab.
        w->frmtableX->move(0, -MenuBandHeight);
        game.TablePictureTop = -MenuBandHeight;
        if (!game.MenuBandShown || !band->Visible()) {
            band->SetVisible(true);
            w->BBar->Refresh();
        }
        game.MenuBandShown = true;
    } else {
        if (w->frmtableX->y() != 0) w->frmtableX->move(0, 0);
        game.TablePictureTop = 0;
        if (game.MenuBandShown || band->Visible()) {
            band->SetVisible(false);
            w->BBar->Refresh();
        }
        game.MenuBandShown = false;
    }
    game.ResizeSuppressed = false;
}

}  // namespace dmbj
