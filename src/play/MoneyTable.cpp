/*
 * Rounds amounts and adds up the money that hands, seats and players have in the shared money
 * table. The sums build on each other: a player's money is his chips plus his hands' rows, tips
 * left out. FoldHandColumns is the one routine here that changes the table, moving winnings into
 * the stakes they belong to.
 */
#include "play/MoneyTable.h"

#include "round/HotSeat.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

std::int64_t FloorMod(std::int64_t a, std::int64_t m) {
    // The remainder takes the sign of a in C++, so a negative one is shifted up into 0 to m - 1.
    // That makes RaiseToWholeDollar round upward below zero too: -1.25 becomes -1.
    std::int64_t r = a % m;
    return r < 0 ? r + m : r;
}

}  // namespace

Currency RaiseToWholeDollar(Currency amount) {
    const std::int64_t frac = FloorMod(amount.Raw(), Currency::Scale);
    if (frac == 0) return amount;
    return Currency::FromRaw(amount.Raw() - frac + Currency::Scale);
}

Currency RoundToHalfDollar(Currency amount) {
    // Counts half dollars and rounds that count: 2.30 gives 4.6, then 5, and so 2.50.
    const std::int64_t twice = RoundHalfEven(amount.ToDouble() * 2.0);
    return Currency::FromRaw(twice * Currency::Scale / 2);
}

Currency Half(Currency amount) {
    return Currency::FromRaw(RoundHalfEven(static_cast<double>(amount.Raw()) / 2.0));
}

Currency HandMoneyOnTable(int hand) {
    Currency sum{};
    if (hand < 0 || hand >= state::HandCount) return sum;
    const auto& row = game.MoneyTable[static_cast<std::size_t>(hand)];
    for (int k = 0; k < BetKindCount; ++k)
        if (k != Tip && k != TipWinnings) sum += row[static_cast<std::size_t>(k)];
    return sum;
}

Currency SeatMoneyOnTable(int seat) {
    Currency sum{};
    // A seat owns six consecutive rows, so seat 1 covers hands 6 to 11.
    for (int k = 0; k < 6; ++k) sum += HandMoneyOnTable(seat * 6 + k);
    return sum;
}

Currency PlayerMoney(int seat) {
    if (game.HumanCount > 1 && seat >= 1 && seat <= 7) {
        // The player whose turn it is holds his chips in the rack: what his turn moved to his spot (a split, a
        // double) has left the rack, while his seat's entry still holds the chips of the turn's start.
        const Currency chips = seat == RackSeat() ? game.Bankroll : game.SeatChips[static_cast<std::size_t>(seat)];
        return chips + SeatMoneyOnTable(seat);
    }
    Currency sum = game.Bankroll;
    const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                         game.UserSpot5, game.UserSpot6, game.UserSpot7};
    // Spots outside 6 to 47 hold no player hand and are skipped; the five rows after a spot are
    // counted with it.
    for (int spot : spots)
        if (spot >= 6 && spot <= 47)
            for (int k = 0; k < 6 && spot + k < state::HandCount; ++k) sum += HandMoneyOnTable(spot + k);
    return sum;
}

void FoldHandColumns(int hand) {
    if (hand < 0 || hand >= state::HandCount) return;
    auto& m = game.MoneyTable[static_cast<std::size_t>(hand)];
    m[DoubleDown] += m[DoubleWinnings] + m[BlackjackBonus];
    m[Box2DoubleDown] += m[Box2DoubleWinnings];
    m[Box3DoubleDown] += m[Box3DoubleWinnings];
    m[MainBet] += m[Winnings];
    m[Box2MainBet] += m[Box2Winnings];
    m[Box3MainBet] += m[Box3Winnings];
    m[Tip] += m[TipWinnings];
    // Clearing the sources after the sums keeps the money from counting twice: a bet of 10 with
    // winnings of 20 becomes 30 and 0, and HandMoneyOnTable returns the same sum as before.
    for (int k : {DoubleWinnings, Winnings, BlackjackBonus, TipWinnings, Box2DoubleWinnings, Box2Winnings,
                  Box3DoubleWinnings, Box3Winnings})
        m[static_cast<std::size_t>(k)] = Currency{};
}

}  // namespace dmbj
