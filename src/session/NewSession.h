#pragma once
// The start of a new session in the play log and the reset of the session statistics.
#include <cstdint>

namespace dmbj {

// With OptKeepLogs on: removes the player's earlier rows when OptReplaceLogEachSession is on, counts a new
// session and adds its opening row. Always resets the session statistics of the player record (the caller
// writes the record).
void BeginPlayLogSession();

// Takes the player's money as it stands (rack and table, less markers owed) as the money after the last settled
// hand, from which each round end updates the session's bankroll statistics.
void StartNetMoneyFromTable();

// The player's own money as it stands (rack and table, less markers owed), doubled as the play log keeps money:
// the money a stretch of the log begins with, which its opening row carries.
std::int32_t OwnMoneyForLog();

// Puts the table back to the start of a session: bankroll from the starting money, the user's bets and markers
// cleared, error tables and decision counters zeroed and saved, a new shoe, and the betting phase.
void NewLog2();

}  // namespace dmbj
