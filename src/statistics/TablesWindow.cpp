#include "statistics/TablesWindow.h"

#include "shared/GameState.h"

namespace dmbj {

TablesWindow::TablesWindow() : Form(QStringLiteral("frmtabhn")) {}

void TablesWindow::Form_Load() {}

FormRef<TablesWindow>& TablesWindowRef() {
    static FormRef<TablesWindow> ref;
    return ref;
}

void OpenErrorTables() {
    game.ErrorTablesMode = game.CurrentPlayer.ErrorDisplay + 2;
    game.TablesShowErrors = true;
    game.TablesStartTab = 0;
    game.TablesKind = 0;
    TablesWindowRef()->Show(vbModal);
    game.TablesShowErrors = false;
    TablesWindowRef().Unload();
}

}  // namespace dmbj
