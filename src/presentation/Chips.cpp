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
    if (mode == 5) {
        int seat = spot / 6;
        if (seat >= 1 && seat <= 7)
            game.InsuranceChipsShown[seat - 1] = CountChipsForAmount(game.MoneyTable[spot][BetKind::Insurance]);
    }
}

void UpdateChipRack(int stack, int /*mode*/) {
    if (stack != -1) return;
    auto counts = ChipsFor(game.Bankroll);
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
