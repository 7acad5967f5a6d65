/*
 * Sends each sound request to the installed sink or, without one, to a QSoundEffect living on its
 * own thread. A played name is first resolved to a path, then PlayOnDevice queues the work to
 * AudioThread and, for a synchronous play, blocks the caller on a semaphore that the audio thread
 * releases. The sink, folders, volume and device answer are shared through Output(). The audio
 * thread is created by the first sound that reaches the device and ends with the application
 * object.
 */
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QSemaphore>
#include <QThread>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "platform/Files.h"

namespace dmbj {

namespace {

// The longest a synchronous play may hold the program, should the output never report the end.
constexpr int LongestSyncPlayMs = 30000;

struct SoundOutput {
    SoundSink* sink = nullptr;
    QStringList folders;
    float volume = 1.0f;
    int audio = -1;  // -1 not yet asked, 0 no device, 1 a device
};

// No lock guards this state. The audio thread does not read it: path and volume are copied into
// each queued call.
SoundOutput& Output() {
    static SoundOutput output;
    return output;
}

QString FindSoundFile(const QString& fileName) {
    if (fileName.isEmpty()) return QString();
    if (QFileInfo(fileName).isAbsolute()) return FileExists(fileName) ? ResolvePath(fileName) : QString();
    for (const QString& folder : Output().folders) {
        QString path = QDir(folder).filePath(fileName);
        if (FileExists(path)) return ResolvePath(path);
    }
    // Only when no folder has the file is the name tried as it stands, against the current
    // directory.
    return FileExists(fileName) ? ResolvePath(fileName) : QString();
}

// The length of a PCM wave file from its header, in milliseconds; 0 when it cannot be told.
int WaveLengthMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Only the first 4096 bytes are searched; a data chunk that starts later leaves the length at
    // 0, and the caller then waits by the general limit.
    QByteArray head = f.read(4096);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
    auto u32 = [&](int at) -> quint32 {
        if (at + 4 > head.size()) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(head.constData() + at);
        return p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
    };
    quint32 byteRate = 0, dataSize = 0;
    int at = 12;
    while (at + 8 <= head.size()) {
        QByteArray id = head.mid(at, 4);
        quint32 size = u32(at + 4);
        // The byte rate lies 8 bytes into the chunk's body, which itself follows an 8-byte header,
        // hence 16.
        if (id == "fmt ") byteRate = u32(at + 16);
        if (id == "data") {
            dataSize = size;
            break;
        }
        // Chunks are padded to an even length, so a size of 5 moves on by 8 + 5 + 1 = 14. The cap
        // keeps a damaged size from overflowing int and still leads past the bytes read, which
        // ends the loop.
        at += 8 + static_cast<int>(std::min<quint32>(size, 1u << 20)) + (size & 1);
    }
    if (byteRate == 0) return 0;
    // 352800 bytes at 176400 a second give 2000 ms. The product needs 64 bits, since it passes 32
    // bits from about 4 MB of data.
    return static_cast<int>(std::min<quint64>(quint64(dataSize) * 1000 / byteRate, LongestSyncPlayMs));
}

// The audio output runs on a thread of its own, so that a synchronous play can hold the program completely
// (no window event, no timer) while the sound still plays.
class AudioThread {
public:
    AudioThread() {
        thread_.setObjectName(QStringLiteral("dmbj audio"));
        // Calls invoked on context_ run in the thread it belongs to; this move is what brings the
        // lambdas below onto the audio thread.
        context_.moveToThread(&thread_);
        thread_.start();
        // Runs while the application object is being destroyed, so the effect and its thread do
        // not outlive it into static destruction.
        qAddPostRoutine([] { Instance(false).reset(); });
    }
    ~AudioThread() {
        // The effect must be freed on its own thread while the event loop still runs, so this
        // waits for it before quit(). Called from the audio thread itself it would deadlock.
        QMetaObject::invokeMethod(&context_, [this] { effect_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    static std::unique_ptr<AudioThread>& Instance(bool create) {
        static std::unique_ptr<AudioThread> instance;
        if (create && !instance) instance = std::make_unique<AudioThread>();
        return instance;
    }

    // Starts the sound; `done` (when given) is released once it has ended or failed.
    void Play(const QString& path, float volume, std::shared_ptr<QSemaphore> done) {
        QMetaObject::invokeMethod(&context_, [this, path, volume, done] {
            if (!effect_) effect_ = std::make_unique<QSoundEffect>();
            QSoundEffect* e = effect_.get();
            // The effect is reused, so the handlers of an earlier play must go before stop(), or
            // they would pile up and answer for a semaphore no longer waited on.
            QObject::disconnect(e, nullptr, &context_, nullptr);
            e->stop();
            e->setVolume(volume);
            e->setSource(QUrl::fromLocalFile(path));
            if (done) {
                // Loading changes the status before anything plays. Without this flag, "not
                // playing" at that moment would count as the end and release the caller too early.
                auto started = std::make_shared<bool>(false);
                auto finish = [e, done, started] {
                    if (e->isPlaying()) *started = true;
                    bool ended = (*started && !e->isPlaying()) || e->status() == QSoundEffect::Error;
                    if (ended && done->available() == 0) done->release();
                };
                QObject::connect(e, &QSoundEffect::playingChanged, &context_, finish);
                QObject::connect(e, &QSoundEffect::statusChanged, &context_, finish);
            }
            e->play();
        });
    }
    void Stop() {
        QMetaObject::invokeMethod(&context_, [this] {
            if (effect_) effect_->stop();
        });
    }
    void SetVolume(float volume) {
        QMetaObject::invokeMethod(&context_, [this, volume] {
            if (effect_) effect_->setVolume(volume);
        });
    }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<QSoundEffect> effect_;  // made, used and freed on the audio thread
};

void PlayOnDevice(const QString& path, bool synchronous) {
    SoundOutput& out = Output();
    if (!QCoreApplication::instance() || !HaveAudioOutput()) return;
    AudioThread* audio = AudioThread::Instance(true).get();
    if (!synchronous) {
        audio->Play(path, out.volume, nullptr);
        return;
    }
    auto done = std::make_shared<QSemaphore>(0);
    audio->Play(path, out.volume, done);
    const int length = WaveLengthMs(path);
    // The wait allows 2 seconds beyond the sound's length for loading and device delay: a 2000 ms
    // file waits at most 4000 ms. When time runs out the sound is stopped, so it does not play on
    // after the call returns.
    if (!done->tryAcquire(1, length > 0 ? length + 2000 : LongestSyncPlayMs)) audio->Stop();
}

}  // namespace

bool HaveAudioOutput() {
    SoundOutput& out = Output();
    // Asked once and kept for the run; a device plugged in later does not change the answer.
    if (out.audio < 0) out.audio = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    return out.audio == 1;
}

int WaveInputDeviceCount() {
    SoundOutput& out = Output();
    if (out.sink) return out.sink->InputDeviceCount();
    if (!QCoreApplication::instance()) return 0;
    return static_cast<int>(QMediaDevices::audioInputs().size());
}

void PlaySoundFile(const QString& fileName, bool synchronous) {
    SoundOutput& out = Output();
    if (out.sink) {
        out.sink->Play(fileName, synchronous);
        return;
    }
    QString path = FindSoundFile(fileName);
    if (path.isEmpty()) {
        StopSound();  // as with any new sound, the one playing ends
        return;
    }
    PlayOnDevice(path, synchronous);
}

void StopSound() {
    SoundOutput& out = Output();
    if (out.sink) {
        out.sink->Stop();
        return;
    }
    // No audio thread is started merely to stop a sound.
    if (auto& audio = AudioThread::Instance(false)) audio->Stop();
}

void SetSoundVolume(quint32 volumeWord) {
    SoundOutput& out = Output();
    if (out.sink) {
        out.sink->SetVolume(volumeWord);
        return;
    }
    quint32 left = volumeWord & 0xFFFF, right = volumeWord >> 16;
    // The effect has one volume for both channels, so the louder counts: 0x40008000 has left 32768
    // and right 16384, giving about 0.5.
    out.volume = static_cast<float>(std::max(left, right)) / 65535.0f;
    if (auto& audio = AudioThread::Instance(false)) audio->SetVolume(out.volume);
}

void SetSoundFolders(const QStringList& folders) { Output().folders = folders; }

QStringList SoundFolders() { return Output().folders; }

void SetSoundSink(SoundSink* sink) { Output().sink = sink; }

}  // namespace dmbj
