#pragma once
// Reading and writing a player's option flags by number. A flag is on only when it holds the upper-case "Y".
#include "shared/Options.h"
#include "shared/records/PlayerRecord.h"

namespace dmbj {

// The flag of option `number` (0..300) of the current player. Any character but "Y" reads as off; a number
// outside 0..300 reads as off.
bool GetOption(int number);
// Writes "Y" (on) or "N" (off) into the current player's flag; memory only, the record reaches the file with
// the next write of the player record. A number outside 0..300 writes nothing.
void SetOption(int number, bool value);

// The betting boxes of a seat: at the Multi-Action table three, or two where it takes two bets a seat (option 66);
// one at any other table. Nothing is ever staked on a box the table does not draw.
int BoxesPerSeat();

// The same on any player record.
bool GetOption(const PlayerRecord& record, int number);
void SetOption(PlayerRecord& record, int number, bool value);

}  // namespace dmbj
