/*
 * Draws the pictures each way of playing loads and decides under which file name each one is kept.
 * PicturesFor pairs the names from FilesFor with newly drawn images for one situation. ChooseFiles
 * runs it over AllSituations and compares the images, so situations with equal pictures can share
 * a file. The first situation to bring a name gets the plain file and later ones may get variants,
 * so the order of AllSituations is part of the naming.
 */
#include "cardart/Sets.h"

namespace cardart {

QString ModeTag(Mode mode) {
    switch (mode) {
        case Mode::HeadsUp: return QStringLiteral("hu");
        case Mode::Lifelike: return QStringLiteral("ll");
        case Mode::RealisticLifelike: return QStringLiteral("rl");
        case Mode::Realistic: return QStringLiteral("re");
        case Mode::Standard: break;
    }
    return {};
}

std::vector<Situation> AllSituations() {
    std::vector<Situation> all;
    // Changing this order, or the rising sizes within a mode, changes which picture gets the plain
    // name and which ones become variants.
    for (Mode mode : {Mode::Standard, Mode::HeadsUp, Mode::Lifelike, Mode::RealisticLifelike, Mode::Realistic})
        for (int size = 0; size < 6; ++size) {
            // A Lifelike table is never built at the smallest size (the program moves it up one).
            if (size == 0 && (mode == Mode::Lifelike || mode == Mode::RealisticLifelike)) continue;
            all.push_back({size, mode});
        }
    return all;
}

namespace {

// The standard table whose measures a face set is drawn at.
Measures StandardFor(int faceSet) {
    // Set 2 serves sizes 2 and 3 and set 3 serves sizes 4 and 5; the smaller size stands for each.
    // faceSet must be 0 to 3.
    static const int sizes[4] = {0, 1, 2, 4};
    return Measure({sizes[faceSet], Mode::Standard});
}

}  // namespace

std::vector<Picture> PicturesFor(const Measures& m, Deck& deck) {
    const LoadedFiles l = FilesFor(m);
    const bool headsUpWide = m.at.headsUp() && m.tableWidth >= 1024;
    // On a narrow Heads-Up table the faces are those of set 2 at its own measures.
    const Measures faces = m.at.headsUp() && !headsUpWide ? StandardFor(2) : m;
    std::vector<Picture> out;
    if (headsUpWide) {
        // These two take the place of the court strip; a wide Heads-Up table gets no CourtStrip
        // picture.
        out.push_back({l.headsUpCourts, HeadsUpCourts(m, deck, false)});
        out.push_back({l.headsUpCourtsTurned, HeadsUpCourts(m, deck, true)});
    } else {
        out.push_back({l.courts, CourtStrip(faces, deck)});
    }
    out.push_back({l.chips, ChipStrip(m)});
    out.push_back({l.marks, MarkPicture(faces, headsUpWide ? LabelMode::None : LabelMode::Under)});
    if (!l.headsUpMarks.isEmpty()) {
        // Read for its labels and strip art only: the marks of its own set, the labels of this table.
        Measures marks = StandardFor(l.headsUpMarks == QLatin1String("set2am.bmp") ? 2 : 1);
        // All fields that place labels, strip and gauge must be copied here. One left out would
        // keep the value of the set's standard table and put that piece where this table does not
        // cut it.
        marks.outcomeArtTop = m.outcomeArtTop, marks.outcomeArtBase = m.outcomeArtBase;
        marks.outcomeArtLeft = m.outcomeArtLeft, marks.outcomeArtHeight = m.outcomeArtHeight;
        marks.outcomeArtWidth = m.outcomeArtWidth, marks.chipArtRow2 = m.chipArtRow2, marks.chipWidth = m.chipWidth;
        marks.stripWidth = m.stripWidth, marks.stripHeight = m.stripHeight, marks.gaugeTop = m.gaugeTop;
        marks.gaugeInset = m.gaugeInset, marks.gaugeRight = m.gaugeRight, marks.gaugeHeight = m.gaugeHeight;
        marks.gaugeEndWidth = m.gaugeEndWidth, marks.gaugeFillY = m.gaugeFillY, marks.symbolX = m.symbolX, marks.symbolWidth = m.symbolWidth;
        marks.symbolHeight = m.symbolHeight;
        // True for Heads-Up at 1024 with set 2 and at 800 with set 1. At 640, 1280 and 1600 the
        // labels are placed for another width than the marks.
        const bool same = marks.tableWidth == m.tableWidth;
        out.push_back({l.headsUpMarks, MarkPicture(marks, same ? LabelMode::Under : LabelMode::Over)});
    }
    if (!l.extra.isEmpty()) out.push_back({l.extra, ExtraSprites(m)});
    out.push_back({l.sideways, SidewaysFaces(m)});
    out.push_back({l.upright, UprightFaces(m)});
    out.push_back({l.markers, MarkerSprites(m)});
    out.push_back({l.halfSizeMarkers, MarkerSprites(m)});
    return out;
}

FileSet ChooseFiles(Deck& deck) {
    FileSet set;
    std::map<QString, std::map<int, QString>> served;  // name -> table width -> the file it loads there
    for (const Situation& at : AllSituations()) {
        const Measures m = Measure(at);
        for (Picture& p : PicturesFor(m, deck)) {
            // Widths are tracked per name, since one name can lead to different files at different
            // widths.
            auto& widths = served[p.name];
            const auto known = widths.find(m.tableWidth);
            if (known != widths.end()) {
                // The lookup cannot fail, because a name enters served only once its file is in
                // set.files.
                if (set.files.at(known->second) == p.image) continue;
                // Another way of playing already holds this name at this width: this one gets a name of its own.
                const QString tag = ModeTag(at.mode);
                // Without a tag there is no second name to form for this width, so the picture is
                // noted as a conflict and not stored.
                if (tag.isEmpty()) {
                    set.conflicts << QStringLiteral("%1 for %2 (%3 serves that width)").arg(p.name, at.describe(), known->second);
                    continue;
                }
                // Heads-Up at 800 turns "set1am.bmp" into "set1am-800-hu.bmp" if it differs from
                // the standard one. The width entry stays as it was, so later modes are still
                // compared with its first holder.
                const QString variant = QString(p.name).replace(
                    QLatin1String(".bmp"), QStringLiteral("-%1-%2.bmp").arg(m.tableWidth).arg(tag));
                set.variants << QStringLiteral("%1 (%2)").arg(variant, at.describe());
                set.files.emplace(variant, std::move(p.image));
                continue;
            }
            auto plain = set.files.find(p.name);
            if (plain == set.files.end()) {
                set.files.emplace(p.name, std::move(p.image));
                widths[m.tableWidth] = p.name;
            } else if (plain->second == p.image) {
                widths[m.tableWidth] = p.name;
            } else {
                // Heads-Up at 640 is the first to load "set1am.bmp" at that width, so a differing
                // picture becomes "set1am-640.bmp".
                const QString variant = QString(p.name).replace(QLatin1String(".bmp"), QStringLiteral("-%1.bmp").arg(m.tableWidth));
                set.variants << QStringLiteral("%1 (%2)").arg(variant, at.describe());
                set.files.emplace(variant, std::move(p.image));
                widths[m.tableWidth] = variant;
            }
        }
    }
    return set;
}

}  // namespace cardart
