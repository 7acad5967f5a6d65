#pragma once
// Writing the current player back to the names file, and the range checks of a player record read from it.
#include "shared/records/PlayerRecord.h"

namespace dmbj {

// Writes CurrentPlayer to record CurrentPlayerNumber of the open names file. Without a loaded player (a record
// number below 2) nothing is written. A failed write is reported to the user. True when the record was written.
bool SavePlayerRecord();

// Copies the session's decision counters into the record (kinds 0..15; 16..20 keep their values) and the
// accuracy totals, then writes the record.
bool SaveDecisionCounters();

// Writes NamesHeader as record 1 of the open names file (its first 252 bytes). A failure is reported.
bool SaveNamesHeader();

// Brings every field that serves as an index, a size, a count or a divisor into its valid range, so that a
// damaged or foreign record cannot take the program out of its arrays. Returns the number of fields changed.
int BringPlayerRecordIntoRange(PlayerRecord& r, int maxTableSize);

}  // namespace dmbj
