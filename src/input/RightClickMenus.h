#pragma once
// The right-click menus of the table: play, insurance, bets between rounds, and the card mark.
#include <QString>

namespace dmbj {

// A release of the right button at (x, y) in table pixels: opens the menu that the state of the game asks for
// next to the pointer. Returns the band that opened ("Pop", "PopI", "PopB"), or an empty text when none did.
QString RightClickMenu(float x, float y);

}  // namespace dmbj
