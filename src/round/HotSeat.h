#pragma once
#include <QString>

namespace dmbj {

// With several human players: makes the seat's player current (its chips in the rack) and shows the turn
// banner with the player's name and the action asked for (" Bet", " Insurance", " Play").
void ShowPlayerTurn(int seat, const QString& text);

// Ends the turn display of the round (once per round): the rack empties and the banner hides.
void EndHotSeatTurns();

}  // namespace dmbj
