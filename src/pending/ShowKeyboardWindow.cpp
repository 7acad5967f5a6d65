/*
 * Shows a bare window named frmKeys; the caller waits until it closes.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowKeyboardWindow() { ShowPlaceholderWindow(QStringLiteral("frmKeys")); }

}  // namespace dmbj
