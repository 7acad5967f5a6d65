// The measures of the card-set pictures for one way of playing (table size, format and options), worked out the
// way the card-image builder works them out, so that every piece is drawn exactly where the drawers cut it.
#pragma once

#include <QString>

namespace cardart {

// Nearest integer, a half going to the even neighbour.
int Nearest(double v);

enum class Mode { Standard, Realistic, Lifelike, RealisticLifelike, HeadsUp };

struct Situation {
    int tableSize = 0;  // 0..5: 640x480 .. 1600x1200
    Mode mode = Mode::Standard;

    bool realistic() const { return mode == Mode::Realistic || mode == Mode::RealisticLifelike; }
    bool lifelike() const { return mode == Mode::Lifelike || mode == Mode::RealisticLifelike; }
    bool headsUp() const { return mode == Mode::HeadsUp; }
    QString describe() const;
};

struct Measures {
    Situation at;
    int tableWidth = 0;
    double imageScale = 1;  // a / b
    double cardScale = 1;   // c
    double tableScale = 1;  // u
    int setNumber = 0;      // m: chips and markers
    int faceSet = 0;        // f: faces, marks, court pictures, extra sprites
    int cardWidth = 0, cardHeight = 0;
    // Lifelike dealer card and its row unit in the face picture.
    int dealerWidth = 0, dealerHeight = 0, dealerRow = 0;
    double spriteScale = 1;

    int markerSize = 0, chipWidth = 0, chipHeight = 0, chipEdgeHeight = 0, chipStep = 0;
    int chipFirstRow = 1, chipSecondRow = 0;

    int pipWidth = 0, pipHeight = 0, cornerSuitWidth = 0, cornerSuitHeight = 0;
    int rankStripTop = 0, rankGlyphWidth = 0, rankGlyphHeight = 0, turnedMarksLeft = 0;
    // Widths the card drawer reads: corner marks upright and crosswise, rank glyphs.
    int cornerReadUpright = 0, cornerReadCrosswise = 0, glyphReadWidth = 0, glyphReadHeight = 0;

    int outcomeArtTop = 0, outcomeArtBase = 0, outcomeArtLeft = 0, outcomeArtHeight = 0, outcomeArtWidth = 0;
    int chipArtRow2 = 0;

    int courtArtWidth = 0, courtArtHeight = 0, courtArtX = 0, courtArtY = 0;

    // Control strip and its gauge.
    int stripWidth = 0, stripHeight = 0;
    int gaugeTop = 0, gaugeInset = 0, gaugeRight = 0, gaugeHeight = 0, gaugeEndWidth = 0;
    int gaugeFillY = 0;  // the row of the gauge's dealt part in the mark picture
    int symbolX = -1, symbolWidth = 0, symbolHeight = 0;  // the strip's small card symbol, sizes 0..2

    // Card-face picture rows (upright; the crosswise picture uses the card width in their place).
    int stackStripY = -1, stackStripX = 0, stackStripWidth = 0, stackStripHeight = 0;
    int cutCardY = -1;

    // Face layout on the card.
    int pipX13 = 0, pipX26 = 0, pipX39 = 0;
    int pipY10 = 0, pipY19 = 0, pipY25 = 0, pipY29 = 0, pipY38 = 0, pipY48 = 0, pipY51 = 0, pipY57 = 0, pipY67 = 0;
    int courtPipX14 = 0, courtPipX37 = 0, courtPipY12 = 0, courtPipY64 = 0;
    int cornerSuitX1 = 0, cornerSuitX2 = 0, cornerSuitY1 = 0, cornerSuitY2 = 0;
    int cornerRankX1 = 0, cornerRankX2 = 0, cornerRankY1 = 0, cornerRankY2 = 0;
};

Measures Measure(const Situation& at);

// The file names one build loads in this situation, by picture kind. A half-size build loads its markers from a
// file of their own ("c3m.bmp"); the table is drawn on at its full size, so they are the markers of the table.
struct LoadedFiles {
    QString courts, chips, marks, headsUpMarks, extra, sideways, upright, markers, halfSizeMarkers, headsUpCourts,
        headsUpCourtsTurned;
};
LoadedFiles FilesFor(const Measures& m);

}  // namespace cardart
