#pragma once
#include "shared/Codes.h"

namespace dmbj::state {

struct GeometryState {
    int TableFormat = 3;
    int TableSize = 0;     // 0..5: 640x480 .. 1600x1200
    int MaxTableSize = 5;  // the largest size the screen holds
    DealerSide CurrentDealerSide = DealerSide::Top;
    int SeatCount = 7;
    int TableScaleNum = 1;  // scale of the 640 x 440 design table
    int TableScaleDen = 1;
    int TableWidth = 640;
    int TableHeight = 440;
    int CardWidth = 67;
    int CardHeight = 92;
    int ChipWidth = 33;
    int ChipHeight = 25;
    int TwipsPerPixel = 15;
};

}  // namespace dmbj::state
