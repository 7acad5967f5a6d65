#include <QDebug>

#include "pending/Pending.h"

namespace dmbj {

void ShowMessageWindow(const QString& text) { qInfo().noquote() << text; }

}  // namespace dmbj
