#pragma once
// The drop-down menu band "Menu2": a second menu bar with the main menu's entries that drops from the top edge of
// the table window while the pointer is there between rounds.

namespace dmbj {

// Shows or hides the band and lays the bar out again; the table picture stays where it is in the window, so the
// table moves down under the band while it shows.
void SetMenuBandVisible(bool on);

// Between rounds the band follows the pointer: shown while y (table pixels) is above 28, hidden below. While the
// band shows, the table picture moves up by the band's height so the table keeps its place on the screen.
void FollowMenuBand(float y);

}  // namespace dmbj
