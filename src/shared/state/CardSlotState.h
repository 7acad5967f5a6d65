#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

namespace dmbj::state {

constexpr int CardSlotCount = 481;  // slot = hand * 10 + n, 0..480

struct CardSlotState {
    std::array<std::int16_t, CardSlotCount> TableCards{};  // card code lying in each slot
    std::array<std::int16_t, CardSlotCount> RoundCards{};  // cards dealt this round
    std::array<std::int16_t, CardSlotCount> CardValues{};  // their blackjack values
    std::array<std::int16_t, CardSlotCount> SlotShoeIndex{};
    std::array<QPoint, CardSlotCount> CardPlace{};  // top-left corner of each slot on the table
};

}  // namespace dmbj::state
