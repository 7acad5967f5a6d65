#pragma once
// Checks of a window as a person looking at it would judge it: it lies wholly inside the place it is shown in, and
// every caption and grid cell of it shows its whole text. Each fault is a test failure naming the control.
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace dmbj::test {

// `w` is shown and lies inside `bounds` (in screen coordinates).
void ExpectInside(QWidget* w, const QRect& bounds, const QString& what);
// `w` is shown and lies inside its window's client area.
void ExpectInsideItsWindow(QWidget* w, const QString& what);
// Every shown label (the program's and Qt's), 3-D panel, button, check box and option button under `root` (itself included) has room for its
// caption in its font (a 3-D panel's letters lie inside its bevels, where it cuts its caption off), and every shown
// cell of every grid for its text. Returns the number of texts checked.
int ExpectTextsFit(QWidget* root);
// Pixels of `picture` inside `area` of the colour `rgb` (the text colour: a panel whose texts were not drawn has none).
int PixelsOf(const QImage& picture, const QRect& area, QRgb rgb);
// Keeps `picture` as the file `name` in the folder DMBJ_SCREENSHOTS names, for a look by eye; without that
// variable nothing is written.
void KeepPicture(const QImage& picture, const QString& name);

}  // namespace dmbj::test
