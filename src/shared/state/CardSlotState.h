#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

namespace dmbj::state {

constexpr int CardSlotCount = 481;  // slot = hand * 10 + n, 0..480

inline std::array<char, CardSlotCount> AllSlotsNotCounted() {
    std::array<char, CardSlotCount> a;
    a.fill('N');
    return a;
}

struct CardSlotState {
    std::array<std::int16_t, CardSlotCount> TableCards{};  // card code lying in each slot
    std::array<std::int16_t, CardSlotCount> RoundCards{};  // cards dealt this round
    std::array<std::int16_t, CardSlotCount> CardValues{};  // their blackjack values
    std::array<std::int16_t, CardSlotCount> SlotShoeIndex{};
    std::array<QPoint, CardSlotCount> CardPlace{};  // top-left corner of each slot on the table
    std::array<char, CardSlotCount> CardCounted = AllSlotsNotCounted();  // 'Y' once counted face up
    std::array<std::int16_t, CardSlotCount> CardMark{};                   // marks set with the mark tool
};

}  // namespace dmbj::state
