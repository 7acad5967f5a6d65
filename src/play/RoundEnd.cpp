// The round end: tips, table, session statistics, the next betting phase and the shuffle rules.
#include "geometry/TableCommands.h"
#include "platform/Currency.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/PlayTools.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/Shoe.h"
#include "round/DealTriggers.h"
#include "geometry/ShoePictures.h"
#include "statistics/PopupStats.h"
#include "play/HandRows.h"
#include "play/MoneyTable.h"
#include "play/PlayInternal.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/Timers.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "windows/SettingsWindow.h"

namespace dmbj::play {

void EndRound() {
    // From here until the round is declared over no hand is walked and a deal asked for waits.
    game.RoundEnding = true;
    game.SettlingDealerHand = 0;
    // A Bust Out bet that no dealer card settled goes back, and so does what the Multi-Action boxes' shares left of
    // an insurance stake.
    ReturnUnsettledBustOutBets();
    PayBackInsuranceLeft();
    for (int h = 6; h <= 47; ++h) Money(h, Insurance) = Currency{};
    ShowStatusMessage(QString(), White, 0);

    // The dealer takes a tip with the player's hands; in a round that dealt him none, his tips go back to his rack,
    // since no row of the round could hold them.
    const bool tipsBack = TakeTipsWithoutARow();
    const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                         game.UserSpot5, game.UserSpot6, game.UserSpot7};
    for (int i = 0; i < 7; ++i) {
        const int spot = spots[i];
        if (i > 0 && spot < 1) continue;
        for (int h = spot; h < spot + 6 && h < state::HandCount; ++h) {
            if (h < 6) continue;
            if (tipsBack) game.Bankroll += Money(h, Tip) + Money(h, TipWinnings);
            Money(h, Tip) = Currency{};
            Money(h, TipWinnings) = Currency{};
        }
    }
    if (tipsBack) UpdateChipRack(-1, 0);
    ClearRoundFromTable();
    DrawDiscardTray(0);
    game.DealRequested = false;
    // A pause asked for during the round holds the next deal, and says so.
    if (AutoDealPaused() || (IsNormalPlay() && !GetOption(OptShowCountsAfterDeal))) CallForBets();
    CountCard(0);

    // Session statistics from the player's money after the last settled hand. NetMoney keeps its doubled
    // value, so a round without a logged hand does not halve it again.
    const Currency net = Currency(static_cast<long long>(RoundHalfEven(game.NetMoney / 2.0)));
    auto& p = game.CurrentPlayer;
    p.SessionBankrollSum += net;
    if (net > p.SessionMaxBankroll) p.SessionMaxBankroll = net;
    if (net < p.SessionMinBankroll) p.SessionMinBankroll = net;
    game.RoundBankrollPending = false;
    // The round's count went into the record at its deal; its money goes in now, and both reach the file together.
    SavePlayerRecord();

    // The table is clear and calls for bets: what the player bets from now on is for the next round.
    OpenNextBets(true);
    if (IsNormalPlay()) {
        // The strip shows each change at once: the betting phase below places the computer players' chips with
        // waits that do not let the window follow by itself.
        SetMenuTool(QStringLiteral("&Menu"), true);
        WaitSeconds(0.1f);
        if (GetOption(OptDealerErrorsOn)) SetFoulTool(QStringLiteral("&Foul"), true);
        game.UserHandTurn = 1;
        if (GetOption(OptShowCountsAfterDeal) || (GetOption(OptShowCountsBeforeShuffle) && game.CutCardOut >= 1)) {
            ShowStatsPopup(13);
            game.StatPopupShown = true;
        }
        SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
        SetPlayTool(PlayButton::Stand, QStringLiteral("&Rebet"), true);
        RunBettingPhase();
    } else {
        EndTournamentHand();
    }

    game.RoundsSinceShuffle += 1;
    if (!GetOption(OptShuffleAfterBets)) {
        const int perShoe = p.RoundsPerShoe;
        if (perShoe >= 1 && perShoe == game.RoundsSinceShuffle) {
            ShuffleShoe();
        } else if (perShoe == 0) {
            const std::int32_t cards = game.CardsPerDeck * game.DecksInPlay * game.Penetration;
            if (game.CardsDealt > cards / 100.0 - 1.0) ShuffleShoe();
        }
    }
    game.RoundInProgress = false;
    OpenNextBets(false);
    // The tournament's Go button takes a click again between hands: the player may pause before the next deal.
    if (!IsNormalPlay()) {
        EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdGo"), true);
        ShowTournamentPanel();
    }
    ApplyDeferredSettings();  // settings changed during the round take effect now
    ApplyDeferredTableSize();  // so does a table size chosen while the round ended
    game.SurrenderSettled.fill(false);
    // A deal asked for while the next round's bets were placed starts now that this round is over.
    game.RoundEnding = false;
    if (game.DealRequested) {
        game.DealRequested = false;
        ProceedToDeal();
    }
}

}  // namespace dmbj::play
