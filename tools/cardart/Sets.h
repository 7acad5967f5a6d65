// Which picture every situation loads, drawn at that situation's measures, and the choice between one plain file
// and size variants ("<name>-<TableWidth>.bmp") where situations need different pictures under one name.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "cardart/Art.h"

namespace cardart {

struct Picture {
    QString name;  // as the builder names it, e.g. "set2am.bmp"
    QImage image;
};

// Every situation the program can build card images for, the ones whose pictures win a shared name first.
std::vector<Situation> AllSituations();

// The tag of a way of playing in the name of a picture that another way of playing holds at the same width
// ("set3c2m-1280-hu.bmp"); empty for the standard tables, which always hold the plain and width names.
QString ModeTag(Mode mode);

// The pictures one card-image build loads in this situation.
std::vector<Picture> PicturesFor(const Measures& m, Deck& deck);

struct FileSet {
    std::map<QString, QImage> files;  // file name (plain or variant) -> picture
    QStringList variants;             // notes on each variant written
    QStringList conflicts;            // situations no file name can serve
};

FileSet ChooseFiles(Deck& deck);

}  // namespace cardart
