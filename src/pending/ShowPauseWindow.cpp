/*
 * Opens the placeholder window for "frmpause" and ignores the argument.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowPauseWindow(bool /*panelHidden*/) { ShowPlaceholderWindow(QStringLiteral("frmpause")); }

}  // namespace dmbj
