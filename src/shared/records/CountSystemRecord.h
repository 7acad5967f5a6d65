#pragma once
// A count system: the tags the play check adds by the dealer's up-card and the hand, and its name. One record of
// 1,002 bytes per file ("USC<n>.dat").
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/RecordCodec.h"

namespace dmbj {

struct CountSystemRecord {
    static constexpr int Size = 1002;
    QByteArray Raw;

    // A hand's tag by up-card value E (1..10) and size: element 7 x (E - 1) + 1 one card, + 3 two, + 5 more.
    std::array<std::int16_t, 80> HandTags{};
    // Card tags in groups of 20 per up-card value: element v + 20 x (E - 1) - 1 for card value v.
    std::array<std::int16_t, 200> CardTags{};
    // 0 the hand tags for every hand; 1 the card tags, two-card hands only; 2 card tags for two-card hands,
    // hand tags for the others.
    std::int16_t TagMode = 0;
    QString Name;
    QString Notes;

    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.I16Array(0, r.HandTags);
        io.I16Array(160, r.CardTags);
        io.I16(560, r.TagMode);
        io.Text(562, 40, r.Name);
        io.Text(602, 400, r.Notes);
    }
};

}  // namespace dmbj
