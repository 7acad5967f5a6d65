// Writes the pictures of the dealing shoe and the discard tray:
//  - the Lifelike shoe "xt1<N>.bmp" / "st1<N>.bmp" and tray "xt<N>.bmp" / "st<N>.bmp" for the 65 fill levels
//    N = 485..549 (shoe: 485 full, 549 empty; tray: 485 empty, 549 full), each at the area it is laid on;
//  - their masks "XTshoemask3[b].bmp", "XTdiscmask3[b].bmp" (800 x 600) and "XTshoemask4[b].bmp",
//    "XTdiscmask4[b].bmp" (other sizes): the plain mask is the table's (black where the picture goes), the "b" mask
//    the picture's (white where it is drawn); every level picture is black outside its mask;
//  - the picture-adjustment file "adjfile.bbb": one record of 728 signed 16-bit shifts, all 0, since every level
//    picture is drawn in register with its masks;
//  - the classic tray pictures "set<n>d.bmp".
// The level pictures are written in 256 colours: they are many and each has few colours.
// Where one name is read at several table sizes with different measures, a variant "<name>-<TableWidth>.bmp" is
// written beside the plain file: the shoe pictures and shoe masks at 1280 and 1600 wide (366 x 230 and 458 x 288
// against 293 x 184), and "set2d" at 1152, 1280 and 1600 wide (the classic tray there is 126, 140 and 175 pixels
// wide against 112). The tray pictures and tray masks of the larger sizes need none: one 140 x 193 picture serves
// the 136-wide area (its last four columns lie outside the mask) and the 140-wide one.
// Usage: gen_shoe_art <assets dir> <output dir>
#include <QGuiApplication>

#include "tableart/ShoeTray.h"

using namespace tableart;

namespace {

const char* const kTool = "gen_shoe_art";

struct Area {
    const char* prefix;   // level picture name before the level
    const char* variant;  // "" or "-<TableWidth>"
    int imageW, drawW, height;
    const char* mask;     // mask name before "b" / ".bmp"
};

// The table's mask (black where the picture goes) and the picture's mask (white there).
void WriteMasks(const QString& out, const Area& a, const QImage& pictureMask) {
    const QString variant = QLatin1String(a.variant);
    Save(kTool, Inverted(pictureMask), out, QStringLiteral("%1%2.bmp").arg(QLatin1String(a.mask), variant));
    Save(kTool, pictureMask, out, QStringLiteral("%1b%2.bmp").arg(QLatin1String(a.mask), variant));
}

void WriteLevel(const QString& out, const Area& a, int level, const QImage& picture) {
    Save(kTool, Indexed(picture), out,
         QLatin1String(a.prefix) + QString::number(level) + QLatin1String(a.variant) + QStringLiteral(".bmp"));
}

void WriteLevels(const QString& out) {
    const Area shoes[] = {
        {"xt1", "", 229, 229, 144, "XTshoemask3"},
        {"st1", "", 293, 293, 184, "XTshoemask4"},
        {"st1", "-1280", 366, 366, 230, "XTshoemask4"},
        {"st1", "-1600", 458, 458, 288, "XTshoemask4"},
    };
    const Area trays[] = {
        {"xt", "", 109, 109, 151, "XTdiscmask3"},
        {"st", "", 140, 136, 193, "XTdiscmask4"},
    };
    for (const Area& a : shoes) {
        const MaskedRenderer renderer(a.imageW, a.drawW, a.height, kShoeDesignW, kShoeDesignH, ShoeShape());
        WriteMasks(out, a, renderer.Mask());
        for (int level = 485; level <= 549; ++level) {
            const double fill = (549 - level) / 64.0;
            WriteLevel(out, a, level, renderer.Render([fill](QPainter& p) { PaintShoe(p, fill); }));
        }
    }
    for (const Area& a : trays) {
        const MaskedRenderer renderer(a.imageW, a.drawW, a.height, kTrayDesignW, kTrayDesignH, TrayShape());
        WriteMasks(out, a, renderer.Mask());
        for (int level = 485; level <= 549; ++level) {
            const double fill = (level - 485) / 64.0;
            WriteLevel(out, a, level, renderer.Render([fill](QPainter& p) { PaintTray(p, fill); }));
        }
    }
}

void WriteClassicTrays(const QString& out) {
    // Tray width and stack-art height (70 and 84 design units scaled and rounded) by table size 0..5.
    struct Tray { const char* name; int width, top; };
    const Tray trays[] = {
        {"set0d.bmp", 70, 84},        {"set1d.bmp", 88, 105},       {"set2d.bmp", 112, 134},
        {"set3d.bmp", 126, 151},      {"set4d.bmp", 140, 168},      {"set5d.bmp", 175, 210},
        {"set2d-1152.bmp", 126, 151}, {"set2d-1280.bmp", 140, 168}, {"set2d-1600.bmp", 175, 210},
    };
    for (const Tray& t : trays) Save(kTool, ClassicTray(t.width, t.top), out, QLatin1String(t.name));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets dir> <output dir>\n", kTool);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) Fail(kTool, QStringLiteral("cannot create %1").arg(out));
    WriteLevels(out);
    WriteClassicTrays(out);
    Save(kTool, QByteArray(1456, '\0'), out, QStringLiteral("adjfile.bbb"));
    return 0;
}
