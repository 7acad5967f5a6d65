/*
 * Shows a bare window named frmabout and returns when it is closed.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowAboutWindow() { ShowPlaceholderWindow(QStringLiteral("frmabout")); }

}  // namespace dmbj
