#pragma once
// One player's error counts: play errors and drill errors per strategy-table cell, 2,800 bytes ("errs.dat").
#include <QByteArray>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct ErrorTablesRecord {
    static constexpr int Size = 2800;
    static constexpr int CellCount = 10 * 10 * 6;
    QByteArray Raw;  // the bytes the record was read from; the 400-byte text at 2400 goes back unchanged

    // Cell (row, column, table kind) at row + 10 * column + 100 * kind.
    std::array<std::int16_t, CellCount> PlayErrors{};
    std::array<std::int16_t, CellCount> DrillErrors{};

    static constexpr int CellIndex(int row, int column, int kind) { return row + 10 * column + 100 * kind; }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.I16Array(0, r.PlayErrors);
        io.I16Array(1200, r.DrillErrors);
        // 2400..2799: a text this program never sets or reads; kept in Raw as read
    }
};

}  // namespace dmbj
