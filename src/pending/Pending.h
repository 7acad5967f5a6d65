#pragma once
// Temporary stand-ins for procedures of areas that have not landed yet, one procedure per file. Each is
// replaced by the owner's real procedure (and its line here deleted) as soon as that lands.
#include <QString>
#include <QStringList>
#include <functional>

namespace dmbj {

// Run time.
void DoEvents();
void WaitSeconds(float seconds);
float Rnd();
double MonotonicSeconds();
// Sleeps on the event loop until an event arrives or `seconds` have passed, then runs the pending events.
void WaitForEvents(double seconds);
void ShowMessageBox(const QString& text);
// Plays a wave file by its bare name; `wait` plays it to its end before returning.
void PlayWaveFile(const QString& name, bool wait);

// Options and the player record.
bool GetOption(int number);
void SetOption(int number, bool value);
void SavePlayerRecord();
void SaveDecisionCounters();

// Counting and the play check.
void CountCard(int code);
void CheckPlayDecision(int action, int mode);

// Hand play.
void PlayOutRound();
void ComputeHandTotals(int firstSlot, int player);

}  // namespace dmbj

#include <array>
#include <cstdint>

#include "platform/Currency.h"

namespace dmbj {

// Test seams of the stand-in run time: an instant clock, a seeded random source and a hook that runs as the
// pending window events of every wait.
struct PendingRuntime {
    double Clock = 0.0;
    std::function<void()> OnEvents;
    unsigned Seed = 1;
    QStringList SoundsPlayed;    // files played, in order
    QStringList MessageBoxes;    // texts of the message boxes shown
    void Reset();
};
extern PendingRuntime pendingRuntime;

// Fields of the player record this area reads, until the record's layout lands.
struct PendingPlayer {
    std::array<char, 301> Options{};  // option n at element n: 'Y' on
    int Decks = 4;
    int Penetration = 66;
    int BurnCards = 2;
    int RoundsPerShoe = 0;
    int TableSize = 0;
    int BiasStrength = 0;
    int BiasedShoePercent = 50;
    int ShuffleTrackingOn = 0;
    int Block6160 = 0;
    long PresetCountStart = 0;
    long PresetCountEnd = 0;
    long PresetCount = 0;
    std::array<std::int16_t, 13> ShuffleTrackOptions{};
    std::array<std::int16_t, 417> RemovedCards{};
    int PlayMode = 2;
    int RoundProgress = 0;
    int RoundLength = 60;
    int TournamentRound = 0;
    int TournamentRounds = 4;
    int TournamentChips = 600;
    int DealerErrorFrequency = 50;
    int HotSeat = 0;
    int RotateFirstSeat = 0;
    Currency HandCharge{};
    std::array<std::int16_t, 7> Block4550{};
    int BettingUnit = 1;
    int BetCountOn = 0;
    int ShuffleOnOverBet = 0;
    long SessionRounds = 0;
    Currency SessionTotalBet{};
    Currency SessionMinBet{99999999};
    Currency SessionMaxBet{};
    int ComputerPlayers = 5;
    int AltPlayersOn = 0;
    int AltPlayers = 0;
    int HopEntryCount = 4;
    std::array<QString, 7> SeatNames{};
    std::array<std::int16_t, 7> SeatKind{};
    std::array<std::int16_t, 7> SeatInPlay{};
    QString QuickStartShown;
};
extern PendingPlayer pendingPlayer;

// Values of counting and hand play that this area reads or writes, until their owners land them.
struct PendingState {
    std::array<int, 11> CountTags{};  // tag x 10 per card value 1..10
    int BetCount = 0;
    int CountStartOffset = 0;
    int OverUnderTrueCount = 0;
    int OverAt = 100, UnderAt = -100;
    std::array<std::array<int, 2>, 21> DecisionCounts{};
    long PlayDecisionCount = 0;
    long PlayErrorCount = 0;
    std::array<int, 8> StartCountByDecks{};  // starting running count by decks - 1
    int HandTotal = 0, HandHardTotal = 0, DealerTotal = 0;
    int PlayOutRoundCalls = 0;
};
extern PendingState pendingState;

}  // namespace dmbj
