#pragma once
// The values every start of the program gives the shared state and the loaded player record.
#include "shared/records/PlayerRecord.h"

namespace dmbj {

// An RGB colour as the records store it: red in the low byte.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Writes the default keys when slot 0 of the key map is empty (slots 17..19 and 24 are left alone).
void FillDefaultKeyMap(PlayerRecord& r);

// Gives the fields that hold 0 their start values (segment length, spots, betting unit, volumes, animation,
// biased shoe, table hopping, last-deck precision, penetration) and names a blank first seat "Player 1".
void RepairPlayerRecordAtStart(PlayerRecord& r);

// A chosen table-limit range that is not in use (minimum 0 or less) gives way to the first range in use; a
// record with none in use gets the preset ranges $5-$500, $10-$1,000, $25-$2,500, $100-$5,000 and $500-$10,000.
void RepairTableLimits(PlayerRecord& r);

// Options and colours forced at every start, and strategy 5. `setupWindowShown`: the task bar option is set
// only after the setup window was shown.
void ForceStartOptionsAndColors(bool setupWindowShown);

// The rack's chip denominations; the smallest depends on OptTwoFiftyChips.
void SetChipValues();

// Takes the saved decision counters of the player record over as the session's, with the percentages shown.
void TakeOverSessionCounters();

// All of the above with the start values of the shared state, in the order of the start-up.
void ApplyStartUpValues(bool setupWindowShown);

}  // namespace dmbj
