#pragma once
#include <QPoint>
#include <array>
#include <cstdint>

#include "platform/Currency.h"
#include "shared/Codes.h"
#include "shared/state/HandState.h"

namespace dmbj {

// Base kinds of the second and third Multi-Action boxes (their kinds run base + 0 .. base + 3).
constexpr int Box2KindBase = 10;
constexpr int Box3KindBase = 14;
// The base kind of each of the three boxes, the first box's kinds being the spot's own.
constexpr std::array<int, 3> BoxKindBases{0, Box2KindBase, Box3KindBase};

}  // namespace dmbj

namespace dmbj::state {

struct MoneyState {
    // Amounts by hand and BetKind.
    std::array<std::array<Currency, BetKindCount>, HandCount> MoneyTable{};
    Currency Bankroll{};  // the user's chips in the rack
    Currency TableMinBet{};
    Currency TableMaxBet{};
    std::array<QPoint, HandCount> BetPlace{};  // each hand's chip-stack place
    // Chip denominations of the rack stacks, largest first.
    std::array<Currency, 7> ChipValues{1000, 500, 100, 25, 5, 1, Currency::FromRaw(5000)};

    int SettlingBoxBase = 0;                  // base kind of the box being settled (0, 10 or 14)
    Currency SettledMainBet{};                // main bet of the hand being played out or settled
    std::array<std::int32_t, 3> BoxMainBets{};  // whole-dollar main bets of UserSpot1's three boxes
    std::array<Currency, 3> BoxStakes{};        // the same boxes' stakes as laid, half dollars kept: their rows log them
    std::array<Currency, 7> SpotMoneyAfterRound{};  // money on UserSpot1..7 after its last settled hand
    Currency SeatBetTotal{};                  // money on the table at the seat last summed
    std::int32_t NetMoney = 0;                // the player's money after the last logged hand, doubled
    // By hand: what the player's money has gained (or lost, negative) this round for that hand's row, which is not
    // yet written: a side bet settled at the deal, insurance the dealer's peek took, a tip given. The other hands'
    // rows written meanwhile leave it out. Cleared at each deal.
    std::array<Currency, HandCount> ChangeForHandRow{};
};

}  // namespace dmbj::state
