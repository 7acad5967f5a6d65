#pragma once
// The menu and toolbar as every start sets them: which menu tools this program shows, the play tools' captions
// between rounds, the table sizes the screen holds and the check mark of the current size.

namespace dmbj {

class Toolbar;

// The menu tools set before the player is loaded: hidden and shown entries and two captions.
void SetMenuToolsAtStart(Toolbar& bar);

// The play tools of the control band between rounds ("&Deal" on the hit tool, the others blank) and the bar's
// text colour.
void SetPlayToolsAtStart(Toolbar& bar);

// Enables the size tools of the sizes the screen holds and the player's table mode takes (and the current one),
// and disables the others.
void EnableTableSizeTools(Toolbar& bar);

// Puts the check mark on the size tool of `tableSize`; with `clearOthers` every other size tool loses its mark.
void CheckTableSizeTool(Toolbar& bar, int tableSize, bool clearOthers);

// The size tool of a table size code 0..5 ("640x480" .. "1600x1200"); empty for any other code.
const char* TableSizeToolName(int tableSize);

}  // namespace dmbj
