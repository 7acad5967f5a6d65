#pragma once
// Shared values that hand play reads or writes but that belong to topics whose owners have not added them yet.
// When an owner adds one of these to its own topic, the member becomes ambiguous in GameState: delete it here.
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/state/CardSlotState.h"

namespace dmbj::state {

struct PendingState {
    // Shoe and round engine.
    bool ShoeInOrder = false;        // cards are taken in shoe order (position CardsDealt)
    bool ShufflingForDeal = false;   // the dealing routine reshuffles before a draw
    bool TournamentEndgame = false;  // last hands of a tournament round
    bool DealRequested = false;
    int RoundsSinceShuffle = 0;
    int Penetration = 75;
    int CutCardOut = 0;
    int PresetCountBase = 0;  // above 250 while a preset-count segment is active
    double RunningCountAtDeal = 0;
    double TrueCountAtDeal = 0;
    // Tournaments and several human players.
    std::array<Currency, 8> SeatChips{};
    std::array<Currency, 8> SeatMoney{};
    std::array<int, 7> SitsOut{};
    int HumanCount = 1;
    bool MultiHuman = false;
    int BetPausedAtHuman = 0;
    // Strategy and counting.
    int PercentCorrect = 0;
    // Input.
    Currency DoubleForLess{};
    Currency DragAmount{};
    Currency DragExtra1{};
    Currency DragExtra2{};
    int DragSource = -1;
    int GestureLeft = 0;
    int UserHandTurn = 1;
    bool StatPopupShown = false;
    // Card slots.
    std::array<char, CardSlotCount> CardCounted = [] {
        std::array<char, CardSlotCount> a{};
        a.fill('N');
        return a;
    }();
    std::array<std::int16_t, CardSlotCount> CardMark{};
    // Session.
    Currency MarkersOwed{};
};

}  // namespace dmbj::state
