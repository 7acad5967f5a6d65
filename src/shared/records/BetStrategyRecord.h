#pragma once
// A betting strategy: the first bet after a shuffle, entry and exit rules, progression choices and two bet
// ramps. One record of 5,007 bytes per file ("sambet<n>.dm"); the integers from offset 39 lie at odd offsets.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct BetStrategyRecord {
    static constexpr int Size = 5007;
    static constexpr int RampRows = 22, RampColumns = 51;
    QByteArray Raw;  // the bytes the record was read from; reserved bytes go back unchanged

    QString Name;
    std::int16_t FirstBetUnits = 0;
    std::int16_t FirstBetHands = 0;
    std::int16_t HandCount = 0;
    std::int16_t ExitRule = 0;
    std::int16_t ExitLimit = 0;
    std::int16_t EntryRule = 0;
    std::int16_t EntryLimit = 0;
    std::array<std::int16_t, 12> ProgressionChoices{};
    std::array<std::int16_t, RampRows * RampColumns> Ramp1{};  // (row, column) at row + 22 * column
    std::array<std::int16_t, RampRows * RampColumns> Ramp2{};
    std::int16_t FirstBetOn = 0;
    std::int16_t ByRunningCount = 0;
    std::int16_t ByDepth = 0;
    std::array<std::int16_t, 8> PartFiles{};
    std::array<std::int16_t, 8> PartStarts{};
    std::int16_t EntryStateFlag = 0;
    std::int16_t BaseCount = 0;
    QString Notes;

    static constexpr int RampIndex(int row, int column) { return row + RampRows * column; }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        // 0..11 reserved text
        io.Text(12, 26, r.Name);
        // 38 reserved text
        io.I16(39, r.FirstBetUnits);
        io.I16(41, r.FirstBetHands);
        io.I16(43, r.HandCount);
        io.I16(45, r.ExitRule);
        io.I16(47, r.ExitLimit);
        io.I16(49, r.EntryRule);
        io.I16(51, r.EntryLimit);
        // 53 reserved
        io.I16Array(55, r.ProgressionChoices);
        // 79..102 reserved
        io.I16Array(103, r.Ramp1);
        io.I16Array(2347, r.Ramp2);
        // 4591..4700 reserved
        io.I16(4701, r.FirstBetOn);
        // 4703..4706 reserved
        io.I16(4707, r.ByRunningCount);
        io.I16(4709, r.ByDepth);
        io.I16Array(4711, r.PartFiles);
        io.I16Array(4727, r.PartStarts);
        io.I16(4743, r.EntryStateFlag);
        io.I16(4745, r.BaseCount);
        io.Text(4747, 260, r.Notes);
    }
};

}  // namespace dmbj
