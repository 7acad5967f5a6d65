/*
 * Leaves the button's look alone, whether the balloons are on or off.
 */
#include "pending/Pending.h"

namespace dmbj {

void ColorBalloonButton(QWidget& button, bool balloonsOn) { (void)button, (void)balloonsOn; }

}  // namespace dmbj
