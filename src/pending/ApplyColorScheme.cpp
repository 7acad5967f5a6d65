#include "pending/Pending.h"

namespace dmbj {

void ApplyColorScheme(Form& /*window*/) {}

}  // namespace dmbj
