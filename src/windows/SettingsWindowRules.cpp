/*
 * Keeps the rule boxes compatible: one switch takes the box that changed and ticks, clears or
 * enables others through RuleBoxes. Setting a box to a new value may raise its Click, which runs
 * the switch again for that box before the next one is set, so the order inside a case matters.
 * Besides the boxes, the code reads the stored flag of option 14 and writes the current player's
 * removed-card marks.
 */
#include "windows/SettingsWindowRules.h"

#include <initializer_list>

#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

void Tick(RuleBoxes& b, std::initializer_list<int> boxes) {
    for (int n : boxes) b.SetTicked(n, true);
}

void Clear(RuleBoxes& b, std::initializer_list<int> boxes) {
    for (int n : boxes) b.SetTicked(n, false);
}

void Enable(RuleBoxes& b, std::initializer_list<int> boxes, bool on) {
    for (int n : boxes) b.SetEnabled(n, on);
}

// Ticking one special game clears the ten others.
void ClearOtherSpecialGames(RuleBoxes& b, int self) {
    // Clearing a game may run its own unticked branch, which can clear boxes of its package;
    // callers therefore do this before ticking their own.
    for (int g : SpecialGames)
        if (g != self) b.SetTicked(g, false);
}

void MarkTens(std::int16_t mark) {
    auto& removed = game.CurrentPlayer.RemovedCards;
    // Steps of 13 from 9 to 412 give 32 positions, the same set that IsTenPosition accepts.
    for (int position = 9; position <= 412; position += 13) removed[static_cast<std::size_t>(position)] = mark;
}

}  // namespace

// Position 22 passes because 22 - 9 is 13; 23 leaves a remainder of 1. The range test is needed
// too: -4 would also give remainder 0.
bool IsTenPosition(int position) { return position >= 9 && position <= 412 && (position - 9) % 13 == 0; }

void RunRuleInterlocks(RuleBoxes& b, int element, int value) {
    const bool ticked = value != 0;
    switch (element) {
        case 1:  // double down on any soft count
            if (ticked) Clear(b, {78});
            break;
        case 2:  // late surrender
            if (ticked) Clear(b, {16, 34});
            break;
        case 3:  // resplit to four hands
            if (ticked) Clear(b, {79});
            else if (!b.Ticked(79)) Clear(b, {4});
            break;
        case 4:  // resplit aces
            // Either resplit box is enough for 4, so 3 is added only when 79 is off.
            if (ticked && !b.Ticked(79)) Tick(b, {3});
            break;
        case 11:  // over/under 13
            if (ticked) {
                ClearOtherSpecialGames(b, 11);
                Enable(b, {76}, true);
                Clear(b, {7});
            } else {
                Enable(b, {76}, false);
            }
            break;
        case 14:  // both dealer cards up
            if (ticked) {
                ClearOtherSpecialGames(b, 14);
                Tick(b, {9, 53});
                Clear(b, {30});
                b.ClearEnvironmentBox(OptFlashHoleCard);
                Clear(b, {20, 25});
            } else {
                Clear(b, {9, 53, 30});
            }
            break;
        case 15:  // double any time
            if (ticked) Tick(b, {50});
            break;
        case 16:  // early surrender
            if (ticked) Clear(b, {2, 34});
            break;
        case 17:  // dealer peeks on 10
            if (ticked) {
                // 17 depends on 18: ticking it brings 18 along, and unticking 18 clears 17.
                Tick(b, {18});
                Clear(b, {34, 23});
            }
            break;
        case 18:  // dealer peeks on ace
            if (ticked) Clear(b, {23});
            else Clear(b, {17});
            break;
        case 20:  // insurance: the stored flag of option 14 counts, not box 14
            if (ticked) {
                if (GetOption(OptDealerCardsBothUp)) Clear(b, {20});
            } else {
                Clear(b, {25});
            }
            break;
        case 22:  // double on 10, 11
        case 24:  // double on 9
        case 36:  // double on 8
            if (!ticked) Clear(b, {33});
            break;
        case 23:  // no hole card
            if (ticked) Clear(b, {17, 18});
            break;
        case 25:  // insure a blackjack only
            if (ticked) {
                if (GetOption(OptDealerCardsBothUp)) Clear(b, {25});
                // With the stored flag set, a Click raised by this tick runs the rule of 20, which
                // clears 20 again.
                Tick(b, {20});
            }
            break;
        case 30:  // blackjack pays 2:1
            if (ticked) Clear(b, {53});
            break;
        case 31:
            // 31, 32, 43 and 55 exclude one another; each of their cases clears the other three.
            if (ticked) Clear(b, {32, 43, 55});
            break;
        case 32:
            if (ticked) Clear(b, {31, 43, 55});
            break;
        case 33:  // double on any hard count
            // 33 stands for all three boxes together, so unticking 22, 24 or 36 clears it.
            if (ticked) Tick(b, {22, 24, 36});
            break;
        case 34:  // early surrender against a ten
            if (ticked) Clear(b, {2, 16, 17});
            break;
        case 38:  // Multi-Action
            if (ticked) {
                ClearOtherSpecialGames(b, 38);
                Enable(b, {65, 66, 67}, true);
            } else {
                Enable(b, {65, 66, 67}, false);
            }
            break;
        case 39:  // Royal Match
            if (ticked) {
                ClearOtherSpecialGames(b, 39);
                Enable(b, {84}, true);
            } else {
                Enable(b, {84}, false);
            }
            break;
        case 43:
            if (ticked) Clear(b, {32, 31, 55});
            break;
        case 50:  // double on three cards
            if (!ticked) Clear(b, {15});
            break;
        case 53:  // blackjack pays even
            if (ticked) Clear(b, {30});
            break;
        case 54:
        case 56:
        case 64:
        case 97:
            if (ticked) ClearOtherSpecialGames(b, element);
            break;
        case 55:  // sevens side bet
            if (ticked) {
                ClearOtherSpecialGames(b, 55);
                Clear(b, {32, 43, 31});
            }
            break;
        case 65:
            if (ticked) Clear(b, {66, 67});
            break;
        case 66:
            if (ticked) Clear(b, {65, 67});
            break;
        case 67:
            if (ticked) Clear(b, {65, 66});
            break;
        case 78:  // soft doubling on A,8 and A,9 only
            if (ticked) Clear(b, {1});
            break;
        case 79:  // resplit to three hands
            if (ticked) Clear(b, {3});
            else if (!b.Ticked(3)) Clear(b, {4});
            break;
        case 94:  // the single-deck bonus game package
            if (ticked) {
                // Must come first: if 96 was ticked, its unticked branch clears 89, 92, 4, 13, 15
                // and 50, which this package ticks below, and resets the ten marks.
                ClearOtherSpecialGames(b, 94);
                Tick(b, {93, 92, 91, 90, 89, 6, 0, 3});
                // 3 is already ticked here, so the nested rule of 79 leaves 4 alone.
                Clear(b, {79});
                Tick(b, {4, 13, 15, 61});
                Clear(b, {17, 18});
                Tick(b, {22, 24, 36, 1, 2, 53, 50});
                Clear(b, {96});
                b.SetDecks(1);
                b.RefreshPenetration();
            } else {
                // Earlier choices are not restored: 0, 1, 3, 6, 22, 24 and 36 stay as they are,
                // and so does the deck count.
                Clear(b, {93, 92, 91, 90, 89, 4, 13, 15, 61, 2, 53, 50});
            }
            break;
        case 96:  // the Spanish 21 package: the tens leave the shoe
            if (ticked) {
                ClearOtherSpecialGames(b, 96);
                Tick(b, {22, 6, 89, 24, 36, 1, 2, 0, 3});
                Clear(b, {79});
                Tick(b, {4, 92});
                Clear(b, {17, 18});
                Tick(b, {15, 95, 13, 50});
                Clear(b, {94});
                // The marks go straight into game.CurrentPlayer, not through a box.
                MarkTens(-1);
            } else {
                // Unlike the unticked branch of 94, this leaves 2 as it is.
                Clear(b, {89, 4, 15, 95, 92, 13, 50});
                MarkTens(0);
            }
            break;
        default:
            break;
    }
}

}  // namespace dmbj
