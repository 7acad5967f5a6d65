#pragma once
// Card slots and bet spots of the Lifelike tables: the realistic formats 11..13 and a standard format with the
// Lifelike option. On any other table these change nothing.

namespace dmbj {

// Card size, crosswise shift, seat kinds and habits, and the card places of the seats on the Lifelike arc.
void LayOutLifelikeCardSlots();
// Chip-stack places, seat label places and spot heights from the card places of the seats' main hands.
void LayOutLifelikeBetSpots();
// Lines a computer seat's bet places up with its first card again (hand: any hand of the seat).
void DoNewFormat3(int hand);

}  // namespace dmbj
