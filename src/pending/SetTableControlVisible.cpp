/*
 * Shows and hides nothing; the name and the state are both dropped.
 */
#include "pending/Pending.h"

namespace dmbj {

void SetTableControlVisible(const QString& name, bool visible) {
    (void)name;
    (void)visible;
}

}  // namespace dmbj
