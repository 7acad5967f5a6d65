// The end of a tournament hand: the money on the table goes back to the seats, the round's progress advances,
// and at the round's end the standings decide who goes on.
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/Tournament.h"
#include "round/TournamentFiles.h"
#include "play/PlayInternal.h"
#include "round/Timers.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"

namespace dmbj::play {

namespace {

void Status(const QString& text) { ShowStatusMessage(text, White, 0); }

QString ProgressText() {
    const auto& p = game.CurrentPlayer;
    return QStringLiteral("%1 of %2").arg(p.RoundProgress).arg(p.RoundLength);
}

// Standings against computer players; returns the step to go on with (7 or 8).
int SettleSingleHumanRound() {
    auto& p = game.CurrentPlayer;
    const Currency user = game.SeatChips[4];
    int ahead = 0;
    for (int seat : {5, 6, 2, 3, 1})
        if (game.SeatChips[static_cast<std::size_t>(seat)] > user) ++ahead;
    const bool firstRound = p.TournamentRound <= 1;
    const bool advances =
        ahead == 0 || (ahead == 1 && (p.RoundKindFlag != 0 || (firstRound && GetOption(OptTwoAdvanceFirstRound))));
    if (advances) {
        if (p.TournamentRound >= p.TournamentRounds) {
            Status(ahead == 1 ? QStringLiteral(" Tournament complete, you took second place")
                              : QStringLiteral(" Tournament complete, you have won!"));
            game.GoButtonCaption = QStringLiteral("Start");
        } else {
            Status(QStringLiteral(" Round complete, you have been promoted to the next round."));
            game.GoButtonCaption = QStringLiteral("Next");
        }
        StopAutoDealTimer();
        return 8;
    }
    if (GetOption(OptTournamentReentry) && !GetOption(OptReentryUsed)) {
        Status(QStringLiteral(" Round complete, you have lost and re-entered. "));
        SetOption(OptReentryUsed, true);
        game.GoButtonCaption = QStringLiteral("Next");
        return 7;
    }
    Status(QStringLiteral(" Round complete, you have been eliminated. "));
    game.GoButtonCaption = QStringLiteral("Start");
    p.TournamentRound = 0;
    StopAutoDealTimer();
    return 8;
}

void SettleSeveralHumansRound() {
    auto& p = game.CurrentPlayer;
    int best = 1;
    for (int seat = 2; seat <= 6; ++seat)
        if (game.SeatChips[static_cast<std::size_t>(seat)] > game.SeatChips[static_cast<std::size_t>(best)]) best = seat;
    const Currency most = game.SeatChips[static_cast<std::size_t>(best)];
    bool tie = false;
    for (int seat = 1; seat <= 6; ++seat)
        if (seat != best && game.SeatChips[static_cast<std::size_t>(seat)] == most) tie = true;
    if (most == Currency{}) Status(QStringLiteral(" Tournament complete, no winners. "));
    else if (tie) Status(QStringLiteral(" Tournament complete with a tie. "));
    else
        Status(QStringLiteral(" Tournament complete, ") + RecordText(p.SeatNames[static_cast<std::size_t>(best)]) +
               QStringLiteral(" wins. "));
    game.GoButtonCaption = QStringLiteral("Start");
    p.TournamentRound = 0;
}

}  // namespace

void EndTournamentHand() {
    auto& p = game.CurrentPlayer;
    game.BetPausedAtHuman = 0;
    if (!game.MultiHuman) game.SeatChips[4] = game.Bankroll;
    // The money on a seat's hands goes back to the seat. A computer seat's chips still count what it staked
    // this hand, so that comes off first: its chips then change by the hand's result alone.
    for (int seat = 1; seat <= 6; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        game.SeatChips[s] -= game.SeatStake[s];
        game.SeatStake[s] = Currency{};
        for (int h = seat * 6; h <= seat * 6 + 4; ++h) {
            for (int k = DoubleDown; k <= BlackjackBonus; ++k) game.SeatChips[s] += Money(h, k);
        }
    }
    game.SeatMoneyLogEntry.FirstSeatMoney = Doubled(game.SeatChips[1]);
    for (int seat = 2; seat <= 6; ++seat)
        game.SeatMoneyLogEntry.SeatMoney[static_cast<std::size_t>(seat)] = Doubled(game.SeatChips[static_cast<std::size_t>(seat)]);
    game.SeatMoneyLogEntry.Mark = 'X';
    // What each seat holds after the hand, what rides on a player's spot included. The history keeps that, also
    // where a player's chips below become his chips off the table: a round taken up again at the next start begins
    // with the spots empty, so what rode on them must be in the seat's chips.
    const std::array<Currency, 8> heldAfterHand = game.SeatChips;
    ShowSeatChipTotals(0);
    const bool timed = CurrentMode() == GameMode::TimedTournament;
    if (timed) game.TournamentProgressText = ProgressText();
    else p.RoundProgress += 1;

    int next = 9;
    bool endedEarly = false;  // the round ends before its length: the other seats, or all seats, are out
    const bool roundOver = timed ? p.RoundProgress >= p.RoundLength : p.RoundProgress > p.RoundLength;
    if (roundOver) {
        game.SitsOut.fill(0);
        if (game.HumanCount < 2) {
            next = SettleSingleHumanRound();
        } else {
            SettleSeveralHumansRound();
            game.TournamentPanelVisible = false;
            next = 7;
        }
    } else if (game.SeatChips[4] > Currency{}) {
        Currency others{};
        for (int seat : {1, 2, 3, 5, 6}) others += game.SeatChips[static_cast<std::size_t>(seat)];
        if (others != Currency{}) {
            game.TournamentProgressText = ProgressText();
            for (int seat = 3; seat <= 5; ++seat)
                if (Owner(seat * 6) == SpotState::Human)
                    game.SeatChips[static_cast<std::size_t>(seat)] -= game.SeatMoney[static_cast<std::size_t>(seat)];
        } else {
            Status(QStringLiteral(" Other players eliminated, you are promoted to the next round. "));
            game.GoButtonCaption = QStringLiteral("Next");
            endedEarly = true;
            next = 7;
        }
    } else {
        Currency others{};
        for (int seat : {1, 2, 3, 5, 6}) others += game.SeatChips[static_cast<std::size_t>(seat)];
        if (others != Currency{}) {
            Status(QStringLiteral(" You have been eliminated. "));
            game.GoButtonCaption = QStringLiteral("Start");
            p.TournamentRound = 0;
        } else {
            Status(QStringLiteral(" You have tied and will be promoted to the next round. "));
            game.GoButtonCaption = QStringLiteral("Next");
            endedEarly = true;
        }
        next = 7;
    }
    // The round is over or the user is out: the Go button takes the next step.
    if (next == 7 || next == 8) {
        EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdStop"), true);
        EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdGo"), true);
    }
    if (next == 7) StopAutoDealTimer();
    if (next == 7 || next == 8) {
        StopMinuteTimer();
        game.Bankroll = Currency{};
        UpdateChipRack(-1, 0);
    }
    // The hand's rows, its seats row with them, reach the play log once the tournament's state after the hand is
    // stored, and at once: a program killed before that plays the hand again at its next start with no row of it
    // in the log, and one killed after it finds the hand played and every row of it logged. The player record
    // that SaveTournamentHandRecord writes last is what tells a later start that the hand was played.
    BeginPlayLogHand();
    if (GetOption(OptKeepLogs)) AddSeatMoneyLogRow();
    SaveTournamentHandRecord(heldAfterHand);
    KeepPlayLogHand();
    // A round ended before its length is over all the same: the player record counts it played out (after the
    // hand's history record, which keeps its own hand's number), so that a later start offers "Next" and not the
    // rest of a round that has ended. A round of hands is played out past its length: at its length its last hand
    // is still to be played.
    const int playedOut = timed ? p.RoundLength : p.RoundLength + 1;
    if (endedEarly && p.RoundProgress < playedOut) {
        p.RoundProgress = static_cast<std::int16_t>(playedOut);
        SavePlayerRecord();
    }
    // The round is over: the money of the last hand, booked to the seats, comes off the spots, so that the table
    // shows each seat's chips as the standings count them.
    if (next == 7 || next == 8) {
        for (int h = 6; h <= 47; ++h) game.MoneyTable[static_cast<std::size_t>(h)].fill(Currency{});
        DrawSpotBets(-1, 0);
        ShowSeatChipTotals(0);
    }
    ShowTournamentPanel();
    if (game.GoButtonCaption == QStringLiteral("Pause")) RunBettingPhase();
}

}  // namespace dmbj::play
