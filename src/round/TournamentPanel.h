#pragma once
// The tournament on the table window: the panel's Go button, round and progress counters, seat chip panels,
// sit-out button and chip buttons, the pause overlay ("Tournament Paused" with its "Restart" button) and the
// chips printed under the seats. The tournament's procedures keep their state in `game`; these show it.
#include <QRect>
#include <QSize>

namespace dmbj {

class TableForm;

// Connects the panel's buttons to the tournament's handlers and makes the pause overlay of the window.
void WireTournamentPanel(TableForm& w);

// Shows the tournament's state on the panel and the overlay. Nothing without a table window.
void ShowTournamentPanel();

// Sizes the panel and its rows to hold their texts whole in the fonts the window's layout gave them (the texts
// keep their point sizes at every table size, so the panel does too); the panel's width and height in pixels.
QSize LayOutTournamentPanel(TableForm& w);

// Prints a seat's label (game.SeatChipLabel) under its spot on the table, as the seat chip totals place it.
void DrawSeatChipLabel(int seat);
// Where that label lies on the table (table pixels), under the seat's bet label.
QRect SeatChipLabelBox(int seat);

}  // namespace dmbj
