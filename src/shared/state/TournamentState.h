#pragma once
// Seats of several human players and of tournaments.
#include <QString>
#include <array>

#include "platform/Currency.h"
#include "shared/records/TournamentRecords.h"

namespace dmbj::state {

struct TournamentState {
    bool TournamentMode = false;   // a tournament is being played
    bool MultiHuman = false;       // several humans take turns at the table
    int HumanCount = 1;            // human players seated
    int TurnSeat = 0;              // seat whose turn it is
    int TurnPlayer = 0;
    bool TurnsEnded = true;        // the turn display of the round has ended
    int FirstHumanSpot = 0;        // rotating order of the human players' turns
    std::array<Currency, 8> SeatChips{};  // chips of seats 1..7
    std::array<int, 7> SitsOut{};
    std::array<Currency, 8> SeatMoney{};
    int BetPausedAtHuman = 0;      // 1 while the betting phase waits at a human seat
    QString GoButtonCaption = QStringLiteral("Start");  // the tournament button

    // Rounds of the tournament and its history.
    TournamentDefRecord CurrentTournamentDef;   // the tournament's rounds, read at start-up
    TournamentLogRecord TournamentLogEntry;     // the last history record written
    std::array<Currency, 8> RoundStartChips{};  // seats' chips at the round's start
    // Money each computer seat has staked in the hand in play (its bet, doubles and split hands); the seat's
    // chips count it until the hand's end books the seat's result.
    std::array<Currency, 8> SeatStake{};
    bool RoundSetUpRunning = false;  // the Go button, or a table's first activation, is setting up a round
    bool DealAskedInSetUp = false;   // the deal was asked for while it did: made once the seats have bet
    int HistoryRound = 0;            // the round the history records, also once its end has closed the tournament
    // Players taking turns play with the dealer waiting for each of them and no computer seat sitting out; the
    // player's own settings, which his record keeps while they play (`SavePlayerRecord`), come back once the table
    // seats one player. Held: option 110 was on, and the sit-out setting the record keeps.
    bool DealerDoesntWaitHeld = false;
    std::int16_t SitOutAllowedHeld = 0;

    // The betting sweep.
    int FirstBetSpot = 0;  // rotating first spot of the sweep in hot-seat play
    int NextBetSpot = 6;
    int LastBetSpot = 41;
    int BetSweepCount = 0;
    int BetSweep2 = 0;
    int BetSweepLast = 6;
    std::array<int, 2> SavedTourCounters{};  // FirstHumanSpot and FirstBetSpot when the sweep began

    // The tournament panel.
    QString RoundCounterText;                 // pnltour(6)
    QString ProgressLabel;                    // Panel3D1(7): "Hand" or "Minutes"
    bool TournamentPanelShown = true;         // pnlTourn
    bool PausePanelVisible = false;           // pnlPause, "Tournament Paused"
    bool SitOutButtonVisible = false;         // cmdSBet
    std::array<QString, 8> SeatChipLabel{};   // the chips shown under seats 1..6
    bool ChipPanelPressed = false;
    int ChipPanelAmount = 0;
    bool ShowChipPanelAmount = false;  // the rack shows ChipPanelAmount instead of the bankroll
};

}  // namespace dmbj::state
