#pragma once
// The start of a new session in the play log and the reset of the session statistics.

namespace dmbj {

// With OptKeepLogs on: removes the player's earlier rows when OptReplaceLogEachSession is on, counts a new
// session and adds its opening row. Always resets the session statistics of the player record (the caller
// writes the record).
void BeginPlayLogSession();

}  // namespace dmbj
