// Double down: the stake beside the bet, one card, and the end of the hand.
#include "geometry/ControlStrip.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "play/HandRows.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"
#include "play/Walk.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

void CmdDoubleClick() {
    FocusControlStrip();
    // One play command at a time: a double that arrives while a card or another double or split is under way
    // is refused.
    if (game.HitInProgress || game.PlayActionRunning) return;
    GatePlayCorrection(static_cast<int>(PlayDecision::Double));
    if (game.CorrectionPending) return;
    if (game.HandHardTotal > 11 && GetOption(OptConfirmOddPlays) && !game.TournamentEndgame &&
        ConfirmOddPlay(QStringLiteral("Double Down")))
        return;
    // From here on no other play command reaches the hand until the double card has come: the chip flight
    // lets window events run.
    game.PlayActionRunning = true;
    const int h = game.CurrentHand;
    const bool tournament = !IsNormalPlay();
    Currency stake = Money(h, MainBet);
    if (game.DoubleForLess > Currency{}) stake = game.DoubleForLess;
    game.DoubleForLess = Currency{};
    const bool usersHand = IsUserHand(h);
    const bool tipFollows = GetOption(OptTipsFollowBet);
    if (game.DragAmount == Currency{} && usersHand) {
        if (game.Bankroll == Currency{} && tournament) {
            MsgBox(QStringLiteral("No money left."), vbCritical, QStringLiteral("Error"));
            game.PlayActionRunning = false;
            return;
        }
        // The rack pays for the double. In normal play it pays in full and may go below 0; in a tournament
        // what it cannot pay makes the double one for less, and the rack ends at 0.
        const Currency others = Money(h, Box2MainBet) + Money(h, Box3MainBet);
        const Currency tip = tipFollows ? Money(h, Tip) : Currency{};
        if (tournament) {
            const Currency shortfall = stake + others + tip - game.Bankroll;
            if (shortfall > Currency{}) {
                if (shortfall >= stake) {
                    MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
                    game.PlayActionRunning = false;
                    return;
                }
                stake -= shortfall;
            }
        }
        game.Bankroll -= stake + others + tip;
        UpdateChipRack(-1, 0);
        const int dx = (h % 6 == 0) ? game.ChipWidth : 0;
        AnimateChipMove(-2, h, stake, dx, -static_cast<int>(RoundHalfEven(game.ChipHeight / 2.0)));
    } else if (game.DragAmount > Currency{}) {
        if (tournament) stake = game.DragAmount;
        // The chips in hand were taken off the rack when they were picked up: what the double does not
        // stake goes back, and what it stakes beyond them comes from the rack (below 0 in normal play).
        if (usersHand) {
            const Currency carried = game.DragAmount + game.DragExtra1 + game.DragExtra2;
            const Currency others = Money(h, Box2MainBet) + Money(h, Box3MainBet) + (tipFollows ? Money(h, Tip) : Currency{});
            // In a tournament what neither the chips in hand nor the rack can pay is left out of the stake.
            const Currency shortfall = stake + others - carried - game.Bankroll;
            if (tournament && shortfall > Currency{}) {
                if (shortfall >= stake) {
                    MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
                    game.Bankroll += carried;
                    game.DragAmount = game.DragExtra1 = game.DragExtra2 = Currency{};
                    UpdateChipRack(-1, 0);
                    game.PlayActionRunning = false;
                    return;
                }
                stake -= shortfall;
            }
            game.Bankroll += carried - stake - others;
            UpdateChipRack(-1, 0);
        }
    }
    Money(h, DoubleDown) = stake;
    Money(h, Box2DoubleDown) = Money(h, Box2MainBet);
    Money(h, Box3DoubleDown) = Money(h, Box3MainBet);
    // With the double stake on the table the label under the seat counts it off.
    ShowSeatChipTotals(game.CurrentSeat);
    game.DragAmount = Currency{};
    const int s = h * 10;
    if (tipFollows) {
        // The tip doubled with the bet leaves the player's money now; the hand's row records it.
        if (usersHand) KeepChangeForHandRow(h, -Money(h, Tip));
        game.HandLog[h].Tips = static_cast<std::int32_t>(RoundHalfEven(Money(h, Tip).ToDouble() * 4.0));
        Money(h, Tip) = Money(h, Tip) * 2.0;
    }
    // A double stake other than the bet (a double for less, typed or what a tournament rack held; chips dropped on
    // the hand) is told by the small letter, and the row's bet is then all the hand stakes, bet and double: a row
    // with the capital letter stakes twice its bet.
    const bool soft = Value(s) == 1 || Value(s + 1) == 1;
    const bool forOtherThanTheBet = usersHand && !GetOption(OptMultiAction) && stake != Money(h, MainBet);
    game.HandLog[h].DoubleDown = forOtherThanTheBet ? (soft ? 's' : 'h') : (soft ? 'S' : 'H');
    if (forOtherThanTheBet) game.HandLog[h].Bet = Doubled(Money(h, MainBet) + stake);
    game.DragExtra1 = Currency{};
    game.DragExtra2 = Currency{};
    DrawSpotBets(h, 1);
    const int seat = game.CurrentSeat;
    if (game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0 &&
        (seat < 1 || game.SeatSplitCount[static_cast<std::size_t>(seat - 1)] == 0))
        game.HandDoubledSideways[static_cast<std::size_t>(h)] = 1;
    MarkActiveSpot(game.NextCardSlot);
    CheckPlayDecision(static_cast<int>(PlayDecision::Double), -1);
    game.PlayActionRunning = false;
    const int calls = WalkCalls();
    HitCurrentHand();
    if (WalkCalls() != calls || !game.RoundInProgress) return;  // the card ended the hand already
    if (GetOption(OptMultiAction)) DrawSpotBets(h, 1);
    if (!GetOption(OptSurrenderAfterDouble) || game.HandTotal > 20) {
        FinishHandDecision();
        return;
    }
    SetPlayButtonState(PlayButton::Split, 0);
    SetPlayButtonState(PlayButton::Double, 0);
    if (!GetOption(OptHitAfterDouble)) SetPlayButtonState(PlayButton::Hit, 0);
    SetPlayButtonState(PlayButton::Surrender, -1);
}

}  // namespace dmbj
