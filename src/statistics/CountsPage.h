#pragma once
// The playing strategy's count tags, starting counts and insurance tables as the tables window's
// "Insurance/Counts" page shows them, and the completion of the starting counts by decks.
#include <QString>

#include "shared/records/PlayStrategyRecord.h"

namespace dmbj {

// Completes a strategy whose starting counts by decks are not ready: the count for d decks becomes
// StartCountBase + (d - 1) x StartCountStep (kept inside 16 bits), and the strategy is marked ready. A ready
// strategy keeps its stored counts. True when anything changed.
bool CompleteStartingCounts(PlayStrategyRecord& r);

// A count tag stored in tenths: "*" for 10000 (by colour only), else the tag's shortest decimal form ("1", "-1",
// "0.5").
QString CountTagText(int tenths);
// An insurance index stored in tenths, rounded half to even: "1" for 14, "2" for 25, "4" for 35.
QString InsuranceIndexText(int tenths);
// The insurance-rule button marked for an insurance code: 0 never, 1 red seven, 2 decks table, 3 hand table, -1
// none. Whether the decks table is shown for the code.
int InsuranceRuleButton(int insuranceCode);
bool InsuranceDecksShown(int insuranceCode);

}  // namespace dmbj
