#include "statistics/CustomizeStatsWindow.h"

namespace dmbj {

CustomizeStatsWindow::CustomizeStatsWindow() : Form(QStringLiteral("frmCustStat")) {}

void CustomizeStatsWindow::Form_Load() {}

FormRef<CustomizeStatsWindow>& CustStatWindow() {
    static FormRef<CustomizeStatsWindow> ref;
    return ref;
}

void OpenCustomizePopupStats() {
    CustStatWindow()->Show(vbModal);
    CustStatWindow().Unload();
}

}  // namespace dmbj
