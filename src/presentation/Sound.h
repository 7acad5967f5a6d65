#pragma once
#include <QtGlobal>

#include "shared/Codes.h"

namespace dmbj {

// The wave file of a sound-effect code ("" for the codes that play nothing).
const char* SoundFileFor(int code);

// Plays the sound of a code when the sound options are on (code 2 to its end, the others without waiting).
void PlaySoundEffect(SoundEffect code);

// The volume word of a level: 0 for a level of 1 or less, else level x 640 on each channel (left in the low
// 16 bits, right in the high 16 bits), a channel at most 65535.
quint32 WaveVolumeWord(int level);
// Sets the output volume to a level (0 to 102) when the user lets the program set the volume.
void SetWaveVolume(int level);

// The dealer calls out the total or the bust of the hand whose first card slot is `slot` (0 for the dealer's
// hand), in the voice's own volume, then puts the effects volume back.
void SpeakHandTotal(int slot);

}  // namespace dmbj
