/*
 * Reads and changes single settings, each call opening its own QSettings on the file FileOverride
 * names, or on the per-user file while that is empty. No store stays open between calls, so a new
 * path counts from the next call on. Changes pass through Synced, which writes them out before the
 * call returns.
 */
#include "platform/Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

#include "platform/Paths.h"

namespace dmbj {

namespace {

QString& FileOverride() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> Open() {
    if (!FileOverride().isEmpty()) return std::make_unique<QSettings>(FileOverride(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("dmbj"),
                                       QStringLiteral("dmbj"));
}

// Writes the changes out and tells whether that worked; QSettings keeps no reason, so the file's folder is
// asked for one.
bool Synced(QSettings& s, QString* error) {
    // The status covers the write only after this; left to the destructor, a failure would go
    // unnoticed.
    s.sync();
    if (s.status() == QSettings::NoError) return true;
    if (error) {
        const QString problem = FolderWriteProblem(QFileInfo(s.fileName()).absolutePath());
        *error = QStringLiteral("the settings file %1 could not be written%2")
                     .arg(s.fileName(), problem.isEmpty() ? QString() : QStringLiteral(": ") + problem);
    }
    return false;
}

}  // namespace

QVariant ReadSetting(const QString& key) {
    auto s = Open();
    return s->contains(key) ? s->value(key) : QVariant();
}

bool WriteSetting(const QString& key, const QVariant& value, QString* error) {
    auto s = Open();
    s->setValue(key, value);
    return Synced(*s, error);
}

bool RemoveSetting(const QString& key, QString* error) {
    auto s = Open();
    // Keys below this one go too, and a missing key is no error.
    s->remove(key);
    return Synced(*s, error);
}

bool GroupExists(const QString& group) {
    auto s = Open();
    s->beginGroup(group);
    // The key "a/b" makes "a" a group; a plain key "a" does not.
    bool any = !s->childKeys().isEmpty() || !s->childGroups().isEmpty();
    s->endGroup();
    return any;
}

void SetSettingsFile(const QString& path) { FileOverride() = path; }

QString SettingsFile() { return Open()->fileName(); }

}  // namespace dmbj
