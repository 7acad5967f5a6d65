// Insurance: the status box's click during the offer, and its settlement at the round's end.
#include <algorithm>

#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/Chips.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "session/Options.h"
#include "presentation/PlayTools.h"

namespace dmbj {

using namespace play;

namespace play {

Currency InsuranceShareOfBox(int h) {
    const Currency ins = Money(h, Insurance);
    if (ins <= Currency{}) return Currency{};
    if (!GetOption(OptMultiAction)) return ins;
    const int box = std::max(game.SettlingDealerHand, 1) - 1;
    // The user's first spot insures its three boxes, each for what it would take alone. Any other hand insures its
    // first box alone.
    Currency own = box == 0 ? ins : Currency{};
    if (h == game.UserSpot1) own = TrimQuarter(Half(game.BoxStakes[static_cast<std::size_t>(box)]));
    return std::min(own, ins);
}

void LoseInsuranceShare(int h) {
    Currency& ins = Money(h, Insurance);
    if (ins <= Currency{}) return;
    const Currency share = InsuranceShareOfBox(h);
    game.HandLog[h].Insurance = share > Currency{} ? 'L' : 'N';
    ins -= share;
}

void WinInsuranceShare(int h) {
    Currency& ins = Money(h, Insurance);
    const Currency share = InsuranceShareOfBox(h);
    game.HandLog[h].Insurance = share > Currency{} ? 'W' : 'N';
    // The share comes back with two to one on it, as the winnings of the box being settled.
    Money(h, game.SettlingBoxBase + 3) += share * 3.0;
    ins -= share;
}

void PayBackInsuranceLeft() {
    if (!GetOption(OptMultiAction)) return;
    Currency back{};
    for (int h = 6; h <= 47; ++h) {
        Currency& ins = Money(h, Insurance);
        if (ins <= Currency{}) continue;
        // The rack is a lone player's: players taking turns, each with chips of his own, sit at no Multi-Action table.
        if (game.HumanCount <= 1) back += ins;
        ins = Currency{};
    }
    if (back <= Currency{}) return;
    game.Bankroll += back;
    UpdateChipRack(-1, 0);
}

}  // namespace play

namespace {

// The insurance of hand h wins; false when the Multi-Action box path was taken.
bool PayWinningInsurance(int h) {
    Currency& ins = Money(h, Insurance);
    if (GetOption(OptMultiAction)) {
        WinInsuranceShare(h);
        return false;
    }
    game.HandLog[h].Insurance = 'W';
    const float r = Rnd();
    if (!GetOption(OptBlackjackPaysEven) && GetOption(OptDealerErrorInsurance) && game.DealerErrorHand == 0 &&
        r < game.DealerErrorRate / 1.5f) {
        game.DealerErrorHand = h;
        game.DealerErrorAmount = Whole(Money(h, MainBet));
        Money(h, Winnings) += ins * 2.0;
        game.DealerErrorName = QStringLiteral("Insurance Mispaid");
        game.DealerErrorLogId = PendingErrorRow;
    } else {
        Money(h, Winnings) += ins * 3.0;
    }
    ins = Currency{};
    return true;
}

}  // namespace

bool MayTakeInsurance(int spot) {
    // A hand given up early, while the insurance is offered, has nothing left to insure.
    return spot >= 6 && spot <= 47 && Money(spot, MainBet) > Currency{} && Money(spot, Insurance) == Currency{} &&
           Value(spot * 10) >= 1 && (!game.HandSurrendered[static_cast<std::size_t>(spot)] || game.BustOutOffered);
}

bool InsuranceLeftAtOffer() {
    if (game.InsuranceOffered == 0) return false;
    for (int spot : OfferDecidingSpots())
        if (MayTakeInsurance(spot)) return true;
    return false;
}

Currency InsuranceStakeFor(int spot, bool firstSpot) {
    if (spot < 6 || spot > 47) return Currency{};
    Currency stake = Money(spot, MainBet);
    if (firstSpot) stake += Money(spot, Box2MainBet) + Money(spot, Box3MainBet);
    if (!game.BustOutOffered) stake = Half(stake);
    return TrimQuarter(stake);
}

void StatboxClick() {
    // A click during a verdict's pause waits in the window's queue and is taken when the pause ends.
    if (game.InsuranceOffered == 0 || game.HumanCount > 1) return;
    const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                         game.UserSpot5, game.UserSpot6, game.UserSpot7};
    bool insured = false, shortOfMoney = false;
    for (int s : spots) {
        if (game.InsuranceOffered != -1 || !MayTakeInsurance(s)) continue;
        if (s == game.UserSpot1 && !IsNormalPlay() && game.Bankroll < Half(Money(s, MainBet))) {
            MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
            game.WaitState = DecisionWaitState::Decided;
            return;
        }
        game.CurrentHand = s;
        const Currency stake = InsuranceStakeFor(s, s == game.UserSpot1);
        // In a tournament a spot the rack cannot insure stays uninsured; in normal play the rack may go below 0.
        if (!IsNormalPlay() && stake > game.Bankroll) {
            shortOfMoney = true;
            continue;
        }
        Money(s, Insurance) = stake;
        game.Bankroll -= stake;
        DrawSpotBets(s, 5);
        insured = true;
    }
    if (insured) {
        ShowPlayToolsNow();  // the strip offers what is left to insure or to give up at once
        CheckPlayDecision(static_cast<int>(PlayDecision::Insure), -1);
    }
    if (shortOfMoney) MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
    Currency total{};
    for (int s : spots)
        if (s >= 6 && s <= 47) total += Money(s, Insurance);
    if (total > Currency{}) UpdateChipRack(-1, 0);
    game.WaitState = DecisionWaitState::Decided;
}

void SettleInsuranceBet() {
    const int h = game.CurrentHand;
    Currency& ins = Money(h, Insurance);
    if (ins > Currency{} && game.DealerBlackjackShown) {
        PayWinningInsurance(h);
        return;
    }
    LoseInsuranceShare(h);
}

void SettleLosingHand(int settleMain) {
    const int h = game.CurrentHand;
    const int b = game.SettlingBoxBase;
    Currency& ins = Money(h, Insurance);
    // Each Multi-Action dealer hand is dealt afresh on the same up card: a box's share of the insurance wins on a
    // blackjack of its own dealer hand, not on one an earlier hand had.
    const bool dealerBlackjack = GetOption(OptMultiAction) ? game.DealerBlackjackShown : game.DealerHasBlackjack;
    if (ins > Currency{} && dealerBlackjack) {
        PayWinningInsurance(h);
        if (GetOption(OptLateBlackjackTakesDoubles)) Money(h, b) = Currency{};
        if (settleMain != 0) {
            Money(h, b + 2) = Currency{};
            SettleHand(" Push ", h);
        }
        return;
    }
    if (settleMain != 0) Money(h, b + 2) = Currency{};
    if (GetOption(OptLateBlackjackTakesDoubles) || !game.DealerBlackjackShown) Money(h, b) = Currency{};
    LoseInsuranceShare(h);
    Money(h, Tip) = Currency{};
    if (settleMain != 0)
        SettleHand(game.HandTotal > (GetOption(OptSevenAndAHalf) ? 15 : 21) ? " Bust " : " Lose ", h);
}

}  // namespace dmbj
