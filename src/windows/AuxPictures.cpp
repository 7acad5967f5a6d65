/*
 * Paints small pictures in code and returns each by value, built anew at each call. The button
 * pictures start from a transparent image, the icon from an opaque grey one. Later strokes cover
 * earlier ones, so the drawing order decides what lies on top.
 */
#include "windows/AuxPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace dmbj {

namespace {

QImage Blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before painting.
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

QImage ExitButtonPicture() {
    QImage img = Blank(20, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(170, 120, 60));
    p.drawRect(2, 1, 9, 15);
    p.setPen(QPen(QColor(0, 110, 0), 2.2));
    // The shaft starts at x 9, inside the door that ends at 11, so the arrow seems to come out of
    // it.
    p.drawLine(9, 9, 18, 9);
    p.drawLine(14, 5, 18, 9);
    p.drawLine(14, 13, 18, 9);
    return img;
}

QImage HelpButtonPicture() {
    QImage img = Blank(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 255, 160));
    p.drawEllipse(1, 1, 17, 17);
    QFont f(QStringLiteral("Arial"));
    // A size in pixels keeps the mark inside the circle whatever the screen's resolution.
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRect(1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

QImage RenameButtonPicture() {
    QImage img = Blank(20, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(1, 16, 19, 16);
    p.setPen(QPen(QColor(30, 60, 160), 3));
    p.drawLine(5, 13, 15, 3);
    p.setPen(QPen(QColor(220, 120, 120), 3));
    p.drawLine(15, 3, 17, 1);
    return img;
}

QImage ProgramIconPicture() {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The half-pixel offsets let the one-pixel outline fall on whole pixels under antialiasing.
    p.drawRoundedRect(QRectF(3.5, 1.5, 18, 26), 2, 2);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QRect(5, 3, 14, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.setBrush(QColor(0, 90, 200));
    // Drawn last, to cover the card's lower right corner.
    p.drawEllipse(QRectF(15.5, 16.5, 14, 14));
    return img;
}

}  // namespace dmbj
