#pragma once
// The printer set-up dialog of the desktop.
#include <functional>

class QWidget;

namespace dmbj {

// Shows the printer set-up dialog modally over the owner; true when the user confirmed it.
bool ShowPrinterSetup(QWidget* owner);
// Installs a handler in place of the dialog (tests); an empty one restores the dialog.
void SetPrinterSetupHandler(std::function<bool(QWidget*)> handler);

}  // namespace dmbj
