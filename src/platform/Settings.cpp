#include "platform/Settings.h"

#include <QSettings>
#include <memory>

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

}  // namespace

QVariant ReadSetting(const QString& key) {
    auto s = Open();
    return s->contains(key) ? s->value(key) : QVariant();
}

void WriteSetting(const QString& key, const QVariant& value) {
    auto s = Open();
    s->setValue(key, value);
    s->sync();
}

void RemoveSetting(const QString& key) {
    auto s = Open();
    s->remove(key);
    s->sync();
}

bool GroupExists(const QString& group) {
    auto s = Open();
    s->beginGroup(group);
    bool any = !s->childKeys().isEmpty() || !s->childGroups().isEmpty();
    s->endGroup();
    return any;
}

void SetSettingsFile(const QString& path) { FileOverride() = path; }

QString SettingsFile() { return Open()->fileName(); }

}  // namespace dmbj
