#pragma once
// Table formats and the table scale.

#include <cstdint>

namespace dmbj {

// The drawing scale and the card scales of the player's table size (0..5); any other size changes nothing.
void SetTableScale();

// Puts a table format into effect: seats and dealer side from the format, the table build, the depth panels and
// their hover areas, the control strip, the limits and the Surrender button. Format 6 asks for a Multi-Action table
// (the caller's variable becomes 3); format 7 hands over to the tournament start. Returns false when the build was
// ended with Abort.
bool SetTableFormat(std::int16_t& format);

// Seat count and dealer side that a format gives (format 7 excluded).
int SeatCountOfFormat(int format);
int DealerSideOfFormat(int format);

}  // namespace dmbj
