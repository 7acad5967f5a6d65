#pragma once
// Test stand-ins for the platform's clock, dialogs, sounds, web pages and settings. Each is a scope object:
// it installs itself when made and puts the real thing (or the failing default of the test main) back when it
// goes. Declare them as members of a fixture, or as locals of a test.
#include <functional>
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <vector>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"

namespace dmbj::test {

// The instant clock for one test: waits return at once, time moves by the amount waited. A wait that holds
// forever fails the test (it throws out of the wait) instead of hanging. Make it before the test's windows
// and timers: a timer started on the real clock keeps its real system timer.
class InstantClockScope {
public:
    InstantClockScope();
    ~InstantClockScope();
    InstantClock& operator*() { return clock_; }
    InstantClock* operator->() { return &clock_; }
    InstantClock& Get() { return clock_; }

private:
    InstantClock clock_;
};

// Scripted answers for message boxes and input boxes, used in order. A box with no answer left fails the
// test (and gets its default button, or an empty text); answers left unused at the end fail it too.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    // The next message box is answered with the code; when `expectText` is given the box's text must
    // contain it.
    ScriptedDialogs& Answer(int code, const QString& expectText = QString());
    // The next input box gets the text (an empty text: cancelled).
    ScriptedDialogs& Type(const QString& text, const QString& expectPrompt = QString());
    const std::vector<DialogCall>& Shown() const { return shown_; }
    // Texts of the boxes shown so far.
    QStringList Texts() const;

private:
    struct Scripted {
        DialogCall::Kind kind;
        DialogAnswer answer;
        QString expect;
    };
    DialogAnswer Respond(const DialogCall& call);
    std::deque<Scripted> script_;
    std::vector<DialogCall> shown_;
};

// Records every sound the program asks for, by the name it gave.
class RecordingSoundSink : public SoundSink {
public:
    struct Played {
        QString name;
        bool synchronous;
    };
    RecordingSoundSink();
    ~RecordingSoundSink() override;
    void Play(const QString& fileName, bool synchronous) override { played.push_back({fileName, synchronous}); }
    void Stop() override { ++stops; }
    void SetVolume(quint32 volumeWord) override { volumes.push_back(volumeWord); }
    int InputDeviceCount() const override { return inputDevices; }
    QStringList Names() const;

    std::vector<Played> played;
    std::vector<quint32> volumes;
    int stops = 0;
    int inputDevices = 1;  // the audio input devices the machine seems to have
};

// A recording sink that hands each sound to a hook first, so that a test can read the screen at the moment a
// sound is asked for.
class HookedSoundSink : public RecordingSoundSink {
public:
    void Play(const QString& fileName, bool synchronous) override {
        if (hook) hook(fileName);
        RecordingSoundSink::Play(fileName, synchronous);
    }
    std::function<void(const QString&)> hook;
};

// Records the addresses the program opens instead of opening them; answers with `result`.
class RecordingUrlOpener {
public:
    RecordingUrlOpener();
    ~RecordingUrlOpener();
    std::vector<QUrl> opened;
    UrlOpenResult result = UrlOpenResult::Opened;
};

// A settings file of its own for one test.
class TempSettings {
public:
    TempSettings();
    ~TempSettings();

private:
    QTemporaryDir dir_;
};

// Puts the test defaults in place: any message box, input box or web page not scripted by a test fails it;
// sounds go nowhere; the settings file and (unless DMBJ_DATA is set) the data folder lie in a temporary folder
// of the test program. The test main calls this once.
void InstallTestDefaults();

}  // namespace dmbj::test
