#pragma once
// Small fixtures for hand play: a fresh game with cards laid into the slots directly.
#include <gtest/gtest.h>

#include <initializer_list>

#include "session/Options.h"
#include "shared/Cards.h"
#include "shared/GameState.h"

namespace dmbj::test {

// Card codes by rank and suit (suit 0..3; the suit of code c is (c - 1) / 13).
inline int Card(int rank, int suit = 0) { return suit * 13 + rank; }

// The ranks the hand-play tests name by letter.
inline constexpr int A = 1, T = 10, J = 11, Q = 12, K = 13;

// Lays the cards into the slots from firstSlot on, face up and counted.
inline void LayCards(int firstSlot, std::initializer_list<int> codes) {
    int slot = firstSlot;
    for (int c : codes) {
        game.TableCards[slot] = static_cast<std::int16_t>(c);
        game.RoundCards[slot] = static_cast<std::int16_t>(c);
        game.CardValues[slot] = static_cast<std::int16_t>(c ? GetCardValue(c) : 0);
        game.CardCounted[slot] = c ? 'Y' : 'N';
        ++slot;
    }
}

inline void Options(std::initializer_list<int> on) {
    for (int n : on) SetOption(n, true);
}

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        for (int n = 0; n <= 300; ++n) SetOption(n, false);
    }
};

}  // namespace dmbj::test
