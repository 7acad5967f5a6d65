#pragma once
// Card slots and bet spots of the Lifelike tables: the realistic formats 11..13 and a standard format with the
// Lifelike option. On any other table these change nothing.

namespace dmbj {

// A Lifelike table on a standard format has four spots on its felt, seats 2 to 5, whatever its seat count; the
// seats beside them have no spot, so nobody sits there.
constexpr int LifelikeFirstSpotSeat = 2, LifelikeLastSpotSeat = 5;
constexpr int LifelikeSpotCount = LifelikeLastSpotSeat - LifelikeFirstSpotSeat + 1;
// The most computer players such a table seats: its spots the user's one or two leave free.
constexpr int LifelikeComputerPlayersMost(bool oneSeat) { return LifelikeSpotCount - (oneSeat ? 1 : 2); }

// Card size, crosswise shift, seat kinds and habits, and the card places of the seats on the Lifelike arc.
void LayOutLifelikeCardSlots();
// Chip-stack places, seat label places and spot heights from the card places of the seats' main hands.
void LayOutLifelikeBetSpots();
// Lines a computer seat's bet places up with its first card again (hand: any hand of the seat).
void DoNewFormat3(int hand);

}  // namespace dmbj
