#pragma once
// Shared values of the table's commands: the toolbar dispatcher and the right-click menus.
#include <array>

namespace dmbj::state {

struct CommandState {
    // Right-click menus: the card slot offered for marking (-1 none) and the bet codes behind "bet1".."bet15"
    // (a code is (spots - 1) x 1000 + units).
    int MarkedCardSlot = -1;
    std::array<int, 15> BetMenuAmounts{};
    // Tool-click dispatcher: its own nesting counter, and the double tool's event pass.
    int MenuDispatchDepth = 0;
    bool DoubleToolBusy = false;
};

}  // namespace dmbj::state
