/*
 * Shows Qt's page set-up dialog, or calls the installed handler instead.
 */
#include "platform/Printer.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace dmbj {

namespace {
std::function<bool(QWidget*)>& Handler() {
    static std::function<bool(QWidget*)> handler;
    return handler;
}
}  // namespace

bool ShowPrinterSetup(QWidget* owner) {
    if (Handler()) return Handler()(owner);
    // Created at the first real dialog and kept, so later dialogs start from the settings chosen
    // before.
    static QPrinter printer;
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrinterSetupHandler(std::function<bool(QWidget*)> handler) { Handler() = std::move(handler); }

}  // namespace dmbj
