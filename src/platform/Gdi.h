#pragma once
// Drawing calls over handles: memory device contexts, bitmaps, block transfers with raster operations and text.
//
// Every device context (DC) and bitmap is a 32-bit handle into one table; 0 means none. A freed handle is removed
// from the table and never handed out again, so a call with a stale handle finds nothing and fails harmlessly
// (it returns 0 or false). A DC draws into the bitmap selected into it; a new memory DC holds the shared 1 x 1
// stock bitmap until a bitmap is selected. Pictures (Picture.h) own a fixed DC and bitmap of their own that the
// free calls refuse to delete.
//
// Colours are 32-bit values with red in the low byte, then green, then blue (RGB(255, 0, 0) == 255).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

namespace dmbj {

using GdiHandle = std::int32_t;  // a device context or bitmap; 0 = none
using ColorRef = std::int32_t;   // 0x00BBGGRR
using RasterOp = std::uint32_t;  // a ternary raster operation code

constexpr ColorRef RGB(int r, int g, int b) {
    return static_cast<ColorRef>((static_cast<std::uint32_t>(r) & 0xFF) | ((static_cast<std::uint32_t>(g) & 0xFF) << 8) |
                                 ((static_cast<std::uint32_t>(b) & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return c & 0xFF; }
constexpr int GreenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(ColorRef c) { return (c >> 16) & 0xFF; }

// A colour value as a pixel of an RGB32 image and back. System colours (high bit set, 0x800000nn) are looked up
// in the application's palette.
QRgb ToQRgb(ColorRef c);
QColor ToQColor(ColorRef c);
ColorRef FromQColor(const QColor& c);
ColorRef FromQRgb(QRgb c);

// Raster operations (the values callers pass, bits 16-23 are the truth table over pattern, source and destination).
constexpr RasterOp SRCCOPY = 0x00CC0020;      // D = S
constexpr RasterOp SRCPAINT = 0x00EE0086;     // D = S | D
constexpr RasterOp SRCAND = 0x008800C6;       // D = S & D
constexpr RasterOp SRCINVERT = 0x00660046;    // D = S ^ D
constexpr RasterOp SRCERASE = 0x00440328;     // D = S & ~D
constexpr RasterOp NOTSRCCOPY = 0x00330008;   // D = ~S
constexpr RasterOp NOTSRCERASE = 0x001100A6;  // D = ~(S | D)
constexpr RasterOp MERGECOPY = 0x00C000CA;    // D = P & S
constexpr RasterOp MERGEPAINT = 0x00BB0226;   // D = ~S | D
constexpr RasterOp PATCOPY = 0x00F00021;      // D = P
constexpr RasterOp PATPAINT = 0x00FB0A09;     // D = P | ~S | D
constexpr RasterOp PATINVERT = 0x005A0049;    // D = P ^ D
constexpr RasterOp DSTINVERT = 0x00550009;    // D = ~D
constexpr RasterOp BLACKNESS = 0x00000042;    // D = 0
constexpr RasterOp WHITENESS = 0x00FF0062;    // D = 1

// Stretch modes. Every mode stretches by nearest neighbour; the value is kept and returned.
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Background modes of text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// A memory DC compatible with `dc` (0: with the screen). Returns 0 when `dc` is neither 0 nor a live DC.
GdiHandle CreateCompatibleDC(GdiHandle dc);
// A bitmap of width x height pixels, black, compatible with `dc`. Returns 0 for a size outside 1..16384 or a dead DC.
GdiHandle CreateCompatibleBitmap(GdiHandle dc, int width, int height);
// Selects a bitmap into a memory DC; returns the bitmap it displaced, 0 on failure (dead handles, a bitmap that is
// selected into another DC, a picture's own DC).
GdiHandle SelectObject(GdiHandle dc, GdiHandle object);
// Deletes a bitmap. Fails (false) for a dead handle, a bitmap still selected into a DC or a picture's own bitmap;
// the stock bitmap is never deleted (true).
bool DeleteObject(GdiHandle object);
// Deletes a memory DC; its bitmap is deselected and lives on. Fails for a dead handle or a picture's own DC.
bool DeleteDC(GdiHandle dc);

// Copies a width x height block from (srcX, srcY) of `src` to (x, y) of `dest` with the raster operation.
// Parts that fall outside either picture copy nothing. `src` may be 0 for operations that do not read a source.
bool BitBlt(GdiHandle dest, int x, int y, int width, int height, GdiHandle src, int srcX, int srcY, RasterOp rop);
// As BitBlt, stretching the source block to the destination block by nearest neighbour. A negative width or
// height mirrors along that axis: the block then extends from the given corner to the left (or upward), the corner
// pixel included, and the source's first column (row) lands on the corner. Both negative turn it by half a turn.
bool StretchBlt(GdiHandle dest, int x, int y, int width, int height, GdiHandle src, int srcX, int srcY, int srcWidth,
                int srcHeight, RasterOp rop);
// Sets the stretch mode; returns the previous one, 0 for a dead DC or an unknown mode.
int SetStretchBltMode(GdiHandle dc, int mode);
int GetStretchBltMode(GdiHandle dc);

// Writes the first `length` characters of `text` with its top-left corner at (x, y), in the DC's font, text
// colour and background mode. A length past the text's end writes the whole text.
bool TextOut(GdiHandle dc, int x, int y, const QString& text, int length);
inline bool TextOutA(GdiHandle dc, int x, int y, const QString& text, int length) {
    return TextOut(dc, x, y, text, length);
}
ColorRef SetTextColor(GdiHandle dc, ColorRef color);  // returns the previous colour
ColorRef SetBkColor(GdiHandle dc, ColorRef color);
int SetBkMode(GdiHandle dc, int mode);
// The solid brush colour used by raster operations that read a pattern.
ColorRef SetBrushColor(GdiHandle dc, ColorRef color);
void SetDcFont(GdiHandle dc, const QFont& font);
// The nearest colour the display can show: every colour on a 32-bit display, for any DC or none.
ColorRef GetNearestColor(GdiHandle dc, ColorRef color);

// --- For the picture classes of the platform layer ---

// The image a DC draws into (its selected bitmap), or nullptr for a dead handle.
QImage* DcImage(GdiHandle dc);
// The image of a bitmap handle, or nullptr.
QImage* BitmapImage(GdiHandle bitmap);
// True while the handle names a live DC (bitmap).
bool IsLiveDc(GdiHandle dc);
bool IsLiveBitmap(GdiHandle bitmap);
// The font set on a DC (the application font for a dead handle).
QFont DcFont(GdiHandle dc);
// Creates a fixed DC with its own fixed bitmap of the given size (black); neither can be deleted or reselected
// through the free calls. Returns the DC; the bitmap handle is stored in `bitmap`.
GdiHandle CreateFixedSurface(int width, int height, GdiHandle* bitmap);
// Destroys a fixed DC and its bitmap.
void DestroyFixedSurface(GdiHandle dc);
// Called after every drawing call that changed pixels of the DC's image, with the changed rectangle.
void SetDcDrawnHook(GdiHandle dc, std::function<void(const QRect&)> hook);
// Runs the DC's drawn hook for a rectangle that a picture's own drawing changed.
void NotifyDcDrawn(GdiHandle dc, const QRect& rect);
// Number of live DCs and bitmaps (without the stock bitmap): lets tests see that everything made was freed.
int LiveGdiObjectCount();

// The block transfer on images, as BitBlt and StretchBlt do it between the DCs' images. `pattern` is the brush
// colour for operations that read one. Returns the changed destination rectangle (empty when nothing changed).
QRect BlitImage(QImage& dest, int x, int y, int width, int height, const QImage* src, int srcX, int srcY,
                RasterOp rop, QRgb pattern = 0xFF000000u);
QRect StretchImage(QImage& dest, int x, int y, int width, int height, const QImage* src, int srcX, int srcY,
                   int srcWidth, int srcHeight, RasterOp rop, QRgb pattern = 0xFF000000u);

}  // namespace dmbj
