#pragma once
// The tables window `frmtabhn`: one tab per decision kind, a 10 by 10 grid of player hands against dealer up
// cards showing the player's error counts (play, drill or both) or the playing strategy's own table.
#include "platform/Form.h"

namespace dmbj {

class TablesWindow : public Form {
public:
    TablesWindow();

protected:
    void Form_Load() override;
};

// The window, created afresh after each unload.
FormRef<TablesWindow>& TablesWindowRef();

// The table window's "error tables" command, the only opener of the tables window: sets the window's state from
// the player's display choice, shows it modally on the first tab and unloads it when it has closed.
void OpenErrorTables();

}  // namespace dmbj
