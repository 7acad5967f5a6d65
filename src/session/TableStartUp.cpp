/*
 * Carries the loaded player record over to the table window and the shared state. The first step
 * takes colours, effects volume and table size from game.CurrentPlayer, so the record must be
 * complete before it runs. It also leaves the window handle, felt colour and help form name in
 * game. The two later steps take no window and work through the shared state alone.
 */
#include "session/TableStartUp.h"

#include "geometry/TableWindow.h"
#include "geometry/TableControls.h"
#include "windows/HelpBalloons.h"
#include "input/SessionCommands.h"
#include "platform/Toolbar.h"
#include "presentation/CountDisplay.h"
#include "presentation/Sound.h"
#include "session/ColorScheme.h"
#include "session/Options.h"
#include "session/StartUpMenus.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/BetStrategy.h"

namespace dmbj {

namespace {

void ColorPanels(TableForm& t) {
    // The arrays hold only the members the window has; the others are passed over.
    for (int i = 0; i <= 15; ++i) {
        if (Panel3D* p = t.Panel3D1.Find(i)) {
            p->SetBackColor(RGB(128, 0, 0));
            p->SetForeColor(RGB(255, 255, 255));
        }
        if (Panel3D* p = t.pnltour.Find(i)) p->SetBackColor(RGB(255, 255, 255));
    }
    // The back colour comes from the shared state, so SchemeBackColor must be set before this
    // runs.
    for (int i = 0; i <= 2; ++i)
        if (Panel3D* p = t.pnlt1.Find(i)) p->SetBackColor(static_cast<ColorRef>(game.SchemeBackColor));
}

void ColorWindow(TableForm& t) {
    const PlayerRecord& r = game.CurrentPlayer;
    t.SetForeColor(static_cast<ColorRef>(r.TableForeColor));
    t.SetBackColor(static_cast<ColorRef>(r.FeltColor));
    t.cmdcont->SetForeColor(static_cast<ColorRef>(r.BarTextColor));
    t.cmdcont->SetBackColor(static_cast<ColorRef>(r.BarBackColor));
    t.Surface().SetFillColor(static_cast<ColorRef>(r.FeltColor));
    t.theback->SetForeColor(static_cast<ColorRef>(r.TableForeColor));
    t.theback->SetBackColor(static_cast<ColorRef>(r.FeltColor));
    t.theback->Surface().SetFillColor(static_cast<ColorRef>(r.FeltColor));
    // Keeps the shared felt colour equal to the one just painted; a change to one needs the other.
    game.FeltColor = r.FeltColor;
}

}  // namespace

void StartUpTableWindow(TableForm& table) {
    Toolbar& bar = *table.BBar;
    SetMenuToolsAtStart(bar);
    SetPlayToolsAtStart(bar);
    ColorPanels(table);
    // The option means "off", hence the negation: with it set, false is passed.
    SwitchHelpBalloons(!GetOption(OptBalloonsOff));
    game.TableHwnd = table.hWnd();
    BlnSetParent(&table);
    SetWaveVolume(game.CurrentPlayer.EffectsVolume);
    ColorWindow(table);
    EnableTableSizeTools(bar);
    CheckTableSizeTool(bar, game.CurrentPlayer.TableSize, true);
    game.HelpFormName = QStringLiteral("frmtable");
}

void FinishTableStartUp() {
    LoadBettingStrategy();
    // The strategy is loaded in every mode; only the count display depends on the mode.
    if (!game.DrillMode && !game.JournalMode) UpdateCountDisplay();
}

void StartSessionIfAsked() {
    // Any value but 0 asks for a session, so -1 counts as yes.
    if (game.CurrentPlayer.NewSessionAtStart == 0) return;
    game.NewSessionKind = QStringLiteral("FF");
    StartNewSession();
}

}  // namespace dmbj
