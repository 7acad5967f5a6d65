/*
 * Accepts a window and leaves it untouched; the cast only marks the parameter as used.
 */
#include "pending/Pending.h"

namespace dmbj {

void AttachHelpBalloon(Form* window) { (void)window; }

}  // namespace dmbj
