/*
 * Turns a table size and mode into the pixel measures at which card pictures are drawn and cut,
 * and into the names of the picture files loaded there. Measure works in order: scales and set
 * numbers first, then the card size, then the rows and offsets built on those already rounded
 * values. FilesFor reads the set numbers, mode and table width, so it needs a Measures that
 * Measure has filled. Nothing is kept between calls.
 */
#include "cardart/Layout.h"

#include <algorithm>
#include <cmath>

namespace cardart {

// Exact halves do occur: 67 * 2.5 = 167.5 gives 168, but 10 * 1.25 = 12.5 gives 12. The result
// follows the current floating-point rounding mode, which is half to even by default.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

QString Situation::describe() const {
    // Indexed by the numeric value of Mode, so the order must match the enumerators.
    static const char* names[] = {"standard", "realistic", "lifelike", "realistic lifelike", "heads-up"};
    return QStringLiteral("table size %1, %2").arg(tableSize).arg(QLatin1String(names[static_cast<int>(mode)]));
}

namespace {

// The three tables are indexed by tableSize without a check, so it must be 0 to 5.
constexpr int kWidths[6] = {640, 800, 1024, 1152, 1280, 1600};
// Sizes 2 and 3 share their art scale, as do 4 and 5, while the table scale grows at every step.
constexpr double kImageScales[6] = {1.0, 1.25, 1.6, 1.6, 2.0, 2.0};
constexpr double kTableScales[6] = {1.0, 1.25, 1.6, 1.8, 2.0, 2.5};

}  // namespace

Measures Measure(const Situation& at) {
    Measures m;
    m.at = at;
    const int size = at.tableSize;
    m.tableWidth = kWidths[size];
    m.tableScale = kTableScales[size];
    m.imageScale = at.realistic() ? (size > 3 ? 1.6 : 1.25) : kImageScales[size];
    const double a = m.imageScale;
    // Sizes 0 to 5 give sets 0, 1, 2, 2, 3, 3. The realistic modes use the set one lower, so size
    // 4 gives 2 there.
    m.setNumber = std::min(size == 3 ? 2 : size, 3) - (at.realistic() ? 1 : 0);
    m.faceSet = m.setNumber;
    m.cardScale = a;
    if (at.headsUp()) {
        // Only the faces change set here; chips and markers stay with setNumber. The 1024 table
        // gets the largest cards, 168 x 230, the other Heads-Up tables 107 x 147.
        m.faceSet = m.tableWidth >= 1024 ? 3 : 2;
        m.cardScale = m.tableWidth == 1024 ? 2.5 : 1.6;
    }
    const double c = m.cardScale;

    // Card size as the table builder sets it.
    m.cardWidth = Nearest(67 * a);
    m.cardHeight = Nearest(92 * a);
    if (at.lifelike()) {
        if (at.realistic()) {
            m.cardWidth = size > 3 ? 100 : 78;
            m.cardHeight = size > 3 ? 103 : 80;
        } else if (size == 1) {
            m.cardWidth = 78, m.cardHeight = 80;
        } else if (size > 3) {
            m.cardWidth = 125, m.cardHeight = 129;
        } else {
            // The inner rounding counts: 92 * 1.6 gives 147, and 0.7 * 147 = 102.9 gives 103.
            m.cardWidth = 100, m.cardHeight = Nearest(0.7 * Nearest(92 * a));
        }
        const bool small = at.realistic() ? size <= 3 : size == 1;
        const bool large = !at.realistic() && size > 3;
        m.dealerWidth = small ? 73 : large ? 118 : 93;
        m.dealerHeight = small ? 75 : large ? 122 : 96;
        // For sizes 1 to 5 the row unit equals the player card height chosen above: 80, 103 or
        // 129.
        m.dealerRow = small ? 80 : large ? 129 : 103;
    }
    if (at.headsUp()) {
        m.cardWidth = Nearest(67 * c);
        m.cardHeight = Nearest(92 * c);
    }
    if (at.realistic()) m.spriteScale = size < 4 ? 0.782 : 1.0;
    else m.spriteScale = size > 3 ? 1.25 : size == 1 ? 0.782 : 1.0;

    // Fixed at 51 for the two largest sizes, where a scale of 2.0 would give 64.
    m.markerSize = size > 3 ? 51 : Nearest(32 * a);
    m.chipWidth = Nearest(33 * a);
    m.chipHeight = Nearest(25 * a);
    m.chipEdgeHeight = Nearest(m.chipHeight * 0.45);
    m.chipStep = Nearest(3 * a);
    m.chipFirstRow = size == 0 ? 0 : 1;
    // The smallest size has a single chip row, so -1 marks the second as absent.
    m.chipSecondRow = size == 0 ? -1 : 1 + m.chipHeight + 3 + (size == 3 ? 1 : 0);

    // Labels and strip art keep the image scale.
    const int h17 = Nearest(17 * a), h11 = Nearest(11 * a), h13 = Nearest(13 * a);
    // Parts are rounded before they are added, because each strip takes up whole pixels. At scale
    // 1 this is 10 + 34 + 22 + 1 = 67.
    const int s = Nearest(10 * a + 2 * h17 + 2 * h11 + 1);
    const int t = Nearest(78 * a);
    m.outcomeArtTop = 0;
    m.outcomeArtHeight = Nearest(37 * a) - (m.tableWidth == 1024 ? 1 : 0);
    m.outcomeArtBase = Nearest(12 * a + s + 4 * h13 + 1);
    m.outcomeArtLeft = Nearest(11 * a + m.outcomeArtBase + t) + (m.setNumber == 1 ? 1 : 0) + (m.setNumber == 3 ? 1 : 0);
    m.outcomeArtWidth = Nearest(87 * a);
    if (at.lifelike()) m.outcomeArtWidth = Nearest(0.7 * m.outcomeArtWidth);

    m.turnedMarksLeft = Nearest(78 * c);
    m.pipWidth = Nearest(16 * c);
    m.pipHeight = Nearest(17 * c);
    m.cornerSuitWidth = Nearest(12 * c);
    m.cornerSuitHeight = Nearest(11 * c);
    // The same sum as s above but at the card scale: two pip rows, two corner suit rows and a gap
    // lie above the rank glyphs.
    m.rankStripTop = Nearest(10 * c + 2 * m.pipHeight + 2 * m.cornerSuitHeight + 1);
    m.rankGlyphHeight = Nearest(13 * c);
    m.rankGlyphWidth = Nearest(10 * c) - (at.headsUp() && m.tableWidth == 1024 ? 1 : 0);
    m.cornerReadCrosswise = m.cornerSuitWidth - 1 - (at.lifelike() ? 2 : 0);
    m.cornerReadUpright = m.cornerSuitWidth - 1;
    if (at.lifelike()) m.cornerReadUpright -= (m.setNumber != 1 ? 1 : 0) + 2 + 1;  // court cards one narrower
    m.glyphReadWidth = m.rankGlyphWidth - 2;
    m.glyphReadHeight = m.rankGlyphHeight - 1 - (at.lifelike() ? 4 : 0);

    m.courtArtHeight = Nearest(72 * c);
    m.courtArtWidth = Nearest(41 * c) + (m.setNumber == 3 ? 1 : 0);

    // ContactSheet reads the control strip's art from this row. It lies below one of the two label
    // blocks: at size 0, 132 + 87 + 3 = 222.
    m.chipArtRow2 = (size == 0 || size == 2) ? m.outcomeArtBase + m.outcomeArtWidth + 3 : 6 * m.outcomeArtHeight - 1;

    const double u = m.tableScale;
    m.stripWidth = Nearest(160 * u);
    m.stripHeight = Nearest(29 * u);
    m.gaugeTop = Nearest(3 * u);
    m.gaugeInset = Nearest(13 * u);
    m.gaugeRight = Nearest(m.stripWidth - m.gaugeInset);
    m.gaugeHeight = Nearest(29 * u - 2 * m.gaugeTop);
    m.gaugeFillY = Nearest(m.chipArtRow2 + 29 * u + 2);
    m.gaugeEndWidth = Nearest(11 * u);
    static const int symbols[3][3] = {{211, 9, 13}, {265, 11, 16}, {338, 14, 21}};
    // Larger sizes keep symbolX at -1, which callers test before drawing.
    if (size <= 2) m.symbolX = symbols[size][0], m.symbolWidth = symbols[size][1], m.symbolHeight = symbols[size][2];

    const int W = m.cardWidth, H = m.cardHeight;
    if (!at.lifelike()) {
        if (size <= 2) {
            // Both extra rows follow four card rows. At size 0 the strip fills rows 375 to 379 and
            // the cut card starts at 381.
            m.stackStripY = 4 * H + 7;
            m.stackStripX = size == 2 ? 3 : 4;
            m.stackStripWidth = W - m.stackStripX;
            m.stackStripHeight = size == 0 ? 5 : size == 1 ? 7 : 9;
        }
        static const int cut[4] = {13, 15, 18, 20};
        if (size <= 3) m.cutCardY = 4 * H + cut[size];
    } else {
        m.cutCardY = 5 * H + 7;
    }

    // Centres the court art: 84 - 51 leaves 33, and 16.5 rounds to 16.
    m.courtArtX = Nearest((W - m.courtArtWidth) / 2.0);
    m.courtArtY = Nearest((H - m.courtArtHeight) / 2.0);
    // Positions are given on a 67 x 92 card and scaled per axis, so a Lifelike card moves its pips
    // without the pip art changing shape.
    m.pipX13 = Nearest(13.0 * W / 67), m.pipX26 = Nearest(26.0 * W / 67), m.pipX39 = Nearest(39.0 * W / 67);
    m.pipY10 = Nearest(10.0 * H / 92), m.pipY19 = Nearest(19.0 * H / 92), m.pipY25 = Nearest(25.0 * H / 92);
    m.pipY29 = Nearest(29.0 * H / 92), m.pipY38 = Nearest(38.0 * H / 92), m.pipY48 = Nearest(48.0 * H / 92);
    m.pipY51 = Nearest(51.0 * H / 92), m.pipY57 = Nearest(57.0 * H / 92), m.pipY67 = Nearest(67.0 * H / 92);
    m.courtPipX14 = Nearest(14.0 * W / 67);
    m.courtPipX37 = Nearest((size == 1 ? 39.0 : 37.0) * W / 67);
    m.courtPipY12 = Nearest(12.0 * H / 92), m.courtPipY64 = Nearest(64.0 * H / 92);
    m.cornerSuitX1 = Nearest(1.0 * W / 67), m.cornerSuitX2 = Nearest(54.5 * W / 67);
    m.cornerSuitY1 = Nearest(17.0 * H / 92), m.cornerSuitY2 = Nearest(65.0 * H / 92);
    m.cornerRankX1 = Nearest(2.5 * W / 67), m.cornerRankX2 = Nearest(55.5 * W / 67);
    m.cornerRankY1 = Nearest(4.0 * H / 92), m.cornerRankY2 = Nearest(76.0 * H / 92);
    if (at.lifelike()) {
        // Replaces the values set just above, including the special case for size 1, so this block
        // must come after them.
        m.cornerRankY1 = Nearest(4.0 * H / 92 + 1), m.cornerRankY2 = Nearest(76.0 * H / 92 - 3);
        m.cornerRankX1 -= 2, m.cornerRankX2 += 1;
        m.courtPipX14 = Nearest(14.0 * W / 67 - 4), m.courtPipX37 = Nearest(37.0 * W / 67 + 5);
        m.courtPipY12 = Nearest(12.0 * H / 92 + 1), m.courtPipY64 = Nearest(64.0 * H / 92 - 1);
    } else if (m.setNumber == 1) {
        m.courtPipX14 -= 1, m.courtPipX37 -= 2;
    }
    return m;
}

LoadedFiles FilesFor(const Measures& m) {
    const auto name = [](int set, const char* part) { return QStringLiteral("set%1%2").arg(set).arg(QLatin1String(part)); };
    const int f = m.faceSet, s = m.setNumber;
    const bool life = m.at.lifelike();
    LoadedFiles l;
    l.courts = name(f, "b.bmp");
    l.chips = name(s, "ch.bmp");
    l.marks = name(f, life ? "amz.bmp" : "am.bmp");
    // At 1024 the labels come from set 2, at other widths from set 1.
    if (m.at.headsUp()) l.headsUpMarks = m.tableWidth == 1024 ? QStringLiteral("set2am.bmp") : QStringLiteral("set1am.bmp");
    if (f >= 1) l.extra = name(f, "xx.bmp");
    l.sideways = name(f, "c1m.bmp");
    l.upright = name(f, life ? "c2mz.bmp" : "c2m.bmp");
    // Set 3 borrows the markers of set 2.
    l.markers = name(s == 3 ? 2 : s, "c3.bmp");
    l.halfSizeMarkers = name(s == 3 ? 2 : s, "c3m.bmp");
    if (m.at.headsUp() && m.tableWidth >= 1024) {
        l.headsUpCourts = QStringLiteral("set3b.bmp");
        l.headsUpCourtsTurned = QStringLiteral("set3bx.bmp");
    }
    return l;
}

}  // namespace cardart
