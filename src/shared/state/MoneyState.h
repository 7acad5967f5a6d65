#pragma once
#include <QPoint>
#include <array>

#include "platform/Currency.h"
#include "shared/Codes.h"
#include "shared/state/HandState.h"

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
};

}  // namespace dmbj::state
