/*
 * Finds the file that suits the current table, loads it into a holder and puts a striped
 * placeholder there when loading fails. LoadTablePicture gets its path from ResolveSizedPicture,
 * which combines the table width with the tag from PictureModeTag. The list
 * game.PictureLoadFailures silences repeated messages only; a failed path is still tried again on
 * the next call.
 */
#include "geometry/PictureFiles.h"

#include <QFileInfo>
#include <QtDebug>
#include <algorithm>

#include "platform/Files.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "shared/GameState.h"

namespace dmbj {

QString PictureModeTag() {
    // Heads-Up is tested first, so its tag wins whatever the other two flags say.
    if (GetOption(OptHeadsUp)) return QStringLiteral("hu");
    if (game.RealisticTable) return game.LifelikeActive ? QStringLiteral("rl") : QStringLiteral("re");
    if (game.LifelikeActive) return QStringLiteral("ll");
    return {};
}

QString ResolveSizedPicture(const QString& folder, const QString& name) {
    // With width 1152 and tag "re", "set2am.bmp" is looked for as "set2am-1152-re.bmp", then as
    // "set2am-1152.bmp", and is otherwise returned as it stands without a check, so a missing
    // plain file shows up only when it is loaded.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    // The table's own width, also while a half-size build paints it at half of it.
    const int width = game.TableWidth * std::max(1, game.HalfScaleFactor);
    const QString sized = folder + stem + QLatin1Char('-') + QString::number(width);
    const QString tag = PictureModeTag();
    if (!tag.isEmpty() && FileExists(sized + QLatin1Char('-') + tag + ext)) return sized + QLatin1Char('-') + tag + ext;
    if (FileExists(sized + ext)) return sized + ext;
    return folder + name;
}

QImage PlaceholderPicture(int width, int height) {
    if (width < 1 || height < 1) return {};
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb magenta = qRgb(255, 0, 255), black = qRgb(0, 0, 0);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = ((x + y) / 4) % 2 == 0 ? magenta : black;
    }
    return image;
}

void ReportPictureFailure(const QString& path, const QString& reason) {
    if (game.PictureLoadFailures.contains(path)) return;
    game.PictureLoadFailures.append(path);
    qWarning().noquote() << "Picture not loaded:" << reason;
}

bool LoadTablePicture(Picture& holder, const QString& folder, const QString& name, QSize placeholderSize) {
    const QString path = ResolveSizedPicture(folder, name);
    QString error;
    if (auto image = LoadPictureFile(path, &error)) {
        holder.SetImage(*image);
        return true;
    }
    ReportPictureFailure(path, error);
    holder.SetImage(PlaceholderPicture(placeholderSize.width(), placeholderSize.height()));
    return false;
}

}  // namespace dmbj
