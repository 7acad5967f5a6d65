// Writes the card-set pictures: court strips, chips, marks, card faces, marker and extra sprites for every card
// set at its own size, and size variants "<name>-<TableWidth>.bmp" where one name serves tables whose measures
// differ. The court figures come from the card deck of the system (see README.md).
// Usage: gen_card_art <assets dir> <output dir>
//        gen_card_art --contact-sheet <png file> [table size 0..5] [headsup]   (to look at the art; not shipped)
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "cardart/Sets.h"
#include "cardart/Sheet.h"

using namespace cardart;

namespace {

const char* kDeck = "/usr/share/carddecks/svg-standard/standard.svgz";

int Fail(const QString& what) {
    std::fprintf(stderr, "gen_card_art: %s\n", qPrintable(what));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    Deck deck(QString::fromLatin1(kDeck));
    if (!deck.valid()) return Fail(QStringLiteral("cannot read the card deck %1 (package kdegames-card-data-kf5)").arg(QLatin1String(kDeck)));

    if (args.size() >= 3 && args[1] == QLatin1String("--contact-sheet")) {
        const int size = args.size() >= 4 ? args[3].toInt() : 2;
        if (size < 0 || size > 5) return Fail(QStringLiteral("table size must be 0 to 5"));
        const bool headsUp = args.size() >= 5 && args[4] == QLatin1String("headsup");
        const QImage sheet = ContactSheet(Measure({size, headsUp ? Mode::HeadsUp : Mode::Standard}), deck);
        if (!sheet.save(args[2], "PNG")) return Fail(QStringLiteral("cannot write %1").arg(args[2]));
        return 0;
    }
    if (args.size() != 3) return Fail(QStringLiteral("usage: gen_card_art <assets dir> <output dir>"));

    QElapsedTimer clock;
    clock.start();
    const QDir out(args[2]);
    if (!out.exists() && !QDir().mkpath(out.path())) return Fail(QStringLiteral("cannot make %1").arg(out.path()));
    const FileSet set = ChooseFiles(deck);
    for (const auto& [name, image] : set.files)
        if (!image.save(out.filePath(name), "BMP")) return Fail(QStringLiteral("cannot write %1").arg(out.filePath(name)));
    std::printf("gen_card_art: %d pictures (%d size variants, %d situations left to an earlier one's file) in %lld ms\n",
                static_cast<int>(set.files.size()), static_cast<int>(set.variants.size()),
                static_cast<int>(set.conflicts.size()), static_cast<long long>(clock.elapsed()));
    if (qEnvironmentVariableIsSet("DMBJ_CARDART_VERBOSE")) {
        for (const QString& v : set.variants) std::printf("  variant %s\n", qPrintable(v));
        for (const QString& c : set.conflicts) std::printf("  no file name serves %s\n", qPrintable(c));
    }
    return 0;
}
