/*
 * Carries verdicts from the shared game state to the window's controls. Other code fills in the
 * state first; ShowErrorPanels then copies it in one direction and repaints, and does nothing when
 * no window is loaded.
 */
#include "presentation/ErrorPanels.h"

#include "geometry/ControlStrip.h"
#include "geometry/TableWindow.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

void Put(Panel3D* panel, const QString& caption, int back, int fore, bool visible) {
    panel->SetCaption(caption);
    panel->SetBackColor(static_cast<ColorRef>(back));
    panel->SetForeColor(static_cast<ColorRef>(fore));
    // Visibility comes last, so a panel appears with its new text and colours already set.
    panel->SetVisible(visible);
}

}  // namespace

bool TableHasBetPanel() {
    return GetOption(OptLifelike) && game.CurrentDealerSide == DealerSide::Top && !GetOption(OptHeadsUp);
}

void ShowErrorPanels() {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    const auto& e = game.ErrorPanel;
    const auto& b = game.BetPanel;
    Put(w->pnlerr, e.Caption, e.BackColor, e.ForeColor, e.Visible);
    w->cmdq->SetVisible(e.DetailsVisible);
    Put(w->PnlErrB, b.Caption, b.BackColor, b.ForeColor, b.Visible && TableHasBetPanel());
    // Painted now: the pauses that follow a verdict run no window events until they end.
    for (Panel3D* p : {w->pnlerr, w->cmdq, w->PnlErrB})
        if (p->Visible()) p->Refresh();
}

void HideErrorDetails() {
    // The state is cleared even without a window; otherwise the next ShowErrorPanels would bring
    // the button back.
    game.ErrorPanel.DetailsVisible = false;
    if (TableForm* w = TableWindow().Peek())
        if (w->cmdq->Visible()) w->cmdq->SetVisible(false);
}

void FocusDealStripAfterError() { FocusControlStrip(); }

}  // namespace dmbj
