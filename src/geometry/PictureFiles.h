#pragma once
// Loading the table's picture files. One file name may stand for pictures of several table sizes: a variant
// named with the table width before the extension ("set2am-1152.bmp") is preferred where it exists. A file that
// cannot be loaded is reported once and its holder gets a visible placeholder instead, never the picture it
// held before.
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/Picture.h"

namespace dmbj {

// The way of playing as it names pictures that two ways of playing need apart at one width: "hu" Heads-Up,
// "rl" a realistic table in Lifelike mode, "re" a realistic table, "ll" Lifelike; empty for a standard table.
QString PictureModeTag();

// The path to load for `name` in `folder` (which ends with a separator, or is empty for the current folder):
// "<stem>-<TableWidth>-<mode tag>.<ext>" when that file exists, else "<stem>-<TableWidth>.<ext>" when that
// exists, else "<name>".
QString ResolveSizedPicture(const QString& folder, const QString& name);

// A picture that cannot be mistaken for art: magenta with black diagonal stripes.
QImage PlaceholderPicture(int width, int height);

// Loads `name` (resolved as above) into `holder`, which takes the picture's size. On failure the holder takes a
// placeholder of `placeholderSize`, the failure is reported (once per path for the whole run of the program
// state) and the result is false.
bool LoadTablePicture(Picture& holder, const QString& folder, const QString& name, QSize placeholderSize);

// Records a picture file that failed to load; each path is reported once.
void ReportPictureFailure(const QString& path, const QString& reason);

}  // namespace dmbj
