#pragma once
// One player's bonus payout rules: three sets (0 normal, 1 Spanish 21, 2 custom) of 16 rules each.
// "bonuses.dat" holds record n for the player of names-file record n; "bon.dat" record 1 is the template.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct BonusRecord {
    static constexpr int Size = 7304;
    static constexpr int Kinds = 16;
    static constexpr int Sets = 3;
    QByteArray Raw;

    std::array<std::int16_t, 16 * 9 * 3> Conditions{};  // (kind, row 0..8, set)
    std::array<std::int16_t, 16 * 5 * 3> Payouts{};     // (kind, row 0..4, set)
    std::array<std::int32_t, 16 * 5 * 3> PayAmounts{};  // (kind, row 0..4, set)
    QString Text2304 = QString(5000, QLatin1Char(' '));

    std::int16_t& Condition(int kind, int row, int set) { return Conditions[kind + 16 * (row + 9 * set)]; }
    std::int16_t Condition(int kind, int row, int set) const { return Conditions[kind + 16 * (row + 9 * set)]; }
    std::int16_t& Payout(int kind, int row, int set) { return Payouts[kind + 16 * (row + 5 * set)]; }
    std::int16_t Payout(int kind, int row, int set) const { return Payouts[kind + 16 * (row + 5 * set)]; }
    std::int32_t& PayAmount(int kind, int row, int set) { return PayAmounts[kind + 16 * (row + 5 * set)]; }
    std::int32_t PayAmount(int kind, int row, int set) const { return PayAmounts[kind + 16 * (row + 5 * set)]; }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.I16Array(0, r.Conditions);
        io.I16Array(864, r.Payouts);
        io.I32Array(1344, r.PayAmounts);
        io.Text(2304, 5000, r.Text2304);
    }
};

}  // namespace dmbj
