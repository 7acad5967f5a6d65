#include "pending/Pending.h"

namespace dmbj {

void PlaySoundEffect(SoundEffect /*effect*/) {}

}  // namespace dmbj
