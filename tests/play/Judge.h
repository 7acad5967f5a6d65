#pragma once
// An independent judgement of a finished round from its cards: what the user's spot at seat 4 (hand 24 and its
// split hands, bets of 10) should have won or lost under the plain rules the money tests mix.
#include <set>

#include "PlayFixture.h"

namespace dmbj::test {

inline int BestTotal(int firstSlot) {
    int hard = 0, aces = 0;
    for (int i = 0; i < 10; ++i) {
        const int code = game.RoundCards[firstSlot + i];
        if (code == 0) continue;
        hard += GetCardValue(code);
        if (GetCardValue(code) == 1) ++aces;
    }
    return (aces > 0 && hard + 10 <= 21) ? hard + 10 : hard;
}

inline int CardCount(int firstSlot) {
    int n = 0;
    for (int i = 0; i < 10; ++i)
        if (game.RoundCards[firstSlot + i] != 0) ++n;
    return n;
}

// The hand's first two cards are an ace and a ten; AceTen: and it holds no more (a natural's cards).
inline bool FirstTwoAceTen(int firstSlot) {
    const int a = GetCardValue(game.RoundCards[firstSlot]), b = GetCardValue(game.RoundCards[firstSlot + 1]);
    return (a == 1 && b == 10) || (a == 10 && b == 1);
}
inline bool AceTen(int firstSlot) { return CardCount(firstSlot) == 2 && FirstTwoAceTen(firstSlot); }

// The user's net for the round, judged from the cards alone.
inline Currency ExpectedNet(bool insured) {
    const int dealer = BestTotal(0);
    const bool dealerBlackjack = AceTen(0);
    Currency net{};
    if (insured) net += dealerBlackjack ? Currency(10) : Currency(-5);
    const bool split = game.SeatSplitCount[4] > 0;
    for (int h = 24; h <= 28; ++h) {
        if (game.HandOwner[h] != SpotState::Human && game.HandOwner[h] != SpotState::HumanSplit) continue;
        const int s = h * 10;
        if (game.RoundCards[s] == 0) continue;
        const Currency stake = Currency(10) + (game.HandLog[h].DoubleDown != 'N' ? Currency(10) : Currency{});
        const int total = BestTotal(s), n = CardCount(s);
        if (game.HandLog[h].Result == 'S') {
            // A surrender (settled at once: the dealer has looked under his ace or ten, or the surrender is early,
            // made with the insurance, a natural's too) gives up half of the hand's stake and touches no other hand.
            net -= Currency::FromDouble(stake.ToDouble() / 2.0);
        } else if (h == 24 && !split && AceTen(s)) {
            if (dealerBlackjack) continue;
            net += GetOption(OptBlackjackPaysEven) ? Currency(10) : GetOption(OptBlackjackPays6To5) ? Currency(12) : Currency(15);
        } else if (dealerBlackjack) {
            net -= stake;
        } else if (total > 21) {
            net -= stake;
        } else if (GetOption(OptFiveCardCharlie) && n == 5) {
            net += stake;
        } else if (dealer > 21 || total > dealer) {
            net += stake;
        } else if (total < dealer || (total == dealer && dealer == 17 && GetOption(OptTied17Loses))) {
            net -= stake;
        }
    }
    return net;
}

// What the cards left on the table say about the round's play, or an empty text: every user hand holds two cards or
// more; each was given a turn (`turned`: the hands the walk waited at for a decision), but a hand surrendered at the
// insurance offer (`surrenderedAtOffer`), a hand whose first two cards make 21, split aces that may not be hit, or every
// hand once the dealer showed a blackjack at the peek; and the dealer, while a hand of the user's was still live after
// the players, drew to 17 or more. (The computer players' hands are left out of that: they make the dealer draw by
// themselves, and would hide a dealer who stopped for the user's.)
inline QString PlayedOut(const std::set<int>& turned, const std::set<int>& surrenderedAtOffer) {
    const bool blackjackAtPeek = AceTen(0) && game.DealerBlackjackShown;
    bool live = false;
    for (int h = 6; h <= 47; ++h) {
        const int s = h * 10;
        if (game.RoundCards[s] == 0) continue;
        const bool user = game.HandOwner[h] == SpotState::Human || game.HandOwner[h] == SpotState::HumanSplit;
        if (!user) continue;
        if (CardCount(s) < 2) return QStringLiteral("hand %1 was left with one card").arg(h);
        const bool twentyOne = FirstTwoAceTen(s);
        const bool splitAces = GetCardValue(game.RoundCards[s]) == 1 && game.SeatSplitCount[static_cast<std::size_t>(h / 6)] > 0 &&
                               !GetOption(OptHitSplitAces);
        if (!turned.count(h) && !surrenderedAtOffer.count(h) && !twentyOne && !splitAces && !blackjackAtPeek)
            return QStringLiteral("hand %1 was given no turn").arg(h);
        const bool natural = h % 6 == 0 && AceTen(s) &&
                             (game.SeatSplitCount[static_cast<std::size_t>(h / 6)] == 0 || GetOption(OptSplitTenAceIsBlackjack));
        if (BestTotal(s) <= 21 && !natural && game.HandLog[h].Result != 'S') live = true;
    }
    if (AceTen(0)) return {};
    if (live && BestTotal(0) < 17) return QStringLiteral("the dealer stopped at %1 with a hand live").arg(BestTotal(0));
    return {};
}

}  // namespace dmbj::test
