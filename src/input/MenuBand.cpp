#include "input/MenuBand.h"

#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

Band* MenuBandOf(TableForm* w) { return w && w->BBar ? &w->BBar->Bands(QStringLiteral("Menu2")) : nullptr; }

// The band lies over the table from its top-left corner, or right of the deal strip where the strip stands
// there: the strip keeps the pointer that dropped the band, and its click.
void PlaceMenuBand(TableForm& w, QWidget& band) {
    QRect place(w.frmtableX->mapTo(&w, QPoint(0, 0)), band.size());
    QWidget* strip = w.cmdcont->Widget();
    const QRect stripPlace(strip->mapTo(&w, QPoint(0, 0)), strip->size());
    if (strip->isVisibleTo(&w) && place.intersects(stripPlace)) place.moveLeft(stripPlace.right() + 1);
    band.move(place.topLeft());
}

void ShowMenuBand(TableForm& w, Band& band, bool on) {
    const bool suppressed = game.ResizeSuppressed;
    game.ResizeSuppressed = true;
    band.SetVisible(on);
    if (on) PlaceMenuBand(w, *band.Widget());
    w.BBar->Refresh();
    game.ResizeSuppressed = suppressed;
}

}  // namespace

void SetMenuBandVisible(bool on) {
    TableForm* w = TableWindow().Peek();
    Band* band = MenuBandOf(w);
    if (!band || band->Visible() == on) return;
    ShowMenuBand(*w, *band, on);
}

void FollowMenuBand(float y) {
    TableForm* w = TableWindow().Peek();
    Band* band = MenuBandOf(w);
    if (!band) return;
    const bool down = y < 28;
    if (band->Visible() != down) ShowMenuBand(*w, *band, down);
    game.MenuBandShown = down;
}

bool MenuBandFollowsPointer() { return !game.RoundInProgress; }

}  // namespace dmbj
