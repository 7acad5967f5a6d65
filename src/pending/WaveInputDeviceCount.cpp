#include "pending/Pending.h"

namespace dmbj {

int WaveInputDeviceCount() { return 1; }

}  // namespace dmbj
