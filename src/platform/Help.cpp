#include "platform/Help.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace dmbj {

namespace {

bool OpenHelpAt(const QString& folder, const QString& anchor) {
    const QString file = HelpFile(folder);
    if (!FileExists(file)) {
        MsgBox(QStringLiteral("The help pages could not be found.\n\nMissing file: %1")
                   .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())),
               vbExclamation);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(ResolvePath(file)).absoluteFilePath());
    if (!anchor.isEmpty()) url.setFragment(anchor);
    if (OpenUrl(url) == UrlOpenResult::Opened) return true;
    MsgBox(QStringLiteral("The help pages could not be opened."), vbExclamation);
    return false;
}

}  // namespace

QString HelpFile(const QString& folder) {
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return ResolvePath(f + QStringLiteral("help/index.html"));
}

bool ShowHelpTopic(const QString& folder, int context) {
    return OpenHelpAt(folder, context > 0 ? QStringLiteral("ctx%1").arg(context) : QString());
}

bool ShowHelpIndex(const QString& folder) { return OpenHelpAt(folder, QStringLiteral("index")); }

}  // namespace dmbj
