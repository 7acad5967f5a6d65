// Insurance: the status box's click during the offer, and its settlement at the round's end.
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

namespace {

Currency BoxShare() {
    const int box = std::max(game.SettlingDealerHand, 1) - 1;
    return Half(Currency(static_cast<int>(game.BoxMainBets[static_cast<std::size_t>(box)])));
}

void ShrinkInsuranceByBoxShare(Currency& ins) {
    ins = TrimQuarter(ins - BoxShare());
    if (ins < Currency{}) ins = Currency{};
}

// The insurance of hand h wins; false when the Multi-Action box path was taken.
bool PayWinningInsurance(int h) {
    Currency& ins = Money(h, Insurance);
    game.HandLog[h].Insurance = 'W';
    if (GetOption(OptMultiAction)) {
        const int box = std::max(game.SettlingDealerHand, 1) - 1;
        Money(h, game.SettlingBoxBase + 3) += Currency(static_cast<int>(game.BoxMainBets[static_cast<std::size_t>(box)])) * 1.5;
        ShrinkInsuranceByBoxShare(ins);
        return false;
    }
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
    if (ins > Currency{}) game.HandLog[h].Insurance = 'L';
    if (GetOption(OptMultiAction)) {
        if (ins > Currency{}) ShrinkInsuranceByBoxShare(ins);
    } else {
        ins = Currency{};
    }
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
    if (ins > Currency{}) game.HandLog[h].Insurance = 'L';
    if (settleMain != 0) Money(h, b + 2) = Currency{};
    if (GetOption(OptLateBlackjackTakesDoubles) || !game.DealerBlackjackShown) Money(h, b) = Currency{};
    if (GetOption(OptMultiAction)) {
        if (ins > Currency{}) ShrinkInsuranceByBoxShare(ins);
    } else {
        ins = Currency{};
    }
    Money(h, Tip) = Currency{};
    if (settleMain != 0)
        SettleHand(game.HandTotal > (GetOption(OptSevenAndAHalf) ? 15 : 21) ? " Bust " : " Lose ", h);
}

}  // namespace dmbj
