#include "platform/Units.h"

#include "platform/Currency.h"

namespace dmbj {

int TwipsToPixels(double twips) {
    return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelFixed));
}

QColor OleColorToQColor(OleColor color) {
    if (color & 0x80000000u) {
        switch (color & 0xFFu) {
            case 0: return QColor(200, 200, 200);    // scroll bars
            case 1: return QColor(0, 128, 128);      // desktop
            case 2: return QColor(0, 0, 128);        // active caption
            case 3: return QColor(128, 128, 128);    // inactive caption
            case 4: return QColor(192, 192, 192);    // menu
            case 5: return QColor(255, 255, 255);    // window background
            case 6: return QColor(0, 0, 0);          // window frame
            case 7: return QColor(0, 0, 0);          // menu text
            case 8: return QColor(0, 0, 0);          // window text
            case 9: return QColor(255, 255, 255);    // caption text
            case 13: return QColor(0, 0, 128);       // highlight
            case 14: return QColor(255, 255, 255);   // highlight text
            case 15: return QColor(192, 192, 192);   // button face
            case 16: return QColor(128, 128, 128);   // button shadow
            case 17: return QColor(128, 128, 128);   // grey text
            case 18: return QColor(0, 0, 0);         // button text
            case 20: return QColor(255, 255, 255);   // button highlight
            case 21: return QColor(0, 0, 0);         // 3-D dark shadow
            case 22: return QColor(223, 223, 223);   // 3-D light
            case 23: return QColor(0, 0, 0);         // tool tip text
            case 24: return QColor(255, 255, 225);   // tool tip back
            default: return QColor(192, 192, 192);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

OleColor QColorToOleColor(const QColor& color) {
    return MakeColor(color.red(), color.green(), color.blue());
}

}  // namespace dmbj
