/*
 * Runs the OnEvents hook, if one is set, before Qt's own waiting events.
 */
#include <QCoreApplication>

#include "pending/Pending.h"

namespace dmbj {

void DoEvents() {
    if (pendingRuntime.OnEvents) pendingRuntime.OnEvents();
    QCoreApplication::processEvents();
}

}  // namespace dmbj
