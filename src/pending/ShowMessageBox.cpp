/*
 * Adds the text to a list in place of showing it, so the caller does not wait.
 */
#include "pending/Pending.h"

namespace dmbj {

void ShowMessageBox(const QString& text) { pendingRuntime.MessageBoxes << text; }

}  // namespace dmbj
