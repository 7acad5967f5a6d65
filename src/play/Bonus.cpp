// Bonus payouts from the player's bonus record.
#include <cstdint>

#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "shared/Cards.h"

namespace dmbj {

using namespace play;

namespace {

// Condition code c: zero or less accepts any number of cards, 1 to 6 asks for exactly c + 1, and
// from 7 on it is a minimum. Code 4 wants five cards; code 7 gives n > 2, so three or more.
bool CountConditionMet(int c, int n) {
    if (c <= 0) return true;
    if (c <= 6) return n == c + 1;
    return n > c - 5;
}

// Three bands share one code. Code 20 wants a total of exactly 21, code 40 a total above 17, and
// code 60 a total below 14; zero or less accepts any total.
bool TotalConditionMet(int c, int total) {
    if (c <= 0) return true;
    if (c <= 24) return total == c + 1;
    if (c <= 48) return total > c - 23;
    return total < c - 46;
}

// Empty slots and cards already blanked hold 0 and so match nothing.
bool CardMatches(int code, int c) {
    if (code <= 0) return false;
    return c == 14 ? GetCardValue(code) == 10 : GetCardRank(code) == c;
}

// Takes the first card of the work list that matches rank code c (14: any ten-value card) and blanks it.
bool TakeCard(std::array<int, 10>& work, int n, int c) {
    for (int j = 0; j < n; ++j)
        if (CardMatches(work[static_cast<std::size_t>(j)], c)) {
            work[static_cast<std::size_t>(j)] = 0;
            return true;
        }
    return false;
}

}  // namespace

// Every matching row pays and the amounts add up. The outcome text is read as a condition and
// overwritten once a row has paid.
void ApplyBonusRules(QString& outcome, int hand) {
    if (hand < 1 || hand > 47) return;
    const int set = game.ActiveBonusSet;
    if (set < 0 || set >= BonusRecord::Sets) return;
    const BonusRecord& rules = game.PlayerBonuses;

    std::array<int, 10> codes{};
    int n = 0;
    for (int j = 0; j < 10; ++j) {
        const int code = game.RoundCards[static_cast<std::size_t>(hand * 10 + j)];
        codes[static_cast<std::size_t>(j)] = code;
        // n later serves as the length of the filled front part of the hand, so the cards must lie
        // without gaps from slot 0.
        if (code > 0) ++n;
    }
    auto suit = [&](int j) { return (codes[static_cast<std::size_t>(j)] - 1) / 13; };
    int total = 0;
    for (int c : codes)
        if (c > 0) total += GetCardValue(c) == 1 ? 11 : GetCardValue(c);
    // Aces start at 11 and drop to 1 one by one while the total is above 21: ace, ace, nine goes
    // from 31 to 21 and the second ace keeps its 11.
    for (int c : codes)
        if (c > 0 && GetCardValue(c) == 1 && total > 21) total -= 10;
    const int seat = hand / 6;
    const bool seatSplit = game.RoundCards[static_cast<std::size_t>((seat * 6 + 1) * 10)] > 0 ||
                           game.RoundCards[static_cast<std::size_t>((seat * 6 + 2) * 10)] > 0;
    // The bet of the box being settled (the first box outside Multi-Action), in whole dollars.
    const std::int64_t bet = game.MoneyTable[static_cast<std::size_t>(hand)][game.SettlingBoxBase + MainBet].ToInteger();

    for (int k = 0; k <= 10; ++k) {
        if (rules.Payout(k, 0, set) == 0) continue;
        // " Bonus " is in this list so that a row paid earlier in the loop does not shut out later
        // rows.
        if (rules.Payout(k, 2, set) != 0 && outcome != QLatin1String(" 21 ") && outcome != QLatin1String(" Win ") &&
            outcome != QLatin1String(" Bonus "))
            continue;
        // Once the seat has split, only rows with -1 in this column still pay.
        if (seatSplit && rules.Payout(k, 1, set) != -1) continue;
        if (!CountConditionMet(rules.Condition(k, 0, set), n)) continue;
        if (!TotalConditionMet(rules.Condition(k, 1, set), total)) continue;
        const int suitRule = rules.Condition(k, 2, set);
        // Any nonzero rule demands one suit throughout; 2 to 5 also name that suit as rule minus
        // 2, and 6 demands identical card codes.
        if (suitRule != 0) {
            bool ok = true;
            for (int j = 1; j < n && ok; ++j) {
                if (suit(j) != suit(0)) ok = false;
                if (suitRule >= 2 && suitRule <= 5 && suit(0) != suitRule - 2) ok = false;
                if (suitRule == 6 && codes[static_cast<std::size_t>(j)] != codes[static_cast<std::size_t>(j - 1)]) ok = false;
            }
            // With a single card the loop above never runs, so the named suit is tested here.
            if (n == 1 && suitRule >= 2 && suitRule <= 5 && suit(0) != suitRule - 2) ok = false;
            if (!ok) continue;
        }
        // Each row starts from a fresh copy, because taking a card blanks it.
        std::array<int, 10> work = codes;
        bool cardsOk = true;
        for (int row = 3; row <= 6 && cardsOk; ++row) {
            const int c = rules.Condition(k, row, set);
            if (c > 0) cardsOk = TakeCard(work, n, c);  // row 6 is one further card among those not yet used
        }
        if (!cardsOk) continue;
        // The whole-dollar bet times the multiple is computed in 64 bits, so no record value can overflow it.
        const std::int64_t halfUnits = bet * static_cast<std::int64_t>(rules.PayAmount(k, 0, set));
        // The multiple counts half bets: a bet of 10 with multiple 3 pays 15, and the second
        // amount is added as flat dollars. Scaling before halving keeps the half dollar.
        const Currency pay = Currency::FromRaw(halfUnits * Currency::Scale / 2) +
                             Currency(static_cast<long long>(rules.PayAmount(k, 1, set)));
        outcome = QStringLiteral(" Bonus ");
        game.MoneyTable[static_cast<std::size_t>(hand)][BlackjackBonus] += pay;
    }
}

}  // namespace dmbj
