#pragma once
#include "shared/Codes.h"

namespace dmbj {

// The wave file of a sound-effect code ("" for the codes that play nothing).
const char* SoundFileFor(int code);

// Plays the sound of a code when the sound options are on (code 2 to its end, the others without waiting).
void PlaySoundEffect(SoundEffect code);

}  // namespace dmbj
