#include "statistics/CustomizeStatsWindow.h"

#include "builder/PopupPanelControls.h"
#include "builder/WindowPlace.h"
#include "platform/Gdi.h"
#include "platform/Help.h"
#include "round/Timers.h"
#include "session/ColorScheme.h"
#include "session/PlayerFile.h"
#include "shared/GameState.h"
#include "statistics/PopupStats.h"

namespace dmbj {

namespace {

constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Green = RGB(0, 255, 0);
constexpr double Px = 15;  // twips per pixel of this window's measures
constexpr int HelpContext = 206;

// The table window's popup grid p, when the table window is loaded.
const Grid* TableGridOf(int panel) {
    PopupPanelControls* c = PopupPanelsOf(LoadedTableWindow());
    return c && c->GN.Exists(panel) ? &c->GN(panel) : nullptr;
}

}  // namespace

CustomizeStatsWindow::CustomizeStatsWindow() : Form(QStringLiteral("frmCustStat")) {
    SetCaption(QStringLiteral("Customize Stats"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);
    SetClientSize(8775, 5460);

    text1 = new Panel3D(this, QStringLiteral("text1"));
    text1->Move(75, 15, 8565, 675);
    text1->SetCaption(QStringLiteral(
        "You can customize which stats are displayed. Click on a stat to prevent it from displaying. Click again "
        "to bring it back. Use the checkboxes below to suppress the discard and shoe hotspots."));
    for (int p = 0; p < 4; ++p) {
        auto* box = new Check3D(this, QStringLiteral("optShow"), p);
        box->Move(0, 690, 1000, 300);
        optShow.Add(box);
        auto* grid = new Grid(this, QStringLiteral("GN"), p);
        grid->Move(0, 1000, 1000, 3900);
        grid->SetCols(2);
        grid->SetFixedCols(0);
        grid->SetFixedRows(1);
        GN.Add(grid);
        grid->OnClick = [this, p] { ToggleStatRowVisibility(p); };
        box->OnClick = [p](int value) {
            game.CurrentPlayer.PopupOff[static_cast<std::size_t>(p)] = value != 0 ? 0 : -1;
            SavePlayerRecord();
        };
    }
    cmdInit = new CommandButton(this, QStringLiteral("cmdInit"));
    cmdInit->SetCaption(QStringLiteral("E&xit"));
    cmdInit->Move(6675, 4995, 1200, 390);
    cmdInit->OnClick = [this] { Unload(); };
    cmdInit->SetCancel(true);  // Esc closes the window as Exit does
    cmdhelp = new CommandButton(this, QStringLiteral("cmdhelp"));
    cmdhelp->SetCaption(QStringLiteral("?"));
    cmdhelp->Move(8175, 4875, 525, 555);
    cmdhelp->OnClick = [] { ShowHelpTopic(game.AppFolder, HelpContext); };
    SetHelpContextID(HelpContext);
}

void CustomizeStatsWindow::Form_Load() {
    const double w = (Width() - 8 * Px) / 4;
    for (int p = 0; p < 4; ++p) {
        Grid& g = GN(p);
        g.SetLeft(3 * Px + (3 - p) * w);
        g.SetWidth(w - 5 * Px);
        g.SetColWidth(0, w - 5 * Px);
        g.SetColWidth(1, 600);
        g.SetRows(kPopupGridRows[p]);
        g.SetCol(0);
        g.SetRow(0);
        g.SetTextMatrix(0, 0, PopupTitle(p));
        Check3D& box = optShow(p);
        box.SetLeft(g.Left() + 5 * Px);
        box.SetWidth(g.Width());
        box.SetCaption(QStringLiteral("Show ") + PopupTitle(p));
        box.SetBackColor(BackColor());
        // Setting the box from the record raises its click, which stores the same flag again.
        box.SetValue(game.CurrentPlayer.PopupOff[static_cast<std::size_t>(p)] != -1);
        box.SetVisible(p == 0 || p == 3);
        // Rows low enough for the longest list to fit its height.
        for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, 210);
        const Grid* table = TableGridOf(p);
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            // The labels as the table's popup shows them (the count lines are written by the count display).
            const QString label = table && r < table->Rows() ? table->TextMatrix(r, 0) : QString();
            g.SetTextMatrix(r, 0, label.isEmpty() ? PopupRowLabel(p, r) : label);
            g.SetCellBackColor(game.CurrentPlayer.PopupRow(p, r) == -1 ? Red : Green);
            if (IsFixedHiddenStatRow(p, r)) g.SetRowHeight(r, 0);
        }
        g.SetRow(0);
    }
    // The scheme's colours and fonts once the captions are in (a bold caption that would be cut stays plain); the
    // boxes keep the window's back colour.
    ApplyColorScheme(*this);
    for (int p = 0; p < 4; ++p) optShow(p).SetBackColor(BackColor());
}

void CustomizeStatsWindow::ToggleStatRowVisibility(int panel) {
    if (panel < 0 || panel > 3) return;
    Grid& g = GN(panel);
    const int r = g.Row();
    if (r <= 0 || r >= kPopupGridRows[panel]) return;
    std::int16_t& hidden = game.CurrentPlayer.PopupRow(panel, r);
    hidden = hidden == -1 ? 0 : -1;
    g.SetCellBackColor(hidden == -1 ? Red : Green);
    ApplyPopupRowHeight(panel, r);
    SavePlayerRecord();
}

FormRef<CustomizeStatsWindow>& CustStatWindow() {
    static FormRef<CustomizeStatsWindow> ref;
    return ref;
}

void OpenCustomizePopupStats() {
    StopAutoDealTimer();
    CustStatWindow()->Show(vbModal);
    CustStatWindow().Unload();
}

}  // namespace dmbj
