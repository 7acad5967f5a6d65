#pragma once
// A casino of the casino file: its name and the house rules it sets (356 bytes).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"
#include "shared/records/PlayerRecord.h"

namespace dmbj {

struct CasinoRecord {
    static constexpr int Size = 356;
    QByteArray Raw;

    QString Name = ZeroText(30);
    std::array<char, 200> RuleFlags{};  // "Y"/"N" of the rule options 0..99; 100..199 unused
    std::int16_t Block300 = 0;
    // The number of decks the house deals from, 1..8; 0 (a record of an older file) states none, and the player's
    // own deck count stays.
    std::int16_t Decks = 0;

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 30, r.Name);
        // 30..99 reserved
        io.CharArray(100, r.RuleFlags);
        io.I16(300, r.Block300);
        io.I16(302, r.Decks);
        // 304..355 reserved
    }
};

// One record of a player's statistics file; the program only creates them, all zero.
struct StataRecord {
    static constexpr int Size = 10426;
    QByteArray Raw;

    template <class Self, class IO>
    static void Fields(Self&, IO&) {}
};

}  // namespace dmbj
