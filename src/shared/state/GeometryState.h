#pragma once
#include <array>

#include "platform/GraphicsSlots.h"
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
    int ErrorBoxBackColor = 0;  // normal colours of the error panel `pnlerr`
    int ErrorBoxForeColor = 16777215;
    std::array<int, 49> HandCardLimit{};         // most cards a seat's hands have room for, at seat * 6
    std::array<int, 8> SeatLayoutKind{};         // card layout of each seat (0, 3 upright; 1, 2 crosswise; 4 side by side)
    std::array<bool, 8> SeatDoublesTenEleven{};  // computer players' habits per seat
    std::array<bool, 8> SeatSplitsAcesEights{};

    // Graphics slots 0..11: each slot's bitmap and the object it displaced from the slot's memory DC (0 = none),
    // and the memory DCs that own a variable (slot 7 has none; 9 and 10 are unused).
    SlotHandles DCBitmaps{};
    SlotHandles SavedObjects{};
    GdiHandle CardFaceDC = 0;          // slot 0
    GdiHandle CardFaceSidewaysDC = 0;  // slot 1
    GdiHandle PipImageDC = 0;          // slot 2
    GdiHandle MarkerImageDC = 0;       // slot 3
    GdiHandle BuilderDC4 = 0;          // slot 4
    GdiHandle BuilderDC5 = 0;          // slot 5
    GdiHandle TableBackgroundDC = 0;   // slot 6
    GdiHandle HeadOnMarksDC = 0;       // slot 8
    GdiHandle XxImageDC = 0;           // slot 11
    bool RealisticTable = false;       // a realistic table format (11 to 13)
};

}  // namespace dmbj::state
