#pragma once
// The drop-down menu band "Menu2": the menus' band that drops over the table's top edge while the pointer is
// there between rounds. It lies over the table, clear of the deal strip, and moves nothing.

namespace dmbj {

// Shows or hides the band (the quick start wizard shows it to the player).
void SetMenuBandVisible(bool on);

// The band follows the pointer: shown while y (table pixels) is above 28, hidden below.
void FollowMenuBand(float y);

// Whether the band follows the pointer now: between rounds. During a round it keeps the state it had when the
// round began.
bool MenuBandFollowsPointer();

}  // namespace dmbj
