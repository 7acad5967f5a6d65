#pragma once
#include <QString>

namespace dmbj {

// With several human players: makes the seat's player current (its chips in the rack) and shows the turn
// banner with the player's name and the action asked for (" Bet", " Insurance", " Play").
void ShowPlayerTurn(int seat, const QString& text);

// Ends the turn display of the round (once per round): the rack empties and the banner hides.
void EndHotSeatTurns();

// In hot-seat play the seat whose chips the rack holds: the seat whose turn runs, or a lone human's own seat, whose
// rack is his all along; 0 when it holds none. What the player bets, doubles, splits or takes back moves between
// the rack and his spots; his seat's chips (SeatChips) are those left off the table once the rack goes back.
int RackSeat();

// Puts the rack back into the chips of the seat it holds (RackSeat), so that they count what the turn moved.
void ReturnRackToSeat();

}  // namespace dmbj
