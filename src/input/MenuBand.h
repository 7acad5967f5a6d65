#pragma once
// The drop-down menu band "Menu2": a second menu bar with the main menu's entries that drops over the table's top
// edge while the pointer is there, where the window leaves its menu bar out (a screen too short for it). It lies
// over the table, clear of the deal strip, and moves nothing.

namespace dmbj {

// Shows or hides the band (the quick start wizard shows it to the player).
void SetMenuBandVisible(bool on);

// The band follows the pointer: shown while y (table pixels) is above 28, hidden below; never shown while the
// window shows its menu bar, whose entries it would only repeat.
void FollowMenuBand(float y);

// Whether the band follows the pointer now: between rounds, and during a round too where the window leaves the
// menu bar out (a screen too short for it), so that the menus can be reached at every size.
bool MenuBandFollowsPointer();

}  // namespace dmbj
