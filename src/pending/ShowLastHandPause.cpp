/*
 * Holds the caller in a bare modal window named frmpause until it is closed.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowLastHandPause() { ShowPlaceholderWindow(QStringLiteral("frmpause")); }

}  // namespace dmbj
