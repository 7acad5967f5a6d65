#pragma once
// The end of the program: what the table window's unload does before the process ends.

namespace dmbj {

// Frees the table builder's pictures (slots 6, 5 and 4) and the card and chip art, and closes every file the
// session keeps open and the play log, and stops the table's timers. The player record is written here only when
// settings changed during a round still wait for that round's end. Safe to repeat.
void ReleaseProgramResources();

}  // namespace dmbj
