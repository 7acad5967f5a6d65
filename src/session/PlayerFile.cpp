#include "session/PlayerFile.h"

#include <algorithm>

#include "session/Options.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

bool SavePlayerRecord() {
    if (game.CurrentPlayerNumber < 2) return false;  // no player loaded: record 1 is the header
    RecordFile& file = NamesFile();
    if (!file.IsOpen() && !OpenNamesFile()) {
        ReportWriteFailure(QStringLiteral("The player record"), file.LastError(), WrittenAgain::AtNextSave);
        return false;
    }
    // A round dealt and not yet ended is kept out of the stored statistics: its count and its verdicts (its bet's
    // and its plays') go to the file with its bankroll, at the round's end.
    PlayerRecord stored = game.CurrentPlayer;
    if (game.RoundBankrollPending) {
        const state::SessionBetStats& before = game.BetStatsBeforePendingRound;
        stored.SessionRounds = before.Rounds;
        stored.SessionTotalBet = before.TotalBet;
        stored.SessionMinBet = before.MinBet;
        stored.SessionMaxBet = before.MaxBet;
        stored.DecisionCounts = before.DecisionCounts;
        stored.AccuracyCounts = before.AccuracyCounts;
    }
    // The Lifelike table set aside for this run on a small screen stays the player's table while the classic table
    // of its seats is played in its place.
    if (game.LifelikeHeldFormat >= 0 && stored.TableFormat == game.LifelikeHeldFormat &&
        TableModeOfPlayer() == (game.LifelikeHeldFormat == 3 ? 3 : 0))
        SetOption(stored, OptLifelike, true);
    // The settings players taking turns play without stay the player's own (HoldSettingsForPlayersTakingTurns).
    if (game.DealerDoesntWaitHeld) SetOption(stored, OptDealerDoesntWait, true);
    if (game.SitOutAllowedHeld != 0) stored.SitOutAllowed = game.SitOutAllowedHeld;
    const bool written = file.Write(game.CurrentPlayerNumber, EncodeRecord(stored));
    return ReportWrite(QStringLiteral("The player record"), written, file.LastError(), WrittenAgain::AtNextSave);
}

bool SaveDecisionCounters() {
    PlayerRecord& r = game.CurrentPlayer;
    for (int k = 0; k <= 15; ++k)
        for (int c = 0; c <= 1; ++c)
            r.DecisionCount(k, c) = game.DecisionCounts[k][c];
    r.AccuracyCounts[0] = game.PlayDecisionCount;
    r.AccuracyCounts[1] = game.PlayErrorCount;
    r.AccuracyCounts[2] = game.BetDecisionCount;
    r.AccuracyCounts[3] = game.BetErrorCount;
    return SavePlayerRecord();
}

bool SaveNamesHeader() {
    RecordFile& file = NamesFile();
    if (!file.IsOpen() && !OpenNamesFile()) {
        ReportWriteFailure(QStringLiteral("The names file header"), file.LastError(), WrittenAgain::AtNextStart);
        return false;
    }
    const bool written = file.WritePrefix(1, EncodeRecord(game.NamesHeader), NamesHeaderRecord::Size);
    return ReportWrite(QStringLiteral("The names file header"), written, file.LastError(), WrittenAgain::AtNextStart);
}

namespace {

// Counts the changes made by the range checks.
struct Fixer {
    int changed = 0;
    template <class T>
    void Clamp(T& v, int lo, int hi) {
        if (v < lo) { v = static_cast<T>(lo); ++changed; }
        else if (v > hi) { v = static_cast<T>(hi); ++changed; }
    }
    // Outside lo..hi the value becomes `fallback`.
    template <class T>
    void Reset(T& v, int lo, int hi, int fallback) {
        if (v < lo || v > hi) { v = static_cast<T>(fallback); ++changed; }
    }
};

// The most a stored counter may hold (a billion): far above any real use, far below the 32-bit limit.
constexpr int MostCount = 1'000'000'000;
// The most a session statistic may hold, in either direction (a trillion).
const Currency MostSessionMoney = Currency(1'000'000'000'000LL);

bool IsTableFormat(int f) { return (f >= 0 && f <= 7) || (f >= 11 && f <= 13); }

}  // namespace

int BringPlayerRecordIntoRange(PlayerRecord& r, int maxTableSize) {
    Fixer f;
    // The shoe: up to eight decks, a percentage dealt, burn cards in the twenty burn slots.
    f.Clamp(r.Decks, 1, 8);
    if (r.Penetration == 0) { r.Penetration = 60; ++f.changed; }
    f.Clamp(r.Penetration, 25, 100);
    f.Clamp(r.BurnCards, 0, 20);
    f.Clamp(r.RoundsPerShoe, 0, 32767);
    // Speeds give delays; the animation value is a step count.
    f.Clamp(r.DealerSpeed, 1, 100);
    f.Clamp(r.PlayersSpeed, 1, 100);
    f.Clamp(r.BetInsureSpeed, 1, 100);
    f.Clamp(r.PayoffSpeed, 1, 100);
    if (r.AnimationSpeed != 0) f.Clamp(r.AnimationSpeed, 2, 23);
    // Seats and table.
    f.Clamp(r.ComputerPlayers, 0, 6);
    f.Clamp(r.AltPlayers, 0, 6);
    if (!IsTableFormat(r.TableFormat)) { r.TableFormat = 3; ++f.changed; }
    f.Clamp(r.TableSize, 0, std::clamp(maxTableSize, 0, 5));
    f.Clamp(r.LimitsChoice, 0, 5);
    f.Clamp(r.TableLimits[10], 0, 10000);
    f.Clamp(r.TableLimits[11], 0, 25000);
    for (auto& v : r.TableLimits) f.Clamp(v, 0, 32767);
    if (r.UserSpots != 0) f.Clamp(r.UserSpots, 2, 3);
    for (int i = 1; i <= 6; ++i) {
        f.Clamp(r.SeatKind[i], 0, 2);
        f.Clamp(r.SeatPlayStyle[i], 0, 2);
        f.Clamp(r.SeatBetStyle[i], 0, 3);
        f.Clamp(r.SeatEndPlay[i], 0, 3);
        f.Clamp(r.SeatBetSize[i], 0, 3);
    }
    for (auto& a : r.MouseButtonActions) f.Clamp(a, 0, 6);
    // Money.
    if (r.StartMoney < Currency(10) || r.StartMoney > Currency(10000)) {
        r.StartMoney = std::clamp(r.StartMoney, Currency(10), Currency(10000));
        ++f.changed;
    }
    // A charge per hand above the largest starting money is damage (a name shifted into the field reads as
    // hundreds of trillions): no charge.
    if (r.HandCharge < Currency(0) || r.HandCharge > Currency(10000)) { r.HandCharge = Currency(0); ++f.changed; }
    // Session statistics are sums and extremes of bets and bankrolls; far beyond any session they are damage
    // and start afresh (the minimums at their "none yet" value).
    auto sessionMoney = [&f](Currency& v, Currency fresh) {
        if (v < -MostSessionMoney || v > MostSessionMoney) { v = fresh; ++f.changed; }
    };
    sessionMoney(r.SessionTotalBet, Currency(0));
    sessionMoney(r.SessionMaxBet, Currency(0));
    sessionMoney(r.SessionMinBet, Currency(99999999));
    sessionMoney(r.SessionMaxBankroll, Currency(0));
    sessionMoney(r.SessionMinBankroll, Currency(99999999));
    sessionMoney(r.SessionBankrollSum, Currency(0));
    // A round's bet becomes the lowest only when it is above zero, so a stored lowest bet of zero or less was never
    // recorded: it is the start value an earlier version gave new players, which gave the lowest bankroll the same
    // zero. Both go back to "none yet", and the next rounds record them. So do minimums before any round.
    if (r.SessionMinBet <= Currency(0) || r.SessionRounds == 0) {
        if (r.SessionMinBankroll == Currency(0) || r.SessionRounds == 0) {
            if (r.SessionMinBankroll != Currency(99999999)) ++f.changed;
            r.SessionMinBankroll = Currency(99999999);
        }
        if (r.SessionMinBet != Currency(99999999)) ++f.changed;
        r.SessionMinBet = Currency(99999999);
    }
    f.Reset(r.SessionStartMoney, 0, 10000, static_cast<int>(r.StartMoney.ToInteger()));
    // Counters that only grow: kept below the point where adding to them would overflow.
    f.Reset(r.SessionRounds, 0, MostCount, 0);
    f.Reset(r.TripNumber, 0, MostCount, 0);
    // The preset-count segment of shuffle-tracking practice: card numbers and a count, far inside 32 bits so that
    // the deck estimate's arithmetic on them cannot overflow.
    f.Reset(r.PresetCountStart, -100000, 100000, 0);
    f.Reset(r.PresetCountEnd, -100000, 100000, 0);
    f.Reset(r.PresetCount, -100000, 100000, 0);
    // Decision counters count up from zero. (Errors may outnumber the decisions of their kind: some errors
    // are judged on hands whose decisions are counted elsewhere.)
    for (auto& count : r.DecisionCounts) f.Clamp(count, 0, 32767);
    // The accuracy counters, checks and errors of plays and of bets: a damaged pair starts again at zero.
    for (int pair = 0; pair < 2; ++pair) {
        std::int32_t& checked = r.AccuracyCounts[static_cast<std::size_t>(2 * pair)];
        std::int32_t& errors = r.AccuracyCounts[static_cast<std::size_t>(2 * pair + 1)];
        if (checked < 0 || checked > MostCount || errors < 0 || errors > MostCount) {
            checked = errors = 0;
            ++f.changed;
        }
    }
    if (r.BettingUnit < 0) { r.BettingUnit = 1; ++f.changed; }
    // Tournament: rounds index the per-round history (20 rounds of at most 249 hands).
    f.Reset(r.PlayMode, 0, 2, 2);
    f.Clamp(r.TournamentRounds, 1, 19);
    f.Clamp(r.TournamentRound, 0, r.TournamentRounds);
    f.Clamp(r.RoundLength, 1, 32767);
    f.Clamp(r.TournamentChips, 0, 32767);
    f.Clamp(r.RoundProgress, 0, 32767);
    f.Clamp(r.LogMaxRound, 0, 19);
    for (auto& h : r.LogHandsPerRound) f.Clamp(h, 0, 249);
    f.Clamp(r.ChipCountSeconds, 0, 3600);
    if (r.RoundMinBet < 0) { r.RoundMinBet = 0; ++f.changed; }
    if (r.RoundMaxBet < r.RoundMinBet) { r.RoundMaxBet = r.RoundMinBet; ++f.changed; }
    // Counting choices.
    f.Clamp(r.DeckPrecision, 0, 3);
    f.Clamp(r.LastDeckPrecision, 0, 3);
    f.Clamp(r.TrueCountRounding, 0, 2);
    f.Clamp(r.DeckRounding, 0, 2);
    f.Clamp(r.DeckEstimation, 0, 2);
    f.Clamp(r.CloseCallCards, 0, 416);
    f.Clamp(r.BiasedShoePercent, 0, 100);
    // Levels, displays and volumes.
    f.Clamp(r.ExpertiseLevel, 0, 3);
    f.Clamp(r.ErrorResetRule, 0, 2);
    f.Clamp(r.ErrorDisplay, 0, 2);
    f.Clamp(r.EffectsVolume, 0, 100);
    f.Clamp(r.VoiceVolume, 0, 100);
    f.Clamp(r.DealerErrorFrequency, 0, 166);
    // Popup statistics: the segment length in cards divides the shoe.
    f.Clamp(r.Block5952[6], 0, 416);
    // A session counter below zero, or one about to overflow, is damage.
    f.Reset(r.SessionNumber, 0, MostCount, 0);
    // The casino: -1 none read, 9999 none chosen, else a record number (checked against the file when read).
    if (r.CasinoNumber < -1 || r.CasinoNumber == 0) { r.CasinoNumber = 9999; ++f.changed; }
    return f.changed;
}

}  // namespace dmbj
