/*
 * Runs the commands that act on the whole table through the shared game state. Starting a session
 * and replaying the last hand first ask RoundBusyRefusal and stop with its message if there is
 * one; the start-up call, marked by the kind "FF", skips that question. Both end in
 * RunBettingPhase, so whatever the new round depends on has to be set before that call. Showing
 * the card numbers only flips one option around a redraw.
 */
#include "input/SessionCommands.h"

#include "input/CommandGuards.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "windows/PauseBanner.h"
#include "platform/Dialogs.h"
#include "presentation/CardDrawing.h"
#include "presentation/ErrorPanels.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include "round/BettingPhase.h"
#include "round/Shoe.h"
#include "session/NewSession.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/ErrorTables.h"

namespace dmbj {

namespace {

// The first hands of a user spot (the spot's hand and its four split hands), when the spot is on the table.
template <class F>
void ForSpotHands(int spot, F f) {
    if (spot <= 0) return;
    for (int h = spot; h <= spot + 4 && h < static_cast<int>(game.MoneyTable.size()); ++h) f(h);
}

// Replays one card slot face up: true when a card was drawn.
bool ReplaySlot(int s) {
    // CardValues is raised only for the length of the draw and ends at 0, so a replayed slot is
    // not left marked; ShowCardNumbers, for one, redraws slots above 0.
    game.CardValues[s] = 1;
    bool drawn = false;
    if (game.RoundCards[s] > 0) {
        DrawCardAtSlot(s, game.RoundCards[s], 1);
        drawn = true;
    }
    game.CardValues[s] = 0;
    return drawn;
}

// Where the dealer's first two cards overlap, the one drawn later lies on top, so their places
// decide the order. With the dealer at the top, slot 0 goes first when it lies further right: x
// 300 against 280 gives true. A side without a case gives false.
bool DealerSlotZeroFirst() {
    if (GetOption(OptSimpleDealerCards)) return true;
    switch (game.CurrentDealerSide) {
        case DealerSide::Top: return game.CardPlace[0].x() > game.CardPlace[1].x();
        case DealerSide::Right: return game.CardPlace[0].y() > game.CardPlace[1].y();
        case DealerSide::Left: return game.CardPlace[0].y() < game.CardPlace[1].y();
    }
    return false;
}

}  // namespace

void StartNewSession() {
    PlayerRecord& r = game.CurrentPlayer;
    if (game.NewSessionKind == QStringLiteral("FF")) {
        game.NewSessionKind = QStringLiteral("0");
    } else {
        // The new shoe and the betting phase that end the command would start over a hand on the table, or inside
        // the betting phase's own wait: the command waits for the table to be free.
        const QString refusal = RoundBusyRefusal(QStringLiteral("reset the statistics"));
        if (!refusal.isEmpty()) {
            MsgBox(refusal, vbCritical, QStringLiteral("Error"));
            return;
        }
        ShowStatusMessage(QString(), state::ColorWhite);
        // In normal play the tool sets a kind that is neither "0" nor "1", so the reset below is
        // skipped and the bankroll, bets and markers stay as they are.
        if (NormalPlay())
            game.NewSessionKind = QStringLiteral("x");
        else
            r.SessionNumber += 1;
        if (game.NewSessionKind.isEmpty()) return;
    }

    const QString& kind = game.NewSessionKind;
    // Start-up has turned "FF" into "0" by now: in normal play KeepBankroll[0] at -1 then keeps
    // the bankroll, and any other value sets it to StartMoney.
    const bool reset = !NormalPlay() || (kind == QStringLiteral("0") && r.KeepBankroll[0] != -1) ||
                       (kind == QStringLiteral("1") && r.KeepBankroll[1] != -1);
    if (reset) {
        game.Bankroll = r.StartMoney;
        r.SessionStartMoney = static_cast<std::int32_t>(game.Bankroll.ToInteger());
        // The bets are wiped, not paid back, because the bankroll was just set outright.
        for (int spot : {game.UserSpot1, game.UserSpot2})
            ForSpotHands(spot, [](int h) { game.MoneyTable[h].fill(Currency(0)); });
        game.MarkersOwed = Currency(0);
        SetMarkerSignVisible(false);
        for (int spot : {game.UserSpot1, game.UserSpot2}) ForSpotHands(spot, [](int h) { DrawSpotBets(h, 0); });
        UpdateChipRack(-1, 0);
    }
    SavePlayerRecord();
    BeginPlayLogSession();

    ClearPlayerErrorTables();
    SaveAndReportErrorTables();

    game.PlayDecisionCount = 0;
    game.BetDecisionCount = 0;
    r.DecisionCounts.fill(0);
    for (auto& counts : game.DecisionCounts) counts = {0, 0};
    game.PlayErrorCount = 0;
    game.BetErrorCount = 0;
    game.ErrorPanel.Caption = QStringLiteral("100%");
    game.BetPanel.Caption = QStringLiteral("100%");
    ShowErrorPanels();
    SaveDecisionCounters();

    ShuffleShoe();
    CallForBets();
    RunBettingPhase();
}

void ShowLastHand() {
    // The replay clears the table and starts a new round when it ends: never under a round in play.
    const QString refusal = RoundBusyRefusal(QStringLiteral("show the last hand"));
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbCritical, QStringLiteral("Error"));
        return;
    }
    game.CountingOff = true;
    HidePeekAndStatus();
    int drawn = 0;
    // Hand n owns the ten slots from n * 10, so each pass covers a spot and its four split hands:
    // n = 42 gives slots 420 to 469, n = 6 gives 60 to 109.
    for (int n = 42; n >= 6; n -= 6)
        for (int s = n * 10; s <= n * 10 + 49; ++s)
            if (ReplaySlot(s)) ++drawn;
    const bool zeroFirst = DealerSlotZeroFirst();
    for (int s : {zeroFirst ? 0 : 1, zeroFirst ? 1 : 0})
        if (ReplaySlot(s)) ++drawn;
    for (int s = 2; s <= 9; ++s)
        if (ReplaySlot(s)) ++drawn;
    game.CountingOff = false;
    if (drawn == 0) return;

    game.AbortWait = true;
    ShowLastHandPause();
    ClearRoundFromTable();
    game.AbortWait = false;
    game.DealRequested = false;
    game.NewRoundPending = true;
    RunBettingPhase();
}

void ShowCardNumbers() {
    HidePeekAndStatus();
    if (!GetOption(OptNoCardIndices) || !game.RoundInProgress || !game.NewRoundPending) return;
    // The check above proved that the option is on, so setting it to true after the redraw
    // restores what was there.
    SetOption(OptNoCardIndices, false);
    for (int n = 42; n >= 6; n -= 6)
        for (int s = n * 10; s <= n * 10 + 49; ++s)
            if (game.CardValues[s] > 0) DrawCardAtSlot(s, game.RoundCards[s], 1);
    SetOption(OptNoCardIndices, true);
}

}  // namespace dmbj
