/*
 * Stores an option as the 'Y' or 'N' that GetOption reads; a number outside the table is ignored.
 */
#include "pending/Pending.h"

namespace dmbj {

void SetOption(int number, bool value) {
    if (number >= 0 && number < static_cast<int>(pendingPlayer.Options.size()))
        pendingPlayer.Options[number] = value ? 'Y' : 'N';
}

}  // namespace dmbj
