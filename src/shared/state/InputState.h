#pragma once
// Shared values of the input part of the program: the mouse's press point, the insurance amounts a press offers,
// the gesture box and the guards of the pointer handlers.
#include <array>

#include "platform/Currency.h"

namespace dmbj::state {

struct InputState {
    // The pointer, rounded, at the last press that lifted a bet off a spot.
    int PressX = 0;
    int PressY = 0;
    // The insurance amount of each of the user's spots 1..7 (element k for UserSpot<k>), set by the press.
    std::array<Currency, 8> InsuranceAmount{};
    // The gesture box in table pixels (GestureLeft 0: no gesture).
    int GestureLeft = 0;
    int GestureRight = 0;
    int GestureTop = 0;
    int GestureBottom = 0;
    // A tool of the control strip is highlighted under the pointer (set by the toolbar's hover handler).
    bool ToolHoverShown = false;
    // The table picture's move handler is running (the peek waits inside it).
    bool TableMouseMoveBusy = false;
    // Chips glide back to the rack: a press meanwhile takes nothing.
    bool ChipGlideRunning = false;
};

}  // namespace dmbj::state
