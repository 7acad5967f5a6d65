/*
 * Adds the name to a list in place of playing the sound; the flag is ignored.
 */
#include "pending/Pending.h"

namespace dmbj {

void PlayWaveFile(const QString& name, bool) { pendingRuntime.SoundsPlayed << name; }

}  // namespace dmbj
