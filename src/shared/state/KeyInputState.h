#pragma once
// Shared values of the keyboard input: the typed-bet box over the bet seat (`pnlbet` shows them when the table
// window is there).
#include <QString>

#include "platform/Currency.h"

namespace dmbj::state {

struct KeyInputState {
    bool TypedBetShown = false;  // the box is open
    QString TypedBetText;        // the digits typed so far
    int TypedBetLeft = 0;        // its place in table pixels
    int TypedBetTop = 0;
    Currency DoubleForLess{};  // a typed amount that doubles for less (zero: a full double)
};

}  // namespace dmbj::state
