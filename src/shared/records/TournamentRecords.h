#pragma once
// The tournament settings record ("Current<n>.tmx", else "CurrentDef.tmx": the rounds of a tournament) and the
// tournament history record ("Tournament.log": the start of every round and every hand).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "platform/RecordCodec.h"

namespace dmbj {

struct TournamentDefRecord {
    static constexpr int Size = 1052;
    static constexpr int RoundSlots = 21;  // per-round arrays: element r - 1 for round r
    QByteArray Raw;

    std::int16_t Rounds = 0;  // 0: the record is empty
    std::array<std::int32_t, RoundSlots> RoundChips{};
    std::array<std::int32_t, RoundSlots> RoundMinBets{};
    std::array<std::int32_t, RoundSlots> RoundMaxBets{};
    std::array<std::int16_t, RoundSlots> RoundLengths{};   // hands, or minutes in a timed tournament
    std::array<std::int16_t, RoundSlots> RoundKind{};      // 2: second place is promoted too
    std::array<std::int16_t, RoundSlots> RoundOption145{};  // 1: a lost round may be re-entered once
    std::array<QString, RoundSlots> ChipCountTimes{};      // hand or minute numbers, comma-separated

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.I16(0, r.Rounds);
        io.I32Array(2, r.RoundChips);
        io.I32Array(86, r.RoundMinBets);
        io.I32Array(170, r.RoundMaxBets);
        // 254..295: reserved, kept as read.
        io.I16Array(296, r.RoundLengths);
        io.I16Array(338, r.RoundKind);
        io.I16Array(380, r.RoundOption145);
        io.TextArray(422, 30, r.ChipCountTimes);
    }
};

struct TournamentLogRecord {
    static constexpr int Size = 599;
    QByteArray Raw;

    std::array<std::uint8_t, 481> SlotCards{};  // card value of each card slot (1..416 written)
    std::int16_t NextCard = 0;                   // cards dealt from the shoe plus one, at the deal
    std::array<float, 8> SeatChips{};            // seats 1..6
    std::int16_t FirstDealSeat = 0;
    std::int16_t FirstBetSeat = 0;
    std::array<std::int16_t, 8> SeatSatOut{};
    std::array<Currency, 8> SeatLastBets{};

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        for (int i = 0; i < 481; ++i) io.Byte(i, r.SlotCards[static_cast<std::size_t>(i)]);
        io.I16(481, r.NextCard);
        io.R32Array(483, r.SeatChips);
        io.I16(515, r.FirstDealSeat);
        io.I16(517, r.FirstBetSeat);
        io.I16Array(519, r.SeatSatOut);
        io.CurArray(535, r.SeatLastBets);
    }
};

}  // namespace dmbj
