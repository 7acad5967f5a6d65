#include "statistics/TableStatsControls.h"

#include "builder/PopupPanelControls.h"
#include "builder/WindowPlace.h"
#include "geometry/TableWindow.h"
#include "session/PlayerFile.h"
#include "shared/GameState.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/PopupStats.h"

namespace dmbj {

namespace {

PopupPanelControls* TablePanels() { return PopupPanelsOf(LoadedTableWindow()); }

}  // namespace

void WireStatistics(TableForm& table) {
    PopupPanelControls* c = PopupPanelsOf(&table);
    SetUpPopupGridsOn(&table);
    if (!c) return;
    for (int p = 0; p < 4; ++p)
        if (c->cmdAlter.Exists(p)) c->cmdAlter(p).OnClick = [] { OpenCustomizePopupStats(); };
    for (int i = 0; i < 8; ++i)
        if (c->opts.Exists(i)) c->opts(i).OnClick = [i](int value) { ShuffleOptionClick(i, value); };
    if (c->SPKeys.Exists(1)) {
        Spinner* spinner = &c->SPKeys(1);
        spinner->OnChange = [spinner] { game.CurrentPlayer.Block6794 = static_cast<std::int16_t>(spinner->Value()); };
    }
    table.pnlerr->OnMouseMove = [](int, int, double, double) { ErrorBoxMouseOver(); };
    Panel3D* peek = table.pnlpeek;
    peek->OnClick = [peek] {
        peek->SetVisible(false);
        peek->Refresh();
    };
}

void ErrorBoxMouseOver() {
    if (game.CurrentPlayer.PopupOff[2] == -1) return;
    game.HoverPopupShown = true;
    PopupPanelControls* c = TablePanels();
    if (!c || !c->GN.Exists(2)) return;
    Grid& g = c->GN(2);
    if (g.Rows() < kPopupGridRows[2]) return;
    g.SetTextMatrix(1, 1, PercentCorrectText(game.PlayDecisionCount, game.PlayErrorCount));
    g.SetTextMatrix(4, 1, QString::number(game.PlayErrorCount));
    for (int r = 6; r <= 19; ++r)
        g.SetTextMatrix(r, 1, QString::number(game.DecisionCounts[static_cast<std::size_t>(r - 5)][1]));
    for (int t = 0; t < 5; ++t)
        if (c->pnlPeekN.Exists(t)) c->pnlPeekN(t).SetVisible(false);
    c->pnlPeekN(2).SetVisible(true);
}

void ShuffleOptionClick(int index, int value) {
    if (index < 0 || index > 7) return;
    game.CurrentPlayer.ShuffleTrackOptions[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(value);
    PopupPanelControls* c = TablePanels();
    // "Show Marked" excludes "Show Tens (nines)" and "Show Aces". A box set by code raises its own click, which
    // stores its element.
    auto untick = [c](int i) {
        if (c && c->opts.Exists(i)) c->opts(i).SetValue(false);
        else game.CurrentPlayer.ShuffleTrackOptions[static_cast<std::size_t>(i)] = 0;
    };
    if (value != 0) {
        if (index == 6) {
            untick(0);
            untick(1);
        } else if (index == 0 || index == 1) {
            untick(6);
        }
    }
    SavePlayerRecord();
}

}  // namespace dmbj
