#pragma once
// An over/under count: whole-unit tags, bet thresholds and starting count, 158 bytes a record ("ou.dat").
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct OverUnderRecord {
    static constexpr int Size = 158;
    QByteArray Raw;

    QString Name;
    std::array<std::int16_t, 11> Tags{};  // element v: tag of card value v (1..10)
    std::int16_t OverAt = 0;
    std::int16_t UnderAt = 0;
    std::int16_t StartCount = 0;
    std::int16_t StartCountStep = 0;
    std::int16_t CountMode = 0;  // 0 per half deck, 1 per deck, 2 no division
    QString Notes;

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 26, r.Name);
        io.I16Array(26, r.Tags);
        io.I16(48, r.OverAt);
        io.I16(50, r.UnderAt);
        io.I16(52, r.StartCount);
        io.I16(54, r.StartCountStep);
        io.I16(56, r.CountMode);
        io.Text(58, 100, r.Notes);
    }
};

}  // namespace dmbj
