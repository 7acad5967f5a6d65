#pragma once
// Consumers of loaded tables that several targets run after a load: the count over one deck and the
// correct play of every two-card hand against every up card.
#include "shared/GameState.h"
#include "strategy/CorrectPlay.h"
#include "strategy/Counting.h"

namespace dmbj::fuzz {

inline void CountOneDeck() {
    ResetCountsForNewShoe();
    game.CardsDealt = 0;
    for (int code = 1; code <= 52; ++code) {
        ++game.CardsDealt;
        CountCard(code);
    }
}

inline void AskEveryPlay() {
    for (int count : {-12, 0, 12})
        for (int up = 1; up <= 10; ++up)
            for (int a = 1; a <= 10; ++a)
                for (int b = a; b <= 10; ++b) {
                    game.CardsDealt = 30 * (count + 12);  // the switch table picks its strategy by depth
                    const int hard = a + b;
                    const bool soft = (a == 1 || b == 1) && hard + 10 <= 21;
                    const int total = soft ? hard + 10 : hard;
                    const int first = soft ? 1 : a, second = soft ? total - 11 : b;
                    GetCorrectPlay(total, hard, up, first, second, true, true, a == b, true, 0, count);
                }
    GetCorrectPlay(12, 12, 1, 5, 7, false, false, false, false, -1, 3);  // the insurance question
}

}  // namespace dmbj::fuzz
