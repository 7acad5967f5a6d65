#pragma once
// The betting of a tournament: the seats bet in a sweep, computer players by their betting style and their
// standing in the round, and in hot-seat play the sweep stops at each human seat until that player deals.
#include "platform/Currency.h"

namespace dmbj {

// The sweep of a new betting phase; it ends by asking for the deal, or stops at a human seat.
void RunTournamentSweep();

// Goes on with a sweep that waits at a human seat (the human's bet is checked against the limits first).
void ResumeTournamentSweep();

// A deal refused for the bets on the table while players take turns: each has had his turn, and none holds the rack
// to mend his bet. The betting begins again from the hand's first seat, as after a pause, with the refusal's message
// standing (a player who passed and one whose bet broke a rule bet again in their turns).
void BetAgainAfterARefusedDeal();

// The bet a computer seat (1..6) makes now; may set TournamentEndgame in the round's last hands.
Currency ComputerTournamentBet(int seat);

// A computer seat that has bet may sit out the coming hand (at most once a round).
void DrawSitOut(int seat, Currency bet);

}  // namespace dmbj
