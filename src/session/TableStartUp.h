#pragma once
// What the start does on the table window: the menu and toolbar, the panel and window colours and the help
// balloons before the table is built; the betting strategy, the count panels and a new session once it is.

namespace dmbj {

class TableForm;

// Before the build (the window's load): the menu tools, the play tools, the panel colours, the balloons, the
// volume, the window colours and the size tools.
void StartUpTableWindow(TableForm& table);

// After the build, before the table shows: the betting strategy and the count panels (not in the drill and
// journal starts).
void FinishTableStartUp();

// Once the table shows: a player whose record asks for a new session at every start gets one.
void StartSessionIfAsked();

}  // namespace dmbj
