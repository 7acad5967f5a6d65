/*
 * Maps sound-effect codes to wave files and plays them under the user's sound options, and speaks
 * a hand's total as a run of short voice clips. Effects and speech share one output volume:
 * SpeakHandTotal switches to the voice level, lets CallOut choose the words, then restores the
 * effects level. CallOut reads its totals from game state, where ComputeHandTotals has to leave
 * them first.
 */
#include "presentation/Sound.h"

#include <QString>
#include <algorithm>

#include "platform/Currency.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "play/HandRules.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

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

quint32 WaveVolumeWord(int level) {
    if (level <= 1) return 0;
    // Levels above 102 would overflow a channel; they give full volume.
    const auto channel = static_cast<quint32>(std::min<qint64>(qint64(level) * 640, 0xFFFF));
    // Level 50 gives a channel of 32000 (0x7D00) and the word 0x7D007D00.
    return channel | (channel << 16);
}

void SetWaveVolume(int level) {
    if (!GetOption(OptSetVolume)) return;
    SetSoundVolume(WaveVolumeWord(level));
}

namespace {

// The range check lets callers probe past the last slot, as CallOut does with slot + 1 and slot +
// 2.
bool HoldsCard(int slot) {
    return slot >= 0 && slot < state::CardSlotCount && game.CardValues[static_cast<std::size_t>(slot)] > 0;
}

bool LiesFaceDown(int slot) {
    return HoldsCard(slot) && game.SlotFace[static_cast<std::size_t>(slot)] == 0;
}

// Waits for the clip to end, so the words of one call follow in order and the volume put back
// afterwards does not touch them.
void PlayVoice(const QString& stem) {
    PlaySoundFile(stem + QStringLiteral(".wav"), true);
}

// Says a number; 13 to 20 have a second reading, taken half the time. A random value is drawn for every
// number.
void SayNumber(int n) {
    const bool second = static_cast<double>(Rnd()) > 0.5;
    QString stem = QString::number(n);
    if (n >= 13 && n <= 20 && second) stem += QLatin1Char('b');
    PlayVoice(stem);
}

void CallOut(int slot) {
    if (!HoldsCard(slot + 1) && !HoldsCard(slot + 2)) return;
    ComputeHandTotals(slot, slot > 0 ? 1 : 0);
    const int total = slot > 0 ? game.HandTotal : game.DealerTotal;
    const int hard = slot > 0 ? game.HandHardTotal : game.DealerHardTotal;
    // One face-down card silences the whole hand: its total would give that card away.
    for (int s = slot; s < slot + 10; ++s)
        if (LiesFaceDown(s)) return;
    if (total > 21) {
        // Rounded draws up to 33, 34 to 66, and 67 upwards pick the three wordings, about a third
        // each.
        const auto n = RoundHalfEven(static_cast<double>(Rnd() * 100.0f));
        PlayVoice(n < 34   ? QStringLiteral("bust")
                  : n < 67 ? QStringLiteral("over")
                           : QStringLiteral("toomuch"));
        return;
    }
    if (total < 4) return;
    const bool splitAcesDone = game.CardValues[static_cast<std::size_t>(slot)] == 1 && game.SplitCount != 0 &&
                               !GetOption(OptHitSplitAces);
    // A player's hand with two totals gets both, such as 17 "or" 7; at 21, or on split aces that
    // may not be hit, only the one is said.
    if (slot > 0 && total != hard && total != 21 && !splitAcesDone) {
        SayNumber(total);
        PlayVoice(QStringLiteral("or"));
        SayNumber(hard);
        return;
    }
    if (static_cast<double>(Rnd()) > 0.85) PlayVoice(QStringLiteral("thats"));
    SayNumber(total);
}

}  // namespace

void SpeakHandTotal(int slot) {
    if (!GetOption(OptWaveSounds) || !GetOption(OptVoiceHandTotals) || GetOption(OptSevenAndAHalf)) return;
    if (slot < 0 || slot >= state::CardSlotCount) return;
    if (GetOption(OptCardsFaceDown) && slot > 0) return;
    SetWaveVolume(game.CurrentPlayer.VoiceVolume);
    CallOut(slot);
    SetWaveVolume(game.CurrentPlayer.EffectsVolume);
}

}  // namespace dmbj
