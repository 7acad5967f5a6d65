#pragma once
#include <QString>

namespace dmbj {

// Rebet: takes the user's chips off the spots and places last round's bets again, paid from the rack, then
// deals. A spot whose bets the rack cannot pay is left empty with a "Not enough money" message.
void RepeatLastBets();

// The caption of a bet code of the betting presets: "$25" for one hand, "2x$10" for two.
QString ConvBet(int code);

}  // namespace dmbj
