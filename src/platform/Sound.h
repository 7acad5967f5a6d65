#pragma once
// Sound playback by file name. One sound plays at a time: a new one stops the one still playing. A file that
// cannot be found, or a machine without an audio device, plays nothing and reports nothing.
#include <QString>
#include <QStringList>

namespace dmbj {

// Plays a wave file. A bare or relative name is looked up (case-insensitively) in the sound folders in turn.
// A synchronous play returns when the sound has ended; the program runs no window event or timer meanwhile.
void PlaySoundFile(const QString& fileName, bool synchronous);
void StopSound();
// The output volume as a volume word: left channel in the low 16 bits, right channel in the high 16 bits,
// each 0 (silent) to 65535 (full).
void SetSoundVolume(quint32 volumeWord);
// The folders a relative sound name is looked up in, first match wins.
void SetSoundFolders(const QStringList& folders);
QStringList SoundFolders();
// True when the machine has an audio output device.
bool HaveAudioOutput();
// The number of audio input devices of the machine (its sound cards, as far as they record).
int WaveInputDeviceCount();

// Where the sounds go; tests record them instead.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void Play(const QString& fileName, bool synchronous) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(quint32 volumeWord) = 0;
    // The audio input devices the machine seems to have while the sink is installed.
    virtual int InputDeviceCount() const { return 1; }
};
// Installs a sink in place of the audio output; nullptr restores it. The caller keeps ownership.
void SetSoundSink(SoundSink* sink);

}  // namespace dmbj
