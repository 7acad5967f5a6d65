#pragma once
// Per-cell marks over the strategy tables, 1,600 bytes a record ("PMask.dat", two records).
#include <QByteArray>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct PlayMaskRecord {
    static constexpr int Size = 1600;
    QByteArray Raw;

    // Mark of cell (row, column, table kind 0..7) at row + 10 * column + 100 * kind: -1 marked, 0 not.
    std::array<std::int16_t, 800> Cells{};

    static constexpr int CellIndex(int row, int column, int kind) { return row + 10 * column + 100 * kind; }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) { io.I16Array(0, r.Cells); }
};

}  // namespace dmbj
