#pragma once
// A playing strategy: count tags, true-count method, starting counts, insurance indices and the index tables of
// every rule variant. One record of 14,042 bytes per file ("USp<n>.dat").
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

// Tables of the strategy file (second index of the index tables). The working tables use StrategyTableKind.
namespace StrategyFileTable {
constexpr int PairSplit = 0;
constexpr int HardStand = 1;
constexpr int SoftDouble = 2;
constexpr int HardDouble = 3;
constexpr int SoftStand = 4;
constexpr int Surrender = 5;
}  // namespace StrategyFileTable

// Rule variants of the index tables (first index).
namespace RuleVariant {
constexpr int Base = 0;
constexpr int MoreDecks = 1;
constexpr int HitsSoft17 = 2;
constexpr int MoreDecksHitsSoft17 = 3;
constexpr int DoubleAfterSplit = 4;
constexpr int DoubleAfterSplitMoreDecks = 5;
constexpr int NoHoleCard = 6;
}  // namespace RuleVariant

struct PlayStrategyRecord {
    static constexpr int Size = 14042;
    static constexpr int Variants = 8, Tables = 7, Rows = 11, Columns = 11;
    QByteArray Raw;  // the bytes the record was read from; reserved bytes go back unchanged

    QString Name;
    // Cell (variant, table, row, column), the variant fastest: see CellIndex.
    std::array<std::int16_t, Variants * Tables * Rows * Columns> IndexTables{};
    std::array<std::int16_t, 11> CountTags{};  // element v: tag of card value v in tenths; 10000 = by colour
    std::int16_t InsuranceCode = 0;
    std::int16_t InsuranceMultiDeck = 0;
    std::array<std::int16_t, 5> VariantFlags{};  // -1: the tables hold variants 4/5, 1/3, 2/3, 6
    std::int16_t TrueCountMethod = 0;
    std::int16_t DeckThreshold = 0;
    std::int16_t Version = 0;
    std::int16_t StartCountBase = 0;
    std::array<std::int16_t, 8> InsuranceByDecks{};  // element decks - 1, in tenths
    std::int16_t StartCountStep = 0;
    std::array<std::int16_t, 10> InsuranceByHand{};  // by hard total: 0 up to 12, 1..8 = 13..20, 9 = 21
    std::array<std::int16_t, 11> RedTags{};
    std::array<std::int16_t, 8> StartCountByDecks{};  // element decks - 1
    std::int16_t StartCountReady = 0;
    std::int16_t UsesRedTags = 0;
    std::array<std::int16_t, 8> SwitchStrategies{};
    std::array<std::int16_t, 8> SwitchPoints{};
    std::int16_t SwitchOn = 0;
    std::array<std::int16_t, 11> CardValueFlags{};
    std::array<std::int16_t, 40> GroupIndices{};  // (decks - 1) + 8 * group
    QString Notes;

    static constexpr int CellIndex(int variant, int table, int row, int column) {
        return variant + Variants * table + Variants * Tables * row + Variants * Tables * Rows * column;
    }
    std::int16_t& Cell(int variant, int table, int row, int column) {
        return IndexTables[static_cast<std::size_t>(CellIndex(variant, table, row, column))];
    }
    std::int16_t Cell(int variant, int table, int row, int column) const {
        return IndexTables[static_cast<std::size_t>(CellIndex(variant, table, row, column))];
    }

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 30, r.Name);
        io.I16Array(30, r.IndexTables);
        io.I16Array(13582, r.CountTags);
        io.I16(13604, r.InsuranceCode);
        io.I16(13606, r.InsuranceMultiDeck);
        // 13608..13719 reserved
        io.I16Array(13720, r.VariantFlags);
        io.I16(13730, r.TrueCountMethod);
        io.I16(13732, r.DeckThreshold);
        // 13734 reserved
        io.I16(13736, r.Version);
        io.I16(13738, r.StartCountBase);
        io.I16Array(13740, r.InsuranceByDecks);
        io.I16(13756, r.StartCountStep);
        // 13758 reserved
        io.I16Array(13760, r.InsuranceByHand);
        io.I16Array(13780, r.RedTags);
        io.I16Array(13802, r.StartCountByDecks);
        io.I16(13818, r.StartCountReady);
        io.I16(13820, r.UsesRedTags);
        // 13822 reserved
        io.I16Array(13824, r.SwitchStrategies);
        io.I16Array(13840, r.SwitchPoints);
        io.I16(13856, r.SwitchOn);
        // 13858 reserved
        io.I16Array(13860, r.CardValueFlags);
        io.I16Array(13882, r.GroupIndices);
        io.Text(13962, 80, r.Notes);
    }
};

}  // namespace dmbj
