#include "presentation/Chips.h"

#include "round/RoundCommon.h"

namespace dmbj {

namespace {

// Chip counts of an amount by denomination, largest first.
std::array<int, 7> ChipsFor(Currency amount) {
    std::array<int, 7> counts{};
    if (amount <= Currency{}) return counts;
    Currency rest = amount;
    for (std::size_t i = 0; i < game.ChipValues.size(); ++i) {
        Currency v = game.ChipValues[i];
        if (v <= Currency{}) continue;
        std::int64_t n = rest.Raw() / v.Raw();
        counts[i] = static_cast<int>(std::min<std::int64_t>(n, 1000000));
        rest -= Currency::FromRaw(n * v.Raw());
    }
    return counts;
}

}  // namespace

int CountChipsForAmount(Currency amount) {
    int total = 0;
    for (int n : ChipsFor(amount)) total += n;
    return total > 32767 ? 32767 : total;
}

void DrawSpotBets(int spot, int mode) {
    if (spot == 0) return;
    if (spot < 0) {
        for (int h = 6; h <= 47; ++h) DrawSpotBets(h, mode);
        return;
    }
    if (spot >= state::HandCount) return;
    // With humans taking turns, the seats they may take keep the money last drawn on their spots: their bets are
    // checked against the limits with it, and the end of a hand leaves it out of their chips.
    if (const int seat = spot / 6; game.MultiHuman && seat >= 3 && seat <= 5) {
        Currency money{};
        for (int h = seat * 6; h <= seat * 6 + 4; ++h)
            for (int k = BetKind::DoubleDown; k <= BetKind::BlackjackBonus; ++k) money += game.MoneyTable[h][k];
        game.SeatMoney[static_cast<std::size_t>(seat)] = money;
    }
    if (mode == 5) {
        int seat = spot / 6;
        if (seat >= 1 && seat <= 7)
            game.InsuranceChipsShown[seat - 1] = CountChipsForAmount(game.MoneyTable[spot][BetKind::Insurance]);
    }
}

void UpdateChipRack(int stack, int /*mode*/) {
    if (stack != -1) return;
    // A pressed chip panel shows another seat's chips in the rack for as long as it is held.
    auto counts = ChipsFor(game.ShowChipPanelAmount ? Currency(game.ChipPanelAmount) : game.Bankroll);
    for (std::size_t i = 0; i < counts.size(); ++i) game.RackChipsShown[i] = counts[i];
}

void AnimateChipMove(int, int, Currency, int, int) {
    // Chips move on screen only with chip animation on and table graphics built.
}

void ReturnCarriedChipsToRack() {
    if (game.DragSource == -1) return;
    game.Bankroll += game.LiftedAmount;
    game.LiftedAmount = Currency{};
    game.DragSource = -1;
    game.DragAmount = Currency{};
    game.DragChipCount = 0;
    UpdateChipRack(-1, 0);
}

}  // namespace dmbj
