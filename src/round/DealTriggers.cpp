#include "round/DealTriggers.h"

#include <algorithm>

#include "input/MenuBand.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"
#include "round/Tournament.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "round/TournamentPanel.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {

namespace {

void StartTournamentPanel() {
    auto& p = game.CurrentPlayer;
    game.ProgressLabel = p.PlayMode == static_cast<int>(GameMode::HandsTournament) ? QStringLiteral("Hand") : QStringLiteral("Minutes");
    QString status;
    if (p.TournamentRound != 0) {
        if (RoundLeftUnfinished()) {
            game.GoButtonCaption = QStringLiteral("Restart");
            status = QStringLiteral(" Press restart to continue round ");
            // The chips each seat held when the round stopped, which "Restart" goes on with.
            TakeChipsOfLastHand();
        } else if (p.TournamentRound < p.TournamentRounds) {
            // The round is played out. Its progress stays where the round ended it (a round of hands past its
            // length) so that a later start finds it over too; the panel counts no more hands than the round has.
            game.GoButtonCaption = QStringLiteral("Next");
            status = QStringLiteral(" Press next to begin round ");
            // The standings the round ended with, not seats at 0 until Next.
            TakeChipsOfLastHand();
        } else {
            p.TournamentRound = 0;
            p.RoundProgress = 0;
            game.GoButtonCaption = QStringLiteral("Start");
            status = QStringLiteral(" Press start to begin new tournament ");
        }
    }
    if (p.TournamentRound == 0) {
        game.GoButtonCaption = QStringLiteral("Start");
        p.RoundProgress = 0;
        // A tournament that has just ended keeps its own message; its seats get their starting chips.
        if (status.isEmpty()) status = QStringLiteral(" Press start to begin tournament ");
        for (int seat = 1; seat <= 6; ++seat)
            game.SeatChips[seat] = p.SeatInPlay[seat] != 0 ? Currency(p.TournamentChips) : Currency{};
        ShowSeatChipTotals(0);
    }
    ShowStatusMessage(status, state::ColorWhite);
    game.RoundCounterText = QStringLiteral("%1 of %2").arg(p.TournamentRound).arg(p.TournamentRounds);
    game.TournamentProgressText = QStringLiteral("%1 of %2").arg(std::min(p.RoundProgress, p.RoundLength)).arg(p.RoundLength);
    ShowTournamentPanel();
}

}  // namespace

void ActivateTable() {
    if (game.DrillMode) return;
    if (game.TableInPlay) return;
    game.TableInPlay = true;
    if (!InTournament()) {
        SetMenuTool(QStringLiteral("&Menu"), true);
        UpdateChipRack(-1, 0);
        game.ContinueDepth = 0;
        if (GetOption(OptTeamPlay) || GetOption(OptWonging)) {
            game.SilentDealing = true;
            RunBettingPhase();
            return;
        }
        for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5,
                         game.UserSpot6, game.UserSpot7})
            DrawSpotBets(spot, 1);
        // Until the first betting the table is setting up its first round: the wizard's close arms the dealer's
        // time and the shuffle lets events run, but the computer players have not sat down nor bet. A deal asked
        // for meanwhile is made by the betting once they have, as at a tournament round's set-up.
        game.DealAskedInSetUp = false;
        game.RoundSetUpRunning = true;
        OfferQuickStartWizard();
        ShuffleShoe();
        game.RoundSetUpRunning = false;
        ShowStatusMessage(QStringLiteral(" Place your bets "), state::ColorWhite);
        RunBettingPhase();
    } else {
        StartTournamentPanel();
    }
}

void TableClick() {
    if (game.TableReady == 0) ShowStatusMessage(QString(), state::ColorWhite);
    game.TableReady = 1;
}

void TableDoubleClick() {
    const auto& rack = game.RackStackPos;
    switch (game.CurrentDealerSide) {
        case DealerSide::Top:
            if (game.PointerX > rack[2].x() && game.PointerY > rack[0].y()) return;
            break;
        case DealerSide::Left:
            if (game.PointerX > rack[0].x()) return;
            break;
        case DealerSide::Right:
            if (game.PointerX < rack[0].x() + game.ChipWidth) return;
            break;
    }
    ClickControlStrip();
}

void DealStripMouseMove(int /*button*/, int /*shift*/, float /*x*/, float y) {
    if (GetOption(OptLifelike) || game.RoundInProgress) return;
    FollowMenuBand(y);
}

void DealStripMouseUp(int button, int /*shift*/, float /*x*/, float /*y*/) {
    if (game.TournamentMode && game.HumanCount > 1) {
        // At a player's bet turn his deal command ends the turn whatever lies on his spot: the betting checks his
        // bet against the limits, and passes on a player who bets nothing. Otherwise a player without a bet on his
        // spot deals nothing.
        const bool betTurn = game.BetPausedAtHuman == 1 && !game.TurnsEnded;
        int turnHand = game.TurnPlayer * 6;
        if (!betTurn && turnHand >= 0 && turnHand < state::HandCount &&
            game.MoneyTable[turnHand][BetKind::MainBet] == Currency{})
            return;
    }
    if (button != 1) return;
    if (game.InputBusy) return;
    ShowStatusMessage(QString(), state::ColorWhite);
    if (TournamentHeld()) return;
    if (!game.TableInPlay) {
        MarkDealersOwnDeal(false);
        game.DealRequested = true;
        return;
    }
    if (!BetsOpen()) return;
    if (game.TableReady == 0) {
        ShowStatusMessage(QString(), state::ColorWhite);
        game.TableReady = 1;
        return;
    }
    // From here the player asks for the deal: it is no longer the dealer's own.
    MarkDealersOwnDeal(false);
    // The Go button is still setting up the round: the betting that follows makes the deal.
    if (game.RoundSetUpRunning) {
        game.DealAskedInSetUp = true;
        return;
    }
    if (!game.NewRoundPending) {
        game.DealRequested = true;
        return;
    }
    if (game.MultiHuman) game.DealRequested = true;
    ProceedToDeal();
}

void ClickControlStrip() { DealStripMouseUp(1, 0, 0, 0); }

void CamouflageClick() {
    game.CamClicked = true;
    ClickControlStrip();
}

void ProceedToDeal() {
    // While the round end places the next round's computer bets the round is not over yet: the deal asked
    // for meanwhile is made by the round end once it has declared the round over.
    if (game.RoundEnding) {
        game.DealRequested = true;
        return;
    }
    // The Go button is still setting up the round (its shuffle lets events run): the computer seats have not bet
    // yet. The betting that follows makes the deal once they have.
    if (game.RoundSetUpRunning) {
        game.DealAskedInSetUp = true;
        return;
    }
    game.ContinueDepth += 1;
    if (game.ContinueDepth > 3) return;
    if (game.BetPausedAtHuman == 1 && game.MultiHuman) {
        game.ContinueDepth -= 1;
        RunBettingPhase();
        return;
    }
    RunDealPhase();
    while (game.ContinueDepth > 3) {
        game.ContinueDepth -= 1;
        RunDealPhase();
    }
    game.ContinueDepth -= 1;
}

}  // namespace dmbj
