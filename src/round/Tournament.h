#pragma once
// Tournaments: the set-up, the seats and their chips, and the tournament panel with its Go button ("Start",
// "Pause", "Continue", "Next"), the pause overlay, the sit-out button and the six chip panels.
#include <QString>
#include <cstdint>

#include "platform/Currency.h"

namespace dmbj {

// Turns the table into a tournament table and waits for "Start".
void StartTournament();

// Seats the human and computer players of a tournament and gives out the chips (nothing but the counts of
// humans in normal play).
void SeatTournamentPlayers();

// Players taking turns (`several`) play with the dealer waiting for each of them and no computer seat sitting out:
// the table switches those settings off for them, and the player's record keeps his own, which come back when the
// table seats one player again (`several` false).
void HoldSettingsForPlayersTakingTurns(bool several);

// Reads the tournament's rounds and seats a tournament stored in the player record (program start).
void PrepareTournamentAtStart();

// A later start into a tournament under way, between two rounds ("Next") or in a round left unfinished ("Restart"):
// the seats hold the chips of the round's last hand, as its history record keeps them (the chips "Restart" goes on
// with); a history without that record leaves the seats as they are.
void TakeChipsOfLastHand();

// A later start into a tournament under way: true when its round was left before its end, so that "Restart" goes
// on with it (a round of hands left at the betting of its last hand included); false when the round is over.
bool RoundLeftUnfinished();

// The money a start of the program finds the player holding, doubled as the play log keeps money: in normal play
// the player's own money; at a tournament table the user's chips (the first round's before the tournament's first
// round, also when the table just chosen starts one; the chips of the last hand the tournament recorded once a
// round has been played).
std::int32_t MoneyHeldAtStartForLog();

// Shows each seat's chips off the table under the seat (0 every seat, 1..6 one seat).
void ShowSeatChipTotals(int seat);
// A seat's chips that do not lie on the table: the user's are the rack's while a round runs; between rounds, when
// the table is clear, every seat's are its chips in the standings.
Currency SeatChipsOffTheTable(int seat);

// A seat's chips as the tournament panel counts them: all the seat holds, what it has bet on its spots included.
Currency SeatChipsOnThePanel(int seat);

// The seat whose chip label a hand's redraw refreshes: hand / 6 rounded to the nearest whole number.
int SeatLabelOfHand(int hand);

// The chips a seat holds in the text of its label: "$#,###,##0" in a 10-character field.
QString SeatChipText(Currency amount);

// The tournament panel's controls.
void TournamentGoClick();
void TournamentRestartClick();
void TournamentStopClick();
void SitOutButtonClick();
void ChipPanelPress(int panel);
void ChipPanelRelease(int panel);

}  // namespace dmbj
