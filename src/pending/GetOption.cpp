// Stand-in until the option flags land: reads the stand-in flags that SetOption writes.
#include <array>

#include "pending/Pending.h"

namespace dmbj {

std::array<bool, 301>& PendingOptionFlags();

bool GetOption(int number) {
    if (number < 0 || number > 300) return false;
    return PendingOptionFlags()[static_cast<std::size_t>(number)];
}

}  // namespace dmbj
