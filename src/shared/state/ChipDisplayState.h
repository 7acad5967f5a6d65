#pragma once
// What the chip displays keep between drawings: the rack's stacks, the chip stacks drawn at each hand, the chips
// carried by the pointer or gliding across the table, the side-bet places, the active-spot marker, the status box
// and the limit sign as last placed.
#include <QString>
#include <array>
#include <cstdint>

namespace dmbj::state {

struct ChipDisplayState {
    // Chips in each rack stack 0..6 (stack 0 the smallest chip, 6 the $1000 chip); 7 and 8 stay 0.
    std::array<int, 9> RackChips{};
    // Per hand, the top y of the chips of box 1, 2 and 3 (elements 1..3).
    std::array<std::array<int, 4>, 49> HandStackRegion{};
    // Per seat 1..7: the y of the last insurance chip drawn by the insurance-only drawing (32000: none).
    std::array<int, 8> SeatStackTopY{};

    // Chips gliding across the table, and the chips carried by the pointer.
    bool ChipsMoving = false;
    int DragOffsetX = 0;
    int DragOffsetY = 0;
    int DragExtraChips1 = 0;
    int DragExtraChips2 = 0;
    int DragSaveX = 0;  // <= 0: nothing saved under the carried chips
    int DragSaveY = 0;
    int DragSaveHeight = 0;
    int ChipMoveFrames = 0;  // frames drawn by the last chip movement

    // The chip-count panel beside the rack and the table's pointer shape.
    bool ChipCountShown = false;
    int ChipCountValue = -1;
    int ChipCountStack = -1;
    int ChipCountLeft = 0;
    int ChipCountTop = 0;
    int TablePointerShape = 0;

    // The active-spot marker: where it is drawn (MarkerX 0: not shown) and the last position marked.
    int MarkerX = 0;
    int MarkerY = 0;
    int LastMarkedSlot = 0;

    // The status box as last placed (window pixels).
    int StatusLeft = 0;
    double StatusTop = 0;
    int StatusWidth = 0;

    // The limit sign.
    QString LimitCaption;
    std::int32_t LimitBackColor = 0;
    std::int32_t LimitTextColor = 0;
};

}  // namespace dmbj::state
