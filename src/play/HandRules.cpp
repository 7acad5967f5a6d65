/*
 * Adds up a hand's cards from the values in the shared game state and tests the table options that
 * let it double or split. ComputeHandTotals leaves its results in the shared totals, so they are
 * only as fresh as its last call. The permission tests store nothing there: they answer 0 or -1
 * through a reference, which the two bool forms turn into false or true.
 */
#include "play/HandRules.h"

#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

int SlotValue(int slot) {
    // A slot outside the layout reads as 0, like an empty one, so sums may run past the last slot.
    if (slot < 0 || slot >= state::CardSlotCount) return 0;
    return game.CardValues[static_cast<std::size_t>(slot)];
}

}  // namespace

void ComputeHandTotals(int firstSlot, int isPlayer) {
    int soft = 0, hard = 0;
    if (GetOption(OptSevenAndAHalf)) {
        for (int i = 0; i < 10; ++i) {
            int v = SlotValue(firstSlot + i);
            // Totals here are in half points: a 10 counts one half and other cards twice their
            // value, so 7 and 10 give 14 + 1 = 15.
            if (v == 10) soft += 1;
            else soft += 2 * v;
        }
        hard = soft;
    } else {
        for (int i = 0; i < 10; ++i) {
            int v = SlotValue(firstSlot + i);
            hard += v;
            soft += (v == 1) ? 11 : v;
        }
        const int bustLine = (isPlayer > 0 && GetOption(OptPlayer22NoBust)) ? 22 : 21;
        // Each ace can drop from 11 to 1 once, and only while the total is over the line: ace,
        // ace, 9 starts at 31 and stops at 21.
        for (int i = 0; i < 10; ++i)
            if (SlotValue(firstSlot + i) == 1 && soft > bustLine) soft -= 10;
        if (isPlayer > 0 && bustLine == 22) {
            // A player's 22 is stored as 21, so later tests against 21 don't take it for a bust.
            if (soft == 22) soft = 21;
            if (hard == 22) hard = 21;
        }
    }
    if (isPlayer > 0) {
        game.HandTotal = soft;
        game.HandHardTotal = hard;
    } else {
        game.DealerTotal = soft;
        game.DealerHardTotal = hard;
    }
}

void CheckDoubleAllowed(int firstSlot, int& allowed) {
    allowed = 0;
    if (GetOption(OptSevenAndAHalf)) {
        allowed = -1;
        return;
    }
    const int first = SlotValue(firstSlot), second = SlotValue(firstSlot + 1);
    int s = 0;
    // Aces count 1 in this sum, which is why ace-eight and ace-nine are tested as 9 and 10 below.
    for (int i = 0; i < 4; ++i) s += SlotValue(firstSlot + i);
    const bool ace = first == 1 || second == 1;
    if ((GetOption(OptDoubleOn10And11) && first > 1 && second > 1 && (s == 10 || s == 11)) ||
        (GetOption(OptDoubleOn9) && !ace && s == 9) || (GetOption(OptDoubleOn8) && !ace && s == 8) ||
        (GetOption(OptDoubleAnySoft) && ace) || (GetOption(OptDoubleSoftA8A9Only) && ace && (s == 9 || s == 10)) ||
        (GetOption(OptDoubleAnyHard) && !ace))
        allowed = -1;
}

void CheckSplitAllowed(int firstSlot, int& allowed) {
    allowed = 0;
    const int first = SlotValue(firstSlot), second = SlotValue(firstSlot + 1);
    if (GetOption(OptNoSplitAces) && first == 1) return;
    if (GetOption(OptSevenAndAHalf)) {
        if (first == second && first < 4 && first > 0) allowed = -1;
        return;
    }
    // Two equal zeros are empty slots, not a pair.
    if (first != second || first == 0) return;
    // Values can't tell tens apart, so the card codes are compared modulo 13. TableCards is read
    // directly, hence the bounds test.
    if (GetOption(OptSplitTensSameRankOnly) && firstSlot >= 0 && firstSlot + 1 < state::CardSlotCount &&
        game.TableCards[static_cast<std::size_t>(firstSlot)] % 13 != game.TableCards[static_cast<std::size_t>(firstSlot + 1)] % 13)
        return;
    allowed = -1;
}

bool DoubleAllowed(int firstSlot) {
    int a = 0;
    CheckDoubleAllowed(firstSlot, a);
    return a != 0;
}

bool SplitAllowed(int firstSlot) {
    int a = 0;
    CheckSplitAllowed(firstSlot, a);
    return a != 0;
}

}  // namespace dmbj
