/*
 * Reads an option as on only for 'Y'; a number outside the table reads as off.
 */
#include "pending/Pending.h"

namespace dmbj {

bool GetOption(int number) {
    return number >= 0 && number < static_cast<int>(pendingPlayer.Options.size()) &&
           pendingPlayer.Options[number] == 'Y';
}

}  // namespace dmbj
