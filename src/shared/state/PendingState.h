#pragma once
// Shared values that hand play reads or writes but that belong to topics whose owners have not added them yet.
// When an owner adds one of these to its own topic, the member becomes ambiguous in GameState: delete it here.
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/state/CardSlotState.h"

namespace dmbj::state {

struct PendingState {
    // Strategy and counting.
    int PercentCorrect = 0;
    // Input.
    Currency DoubleForLess{};
    Currency DragExtra1{};
    Currency DragExtra2{};
    int GestureLeft = 0;
};

}  // namespace dmbj::state
