/*
 * Shows a bare window named frmlimits modally and changes no limit itself.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowLimitsWindow() { ShowPlaceholderWindow(QStringLiteral("frmlimits")); }

}  // namespace dmbj
