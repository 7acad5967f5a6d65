// Hand totals, the insurance offer, the dealer's peek and the hand-off of the deal phase.
#include "play/HandRows.h"
#include "play/PlayButtons.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/HotSeat.h"
#include "round/Pace.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }



void InsuranceTurn(int seat) {
    int h = seat * 6;
    if (game.HandOwner[h] != SpotState::Human || Money(h, BetKind::MainBet) <= Currency{}) return;
    MarkActiveSpot(seat * 60 + (seat == 4 ? 7 : 5));
    ShowPlayerTurn(seat, QStringLiteral(" Insurance"));
    ShowPlayToolsNow();  // the strip offers what this player has left to insure
    game.DealRequested = false;
    game.BetPausedAtHuman = 1;
    PaceRound(120);
    EndHotSeatTurns();
    game.WaitState = DecisionWaitState::Idle;
}

}  // namespace

void OfferInsurance() {
    ComputeHandTotals(0, 0);
    bool some21 = false;
    for (int spot : UserSpots()) {
        if (spot <= 0) continue;
        ComputeHandTotals(spot * 10, 1);
        if (game.HandTotal == 21) some21 = true;
    }
    bool offer = game.DealerUpCard == 1 && GetOption(OptInsurance) && !GetOption(OptSevenAndAHalf) &&
                 (!GetOption(OptInsureBlackjackOnly) || some21);
    if (!offer) return;

    ShowStatusMessage(QStringLiteral(" Insurance? "), state::ColorWhite);
    game.InsuranceOffered = -1;
    RefreshInsureTool();
    for (int h = 6; h <= 42; h += 6)
        if (game.HandOwner[h] == SpotState::Human) TurnUpHandCards(h * 10, QStringLiteral("U"));
    game.UserHandTurn = 1;
    if (GetOption(OptEarlySurrender)) {
        // The play buttons switch only for the user's seat; the deal left the last seat dealt current.
        const int dealtSeat = game.CurrentSeat;
        game.CurrentSeat = game.UserSpot1 / 6;
        SetPlayButtonState(PlayButton::Surrender, -1);
        game.CurrentSeat = dealtSeat;
    }

    if (game.HumanCount < 2) {
        PaceRound(game.BetInsureWait);
    } else {
        std::array<int, 3> order{3, 4, 5};
        if (game.CurrentPlayer.HotSeat != 0 && game.FirstHumanSpot == 18) order = {4, 5, 3};
        else if (game.CurrentPlayer.HotSeat != 0 && game.FirstHumanSpot == 24) order = {5, 3, 4};
        for (int seat : order) InsuranceTurn(seat);
    }

    game.InsuranceOffered = 0;
    RefreshInsureTool();
    // The Surrender the offer switched on goes with it: the walk of the hands offers it again at a hand's turn where
    // the rules allow, and a round the dealer's blackjack ends at the peek leaves it off between rounds.
    if (GetOption(OptEarlySurrender)) SetPlayButtonState(PlayButton::Surrender, 0);
    game.UserHandTurn = 1;
    ShowStatusMessage(QString(), state::ColorWhite);
    bool keepFirst = GetOption(OptKeepFirstHandVisible);
    for (int h = 6; h <= 42; h += 6) {
        if (game.HandOwner[h] != SpotState::Human) continue;
        if (!keepFirst || (Money(game.UserSpot1, BetKind::MainBet) > Currency{} && h == game.UserSpot2))
            TurnUpHandCards(h * 10, QStringLiteral("D"));
    }
}

void DealerPeek() {
    int up = game.DealerUpCard;
    bool holeCard = game.CardValues[1] > 0;
    bool peeks = holeCard && ((up == 1 && GetOption(OptDealerPeeksOnAce)) ||
                              (up == 10 && (GetOption(OptDealerPeeksOnTen) || GetOption(OptDealerShowsHoleOnTen)) &&
                               !GetOption(OptPlayer21PushesDealerBlackjack)));
    if (!peeks) {
        // Without a hole card the dealer's Blackjack is decided when the second card comes.
        game.DealerShowsAceOrTen = !GetOption(OptSevenAndAHalf) && (up == 1 || up == 10);
        return;
    }
    game.DealerShowsAceOrTen = false;
    bool lifelike = GetOption(OptLifelike);
    if (game.DealerTotal == 21) {
        game.DealerBlackjackShown = true;
        if (!lifelike) ShowStatusMessage(QStringLiteral(" Dealer has Blackjack "), state::ColorWhite);
        for (int spot : UserSpots())
            if (spot > 0 && Money(spot, BetKind::Insurance) > Currency{}) game.HandLog[spot].Insurance = 'W';
        for (int spot : UserSpots()) {
            if (spot <= 0) continue;
            game.HandLog[spot].Tips = static_cast<std::int32_t>(RoundHalfEven(2.0 * Money(spot, BetKind::Tip).ToDouble()));
            game.HandLog[spot].Bet = static_cast<std::int32_t>(RoundHalfEven(2.0 * Money(spot, BetKind::MainBet).ToDouble()));
        }
        return;
    }
    if (!lifelike && !GetOption(OptDealerCardsBothUp) && !GetOption(OptDealerShowsHoleOnTen))
        ShowStatusMessage(QStringLiteral(" No Dealer Blackjack "), state::ColorWhite);
    if (!lifelike) WaitSeconds(2 * game.PlayerDelay);
    bool first = true;
    for (int spot : UserSpots()) {
        if (spot <= 0) {
            first = false;
            continue;
        }
        Currency amount = Money(spot, BetKind::Insurance);
        if (amount > Currency{}) game.HandLog[spot].Insurance = 'L';
        Money(spot, BetKind::Insurance) = Currency{};
        // Lost now, it is the spot's: the rows of the player's other spots, settled first, leave it out.
        KeepChangeForHandRow(spot, -amount);
        int seat = spot / 6;
        if (seat >= 1 && seat <= 7 && game.InsuranceChipsShown[seat - 1] > 0) {
            DrawSpotBets(spot, BetKind::Insurance);
            game.CurrentHand = spot;
            AnimateChipMove(0, -1, amount, 0, 0);
        }
        if (first) WaitSeconds(0.25f);
        first = false;
    }
    WaitSeconds(0.25f);
    ShowStatusMessage(QString(), state::ColorBlack);
}

}  // namespace dmbj
