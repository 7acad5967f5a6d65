#pragma once
// The pixel shifts of the Lifelike shoe and discard-tray pictures by fill level ("adjfile.bbb"), one 1,456-byte
// record of signed 16-bit integers in eight columns. Element i of a column is the shift of the picture numbered
// 484 + i; elements 1..65 (pictures 485..549) are used, the rest are carried as they were read.
#include <QByteArray>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct PictureAdjustRecord {
    static constexpr int Size = 1456;
    QByteArray Raw;

    // A positive X moves the picture left, a negative one right; a positive Y moves it up, a negative one down.
    std::array<std::int16_t, 115> TrayShiftX{};     // tray "st" N
    std::array<std::int16_t, 67> ShoeShiftX{};      // shoe "st1" N at 1024x768 and 1152x864
    std::array<std::int16_t, 115> TrayShiftY{};
    std::array<std::int16_t, 67> ShoeShiftY{};
    std::array<std::int16_t, 115> TrayShiftX800{};  // tray "xt" N (800x600)
    std::array<std::int16_t, 67> ShoeShiftX800{};   // shoe "xt1" N (800x600), "st1" N at 1280 and 1600 wide
    std::array<std::int16_t, 115> TrayShiftY800{};
    std::array<std::int16_t, 67> ShoeShiftY800{};

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.I16Array(0, r.TrayShiftX);
        io.I16Array(230, r.ShoeShiftX);
        io.I16Array(364, r.TrayShiftY);
        io.I16Array(594, r.ShoeShiftY);
        io.I16Array(728, r.TrayShiftX800);
        io.I16Array(958, r.ShoeShiftX800);
        io.I16Array(1092, r.TrayShiftY800);
        io.I16Array(1322, r.ShoeShiftY800);
    }
};

}  // namespace dmbj
