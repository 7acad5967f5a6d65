#include "support/Seams.h"

#include <stdexcept>

#include "platform/Form.h"
#include "platform/Settings.h"

namespace dmbj::test {

namespace {

// ADD_FAILURE only records the failure, so the code under test still needs an answer to go on
// with: the style's default button and an empty text.
DialogAnswer FailingDialog(const DialogCall& call) {
    ADD_FAILURE() << (call.kind == DialogCall::Message ? "Unexpected message box: \"" : "Unexpected input box: \"")
                  << call.prompt.toStdString() << "\" (title \"" << call.title.toStdString() << "\")";
    return DialogAnswer{MsgBoxDefaultAnswer(call.style), QString()};
}

UrlOpenResult FailingOpener(const QUrl& url) {
    ADD_FAILURE() << "Unexpected open of " << url.toString().toStdString();
    return UrlOpenResult::Failed;
}

class SilentSink : public SoundSink {
public:
    void Play(const QString&, bool) override {}
    void Stop() override {}
    void SetVolume(quint32) override {}
};

// A folder of the test program's own for the settings file and the data folder, removed when it ends.
QTemporaryDir& TestFolder() {
    static QTemporaryDir dir;
    return dir;
}

QString TestSettingsFile() { return TestFolder().filePath(QStringLiteral("settings.ini")); }

}  // namespace

void InstallTestDefaults() {
    // Static because the platform is given its address, which must stay valid after this function
    // returns.
    static SilentSink silent;
    SetDialogHandler(FailingDialog);
    SetUrlOpener(FailingOpener);
    SetSoundSink(&silent);
    // A modal window that no test scripted would wait for a user who never comes: fail instead.
    SetDefaultModalScript([](Form& form) {
        ADD_FAILURE() << "modal window " << form.Name().toStdString() << " shown with no scripted answer";
    });
    SetSettingsFile(TestSettingsFile());
    // On a later run the variable set by the first one is found here, so the data folder stays the
    // same.
    if (qEnvironmentVariableIsEmpty("DMBJ_DATA"))
        qputenv("DMBJ_DATA", TestFolder().filePath(QStringLiteral("data")).toUtf8());
}

// ---- clock ----

InstantClockScope::InstantClockScope() {
    clock_.SetStuckHandler([](const QString& message) {
        ADD_FAILURE() << message.toStdString();
        // Recording the failure does not end the wait; the exception does.
        throw std::runtime_error("wait held forever on the instant clock");
    });
    SetClock(&clock_);
}

InstantClockScope::~InstantClockScope() { SetClock(nullptr); }

// ---- dialogs ----

ScriptedDialogs::ScriptedDialogs() {
    SetDialogHandler([this](const DialogCall& call) { return Respond(call); });
}

ScriptedDialogs::~ScriptedDialogs() {
    // Replaced first, since the installed lambda holds `this`.
    SetDialogHandler(FailingDialog);
    for (const Scripted& s : script_)
        ADD_FAILURE() << "A scripted " << (s.kind == DialogCall::Message ? "message box answer" : "input box text")
                      << " was never asked for"
                      << (s.expect.isEmpty() ? std::string() : " (expected \"" + s.expect.toStdString() + "\")");
}

ScriptedDialogs& ScriptedDialogs::Answer(int code, const QString& expectText) {
    script_.push_back({DialogCall::Message, DialogAnswer{code, QString()}, expectText});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::Type(const QString& text, const QString& expectPrompt) {
    script_.push_back({DialogCall::Input, DialogAnswer{vbOK, text}, expectPrompt});
    return *this;
}

QStringList ScriptedDialogs::Texts() const {
    QStringList out;
    for (const DialogCall& c : shown_) out.append(c.prompt);
    return out;
}

DialogAnswer ScriptedDialogs::Respond(const DialogCall& call) {
    // Recorded before any check, so unscripted boxes appear in Texts() too.
    shown_.push_back(call);
    // A box of the wrong kind takes nothing from the script: an input box met while a message
    // answer is in front fails, and that answer stays for the next message box.
    if (script_.empty() || script_.front().kind != call.kind) return FailingDialog(call);
    Scripted s = script_.front();
    script_.pop_front();
    if (!s.expect.isEmpty()) {
        EXPECT_TRUE(call.prompt.contains(s.expect))
            << "box \"" << call.prompt.toStdString() << "\" was expected to contain \"" << s.expect.toStdString()
            << "\"";
    }
    if (call.kind == DialogCall::Message) {
        std::vector<int> offered = MsgBoxAnswers(call.style);
        EXPECT_NE(std::find(offered.begin(), offered.end(), s.answer.code), offered.end())
            << "scripted answer " << s.answer.code << " is not a button of the box \"" << call.prompt.toStdString()
            << "\"";
    }
    return s.answer;
}

// ---- sounds ----

RecordingSoundSink::RecordingSoundSink() { SetSoundSink(this); }

// Runs the whole default install to get the silent sink back, so dialogs, URL opener, modal script
// and settings file return to their defaults as well.
RecordingSoundSink::~RecordingSoundSink() { InstallTestDefaults(); }

QStringList RecordingSoundSink::Names() const {
    QStringList out;
    for (const Played& p : played) out.append(p.name);
    return out;
}

// ---- web pages ----

RecordingUrlOpener::RecordingUrlOpener() {
    // `result` is read at each call, so a test can change it between two opens.
    SetUrlOpener([this](const QUrl& url) {
        opened.push_back(url);
        return result;
    });
}

RecordingUrlOpener::~RecordingUrlOpener() { SetUrlOpener(FailingOpener); }

// ---- settings ----

TempSettings::TempSettings() { SetSettingsFile(dir_.filePath(QStringLiteral("settings.ini"))); }

// The path is switched before the member folder is removed.
TempSettings::~TempSettings() { SetSettingsFile(TestSettingsFile()); }

}  // namespace dmbj::test
