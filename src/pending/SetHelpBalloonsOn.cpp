/*
 * Takes the on or off state and keeps nothing of it.
 */
#include "pending/Pending.h"

namespace dmbj {

void SetHelpBalloonsOn(bool on) { (void)on; }

}  // namespace dmbj
