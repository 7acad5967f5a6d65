#pragma once
// Betting strategies: the bet ramps, first bet, progression choices and sit-out rules that the deal phase
// judges the user's bets against.
#include <QString>

namespace dmbj {

// Reads betting strategy PlayerRecord.BetStrategyNumber ("sambet<n>.dm") and fills the betting engine.
// False when the strategy is missing or refused; the user has been told and the previous tables stay.
bool LoadBettingStrategy();

// Shows the text in the program's message window.
void ForwardToMessageWindow(const QString& text);

QString BetStrategyFilePath(int n);

}  // namespace dmbj
