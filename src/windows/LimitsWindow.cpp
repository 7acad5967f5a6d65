#include "windows/LimitsWindow.h"

namespace dmbj {

LimitsForm::LimitsForm() : Form(QStringLiteral("frmlimits")) { SetCaption(QStringLiteral("Set Table Limits")); }
void LimitsForm::Form_Load() {}
void LimitsForm::Form_Unload(int& cancel) { (void)cancel; }
void LimitsForm::RangeClick(int) {}
void LimitsForm::UseCustomClick() {}
void LimitsForm::StoreLimitChoiceAndClose() { Unload(); }

FormRef<LimitsForm>& LimitsWindow() {
    static FormRef<LimitsForm> ref;
    return ref;
}

void ShowLimitsWindow() { LimitsWindow()->Show(vbModal); }

LimitBand LimitBandFor(int) { return {0, 0, false}; }
bool CheckLimitText(const QString&, int, int& amount, QString&) { amount = 0; return true; }

}  // namespace dmbj
