// Surrender: half the bet back, at once or when the dealer's hand is known.
#include "geometry/ControlStrip.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "play/Walk.h"
#include "presentation/PlayTools.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

namespace {

bool MayGiveUpEarly(int spot) {
    return spot >= 6 && spot <= 47 && Value(spot * 10) > 0 && Money(spot, MainBet) > Currency{} &&
           !game.HandSurrendered[static_cast<std::size_t>(spot)] &&
           (Money(spot, Insurance) == Currency{} || GetOption(OptSurrenderAfterInsurance));
}

// The spot the early surrender offered with the insurance gives up: with players taking turns, the spot of the
// player whose turn the offer waits for (as the insure key's); else the user's first spot dealt and bet.
int SpotForEarlySurrender() {
    for (int spot : OfferDecidingSpots())
        if (MayGiveUpEarly(spot)) return spot;
    return 0;
}

}  // namespace

bool SurrenderLeftAtOffer() {
    if (game.InsuranceOffered == 0 || game.BustOutOffered) return false;
    const bool early = GetOption(OptEarlySurrenderAgainstTen) || (GetOption(OptEarlySurrender) && game.DealerUpCard == 1);
    return early && SpotForEarlySurrender() != 0;
}

void EarlySurrenderAtOffer(int spot) {
    if (spot < 6 || spot > 47) return;
    // The hand's row starts here, before the walk of the hands has reached it.
    game.HandLog[spot].Tips = Doubled(Money(spot, Tip));
    game.HandLog[spot].Bet = Doubled(Money(spot, MainBet));
    game.HandLog[spot].Result = 'S';
    game.CurrentHand = spot;
    SurrenderHand(spot);
    // With players taking turns the player's decision at the offer is made; alone at the table the offer runs its
    // time, at whose end a silence on insurance is judged.
    if (game.HumanCount > 1) game.WaitState = DecisionWaitState::Decided;
}

void CmdSurrenderClick() {
    FocusControlStrip();
    if (game.HitInProgress || game.PlayActionRunning) return;
    // Offered with the insurance, the surrender gives up the user's spot while the offer goes on waiting: no hand is
    // being played yet, and the walk of the hands begins when the deal is done. The play is judged on that spot.
    const bool atOffer = game.InsuranceOffered != 0 && !game.BustOutOffered;
    if (atOffer) {
        const int spot = SpotForEarlySurrender();
        if (spot == 0) return;
        game.CurrentHand = spot;
    }
    GatePlayCorrection(static_cast<int>(PlayDecision::Surrender));
    if (game.CorrectionPending) return;
    // The surrender is taken: no other command reaches the hand, and the strip offers it nothing, while the play is
    // judged (the verdict's pause) and the surrender settled.
    game.PlayActionRunning = true;
    CheckPlayDecision(static_cast<int>(PlayDecision::Surrender), -1);
    if (atOffer) {
        EarlySurrenderAtOffer(game.CurrentHand);
        game.PlayActionRunning = false;
        return;
    }
    game.HandLog[game.CurrentHand].Result = 'S';
    SurrenderHand(game.CurrentHand);
    game.PlayActionRunning = false;
    PlayOutRound();
}

void SurrenderHand(int spot) {
    if (spot < 6 || spot > 47) return;
    // The surrender gives up this hand alone: the seat's split hands beside it play on and are settled as if it
    // had not been made.
    const auto i = static_cast<std::size_t>(spot);
    const bool multiAction = GetOption(OptMultiAction);
    const bool deferred = !game.HandSurrendered[i] &&
                          (Money(spot, Insurance) > Currency{} ||
                           (GetOption(OptLateSurrender) && game.DealerShowsAceOrTen && !game.FinalSettlementRunning) || multiAction);
    // A hand given up is offered no play, nor (at the insurance offer) insurance: the strip shows so before the
    // settlement below, whose pause lets the player's keys and clicks in.
    SetPlayButtonState(PlayButton::Split, 0);
    SetPlayButtonState(PlayButton::Hit, 0);
    SetPlayButtonState(PlayButton::Stand, 0);
    SetPlayButtonState(PlayButton::Surrender, 0);
    SetPlayButtonState(PlayButton::Double, 0);
    game.HandSurrendered[i] = true;
    ShowPlayToolsNow();
    if (deferred) {
        for (int b = 1; b <= 3; ++b) game.BoxSurrenderPending[i][static_cast<std::size_t>(b)] = true;
        DrawSpotBets(spot, 1);
    } else {
        const bool final = game.FinalSettlementRunning;
        auto& pending = game.BoxSurrenderPending[i];
        // Each box gives up half its bet and half its double. A box whose bet a blackjack the dealer showed after
        // the play has taken is settled and logged as lost already, and the double that blackjack leaves stays whole.
        if (!final || (game.SettlingDealerHand == 1 && pending[1])) {
            if (Money(spot, MainBet) > Currency{}) Money(spot, DoubleDown) = TrimQuarter(Half(Money(spot, DoubleDown)));
            Money(spot, MainBet) = TrimQuarter(Half(Money(spot, MainBet)));
            Money(spot, Tip) = TrimQuarter(Half(Money(spot, Tip)));
            if (Money(spot, Tip).ToInteger() > 0) MarkActiveSpot(0);
            pending[1] = false;
        }
        const int boxes[][3] = {{2, Box2MainBet, Box2DoubleDown}, {3, Box3MainBet, Box3DoubleDown}};
        for (const auto& box : boxes) {
            if (!final || (game.SettlingDealerHand == box[0] && pending[static_cast<std::size_t>(box[0])])) {
                if (Money(spot, box[1]) > Currency{}) {
                    Money(spot, box[1]) = Half(Money(spot, box[1]));
                    Money(spot, box[2]) = TrimQuarter(Half(Money(spot, box[2])));
                }
                Money(spot, box[1]) = TrimQuarter(Money(spot, box[1]));
                pending[static_cast<std::size_t>(box[0])] = false;
            }
        }
        if (game.HandLog[spot].Insurance == 'N') LoseInsuranceShare(spot);
        if (!multiAction) game.SurrenderSettled[static_cast<std::size_t>(spot)] = true;
        // The surrender is settled on the box of the dealer hand being settled (the first box before the dealer's
        // play): a box the dealer's blackjack has taken whole was settled and logged as lost already, and a box
        // keeping its half is settled and logged although the first box has gone.
        const int settledBox = final && game.SettlingDealerHand == 2   ? Box2MainBet
                               : final && game.SettlingDealerHand == 3 ? Box3MainBet
                                                                       : MainBet;
        if (Money(spot, settledBox) > Currency{}) SettleHand(" Surrender ", spot);
    }
}

}  // namespace dmbj
