#include "session/NewSession.h"

#include <QDateTime>
#include <algorithm>
#include <climits>

#include "play/MoneyTable.h"
#include "presentation/Chips.h"
#include "presentation/ErrorPanels.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include "round/BettingPhase.h"
#include "round/Shoe.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"

namespace dmbj {

void BeginPlayLogSession() {
    PlayerRecord& r = game.CurrentPlayer;
    if (GetOption(OptKeepLogs)) {
        if (GetOption(OptReplaceLogEachSession)) DeletePlayLogRowsOfUser(game.CurrentPlayerNumber);
        // A tournament session starts at the tournament's chips; a session of normal play at the money the player
        // holds as it begins: the start money after a new session's reset, the bankroll kept otherwise.
        const double money = r.PlayMode != 2 ? 2.0 * r.TournamentChips : OwnMoneyForLog();
        r.SessionNumber += 1;
        AddPlayLogRow(SessionRowFields(money, QDate::currentDate().toString(Qt::ISODate)));
        game.DealerErrorHand = 0;  // a dealer error not caught yet is forgotten
    }
    r.SessionRounds = 0;
    r.SessionTotalBet = Currency(0);
    r.SessionMaxBet = Currency(0);
    r.SessionMaxBankroll = Currency(0);
    r.SessionBankrollSum = Currency(0);
    r.SessionMinBet = Currency(99999999);
    r.SessionMinBankroll = Currency(99999999);
    game.RoundBankrollPending = false;
    StartNetMoneyFromTable();
}

std::int32_t OwnMoneyForLog() {
    const Currency money = PlayerMoney(game.UserSpot1 / 6) - game.MarkersOwed;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(RoundHalfEven(money.ToDouble() * 2.0), INT32_MIN, INT32_MAX));
}

void StartNetMoneyFromTable() {
    // The money the player holds now, so that a round ended before the first settled hand of the session (a
    // round sat out) counts that money in the bankroll statistics, not zero.
    game.NetMoney = OwnMoneyForLog();
}

namespace {

// Clears every bet kind of the spot's hand and its split hands.
void ClearSpotMoney(int spot) {
    if (spot <= 0) return;
    for (int h = spot; h < spot + 5 && h < static_cast<int>(game.MoneyTable.size()); ++h)
        game.MoneyTable[static_cast<std::size_t>(h)].fill(Currency(0));
}

}  // namespace

void NewLog2() {
    PlayerRecord& r = game.CurrentPlayer;
    game.Bankroll = r.StartMoney;
    r.SessionStartMoney = static_cast<std::int32_t>(r.StartMoney.ToInteger());
    ClearSpotMoney(game.UserSpot1);
    ClearSpotMoney(game.UserSpot2);
    game.MarkersOwed = Currency(0);
    game.MarkerButtonVisible = false;
    DrawSpotBets(game.UserSpot1, 0);
    if (game.UserSpot2 > 0) DrawSpotBets(game.UserSpot2, 0);
    UpdateChipRack(-1, 0);
    SavePlayerRecord();

    ClearPlayerErrorTables();
    SaveAndReportErrorTables();

    game.PlayDecisionCount = 0;
    game.PlayErrorCount = 0;
    game.BetDecisionCount = 0;
    game.BetErrorCount = 0;
    for (auto& kind : game.DecisionCounts) kind = {0, 0};
    r.DecisionCounts.fill(0);
    game.ErrorPanel.Caption = QStringLiteral("100%");
    game.BetPanel.Caption = QStringLiteral("100%");
    ShowErrorPanels();
    SaveDecisionCounters();

    game.SessionStartBankroll = static_cast<std::int32_t>(game.Bankroll.ToInteger());
    StartNetMoneyFromTable();
    ShuffleShoe();
    CallForBets();
    RunBettingPhase();
}

}  // namespace dmbj
