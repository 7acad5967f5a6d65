// Writes the pictures of the table's felt and fittings:
//  - logos "dm.bmp" (dealer at the top) and "dm2.bmp" (dealer at a side), opaque on the classic felt;
//  - insurance lines "back6ar.bmp" (640 wide, dealer at the top), "back7ar.bmp" (1024 scale), "back8ar.bmp"
//    (640 wide, dealer at a side), "back9ar.bmp" and "back9am.bmp" (1024 scale), opaque on the classic felt;
//  - the players' rail: "back4ar.bmp" (mask), "back4a.bmp", "back4ax.bmp" (marble) along a side edge, and
//    "back5ar.bmp", "back5a.bmp", "back5ax.bmp" (1024 wide) and "back5ar800.bmp", "back5a800.bmp" along the bottom;
//    each mask is black where its image is drawn, each image black elsewhere;
//  - the Lifelike table photographs "backdcp8.bmp" (800 x 516), "backdcp2.bmp" (1024 x 660), "backdcp7.bmp"
//    (1152 x 792), "backdcp9.bmp" (1280 x 825) and the wedge masks "wedge2.bmp", "wedge3.bmp";
//  - "rainbow.dib" and the setup window's title picture "dmbjt.jpg" (400 x 173).
// Variants "<name>-<TableWidth>.bmp", read before the plain name at that width:
//  - "backdcp9-1600.bmp" (1596 x 1096): the 1600-wide table stretches this picture from its holder, which is four
//    pixels larger than the picture, to 1600 x 1100, and shows more of the table than the 1280 one;
//  - "back9ar-1280.bmp" and "back9am-1280.bmp": at 1280 wide the side insurance line is drawn as a mask and an
//    image under these two names, while elsewhere both names are opaque pictures.
// Usage: gen_table_art <assets dir> <output dir> [--sheet <png>]
//   With --sheet it only reads the pictures already in <output dir> (this generator's and the shoe and tray
//   ones) and lays them out on one PNG for a person to look at.
#include <QGuiApplication>
#include <QThreadPool>

#include "tableart/Sheet.h"
#include "tableart/Table.h"

using namespace tableart;

namespace {

const char* const kTool = "gen_table_art";

void WriteAll(const QString& out) {
    Save(kTool, LogoWide(), out, QStringLiteral("dm.bmp"));
    Save(kTool, LogoSeal(), out, QStringLiteral("dm2.bmp"));

    Save(kTool, InsuranceTop(1.0), out, QStringLiteral("back6ar.bmp"));
    Save(kTool, InsuranceTop(1.6), out, QStringLiteral("back7ar.bmp"));
    Save(kTool, InsuranceSide(1.0).Opaque(), out, QStringLiteral("back8ar.bmp"));
    const Ink side = InsuranceSide(1.6);
    Save(kTool, side.Opaque(), out, QStringLiteral("back9ar.bmp"));
    Save(kTool, side.Opaque(), out, QStringLiteral("back9am.bmp"));
    Save(kTool, side.Mask(), out, QStringLiteral("back9ar-1280.bmp"));
    Save(kTool, side.OnBlack(), out, QStringLiteral("back9am-1280.bmp"));

    const Ink railSide = RailSide(false);
    Save(kTool, railSide.Mask(), out, QStringLiteral("back4ar.bmp"));
    Save(kTool, railSide.OnBlack(), out, QStringLiteral("back4a.bmp"));
    Save(kTool, RailSide(true).OnBlack(), out, QStringLiteral("back4ax.bmp"));
    const Ink rail = RailBottom(1.0, false);
    Save(kTool, rail.Mask(), out, QStringLiteral("back5ar.bmp"));
    Save(kTool, rail.OnBlack(), out, QStringLiteral("back5a.bmp"));
    Save(kTool, RailBottom(1.0, true).OnBlack(), out, QStringLiteral("back5ax.bmp"));
    const Ink rail800 = RailBottom(0.78125, false);
    Save(kTool, rail800.Mask(), out, QStringLiteral("back5ar800.bmp"));
    Save(kTool, rail800.OnBlack(), out, QStringLiteral("back5a800.bmp"));

    struct Felt { const char* name; LifelikeLayout layout; };
    const Felt felts[] = {
        {"backdcp8.bmp", {800, 516}},
        {"backdcp2.bmp", {1024, 660}},
        {"backdcp7.bmp", {1152, 792}},
        {"backdcp9.bmp", {1280, 825}},
        {"backdcp9-1600.bmp", {1596, 1096}},
    };
    std::uint32_t seed = 101;
    // Each photograph four times, the same felt otherwise, for the house rules it prints: the dealer standing on
    // all 17's or ("<name>h") hitting a soft 17, and blackjack paying 3 to 2 or ("<name>p", "<name>hp") 6 to 5.
    for (const Felt& f : felts) {
        for (const bool soft : {false, true})
            for (const bool short65 : {false, true}) {
                QString name = QLatin1String(f.name);
                const QString tag = QString::fromLatin1(soft ? "h" : "") + QString::fromLatin1(short65 ? "p" : "");
                name.insert(name.indexOf(QLatin1Char('-')) >= 0 ? name.indexOf(QLatin1Char('-'))
                                                                : name.indexOf(QLatin1Char('.')),
                            tag);
                Save(kTool, LifelikeTable(f.layout, seed, soft, short65), out, name);
            }
        ++seed;
    }
    Save(kTool, Wedge(360, 200), out, QStringLiteral("wedge2.bmp"));
    Save(kTool, Wedge(450, 250), out, QStringLiteral("wedge3.bmp"));

    Save(kTool, Rainbow(1600, 1200), out, QStringLiteral("rainbow.dib"));
    Save(kTool, TitlePicture(), out, QStringLiteral("dmbjt.jpg"));
}

// ---- Contact sheet ----------------------------------------------------------------------------------------------

QImage Masked(const QString& dir, const QString& picture, const QString& maskName, int w, int h, const QImage& under) {
    QImage table = under.copy();
    const QString variant = maskName.contains(QLatin1Char('-')) ? maskName.mid(maskName.indexOf(QLatin1Char('-'))) : QString();
    const QString base = variant.isEmpty() ? maskName : maskName.left(maskName.indexOf(QLatin1Char('-')));
    LayMasked(table, QPoint(0, 0), LoadOrMissing(dir, picture), LoadOrMissing(dir, base + QLatin1Char('b') + variant + QStringLiteral(".bmp")),
              LoadOrMissing(dir, base + variant + QStringLiteral(".bmp")), w, h);
    return table;
}

// The classic tray as the table draws it: its frame for `decks` decks and a stack of `discards` cards.
QImage ClassicTrayOnTable(const QImage& art, int top, int width, double scale, int decks, int discards) {
    auto nearest = [](double v) { return int(std::nearbyint(v)); };
    int h = nearest(decks * 10 * scale + 7 * scale);
    if (h > top - 2) h = top - 2;
    QImage table(width + 20, h + 22, QImage::Format_RGB32);
    table.fill(kClassicFelt);
    const int x = 10, y = table.height() - h - 2;
    QPainter p(&table);
    p.drawImage(QPoint(x, y), art, QRect(0, top, width, h - 10));
    p.drawImage(QPoint(x, y + h - 10), art, QRect(0, 2 * top - 10, width, 12));
    int u = nearest(discards * 10 * scale / 52 + (7 * scale + 2));
    if (u > top - 2) u = top - 2;
    if (discards > 0) p.drawImage(QPoint(x + 2, y + h - u + 3), art, QRect(2, 0, width - 4, u - 3));
    return table;
}

// A classic table with the dealer at the top and its bottom rail, at 1024 wide.
QImage ClassicTop1024(const QString& dir) {
    QImage table(1024, 704, QImage::Format_RGB32);
    table.fill(kClassicFelt);
    {
        QPainter p(&table);
        const QImage logo = LoadOrMissing(dir, QStringLiteral("dm.bmp"));
        p.drawImage(QPoint(int(std::nearbyint((1024 - logo.width()) / 2.0 * 1.03)), 16), logo);
        const QImage ins = LoadOrMissing(dir, QStringLiteral("back7ar.bmp"));
        p.drawImage(QPoint(85, 240), ins, QRect(0, 0, ins.width() - 1, ins.height()));
        p.setPen(QPen(QColor(255, 255, 255), 6));
        p.setBrush(Qt::NoBrush);
        for (const QPointF c : {QPointF(51, 512), QPointF(973, 512), QPointF(282, 621), QPointF(512, 653), QPointF(742, 621)})
            p.drawEllipse(c, 83.0, 83.0);
    }
    const QImage mask = LoadOrMissing(dir, QStringLiteral("back5ar.bmp"));
    const QImage image = LoadOrMissing(dir, QStringLiteral("back5a.bmp"));
    const int sw = mask.width(), sh = mask.height();
    AndXor(table, QPoint(0, 704 - sh), mask, QImage(), sw, sh);
    AndXor(table, QPoint(1024 - sw, 704 - sh), mask, QImage(), sw, sh, true);
    AndXor(table, QPoint(0, 704 - sh), QImage(), image, sw, sh);
    AndXor(table, QPoint(1024 - sw, 704 - sh), QImage(), image, sw, sh, true);
    return table;
}

// A classic table with the dealer on the left at 640 wide: logo turned, rail on the right, insurance line.
QImage ClassicLeft640(const QString& dir, bool marble) {
    QImage table(640, 440, QImage::Format_RGB32);
    table.fill(kClassicFelt);
    {
        QPainter p(&table);
        const QImage logo = LoadOrMissing(dir, QStringLiteral("dm2.bmp")).mirrored(true, true);
        p.drawImage(QPoint(10, int(0.86 * (440 - logo.height()) / 2)), logo);
        const QImage ins = LoadOrMissing(dir, QStringLiteral("back8ar.bmp"));
        p.drawImage(QPoint(148, 124), ins, QRect(0, 0, ins.width() - 1, ins.height()));
    }
    const QImage mask = LoadOrMissing(dir, QStringLiteral("back4ar.bmp"));
    const QImage image = LoadOrMissing(dir, marble ? QStringLiteral("back4ax.bmp") : QStringLiteral("back4a.bmp"));
    // Each half is 220 rows of the 221-row picture, the lower one mirrored.
    const int w = mask.width(), h = 220;
    AndXor(table, QPoint(640 - w, 0), mask, QImage(), w, h);
    AndXor(table, QPoint(640 - w, 440 - h), mask, QImage(), w, h, false, true);
    AndXor(table, QPoint(640 - w, 0), QImage(), image, w, h);
    AndXor(table, QPoint(640 - w, 440 - h), QImage(), image, w, h, false, true);
    return table;
}

// A Lifelike table at 1024 wide with the tray and the shoe laid on at the given levels.
QImage Lifelike(const QString& dir, const QString& felt, int width, int height, const QString& trayPrefix,
                const QString& shoePrefix, const QString& shoeVariant, const QString& trayMask, const QString& shoeMask,
                QRect tray, QRect shoe, int trayLevel, int shoeLevel) {
    QImage table(width, height, QImage::Format_RGB32);
    table.fill(QColor(0, 128, 0));
    {
        QPainter p(&table);
        p.drawImage(QPoint(0, 0), LoadOrMissing(dir, felt));
    }
    QImage under = table.copy(tray);
    QImage laid = Masked(dir, trayPrefix + QString::number(trayLevel) + QStringLiteral(".bmp"), trayMask, tray.width(), tray.height(), under);
    {
        QPainter p(&table);
        p.drawImage(tray.topLeft(), laid);
    }
    under = table.copy(shoe);
    laid = Masked(dir, shoePrefix + QString::number(shoeLevel) + shoeVariant + QStringLiteral(".bmp"), shoeMask, shoe.width(), shoe.height(), under);
    {
        QPainter p(&table);
        p.drawImage(shoe.topLeft(), laid);
    }
    return table;
}

void WriteSheet(const QString& dir, const QString& png) {
    Sheet sheet(1700);
    const QImage felt = LoadOrMissing(dir, QStringLiteral("backdcp2.bmp"));
    const int levels[] = {485, 486, 497, 509, 517, 525, 537, 548, 549};

    sheet.Heading(QStringLiteral("Lifelike table 1024 x 704: tray 517 and shoe 509 laid on through their masks"));
    sheet.Add(Lifelike(dir, QStringLiteral("backdcp2.bmp"), 1024, 704, QStringLiteral("st"), QStringLiteral("st1"), QString(),
                       QStringLiteral("XTdiscmask4"), QStringLiteral("XTshoemask4"), {84, 2, 136, 193}, {734, 10, 293, 184}, 517, 509),
              QStringLiteral("backdcp2 + st517 + st1509"));
    sheet.Add(Lifelike(dir, QStringLiteral("backdcp8.bmp"), 800, 550, QStringLiteral("xt"), QStringLiteral("xt1"), QString(),
                       QStringLiteral("XTdiscmask3"), QStringLiteral("XTshoemask3"), {66, 2, 109, 151}, {573, 8, 229, 144}, 540, 490),
              QStringLiteral("800 x 550: backdcp8 + xt540 + xt1490"), 0.75);

    sheet.Heading(QStringLiteral("Shoe st1 (1024/1152) at levels 485 (full) .. 549 (empty), on the felt"));
    for (int level : levels)
        sheet.Add(Masked(dir, QStringLiteral("st1%1.bmp").arg(level), QStringLiteral("XTshoemask4"), 293, 184, felt.copy(734, 10, 293, 184)),
                  QStringLiteral("st1%1").arg(level), 0.6);
    sheet.Heading(QStringLiteral("Tray st (1024..1600) at levels 485 (empty) .. 549 (full)"));
    for (int level : levels)
        sheet.Add(Masked(dir, QStringLiteral("st%1.bmp").arg(level), QStringLiteral("XTdiscmask4"), 136, 193, felt.copy(84, 2, 136, 193)),
                  QStringLiteral("st%1").arg(level), 0.8);
    sheet.Heading(QStringLiteral("800 x 600 (xt1, xt), 1280 and 1600 shoe variants, and the raw picture and masks"));
    for (int level : {485, 517, 549}) {
        sheet.Add(Masked(dir, QStringLiteral("xt1%1.bmp").arg(level), QStringLiteral("XTshoemask3"), 229, 144,
                         LoadOrMissing(dir, QStringLiteral("backdcp8.bmp")).copy(573, 8, 229, 144)),
                  QStringLiteral("xt1%1").arg(level), 0.7);
        sheet.Add(Masked(dir, QStringLiteral("xt%1.bmp").arg(level), QStringLiteral("XTdiscmask3"), 109, 151,
                         LoadOrMissing(dir, QStringLiteral("backdcp8.bmp")).copy(66, 2, 109, 151)),
                  QStringLiteral("xt%1").arg(level), 0.7);
    }
    const QImage felt1600 = LoadOrMissing(dir, QStringLiteral("backdcp9-1600.bmp")).scaled(1600, 1100);
    sheet.Add(Masked(dir, QStringLiteral("st1517-1600.bmp"), QStringLiteral("XTshoemask4-1600"), 458, 288,
                     felt1600.copy(1142, 16, 458, 288)),
              QStringLiteral("st1517-1600"), 0.6);
    sheet.Add(LoadOrMissing(dir, QStringLiteral("st1501.bmp")), QStringLiteral("st1501 raw"), 0.6);
    sheet.Add(LoadOrMissing(dir, QStringLiteral("XTshoemask4.bmp")), QStringLiteral("XTshoemask4"), 0.6);
    sheet.Add(LoadOrMissing(dir, QStringLiteral("XTshoemask4b.bmp")), QStringLiteral("XTshoemask4b"), 0.6);
    sheet.Add(LoadOrMissing(dir, QStringLiteral("st530.bmp")), QStringLiteral("st530 raw"), 0.8);
    sheet.Add(LoadOrMissing(dir, QStringLiteral("XTdiscmask4.bmp")), QStringLiteral("XTdiscmask4"), 0.8);

    sheet.Heading(QStringLiteral("Classic trays set<n>d: the picture, then framed for 2/6/8 decks with 0, 100 and 300 discards"));
    struct Classic { const char* name; int top, width; double scale; };
    for (const Classic& c : {Classic{"set0d.bmp", 84, 70, 1.0}, Classic{"set1d.bmp", 105, 88, 1.25}, Classic{"set2d.bmp", 134, 112, 1.6},
                             Classic{"set3d.bmp", 151, 126, 1.8}, Classic{"set4d.bmp", 168, 140, 2.0}, Classic{"set5d.bmp", 210, 175, 2.5}}) {
        const QImage art = LoadOrMissing(dir, QLatin1String(c.name));
        sheet.Add(art, QLatin1String(c.name), 0.6);
        sheet.Add(ClassicTrayOnTable(art, c.top, c.width, c.scale, 2, 0), QStringLiteral("2 decks"));
        sheet.Add(ClassicTrayOnTable(art, c.top, c.width, c.scale, 6, 100), QStringLiteral("6 decks, 100"));
        sheet.Add(ClassicTrayOnTable(art, c.top, c.width, c.scale, 8, 300), QStringLiteral("8 decks, 300"));
    }

    sheet.Heading(QStringLiteral("Classic tables: dealer at the top (1024) and on the left (640, plain and marble)"));
    sheet.Add(ClassicTop1024(dir), QStringLiteral("dm + back7ar + back5ar/back5a"), 0.75);
    sheet.Add(ClassicLeft640(dir, false), QStringLiteral("dm2 turned + back8ar + back4ar/back4a"), 0.75);
    sheet.Add(ClassicLeft640(dir, true), QStringLiteral("back4ax"), 0.75);

    sheet.Heading(QStringLiteral("Every table picture as written"));
    for (const char* name : {"dm.bmp", "dm2.bmp", "back6ar.bmp", "back7ar.bmp", "back8ar.bmp", "back9ar.bmp", "back9am.bmp",
                             "back9ar-1280.bmp", "back9am-1280.bmp", "back4ar.bmp", "back4a.bmp", "back4ax.bmp", "back5ar.bmp",
                             "back5a.bmp", "back5ax.bmp", "back5ar800.bmp", "back5a800.bmp", "wedge2.bmp", "wedge3.bmp", "dmbjt.jpg"})
        sheet.Add(LoadOrMissing(dir, QLatin1String(name)), QLatin1String(name), 0.8);
    for (const char* name : {"backdcp8.bmp", "backdcp2.bmp", "backdcp7.bmp", "backdcp9.bmp", "backdcp9-1600.bmp", "rainbow.dib"})
        sheet.Add(LoadOrMissing(dir, QLatin1String(name)), QLatin1String(name), 0.25);
    if (!sheet.Render().save(png, "PNG")) Fail(kTool, QStringLiteral("cannot write %1").arg(png));
}

}  // namespace

int main(int argc, char** argv) {
    const bool sheet = argc == 5 && QLatin1String(argv[3]) == QLatin1String("--sheet");
    if (argc != 3 && !sheet) {
        std::fprintf(stderr, "usage: %s <assets dir> <output dir> [--sheet <png>]\n", kTool);
        return 2;
    }
    QGuiApplication app(argc, argv);
    // One core: the build runs the generators side by side, and the pictures are small.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (sheet) {
        WriteSheet(out, QString::fromLocal8Bit(argv[4]));
        return 0;
    }
    if (!QDir().mkpath(out)) Fail(kTool, QStringLiteral("cannot create %1").arg(out));
    WriteAll(out);
    return 0;
}
