#include "pending/Pending.h"
#include "pending/PlaceholderWindow.h"

namespace dmbj {

void ShowQuickStartWizard() { ShowPlaceholderWindow(QStringLiteral("frmquick")); }

}  // namespace dmbj
