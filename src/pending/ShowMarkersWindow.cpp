/*
 * Shows a bare window named frmmarkers modally and changes no marker itself.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowMarkersWindow() { ShowPlaceholderWindow(QStringLiteral("frmmarkers")); }

}  // namespace dmbj
