#pragma once
// The cut card shown beside the shoe side of the table when it comes out of the shoe.
#include <QPoint>
#include <vector>

namespace dmbj {

// Where the cut card comes to rest and the places it slides through, for the dealer side in force.
struct CutCardPlacement {
    int X = 0, Y = 0;           // resting place, table pixels
    int Width = 0, Height = 0;  // upright: the card size; crosswise: turned
    bool Upright = true;
    std::vector<QPoint> Path;   // the slide, first place first
};
CutCardPlacement CutCardPlace();

// Slides the cut card to its resting place and leaves it lying in the back buffer (table region 8).
void ShowCutCard();

}  // namespace dmbj
