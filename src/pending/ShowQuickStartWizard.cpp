/*
 * Opens a placeholder window and returns true whatever happens in it.
 */
#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

bool ShowQuickStartWizard() {
    ShowPlaceholderWindow(QStringLiteral("frmquick"));
    return true;
}

}  // namespace dmbj
