// Draws the card-set pictures for one set of measures (Layout.h). Court figures come from a card deck in SVG;
// everything else is drawn with QPainter. Every picture is an RGB32 image at its final pixel size.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <memory>

#include "cardart/Layout.h"

class QSvgRenderer;

namespace cardart {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

// The deck the court figures are taken from; renders are kept so that each size is drawn once.
class Deck {
public:
    explicit Deck(const QString& file);
    ~Deck();
    bool valid() const;
    // The figure of rank 11..13 in suit 0..3, frame and all, scaled into w x h pixels.
    const QImage& Figure(int rank, int suit, int w, int h);

private:
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::tuple<int, int, int, int>, QImage> cache_;
};

// Labels: none (the Heads-Up face sets read theirs elsewhere), under the marks, or over them.
enum class LabelMode { None, Under, Over };
QImage MarkPicture(const Measures& m, LabelMode labels);           // "am.bmp", "amz.bmp", the Heads-Up "set1am/set2am"
QImage CourtStrip(const Measures& m, Deck& deck);             // "b.bmp"
QImage HeadsUpCourts(const Measures& m, Deck& deck, bool turned);  // "set3b.bmp", "set3bx.bmp" of the Heads-Up table
QImage ChipStrip(const Measures& m);                          // "ch.bmp"
QImage UprightFaces(const Measures& m);                       // "c2m.bmp", "c2mz.bmp"
QImage SidewaysFaces(const Measures& m);                      // "c1m.bmp"
QImage MarkerSprites(const Measures& m);                      // "c3.bmp"
QImage ExtraSprites(const Measures& m);                       // "xx.bmp"

// Pieces shared with the contact sheet.
QImage TurnCounterClockwise(const QImage& piece);

}  // namespace cardart
