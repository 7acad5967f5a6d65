#pragma once
// Seats of several human players and of tournaments.
#include <QString>
#include <array>

#include "platform/Currency.h"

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
};

}  // namespace dmbj::state
