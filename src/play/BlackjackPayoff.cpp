// The payoff of a natural by the casino's blackjack rules.
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "play/MoneyTable.h"
#include "play/PlayInternal.h"
#include "session/Options.h"

namespace dmbj::play {

namespace {

enum class BonusRule { ThreeToTwo, SixToFive, TwoToOne };

// s is the slot of the hand's first card, with the second right after it. The 2 to 1 cases are
// tested first, so they win when the 6 to 5 option is on as well.
BonusRule RuleFor(int s) {
    const int a = Code(s), b = Code(s + 1);
    const bool heartsAceJack = (a == 27 && b == 37) || (a == 37 && b == 27);
    // The cards may lie in either order. Codes 27 and 37 differ by 10, so the hearts pair passes
    // this test too.
    const bool suitedAceJack = (a - b == 10 || b - a == 10);
    if ((GetOption(OptAceJackHeartsPays2To1) && heartsAceJack) || (GetOption(OptSuitedAceJackPays2To1) && suitedAceJack) ||
        GetOption(OptBlackjackPays2To1))
        return BonusRule::TwoToOne;
    if (GetOption(OptBlackjackPays6To5)) return BonusRule::SixToFive;
    return BonusRule::ThreeToTwo;
}

// The bonus beside the first box's bet.
Currency FirstBoxBonus(BonusRule rule, Currency bet) {
    // Only the part above even money, which the callers book separately: a bet of 10 gives 10, 2
    // or 5 in the order of the cases.
    switch (rule) {
    case BonusRule::TwoToOne: return bet;
    case BonusRule::SixToFive: return RoundToHalfDollar(bet * 0.2);
    case BonusRule::ThreeToTwo: return Half(bet);
    }
    return Currency{};
}

// Bet plus bonus, the winnings of a second or third box.
Currency BoxWinnings(BonusRule rule, Currency bet) {
    // These boxes have no bonus field of their own, so even money is included: a bet of 10 gives
    // 20, 12 or 15.
    switch (rule) {
    case BonusRule::TwoToOne: return bet * 2.0;
    case BonusRule::SixToFive: return bet + RoundToHalfDollar(bet * 0.2);
    case BonusRule::ThreeToTwo: return bet * 1.5;
    }
    return bet;
}

// 6 to 5 and 2 to 1 share a code; the callers keep '2' for a natural paid without a bonus.
char LogCode(BonusRule rule) { return rule == BonusRule::ThreeToTwo ? '3' : '4'; }

// "BJ Mispaid": the dealer may pay a user's natural even money, for the user to catch.
bool InjectMispaidBlackjack(int h) {
    // Drawn before the conditions, so every call uses up one random number even when no error is
    // possible. Moving it below them would change what later draws receive.
    const float r = Rnd();
    if (Owner(h) != SpotState::Human || game.DealerErrorHand != 0 || !(r < 1.5f * game.DealerErrorRate) ||
        GetOption(OptBlackjackPaysEven) || !GetOption(OptDealerErrorBlackjack))
        return false;
    // A nonzero hand here blocks another error in the test above, so one is pending at a time.
    game.DealerErrorHand = h;
    game.DealerErrorAmount = Doubled(Money(h, MainBet));
    game.DealerErrorLogId = PendingErrorRow;  // the hand's own row, written by its settlement
    game.DealerErrorName = QStringLiteral("BJ Mispaid");
    return true;
}

bool TwoDiamonds(int s) { return Code(s) >= 40 && Code(s + 1) >= 40; }

void TrimBonuses(int h) {
    Money(h, BlackjackBonus) = TrimQuarter(Money(h, BlackjackBonus));
    Money(h, Box2Winnings) = TrimQuarter(Money(h, Box2Winnings));
    Money(h, Box3Winnings) = TrimQuarter(Money(h, Box3Winnings));
}

}  // namespace

// Settles all three boxes of a hand in one call. Even money is written first and stays when the
// dealer mispays or naturals pay even, unless the diamond rule replaces it.
void PayNaturalWalkForm(int h, bool userHand) {
    // Ten card slots per hand: the cards of hand 3 start at 30.
    const int s = h * 10;
    Money(h, Winnings) = Money(h, MainBet);
    Money(h, Box2Winnings) = Money(h, Box2MainBet);
    Money(h, Box3Winnings) = Money(h, Box3MainBet);
    Money(h, TipWinnings) = Money(h, Tip);
    // userHand comes first, so other hands draw no random number.
    const bool mispaid = userHand && InjectMispaidBlackjack(h);
    char code = '2';
    if (!mispaid && !GetOption(OptBlackjackPaysEven)) {
        const BonusRule rule = RuleFor(s);
        Money(h, BlackjackBonus) = FirstBoxBonus(rule, Money(h, MainBet));
        Money(h, Box2Winnings) = BoxWinnings(rule, Money(h, Box2MainBet));
        Money(h, Box3Winnings) = BoxWinnings(rule, Money(h, Box3MainBet));
        // Rounding up applies only to 3 to 2 here: a bet of 5 has a bonus of 2.50, raised to 3.
        if (rule == BonusRule::ThreeToTwo && GetOption(OptRoundUpBlackjackPay)) {
            Money(h, BlackjackBonus) = RaiseToWholeDollar(Money(h, BlackjackBonus));
            Money(h, Box2Winnings) = RaiseToWholeDollar(Money(h, Box2Winnings));
            Money(h, Box3Winnings) = RaiseToWholeDollar(Money(h, Box3Winnings));
        }
        code = LogCode(rule);
    } else if (GetOption(OptDiamondBlackjackPays2To1) && TwoDiamonds(s)) {
        Money(h, BlackjackBonus) = Money(h, MainBet);
        Money(h, Box2Winnings) = Money(h, Box2MainBet) * 2.0;
        Money(h, Box3Winnings) = Money(h, Box3MainBet) * 2.0;
        code = '4';
    }
    if (userHand) game.HandLog[h].Blackjack = code;
    TrimBonuses(h);
}

// Settles only the box that SettlingBoxBase selects, so it runs once for each box. From that base,
// offset 2 holds the bet and offset 3 the winnings.
void PayNaturalOutcomeForm(int h) {
    const int s = h * 10;
    const int sb = game.SettlingBoxBase;
    Money(h, sb + 3) = Money(h, sb + 2);
    const bool mispaid = InjectMispaidBlackjack(h);
    char code = '2';
    if (!mispaid && !GetOption(OptBlackjackPaysEven)) {
        const BonusRule rule = RuleFor(s);
        // The first box keeps its bonus apart from its even money; another box has its winnings
        // overwritten with the full sum.
        if (sb == 0) Money(h, BlackjackBonus) = FirstBoxBonus(rule, Money(h, MainBet));
        else Money(h, sb + 3) = BoxWinnings(rule, Money(h, sb + 2));
        code = LogCode(rule);
    } else if (GetOption(OptDiamondBlackjackPays2To1) && TwoDiamonds(s)) {
        // Only the box being settled: each box's bonus is paid once, with its own dealer hand.
        if (sb == 0) Money(h, BlackjackBonus) = Money(h, MainBet);
        else Money(h, sb + 3) = Money(h, sb + 2) * 2.0;
        code = '4';
    }
    if (IsUserHand(h)) game.HandLog[h].Blackjack = code;
    TrimBonuses(h);
    LoseInsuranceShare(h);
    // Follows the trim and, unlike the other form, does not depend on which bonus rule was chosen.
    if (GetOption(OptRoundUpBlackjackPay)) {
        // The insurance stake is not raised: that would put money on the table that nobody paid.
        Money(h, BlackjackBonus) = RaiseToWholeDollar(Money(h, BlackjackBonus));
        Money(h, Box2Winnings) = RaiseToWholeDollar(Money(h, Box2Winnings));
        Money(h, Box3Winnings) = RaiseToWholeDollar(Money(h, Box3Winnings));
    }
}

}  // namespace dmbj::play
