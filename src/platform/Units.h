#pragma once
// Measures and colours of windows and controls: twips and pixels, 32-bit colour values.
#include <cstdint>

#include <QColor>

namespace dmbj {

// Twips per screen pixel: the program lays its windows out for 96 dots per inch.
inline constexpr int TwipsPerPixelFixed = 15;

// How a window, panel or picture box measures the places and sizes of what it holds.
enum class ScaleMode : int { Twips = 1, Pixels = 3 };

// Twips per unit of a scale mode.
inline constexpr double TwipsPerUnit(ScaleMode mode) {
    return mode == ScaleMode::Pixels ? static_cast<double>(TwipsPerPixelFixed) : 1.0;
}

// Whole pixels of a length in twips (halves to the even neighbour).
int TwipsToPixels(double twips);

// A colour as the program stores it: red in the low byte, then green, then blue. Values with the top bit set
// (0x80000000 + n) name the desktop's system colour n (window background 5, window text 8, button face 15, ...).
using OleColor = std::uint32_t;

inline constexpr OleColor MakeColor(int red, int green, int blue) {
    return static_cast<OleColor>(red & 0xFF) | (static_cast<OleColor>(green & 0xFF) << 8) |
           (static_cast<OleColor>(blue & 0xFF) << 16);
}

// The system colours the windows' designs use.
inline constexpr OleColor SysScrollBars = 0x80000000u;
inline constexpr OleColor SysWindowBackground = 0x80000005u;
inline constexpr OleColor SysWindowText = 0x80000008u;
inline constexpr OleColor SysButtonFace = 0x8000000Fu;
inline constexpr OleColor SysButtonShadow = 0x80000010u;
inline constexpr OleColor SysButtonText = 0x80000012u;
inline constexpr OleColor SysButtonHighlight = 0x80000014u;
inline constexpr OleColor SysToolTipBack = 0x80000018u;
inline constexpr OleColor SysToolTipText = 0x80000017u;

// The colour a stored value shows (system colours from fixed classic desktop values, so that windows look
// alike on every desktop and pixel checks hold).
QColor OleColorToQColor(OleColor color);
// The stored value of a colour (alpha dropped).
OleColor QColorToOleColor(const QColor& color);

}  // namespace dmbj
