#pragma once
// The program's settings store outside the data files: one INI file per user (QSettings), holding the few
// values the program keeps about its installation. Keys are paths with '/' between groups.
#include <QString>
#include <QVariant>

namespace dmbj {

// The value at the key, or an invalid QVariant when there is none.
QVariant ReadSetting(const QString& key);
// False, with the reason in `error`, when the settings file could not be written.
bool WriteSetting(const QString& key, const QVariant& value, QString* error = nullptr);
bool RemoveSetting(const QString& key, QString* error = nullptr);
bool GroupExists(const QString& group);

// Uses another settings file (tests); an empty path restores the per-user one.
void SetSettingsFile(const QString& path);
QString SettingsFile();

}  // namespace dmbj
