/*
 * Gives each fuzz target a fresh, unattended program state to run a loader in. One Harness object,
 * made on first use, holds the temporary folder, the silent sound sink, the instant clock, the
 * cache of shipped files and the failure handler. A target calls BeginRun first, since that
 * installs the seams and empties the data folder, and only then puts its files there and calls the
 * loaders. Failed checks go through Fail to the installed handler, while trouble in the harness
 * itself, such as a file that cannot be written, aborts directly.
 */
#include "FuzzHarness.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "presentation/StatusLine.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"

namespace dmbj::fuzz {
namespace {

class SilentSink : public SoundSink {
public:
    void Play(const QString&, bool) override {}
    void Stop() override {}
    void SetVolume(quint32) override {}
};

struct Harness {
    QTemporaryDir root;
    QString data;
    SilentSink sound;
    InstantClock clock;
    QHash<QString, QByteArray> shipped;
    std::function<void(const std::string&)> failure;
};

void AbortWith(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// The Harness is never deleted, so the sink and clock that BeginRun hands out by pointer stay
// valid until the process ends. An application that a test program has already made is used as it
// is.
Harness& H() {
    static Harness* h = [] {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            // QApplication keeps hold of argc and argv, so both must outlive this block and are
            // static.
            static int argc = 1;
            static char name[] = "dmbj_fuzz";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // kept for the whole run
        }
        auto* made = new Harness;
        made->data = made->root.filePath(QStringLiteral("data")) + QLatin1Char('/');
        made->failure = AbortWith;
        // A wait that holds for an hour of virtual time would hold for ever: a hang.
        made->clock.SetStuckHandler([](const QString& message) { AbortWith("hang: " + message.toStdString()); });
        SetSettingsFile(made->root.filePath(QStringLiteral("settings.ini")));
        return made;
    }();
    return *h;
}

}  // namespace

void BeginRun() {
    Harness& h = H();
    // The seams go in at every run: a test program may have put its own in between.
    SetDialogHandler([](const DialogCall& call) {
        return DialogAnswer{call.kind == DialogCall::Message ? MsgBoxDefaultAnswer(call.style) : vbOK, QString()};
    });
    SetUrlOpener([](const QUrl&) { return UrlOpenResult::Failed; });
    SetSoundSink(&h.sound);
    SetDefaultModalScript([](Form&) {});
    SetMessageWindowHook([](const QString&) {});
    SetClock(&h.clock);

    // Files close before the state is reset and the folder removed, so that none of them is still
    // open from the last run when its file is deleted.
    CloseSessionFiles();
    CloseErrorTablesFile();
    ClosePlayLog();
    game = GameState{};
    QDir(h.data).removeRecursively();
    QDir().mkpath(h.data);
    game.DataPath = h.data;
    game.AppFolder = h.data;
    game.MaxTableSize = 2;
}

QString DataFolder() { return H().data; }
QString DataFilePath(const QString& name) { return H().data + name; }

void PutFile(const QString& name, const QByteArray& bytes) {
    QFile f(DataFilePath(name));
    // Truncate drops the tail of a longer earlier file, and a short write counts as a failure, so
    // a target does not run on partly written input.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        AbortWith("cannot write " + f.fileName().toStdString());
}

void PutFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    PutFile(name, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// A file that cannot be opened and an empty one give the same result.
QByteArray ReadFile(const QString& name) {
    QFile f(DataFilePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ShareFolder() { return dmbj::BuildShareFolder(); }
QString SeedFolder(const QString& target) { return QStringLiteral(DMBJ_FUZZ_SEED_DIR "/") + target; }

QByteArray SeedFile(const QString& target, const QString& name) {
    QFile f(SeedFolder(target) + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) AbortWith("missing seed " + f.fileName().toStdString());
    return f.readAll();
}

// The bytes are read from disk once per name and then kept across runs. A file that cannot be
// opened is kept as an empty entry, so it is not tried again.
QByteArray Shipped(const QString& name) {
    Harness& h = H();
    auto it = h.shipped.find(name);
    if (it == h.shipped.end()) {
        QFile f(ShareFolder() + QLatin1Char('/') + name);
        it = h.shipped.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return *it;
}

void PutShippedFiles(const QStringList& names) {
    QStringList list = names;
    if (list.isEmpty()) {
        // Every data file the session reads; the pictures and sounds (hundreds of files, most of the bytes) are
        // only read by the table and the sound player, which no start sequence reaches.
        static const QStringList media = {QStringLiteral("*.bmp"), QStringLiteral("*.dib"), QStringLiteral("*.jpg"),
                                          QStringLiteral("*.rle"), QStringLiteral("*.wav")};
        const QDir share(ShareFolder());
        const QStringList all = share.entryList(QDir::Files), skipped = share.entryList(media, QDir::Files);
        for (const QString& n : all)
            if (!skipped.contains(n)) list << n;
    }
    for (const QString& n : list) {
        const QByteArray bytes = Shipped(n);
        if (!bytes.isEmpty()) PutFile(n, bytes);
    }
}

// A handler may return, and the target then carries on after the failed check.
void Fail(const std::string& what) { H().failure(what); }

void SetFailureHandler(std::function<void(const std::string&)> handler) {
    // An empty handler brings back the default, AbortWith.
    H().failure = handler ? std::move(handler) : AbortWith;
}

}  // namespace dmbj::fuzz
