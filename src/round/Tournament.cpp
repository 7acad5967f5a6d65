#include "round/Tournament.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "play/MoneyTable.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/HotSeat.h"
#include "round/RoundCommon.h"
#include "presentation/LimitSign.h"
#include "geometry/TableFormats.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "round/TournamentFiles.h"
#include "round/TournamentPanel.h"
#include "session/NewSession.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "platform/RecordCodec.h"
#include "windows/PauseBanner.h"

namespace dmbj {

namespace {

QString Caption(const char* text) { return QString::fromLatin1(text); }
bool GoReads(const char* text) { return game.GoButtonCaption == QLatin1String(text); }

QString OfText(int a, int b) { return QStringLiteral("%1 of %2").arg(a).arg(b); }

// The chips each seat starts round `round` (0-based) with, as the player record holds them.
std::int16_t ChipsOfRound(const TournamentDefRecord& def, std::size_t round) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(def.RoundChips[round], 0, 32767));
}

// The seats' betting hands and the user's spots from the tournament's seats.
void SeatPlayersOnSpots() {
    const auto& p = game.CurrentPlayer;
    game.HandOwner.fill(SpotState::Empty);
    for (int seat = 1; seat <= 6; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        SpotState owner = SpotState::Empty;
        if (p.SeatInPlay[s] == -1) {
            if (p.SeatKind[s] == 1) owner = SpotState::Computer;
            else if (p.SeatKind[s] == 2) owner = SpotState::Human;
        }
        game.HandOwner[s * 6] = owner;
    }
    game.UserSpot1 = 24;
    if (game.HandOwner[18] == SpotState::Human) game.UserSpot2 = 18;
    if (game.HandOwner[30] == SpotState::Human) game.UserSpot3 = 30;
}

void ClearSeatMoney() {
    for (int h = 6; h <= 47; ++h) game.MoneyTable[static_cast<std::size_t>(h)].fill(Currency{});
    game.SeatStake.fill(Currency{});
}

// Every seat in play gets the chips, the others none.
void GiveChipsToSeatsInPlay(Currency chips) {
    for (int seat = 1; seat <= 6; ++seat)
        game.SeatChips[static_cast<std::size_t>(seat)] =
            game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] != 0 ? chips : Currency{};
}

std::int32_t Twice(Currency c) { return static_cast<std::int32_t>(RoundHalfEven(c.ToDouble() * 2.0)); }

void AddRoundStartLogRows() {
    const auto& p = game.CurrentPlayer;
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
    AddPlayLogRow(SessionRowFields(Twice(game.SeatChips[4]), now));
    QList<QPair<QString, QVariant>> seats;
    for (int seat = 2; seat <= 6; ++seat)
        seats.append({QStringLiteral("logseatsmoneya%1").arg(seat - 1), Twice(game.SeatChips[static_cast<std::size_t>(seat)])});
    seats.append({QStringLiteral("logseatsmoney1"), Twice(game.SeatChips[1])});
    seats.append({QStringLiteral("logbj"), QStringLiteral("X")});
    seats.append({QStringLiteral("logrountstart"), 0});
    seats.append({QStringLiteral("trip"), p.TripNumber});
    seats.append({QStringLiteral("logsession"), p.SessionNumber});
    seats.append({QStringLiteral("LogDate"), now});
    seats.append({QStringLiteral("loguser"), game.CurrentPlayerNumber});
    AddPlayLogRow(seats);
}

// The tournament has no round left to play: it is over, and "Start" begins a new one.
void EndOfTournament(const QString& status) {
    game.GoButtonCaption = Caption("Start");
    game.CurrentPlayer.TournamentRound = 0;
    ShowStatusMessage(status, state::ColorWhite);
}

// Sets up the next round ("Start": the first round of a new tournament; "Next": the round after this one) and
// starts its betting.
// The round and hand counters, the seats' chips and the rack, as the round stands.
void ShowRoundCounters() {
    const auto& p = game.CurrentPlayer;
    game.RoundCounterText = OfText(p.TournamentRound, p.TournamentRounds);
    game.TournamentProgressText = OfText(p.RoundProgress, p.RoundLength);
    ShowSeatChipTotals(0);
    game.RackChipsShown.fill(-1);
    UpdateChipRack(-1, 0);
}

// A fresh shoe and the call for bets, with the seats and the round to be set up at the next deal.
void NewShoeForTheBets() {
    game.CardsDealt = 10000;
    ShuffleShoe();
    ShowStatusMessage(QStringLiteral(" Place your bets "), state::ColorWhite);
    game.ReseatPlayersPending = true;
    game.NewRoundPending = true;
}

void SetUpRound() {
    auto& p = game.CurrentPlayer;
    const bool start = GoReads("Start");
    game.SitsOut.fill(0);
    game.SitOutButtonVisible = false;
    if (GetOption(OptHideOtherBankrolls)) game.TournamentPanelVisible = true;
    game.RackChipsShown.fill(0);
    game.SitOutButtonVisible = p.SitOutAllowed != 0;
    p.SeatSatOut.fill(0);
    if (start) {
        BeginPlayLogSession();
        NewLog2();
        p.TournamentRound = 0;
        OpenTournamentHistoryAfresh();
    }

    // The round's settings; a round the settings do not hold is not played.
    const TournamentDefRecord& def = game.CurrentTournamentDef;
    if (def.Rounds <= 0) {
        EndOfTournament(QString());
        ShowMessageWindow(QStringLiteral("No tournament rounds are set up."));
        return;
    }
    p.TournamentRounds = def.Rounds;
    const int r = p.TournamentRound;
    if (r < 0 || r >= def.Rounds || r >= TournamentDefRecord::RoundSlots || r > MaxTournamentRounds - 1) {
        EndOfTournament(QStringLiteral(" Press start to begin new tournament "));
        return;
    }
    const auto i = static_cast<std::size_t>(r);
    p.TournamentChips = ChipsOfRound(def, i);
    p.RoundMinBet = def.RoundMinBets[i];
    p.RoundMaxBet = def.RoundMaxBets[i];
    p.RoundLength = def.RoundLengths[i];
    SetOption(OptTournamentReentry, def.RoundOption145[i] == 1);
    p.RoundKindFlag = def.RoundKind[i] == 2 ? -1 : 0;

    ApplyTableLimits(0);
    ClearSeatMoney();
    DrawSpotBets(-1, 0);

    const Currency roundChips(p.TournamentChips);
    if (start || !GetOption(OptKeepBankroll)) {
        game.Bankroll = roundChips;
        GiveChipsToSeatsInPlay(roundChips);
    } else {
        game.Bankroll = game.SeatChips[4] > Currency{} ? game.SeatChips[4] : roundChips;
        const Currency computerChips(static_cast<long long>(p.TournamentRound) * p.RoundChipIncrement + p.TournamentChips);
        for (int seat = 1; seat <= 6; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            if (p.SeatKind[s] == 1 && p.SeatInPlay[s] != 0) game.SeatChips[s] = computerChips;
        }
    }
    for (int seat = 1; seat <= 6; ++seat) game.RoundStartChips[static_cast<std::size_t>(seat)] = game.SeatChips[static_cast<std::size_t>(seat)];
    if (GetOption(OptKeepLogs)) AddRoundStartLogRows();

    p.RoundProgress = 0;
    game.GoButtonCaption = Caption("Pause");
    game.FirstDealSpot = 0;
    game.FirstBetSpot = 0;
    game.BetPausedAtHuman = 0;
    if (p.TournamentRound == 0) SetOption(OptReentryUsed, false);
    p.TournamentRound += 1;
    game.HistoryRound = p.TournamentRound;
    const bool timed = p.PlayMode == static_cast<int>(GameMode::TimedTournament);
    if (!timed) p.RoundProgress = 1;
    game.RoundMilliseconds = 0;

    ShowRoundCounters();
    SavePlayerRecord();

    NewShoeForTheBets();
    SaveTournamentHandRecord();
    ArmAutoDealTimer();
    if (timed) StartMinuteTimer();
    game.ContinueDepth = 0;
}

// Before "Start" the panel, the seats and the limit sign show the first round as "Start" will set it up, not
// what the player record kept from an earlier tournament.
void TakeFirstRoundSettings() {
    const TournamentDefRecord& def = game.CurrentTournamentDef;
    if (def.Rounds <= 0) return;
    auto& p = game.CurrentPlayer;
    p.TournamentRounds = def.Rounds;
    p.TournamentChips = ChipsOfRound(def, 0);
    p.RoundMinBet = def.RoundMinBets[0];
    p.RoundMaxBet = def.RoundMaxBets[0];
    p.RoundLength = def.RoundLengths[0];
}

// The round in play cannot go on: the tournament is over, and the table waits for "Start" with the first round's
// chips, limits and counters.
void StartTournamentOver() {
    auto& p = game.CurrentPlayer;
    p.TournamentRound = 0;
    p.RoundProgress = 0;
    TakeFirstRoundSettings();
    game.GoButtonCaption = Caption("Start");
    game.HistoryRound = 0;
    ApplyTableLimits(0);
    ClearSeatMoney();
    DrawSpotBets(-1, 0);
    game.Bankroll = Currency(p.TournamentChips);
    GiveChipsToSeatsInPlay(game.Bankroll);
    for (int seat = 1; seat <= 6; ++seat) game.RoundStartChips[static_cast<std::size_t>(seat)] = game.SeatChips[static_cast<std::size_t>(seat)];
    ShowRoundCounters();
    SavePlayerRecord();
    ShowStatusMessage(QStringLiteral(" Press start to begin tournament "), state::ColorWhite);
}

// The seats' chips a record of the tournament history keeps (seats 1..6; a value no seat can hold reads 0). False
// when it keeps none: the record was never written (a record the history was opened with, or one past its end, is
// all zeros), or the history was deleted or emptied since. A record written when no seat held chips (a round that
// ended with every seat broke) keeps 0 for each seat.
bool ReadSeatChipsOfHistory(int number, std::array<Currency, 7>& chips) {
    chips = {};
    if (number < 0 || !TournamentLogFile().IsOpen()) return false;
    const QByteArray bytes = TournamentLogFile().Read(number);
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return b == '\0'; })) return false;
    const TournamentLogRecord record = DecodeRecord<TournamentLogRecord>(bytes);
    for (int seat = 1; seat <= 6; ++seat) {
        const float value = record.SeatChips[static_cast<std::size_t>(seat)];
        const bool usable = std::isfinite(value) && value > 0.0f && value < 1.0e9f;
        chips[static_cast<std::size_t>(seat)] = usable ? Currency::FromDouble(value) : Currency{};
    }
    return true;
}

// The history record of the last hand the round in play recorded, which its play goes on from (in a round counted
// in minutes the minutes played may have gone past it); -1 for a round the history has no place for.
int LastHandRecordOfRound() {
    const auto& p = game.CurrentPlayer;
    const int round = p.TournamentRound;
    if (round < 1 || round > MaxTournamentRounds) return -1;
    return TournamentHistoryRecordNumber(round, p.LogHandsPerRound[static_cast<std::size_t>(round)]);
}

// The seats take the chips of a history record and show them; a record that keeps none leaves them as they are.
void ShowSeatChipsOfHistory(int number) {
    std::array<Currency, 7> chips{};
    if (!ReadSeatChipsOfHistory(number, chips)) return;
    for (int seat = 1; seat <= 6; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        game.SeatChips[s] = game.RoundStartChips[s] = chips[s];
    }
    ShowSeatChipTotals(0);
}

// A round left unfinished when the program ended ("Restart" at the table's first activation): the seats take the
// chips of the round's last history record and the betting goes on. A history without that record (deleted or
// emptied since) cannot tell the seats' chips: the player is told, and the tournament starts over.
void ResumeUnfinishedRound() {
    auto& p = game.CurrentPlayer;
    std::array<Currency, 7> chips{};
    // A round goes on only from chips some seat holds.
    const bool any = ReadSeatChipsOfHistory(LastHandRecordOfRound(), chips) &&
                     std::any_of(chips.cbegin(), chips.cend(), [](Currency c) { return c > Currency{}; });
    for (int seat = 1; seat <= 6; ++seat) game.SeatChips[static_cast<std::size_t>(seat)] = chips[static_cast<std::size_t>(seat)];
    if (!any) {
        const QString lost = QStringLiteral("The tournament history %1 holds no record of round %2, hand %3 (the file "
                                            "was deleted or emptied), so the seats' chips in that round are not known. "
                                            "The tournament starts over: press Start to begin it.")
                                 .arg(TournamentLogFileName)
                                 .arg(p.TournamentRound)
                                 .arg(p.LogHandsPerRound[static_cast<std::size_t>(std::clamp<int>(p.TournamentRound, 0, MaxTournamentRounds))]);
        StartTournamentOver();
        ShowMessageWindow(lost);
        return;
    }
    for (int seat = 1; seat <= 6; ++seat) game.RoundStartChips[static_cast<std::size_t>(seat)] = game.SeatChips[static_cast<std::size_t>(seat)];
    game.Bankroll = game.SeatChips[4];
    game.HistoryRound = p.TournamentRound;
    // The play log goes on from the chips the round resumes with, not from the money of the program's start.
    if (GetOption(OptKeepLogs))
        AddPlayLogRow(SessionRowFields(OwnMoneyForLog(), QDateTime::currentDateTime().toString(Qt::ISODate)));

    ApplyTableLimits(0);
    ClearSeatMoney();
    DrawSpotBets(-1, 0);
    game.GoButtonCaption = Caption("Pause");
    game.FirstDealSpot = 0;
    game.FirstBetSpot = 0;
    game.BetPausedAtHuman = 0;
    ShowRoundCounters();
    NewShoeForTheBets();
    ArmAutoDealTimer();
    if (p.PlayMode == static_cast<int>(GameMode::TimedTournament)) {
        // The minutes played count on from where the round was left.
        game.RoundMilliseconds = static_cast<long>(p.RoundProgress) * 60000;
        StartMinuteTimer();
    }
    game.ContinueDepth = 0;
}

}  // namespace

void TakeChipsOfLastHand() { ShowSeatChipsOfHistory(LastHandRecordOfRound()); }

bool RoundLeftUnfinished() {
    const auto& p = game.CurrentPlayer;
    if (p.PlayMode == static_cast<int>(GameMode::TimedTournament)) return p.RoundProgress < p.RoundLength;
    // A round of hands counts the hand to be played: at a progress of its length its last hand is still to come,
    // and past it the round is over.
    if (p.RoundProgress > p.RoundLength) return false;
    const int round = p.TournamentRound;
    if (round < 1 || round > MaxTournamentRounds) return true;
    // The hands the history recorded tell the same of a round whose progress an earlier start put back to its
    // length: the hand that ended the round was recorded past the length, or the round ended before its length
    // and its progress was lifted above the hands it recorded.
    const int recorded = p.LogHandsPerRound[static_cast<std::size_t>(round)];
    if (recorded > p.RoundLength) return false;
    if (p.RoundProgress != p.RoundLength) return true;
    if (recorded > 0 && recorded < p.RoundProgress) return false;
    // At its length the round either waits for its last hand or ended early at the hand before, which an earlier
    // build left at this progress too. The chips that hand left tell them apart: a hand after which no seat but
    // the user's holds chips ends its round.
    std::array<Currency, 7> chips{};
    if (!ReadSeatChipsOfHistory(LastHandRecordOfRound(), chips)) return true;
    for (int seat : {1, 2, 3, 5, 6})
        if (chips[static_cast<std::size_t>(seat)] > Currency{}) return true;
    return false;
}

std::int32_t MoneyHeldAtStartForLog() {
    const auto& p = game.CurrentPlayer;
    if (TableModeOfPlayer() != 7) return OwnMoneyForLog();
    const bool normal = p.PlayMode == static_cast<int>(GameMode::Normal);
    const TournamentDefRecord& def = game.CurrentTournamentDef;
    Currency chips(p.TournamentChips);
    if (normal) {
        // The tournament table chosen at this start: the table's load sets up a new tournament at its first round.
        if (def.Rounds > 0) chips = Currency(ChipsOfRound(def, 0));
    } else if (p.TournamentRound != 0) {
        std::array<Currency, 7> seats{};
        if (ReadSeatChipsOfHistory(LastHandRecordOfRound(), seats)) chips = seats[4];
    }
    return Twice(chips);
}

int SeatLabelOfHand(int hand) { return static_cast<int>(RoundHalfEven(hand / 6.0)); }

QString SeatChipText(Currency amount) {
    const long long whole = RoundHalfEven(amount.ToDouble());
    QString digits = QString::number(whole < 0 ? -whole : whole);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    QString text = (whole < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
    return text.leftJustified(10, QLatin1Char(' '), true);
}

Currency SeatChipsOffTheTable(int seat) {
    if (seat < 1 || seat > 6) return Currency{};
    const auto i = static_cast<std::size_t>(seat);
    const bool human = game.HandOwner[i * 6] == SpotState::Human;
    const bool roundRuns = GoReads("Pause") || GoReads("Continue");
    // A player plays from the rack, which holds exactly his chips off the table: the user alone at the table, and
    // with players taking turns the player whose turn runs.
    if (human && roundRuns && ((seat == 4 && !game.MultiHuman) || RackSeat() == seat)) return game.Bankroll;
    // With players taking turns, a player's chips are those he left off the table when his rack went back (what
    // lies on his spot waits for his next bet) while a round runs.
    if (human && game.MultiHuman && roundRuns) return game.SeatChips[i];
    // A computer seat's chips count its stake until the end of the hand books the result: what it staked lies on
    // the table, and what the table pays it is not yet its own.
    if (game.SeatStake[i] > Currency{}) return game.SeatChips[i] - game.SeatStake[i];
    // Otherwise the seat's chips count everything on its spots, the winnings the end of the hand booked included.
    return game.SeatChips[i] - SeatMoneyOnTable(seat);
}

Currency SeatChipsOnThePanel(int seat) {
    if (seat < 1 || seat > 6) return Currency{};
    const auto i = static_cast<std::size_t>(seat);
    // A player taking turns while a round runs (his turn left only some of his chips in the rack), and a computer
    // seat in the hand: the chips off the table and what still lies on the seat's spots, so that a bet lost (a bust)
    // leaves the count at once. Every other seat's chips are its count.
    const bool roundRuns = GoReads("Pause") || GoReads("Continue");
    const bool playerInTurns = game.MultiHuman && roundRuns && game.HandOwner[i * 6] == SpotState::Human;
    if (playerInTurns || game.SeatStake[i] > Currency{}) return SeatChipsOffTheTable(seat) + SeatMoneyOnTable(seat);
    return game.SeatChips[i];
}

void ShowSeatChipTotals(int seat) {
    if (!game.TournamentMode) return;
    for (int s = 1; s <= 6; ++s) {
        if (seat != 0 && seat != s) continue;
        game.SeatChipLabel[static_cast<std::size_t>(s)] = SeatChipText(SeatChipsOffTheTable(s));
        DrawSeatChipLabel(s);
    }
    ShowTournamentPanel();
}

void HoldSettingsForPlayersTakingTurns(bool several) {
    auto& p = game.CurrentPlayer;
    if (several) {
        if (GetOption(OptDealerDoesntWait)) game.DealerDoesntWaitHeld = true;
        if (p.SitOutAllowed != 0) game.SitOutAllowedHeld = p.SitOutAllowed;
        SetOption(OptDealerDoesntWait, false);
        p.SitOutAllowed = 0;
        return;
    }
    if (game.DealerDoesntWaitHeld) SetOption(OptDealerDoesntWait, true);
    if (game.SitOutAllowedHeld != 0) p.SitOutAllowed = game.SitOutAllowedHeld;
    game.DealerDoesntWaitHeld = false;
    game.SitOutAllowedHeld = 0;
}

void SeatTournamentPlayers() {
    auto& p = game.CurrentPlayer;
    game.HumanCount = 0;
    game.MultiHuman = false;
    if (p.PlayMode == static_cast<int>(GameMode::Normal)) {
        HoldSettingsForPlayersTakingTurns(false);
        return;
    }
    SeatPlayersOnSpots();
    int humans = 0;
    for (int seat = 3; seat <= 5; ++seat)
        if (game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Human) ++humans;
    game.HumanCount = humans;
    HoldSettingsForPlayersTakingTurns(humans > 1);
    game.MultiHuman = humans > 1 || p.HotSeat != 0;
    if (!GetOption(OptHideOtherBankrolls)) game.TournamentPanelVisible = false;
    game.Bankroll = Currency(p.TournamentChips);
    if (p.TournamentRound == 0) GiveChipsToSeatsInPlay(game.Bankroll);
    else game.Bankroll = game.SeatChips[4];
    for (int seat = 1; seat <= 6; ++seat) game.RoundStartChips[static_cast<std::size_t>(seat)] = game.SeatChips[static_cast<std::size_t>(seat)];
    ShowSeatChipTotals(0);
    SetOption(OptDealerErrorsOn, false);
}

void PrepareTournamentAtStart() {
    ReadTournamentSettings();
    if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal) && game.CurrentPlayer.TournamentRound == 0)
        TakeFirstRoundSettings();
    if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal))
        SetTableFormat(game.CurrentPlayer.TableFormat);
    SeatTournamentPlayers();
}

void StartTournament() {
    auto& p = game.CurrentPlayer;
    game.TableInPlay = false;
    for (int option : {111, 108, 106, 105, 11, 14, 63, 39, 97, 55, 56, 38}) SetOption(option, false);
    SetOption(OptDealerDoesntWait, true);
    SetOption(OptLifelike, true);
    p.TableFormat = 11;
    p.ComputerPlayers = 4;
    // The tournament table chosen in normal play starts a tournament: one by hands, as the shipped rounds count.
    if (p.PlayMode == static_cast<int>(GameMode::Normal)) p.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    ClearSeatMoney();
    TakeFirstRoundSettings();
    SetTableFormat(p.TableFormat);
    SeatTournamentPlayers();
    ShowStatusMessage(QString(), state::ColorWhite);
    DoEvents();
    ShowStatusMessage(QString(), state::ColorWhite);
    game.ProgressLabel = p.PlayMode == static_cast<int>(GameMode::HandsTournament) ? Caption("Hand") : Caption("Minutes");
    game.RoundCounterText = OfText(0, p.TournamentRounds);
    game.TournamentProgressText = OfText(0, p.RoundLength);
    game.Bankroll = Currency(p.TournamentChips);
    ShowSeatChipTotals(0);
    p.RoundProgress = 0;
    p.TournamentRound = 0;
    SavePlayerRecord();
    game.GoButtonCaption = Caption("Start");
    if (game.TableReady != 1) {
        game.TableReady = 1;
        ShowTournamentPanel();
        return;
    }
    ShowStatusMessage(QStringLiteral(" Press start to begin round "), state::ColorWhite);
    GiveChipsToSeatsInPlay(game.Bankroll);
    ShowSeatChipTotals(0);
}

void TournamentGoClick() {
    if (game.TableReady != 1) return;
    // A click while a round is being set up (its shuffle lets events run) would set up a second round.
    if (game.RoundSetUpRunning) return;
    game.TableInPlay = true;
    SeatPlayersOnSpots();
    if (GoReads("Pause")) {
        game.GoButtonCaption = Caption("Continue");
        StopAutoDealTimer();
        StopMinuteTimer();
        if (!game.TurnsEnded) {
            game.TurnBannerVisible = false;
            UpdateTurnBanner();
            MarkActiveSpot(0);
        }
        game.InputBusy = true;
        game.TournamentPanelShown = false;
        game.PausePanelVisible = true;
        return;
    }
    if (GoReads("Continue")) {
        game.GoButtonCaption = Caption("Pause");
        if (!game.TurnsEnded) {
            MarkActiveSpot(game.TurnSeat * 60 + 6);
            if (GetOption(OptTurnSign) && game.HumanCount > 1) game.TurnBannerVisible = true;
            UpdateTurnBanner();
        }
        game.InputBusy = false;
        ArmAutoDealTimer();
        if (game.CurrentPlayer.PlayMode == static_cast<int>(GameMode::TimedTournament)) StartMinuteTimer();
        game.BetPausedAtHuman = 0;
        game.FirstHumanSpot = game.SavedTourCounters[0];
        game.FirstBetSpot = game.SavedTourCounters[1];
        // A round in play goes on by itself and starts the next betting when it ends. Between rounds the betting
        // starts again, also when the pause cut it short.
        if (game.RoundInProgress) return;
        game.NewRoundPending = true;
        RunBettingPhase();
        return;
    }
    game.DealAskedInSetUp = false;
    if (GoReads("Restart")) {
        game.RoundSetUpRunning = true;
        ResumeUnfinishedRound();
        game.RoundSetUpRunning = false;
        if (GoReads("Pause")) RunBettingPhase();  // a tournament started over waits for "Start"
        return;
    }
    if (!GoReads("Start") && !GoReads("Next")) return;
    game.RoundSetUpRunning = true;
    SetUpRound();
    game.RoundSetUpRunning = false;
    if (GoReads("Pause")) RunBettingPhase();
}

// The overlay's "Restart" goes on as the Go button does: a paused round continues, and between rounds (the overlay
// opened by Stop) the next round or the tournament starts.
void TournamentRestartClick() {
    game.PausePanelVisible = false;
    game.TournamentPanelShown = true;
    TournamentGoClick();
}

// Interrupts the tournament and offers what may be done: a running round pauses as by the Go button, and the
// overlay shows its buttons (go on with "Restart", or leave the program); between rounds the overlay only offers
// them.
void TournamentStopClick() {
    if (game.TableReady != 1 || game.RoundSetUpRunning) return;
    if (GoReads("Pause")) {
        TournamentGoClick();
        return;
    }
    game.TournamentPanelShown = false;
    game.PausePanelVisible = true;
}

void SitOutButtonClick() {
    if (!game.RoundInProgress) game.SitOutButtonVisible = false;
}

void ChipPanelPress(int panel) {
    if (!GoReads("Pause") || game.ChipPanelPressed || panel < 0 || panel > 5) return;
    game.ChipPanelPressed = true;
    const int shown = game.TurnSeat != 0 ? game.TurnSeat : game.UserSpot1 / 6;
    const int seat = panel + 1;
    if (seat == shown) return;
    game.ChipPanelAmount = static_cast<int>(std::clamp<long long>(RoundHalfEven(game.SeatChips[static_cast<std::size_t>(seat)].ToDouble()), -32768, 32767));
    game.ShowChipPanelAmount = true;
    UpdateChipRack(-1, 1);
    game.ShowChipPanelAmount = false;
}

void ChipPanelRelease(int /*panel*/) {
    if (!game.ChipPanelPressed) return;
    game.ChipPanelPressed = false;
    if (game.MultiHuman && game.TurnSeat >= 1 && game.TurnSeat <= 7) {
        ReturnRackToSeat();  // what the turn in play moved stays moved
        game.Bankroll = game.SeatChips[static_cast<std::size_t>(game.TurnSeat)];
    }
    UpdateChipRack(-1, 1);
}

}  // namespace dmbj
