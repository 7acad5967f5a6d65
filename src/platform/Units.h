#pragma once
// Measures and colours of windows and controls: twips and pixels, the system colours of the windows' designs.
// Colours are ColorRef values (red in the low byte, Gdi.h); scale modes and twips per pixel come with the
// drawing surface (PictureSurface.h).
#include "platform/Gdi.h"
#include "platform/PictureSurface.h"

namespace dmbj {

// Twips per unit of a scale mode.
inline constexpr double TwipsPerUnit(ScaleMode mode) {
    return mode == ScaleMode::Pixels ? static_cast<double>(TwipsPerPixelUnit) : 1.0;
}

// Whole pixels of a length in twips (halves to the even neighbour).
int TwipsToPixels(double twips);

// The system colours the windows' designs use (0x80000000 + the desktop's colour number).
inline constexpr ColorRef SystemColorRef(int index) { return static_cast<ColorRef>(0x80000000u | static_cast<unsigned>(index)); }
inline constexpr ColorRef SysScrollBars = SystemColorRef(0);
inline constexpr ColorRef SysWindowBackground = SystemColorRef(5);
inline constexpr ColorRef SysWindowText = SystemColorRef(8);
inline constexpr ColorRef SysButtonFace = SystemColorRef(15);
inline constexpr ColorRef SysButtonShadow = SystemColorRef(16);
inline constexpr ColorRef SysButtonText = SystemColorRef(18);
inline constexpr ColorRef SysButtonHighlight = SystemColorRef(20);

}  // namespace dmbj
