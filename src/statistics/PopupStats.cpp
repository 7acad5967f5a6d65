#include "statistics/PopupStats.h"

namespace dmbj {

bool IsFixedHiddenStatRow(int, int) { return false; }
void SetUpPopupGrids() {}
void ApplyPopupRowHeight(int, int) {}
void ShowStatsPopup(int) {}
void HidePopupPanels() {}
QString PercentCorrectText(long long, long long) { return QStringLiteral("100%"); }
QString AverageText(double, long long) { return QStringLiteral("0"); }

}  // namespace dmbj
