#pragma once
// The mouse release on the table: a deal from the shoe area of a Lifelike table, the middle button's action, the
// right-click menus, the hit, stand, insure and pass gestures, the surrender click, and the end of a chip carry
// (the chips dropped on a target or sent back to the rack).

namespace dmbj {

// The table window's release handler (button 1 left, 2 right, 4 middle; x, y in table pixels). The deal phase
// also calls it with a left release after putting an amount into the hand as a lifted bet.
void TableMouseUp(int button, int shift, float x, float y);

// Ends a carry without a drop: the pointer shown, the capture and the clip released, the strip under the chips
// restored. Returns what was carried (the former DragSource).
int EndChipCarry();

}  // namespace dmbj
