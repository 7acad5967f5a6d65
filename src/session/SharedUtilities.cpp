/*
 * Supplies the program's general helpers: timed waits, opening web pages, registry-style settings
 * kept in the settings store, and finding and filling the data folder at start. Registry reads run
 * from OpenRegistryKey through QueryRegistryValue, and ReadRegistryFolder joins the two and checks
 * the result as a folder. ResolveFolders sets the shared folder paths in game, gives them to the
 * sound code and turns a failed copy into a text for the user. Two replaceable callbacks, one for
 * the Insure tool and one for messages, let other code take over the display; without a message
 * callback a message box appears.
 */
#include "session/SharedUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <QUrl>

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "session/Options.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// The callback lives in a local static, so it exists from the first call on, and the setter and
// RefreshInsureTool share it through the returned reference.
std::function<void(bool, const QString&)>& InsureToolHook() {
    static std::function<void(bool, const QString&)> hook;
    return hook;
}

std::function<void(const QString&)>& MessageSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

void ShowUtilityMessage(const QString& text) {
    if (MessageSink()) MessageSink()(text);
    else MsgBox(text, vbOKOnly);
}

QString RootGroup(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot: return QStringLiteral("ClassesRoot");
        case RegistryRoot::CurrentUser: return QStringLiteral("CurrentUser");
        case RegistryRoot::LocalMachine: return QStringLiteral("LocalMachine");
        case RegistryRoot::Users: return QStringLiteral("Users");
    }
    return QString();
}

QString KeyGroup(RegistryRoot root, const QString& subKey) {
    QStringList parts;
    for (const QString& p : QString(subKey).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')))
        if (!p.isEmpty()) parts.append(p);
    parts.prepend(RootGroup(root));
    return parts.join(QLatin1Char('/'));
}

}  // namespace

void WaitSeconds(float seconds) {
    SleepUntil(DeadlineAfter(seconds));
    DoEvents();
    // With the option on, each wait draws a new player delay for later use: the factor runs from
    // 0.2 to just under 3.4, so an Rnd() of 0.5 gives 1.8 times DealDelay.
    if (GetOption(OptVaryPlayerSpeed))
        game.PlayerDelay = static_cast<float>((static_cast<double>(Rnd()) * 3.2 + 0.2) * game.DealDelay);
}

void DelayWithEvents(float seconds) {
    const qint64 deadline = DeadlineAfter(seconds);
    for (;;) {
        // A Hold keeps the loop going past the deadline. The deadline itself is not moved, so a
        // hold released late ends the delay at once.
        if (!DeadlinePassed(deadline) || game.WaitState == DecisionWaitState::Hold) {
            WaitForEventsUntil(deadline);
            continue;
        }
        return;
    }
}

void CenterForm(QWidget* form) { CenterWindowOnScreen(form, 20); }

QString GetWindowsFolder() { return WithTrailingSeparator(QStringLiteral("/etc")); }

void OpenWebPage(const QString& address, QWidget* owner) {
    Q_UNUSED(owner);
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Addresses without a host and schemes other than http and https, such as file, stop here and
    // never reach the desktop's opener.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ShowUtilityMessage(QStringLiteral("Web Page not Opened"));
        return;
    }
    switch (OpenUrl(url)) {
        case UrlOpenResult::Opened: return;
        case UrlOpenResult::NoBrowser: ShowUtilityMessage(QStringLiteral("Could not find associated Browser")); return;
        case UrlOpenResult::Failed: ShowUtilityMessage(QStringLiteral("Web Page not Opened")); return;
    }
}

void SetNumLock(bool on) { Q_UNUSED(on); }

void RefreshInsureTool() {
    if (!InsureToolHook()) return;
    const bool offered = game.InsuranceOffered != 0;
    InsureToolHook()(offered, offered ? QStringLiteral("&Insure") : QStringLiteral(" "));
}

void SetInsureToolHook(std::function<void(bool, const QString&)> hook) { InsureToolHook() = std::move(hook); }

void SetUtilityMessageSink(std::function<void(const QString&)> sink) { MessageSink() = std::move(sink); }

RegistryKey OpenRegistryKey(RegistryRoot root, const QString& subKey) {
    RegistryKey key;
    const QString group = KeyGroup(root, subKey);
    // A missing group leaves the path as constructed, and the query then answers RegistryBadKey if
    // Open() is false.
    if (GroupExists(group)) key.path = group;
    return key;
}

// The value is written only when RegistryOk is returned; on other results the caller's variable
// keeps what it held.
std::int32_t QueryRegistryValue(const RegistryKey& key, const QString& valueName, QVariant& value) {
    if (!key.Open()) return RegistryBadKey;
    const QVariant v = ReadSetting(key.path + QLatin1Char('/') + valueName);
    if (!v.isValid()) return RegistryNotFound;
    switch (v.typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray: value = v.toString(); return RegistryOk;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        // Whole numbers are cut to 32 signed bits, so a stored 4294967295 comes back as -1.
        case QMetaType::ULongLong: value = static_cast<qint32>(v.toLongLong()); return RegistryOk;
        default: return -1;
    }
}

void WriteRegistryValue(RegistryRoot root, const QString& subKey, const QString& valueName, const QVariant& value) {
    QString error;
    const bool written = WriteSetting(KeyGroup(root, subKey) + QLatin1Char('/') + valueName, value, &error);
    ReportWrite(QStringLiteral("A setting"), written, error);
}

QString ReadRegistryFolder(RegistryRoot root, const QString& subKey, const QString& valueName) {
    QVariant value;
    if (QueryRegistryValue(OpenRegistryKey(root, subKey), valueName, value) != RegistryOk) return QString();
    if (value.typeId() != QMetaType::QString) return QString();
    // Zero characters at the end are stripped before the path is tested, since they would
    // otherwise count as part of the folder name.
    QString text = value.toString();
    while (text.endsWith(QChar(0))) text.chop(1);
    // The folder is outside input: only an existing folder named by an absolute path is used.
    const QFileInfo info(text);
    if (text.isEmpty() || !info.isAbsolute() || !info.isDir()) return QString();
    return WithTrailingSeparator(QDir::cleanPath(info.absoluteFilePath()));
}

bool ResolveFolders(QString* error) {
    bool shipped = false;
    game.AppFolder = FindAppFolder(&shipped);
    game.DataPath = FindDataPath();
    // The data folder comes first in the list, and both paths must be set before this call.
    SetSoundFolders({game.DataPath, game.AppFolder});
    QStringList failures;
    QString reason;
    // Only a folder of shipped data is copied from; the program's own folder holds the program, not data.
    const bool made = shipped ? SeedDataFolder(game.AppFolder, game.DataPath, &failures, &reason)
                              : QDir().mkpath(game.DataPath);
    // Two failures are told apart: made is false when the folder itself could not be set up, while
    // a filled list means that single files are missing. Without shipped data the list stays empty
    // and mkpath alone decides.
    if (!made || !failures.isEmpty()) {
        if (error) {
            *error = made ? SeedFailureText(game.DataPath, game.AppFolder, failures, reason,
                                            QStorageInfo(game.DataPath).bytesAvailable())
                          : QStringLiteral("The data folder %1 could not be created.").arg(game.DataPath);
        }
        return false;
    }
    return true;
}

namespace {

// A size as a person reads it: whole kilobytes below a megabyte, else megabytes with one decimal below ten.
QString SizeText(qint64 bytes) {
    // Kilobytes round up, so 1 byte reads as 1 KB and 1025 bytes as 2 KB; a negative size counts
    // as 0. From ten megabytes on the size is rounded to the nearest whole one.
    constexpr qint64 kb = 1024, mb = 1024 * 1024;
    if (bytes < mb) return QStringLiteral("%1 KB").arg((std::max<qint64>(bytes, 0) + kb - 1) / kb);
    if (bytes < 10 * mb) return QStringLiteral("%1 MB").arg(static_cast<double>(bytes) / mb, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg((bytes + mb / 2) / mb);
}

}  // namespace

QString SeedFailureText(const QString& dataPath, const QString& appFolder, const QStringList& failures,
                        const QString& reason, qint64 freeBytes) {
    constexpr int kNamed = 3;
    const QDir app(appFolder);
    QStringList named;
    qint64 needed = 0;
    for (const QString& f : failures) {
        const QFileInfo info(f);
        // Sizes are taken from the listed paths; one that is not an existing file adds nothing to
        // the space needed.
        if (info.isFile()) needed += info.size();
        if (named.size() < kNamed) named << app.relativeFilePath(f);
    }
    QString list = named.join(QStringLiteral(", "));
    // Five failures give three names and "and 2 more", which keeps the message short.
    if (failures.size() > kNamed) list += QStringLiteral(" and %1 more").arg(failures.size() - kNamed);
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(dataPath));
    const QString what = QStringLiteral("The trainer's own files could not all be copied into its data folder %1: %2 %3 "
                                        "missing (%4).")
                             .arg(folder)
                             .arg(failures.size())
                             .arg(failures.size() == 1 ? QStringLiteral("file is") : QStringLiteral("files are"), list);
    // The disk is blamed only when the free space is known and smaller than the missing files
    // need. Qt reports -1 for a volume it cannot query, and that falls to the system's reason
    // instead.
    const QString why =
        freeBytes >= 0 && freeBytes < needed
            ? QStringLiteral("The disk is full: the missing files need %1 and the disk has %2 free. Make room on that "
                             "disk, or set DMBJ_DATA to a folder on another disk, then start the program again.")
                  .arg(SizeText(needed), SizeText(freeBytes))
            : QStringLiteral("The system's reason: %1. Check that files can be written in that folder, or set DMBJ_DATA "
                             "to another folder, then start the program again.")
                  .arg(reason.isEmpty() ? QStringLiteral("unknown") : reason);
    // Both texts go in through one arg call, so a percent sign in a folder or file name is not
    // taken for a place marker.
    return QStringLiteral("%1\n\n%2\n\nThe program cannot run without them and ends now. The files copied so far "
                          "stay; the next start copies the rest.")
        .arg(what, why);
}

// The text is ignored and nothing is shown; the three functions below likewise leave all state
// unchanged.
void ShowWaitMessage(const QString& text) { Q_UNUSED(text); }

void ExplainWindow(QWidget* form, int topic) {
    Q_UNUSED(form);
    Q_UNUSED(topic);
}

void RestoreAssistantPosition() {}

void ShowHeadsUpShoeGauge(float percentLeft) { Q_UNUSED(percentLeft); }

}  // namespace dmbj
