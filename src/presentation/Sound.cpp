#include "presentation/Sound.h"

#include "platform/Sound.h"
#include "round/RoundCommon.h"

namespace dmbj {

const char* SoundFileFor(int code) {
    switch (code) {
        case 1: return "cl1.wav";
        case 2: return "shuf.wav";
        case 3: return "chips2.wav";
        case 4: return "drip2.wav";
        case 6: return "shuf.wav";
        case 20: return "buzz.wav";
        case 31: return "push2.wav";
        case 32: return "chipin2.wav";
        case 33: return "stupid2.wav";
        default: return "";
    }
}

void PlaySoundEffect(SoundEffect effect) {
    int code = static_cast<int>(effect);
    if (!GetOption(OptSoundOn) || code == 0) return;
    if (code == 30 || !GetOption(OptWaveSounds)) return;
    const char* file = SoundFileFor(code);
    if (*file == '\0') return;
    PlaySoundFile(QString::fromLatin1(file), code == 2);
}

}  // namespace dmbj
