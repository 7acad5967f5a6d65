#pragma once
// The markings of the user's betting spots (tipping lines, side-bet circles and their labels) and the bet boxes of
// the Multi-Action table, painted into the attached back buffer (TableTargets()) during the table build. With no
// back buffer attached only the places are set.
#include <QRectF>
#include <QString>
#include <array>
#include <functional>

#include "platform/Gdi.h"

namespace dmbj {

// Tipping lines, side-bet circles and labels of the user's spots, and the side-bet places SideBetY, SideBetAX and
// SideBetBX of spots 1..7. Does nothing on a Multi-Action table and outside normal play.
void PaintFeltMarkings();
// The Multi-Action bet boxes of seats 2 to 6, at the places PlaceMultiActionBoxes sets.
void PaintMultiActionBetBoxes();

// One figure the two painters draw on the back buffer, in back-buffer pixels: a line's or a text's bounding box,
// the box of a whole circle or ellipse (an arc reports its whole circle), a bet box's outline. Tests watch them.
struct FeltFigure {
    enum class Kind { Line, Circle, Arc, Box, Text };
    Kind kind = Kind::Line;
    QRectF bounds;
    ColorRef colour = 0;
    QString text;  // the text written (Text only)
};
// Called with every figure drawn; an empty function stops the watching.
void SetFeltFigureWatch(std::function<void(const FeltFigure&)> watch);

namespace build {

// Forgets the side-circle centres of the user's spots: each build sets its own, and a spot left without one gets
// its centre from the felt markings.
void ClearSideCircleCentres();
// Hands a drawn figure to the watch.
void WatchFeltFigure(const FeltFigure& figure);

// A column of Multi-Action bet boxes: the seat, the x of the column (build pixels) and the centres of its three
// boxes from the front of the table backwards (build pixels, unrounded).
struct BetBoxColumn {
    int seat = 0;
    int x = 0;
    std::array<double, 3> y{};
};
// The five columns in drawing order (seats 3, 4, 6, 2, 5), from the spots' bet places, the chip width, the
// circle radius and the half-scale factor of the build.
std::array<BetBoxColumn, 5> MultiActionBoxColumns();

}  // namespace build
}  // namespace dmbj
