#include "round/DealPhase.h"

#include <array>
#include <utility>

#include "geometry/TableWindow.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/RoundCommon.h"
#include "geometry/TableControls.h"
#include "geometry/LifelikeLayout.h"
#include "geometry/DealerStyle.h"
#include "input/TypedBets.h"
#include "session/PlayLog.h"
#include "statistics/PopupStats.h"
#include "round/Timers.h"
#include "round/TournamentSweep.h"
#include "shared/Accuracy.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

int dealPhaseRuns = 0;
bool dealOpening = false;  // from the deal command until its round is in progress or the deal has ended
bool dealersOwnDeal = false;  // the deal to come was asked for by the dealer alone

bool RealisticLayout() {
    bool realistic = game.TableFormat >= 11 && game.TableFormat <= 13;
    return realistic || GetOption(OptLifelike);
}

// Session statistics that the round records add; a refused deal takes its addition back.
struct SessionStats {
    long rounds;
    Currency total, min, max;
    bool bankrollPending;
};

SessionStats TakeSessionStats() {
    auto& p = game.CurrentPlayer;
    return {p.SessionRounds, p.SessionTotalBet, p.SessionMinBet, p.SessionMaxBet, game.RoundBankrollPending};
}

void PutSessionStats(const SessionStats& s) {
    auto& p = game.CurrentPlayer;
    p.SessionRounds = s.rounds;
    p.SessionTotalBet = s.total;
    p.SessionMinBet = s.min;
    p.SessionMaxBet = s.max;
    game.RoundBankrollPending = s.bankrollPending;
}

}  // namespace

int DealPhaseRunCount() { return dealPhaseRuns; }

bool DealOpening() { return dealOpening; }

void MarkDealersOwnDeal(bool own) { dealersOwnDeal = own; }

void RunDealPhase() {
    // Until the round is in progress the bets are judged and laid out, with waits that let window events run: the
    // table belongs to this deal already. A deal asked for meanwhile (the deal key again, the auto-deal timer running
    // out while the bet is judged) deals nothing: dealt inside this deal's wait, its round would reach the player's
    // decisions, and this deal would then clear those cards and deal over them with the play buttons still lit.
    // Nor is a deal made while the player's chips are in his hand (the rebet key, a tournament's seats done betting):
    // the round's chip flights would take the carrying over and leave their money with no way back to the rack.
    const bool dealersOwn = std::exchange(dealersOwnDeal, false);
    if (dealOpening || ChipsInHand()) return;
    ++dealPhaseRuns;
    struct Opening {
        Opening() { dealOpening = true; }
        ~Opening() { dealOpening = false; }
    } opening;
    // A deal with the game paused was asked for by the player: the dealer deals by himself again.
    PauseAutoDeal(false);
    if (!DealOpeningSteps()) return;
    ShowMissedDealerError();
    PrepareDealerCardPlaces();
    GatherSpotMoney();
    // The dealer's own deal that finds no bet of the player's, where the table deals no round without one: the
    // player is idle, the deal goes no further than " Player must bet ", and nothing of his is judged. A deal he
    // asks for himself is judged, whether it goes on or not.
    const bool playerIdle = dealersOwn && GetOption(OptNoDealWithoutBet) && !UserSpotsHoldABet();
    KeepVerdictsBeforeDeal();
    if (!JudgeBet(playerIdle)) return;
    RedrawUserSpots();
    if (!RequireUserBet()) {
        BetAgainAfterARefusedDeal();
        return;
    }
    SessionStats before = TakeSessionStats();
    RecordRoundBets();
    int handsBefore = game.HandsThisShoe;
    StartRound();
    dealOpening = false;  // the round in progress guards the table from here
    if (!CheckBets()) {
        // The corrected deal records the round again: this one is not counted. The table is betting again, and
        // a tournament may be paused or stopped as between hands.
        PutSessionStats(before);
        game.HandsThisShoe = handsBefore;
        SavePlayerRecord();
        EnableTournamentButtons(true);
        BetAgainAfterARefusedDeal();
        return;
    }
    // The bets are closed: a bet box left open (the round dealt by the mouse, the tool or the dealer's own time)
    // goes with its unplaced amount, as Esc would take it; it would lie over the spot's cards and keep the play
    // keys from the hand.
    CloseTypedBetBox();
    JudgeOverUnder();
    if (!DealFirstCards()) {
        EnableTournamentButtons(true);  // paused after the shuffle: no hand is dealt
        return;
    }
    SettleDealSideBets();
    OfferInsurance();
    DealerPeek();
    HandOff();
}

bool DealOpeningSteps() {
    game.CardMark.fill(0);
    game.DealerHasBlackjack = false;
    game.StatPopupShown = false;
    game.TrueCountAtDeal = game.TrueCount;
    game.RunningCountAtDeal = static_cast<int>(RoundHalfEven(game.RunningCount));
    // The session's share of right plays so far goes into the log row of each hand of this round.
    game.PercentCorrect = PercentCorrect(game.PlayDecisionCount, game.PlayErrorCount);
    SetOption(OptDealerErrorsOn, GetOption(OptDealerErrorInsurance) || GetOption(OptDealerErrorBlackjack) ||
                                       GetOption(OptDealerErrorWinNotPaid) ||
                                       GetOption(OptDealerErrorBustsGoodHand));
    game.DealerErrorRate = static_cast<float>(game.CurrentPlayer.DealerErrorFrequency * 0.006);
    SetPlayTool(PlayButton::Hit, QStringLiteral(" "), false);
    SetPlayTool(PlayButton::Stand, QStringLiteral(" "), false);
    // The popup statistics leave the table for the round, and so do the depth pictures unless they stay.
    HidePopupPanels();
    HideCustomizeControls();
    TableForm* window = TableWindow().Peek();
    // A minimised table deals nothing; one the desktop left on the screen deals.
    if (window && window->Minimised()) return false;
    if (game.ShuffleRequested) game.CardsDealt = 10000;
    if (game.CountPeekShown && window) {
        Panel3D* peek = window->pnlpeek;
        peek->SetVisible(false);
        auto whole = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
        CopyRectToScreen(whole(peek->Left()) - 1, whole(peek->Top()) - 1, whole(peek->Width()) + 1,
                         whole(peek->Height()) + 1);
    }
    game.CountPeekShown = false;
    game.DealRequested = false;
    if (game.MoneyTable[game.UserSpot1][BetKind::MainBet] == Currency{} && InTournament() && !game.BetGraceGiven &&
        game.HumanCount < 2) {
        game.BetGraceGiven = true;
        ArmAutoDealTimer();
        // Another betting time: the Deal tool deals again, the player's bet if he places one, the hand without
        // him if he does not.
        SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
        return false;
    }
    game.BetGraceGiven = false;
    if (GetOption(OptDealerErrorsOn)) SetFoulTool(QStringLiteral(" "), false);
    game.SettlingDealerHand = 0;
    game.FinalSettlementRunning = false;
    VaryDealerStyle();
    HideHelpBalloon();
    MarkActiveSpot(0);
    return true;
}

void ShowMissedDealerError() {
    int hand = game.DealerErrorHand;
    if (hand <= 0) return;
    auto showAgain = [](int first) {
        for (int s = first; s < first + 10 && s < state::CardSlotCount; ++s) {
            if (game.RoundCards[s] == 0) continue;
            game.CardValues[s] = 1;
            DrawCardAtSlot(s, game.RoundCards[s], 1);
        }
    };
    showAgain(0);
    showAgain(hand * 10);
    MsgBox(QStringLiteral("You missed a dealer error: ") + game.DealerErrorName, vbOKOnly);
    ClearRoundFromTable();
    game.RackChipsShown.fill(-1);
    if (GetOption(OptKeepLogs) && game.DealerErrorLogId > 0)
        PlayLogSetFields(game.DealerErrorLogId, QVariantMap{{QStringLiteral("logerror"), QStringLiteral("M")}});
}

void PrepareDealerCardPlaces() {
    game.RoundCards.fill(0);
    if (!GetOption(OptSimpleDealerCards)) {
        for (int s = 0; s <= 4; ++s) game.CardPlace[s] = game.CardPlace[30 + s];
        if (GetOption(OptDealerCardsBothUp) && game.CurrentDealerSide == DealerSide::Top) {
            game.CardPlace[1] = game.CardPlace[10];
            game.CardPlace[0] = game.CardPlace[11];
        }
    }
}

void RedrawUserSpots() {
    auto redraw = [](int spot) {
        DrawSpotBets(spot, 0);
        for (int k = 1; k <= 4; ++k) DrawSpotBets(spot + k, 0);
        DrawSpotBets(spot, 0);
    };
    if (RealisticLayout()) {
        // The spots move: the bets are set aside so that the chips leave the old places, and are drawn again at
        // the new ones.
        std::array<std::pair<Currency, Currency>, 8> aside{};
        for (int spot = 6; spot <= 42; spot += 6) {
            if (game.HandOwner[spot] != SpotState::Human) continue;
            auto& bets = game.MoneyTable[spot];
            aside[spot / 6] = {bets[BetKind::MainBet], bets[BetKind::Tip]};
            bets[BetKind::MainBet] = bets[BetKind::Tip] = Currency{};
            redraw(spot);
        }
        LayOutLifelikeBetSpots();
        for (int spot = 6; spot <= 42; spot += 6) {
            if (game.HandOwner[spot] != SpotState::Human) continue;
            auto& bets = game.MoneyTable[spot];
            bets[BetKind::MainBet] = aside[spot / 6].first;
            bets[BetKind::Tip] = aside[spot / 6].second;
            redraw(spot);
        }
    }
    for (int spot = 6; spot <= 42; spot += 6)
        if (game.HandOwner[spot] == SpotState::Human) redraw(spot);
}

bool UserSpotsHoldABet() {
    for (int spot : UserSpots())
        if (game.MoneyTable[spot][BetKind::MainBet] != Currency{}) return true;
    return false;
}

bool RequireUserBet() {
    if (!GetOption(OptNoDealWithoutBet) || UserSpotsHoldABet()) return true;
    ShowStatusMessage(QStringLiteral(" Player must bet "), state::ColorYellow);
    ArmAutoDealTimer();
    return false;
}

void HandOff() {
    game.CurrentHand = game.FirstPlayHand - 1;
    game.LastWalkHand = 47;
    game.WalkWrapped = 0;
    game.RotationWrapped = 0;
    PlayOutRound();
}

}  // namespace dmbj
