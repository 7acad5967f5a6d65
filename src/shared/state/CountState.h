#pragma once

namespace dmbj::state {

struct CountState {
    float RunningCount = 0.0f;  // sum of the tags (stored in tenths, divided by 10) since the shuffle
    int TrueCount = 0;
};

}  // namespace dmbj::state
