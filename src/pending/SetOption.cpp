// Stand-in until the option flags land: the flags live here instead of in the player record.
#include <array>

#include "pending/Pending.h"

namespace dmbj {

std::array<bool, 301>& PendingOptionFlags() {
    static std::array<bool, 301> flags{};
    return flags;
}

void SetOption(int number, bool value) {
    if (number < 0 || number > 300) return;
    PendingOptionFlags()[static_cast<std::size_t>(number)] = value;
}

}  // namespace dmbj
