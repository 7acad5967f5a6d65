#include "pending/Pending.h"

namespace dmbj {

int MsgBox(const QString& /*text*/, int buttons, const QString& /*title*/) {
    // Headless: the default button (Yes for Yes/No questions, OK otherwise).
    return (buttons & 7) == 4 ? 6 : 1;
}

}  // namespace dmbj
