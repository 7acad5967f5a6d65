#pragma once
#include "shared/records/BetStrategyRecord.h"
#include "shared/records/ErrorTablesRecord.h"
#include "shared/records/PlayStrategyRecord.h"

namespace dmbj::state {

struct StrategyState {
    PlayStrategyRecord CurrentPlayStrategy{};
    BetStrategyRecord CurrentBetStrategy{};
    ErrorTablesRecord PlayerErrorTables{};
};

}  // namespace dmbj::state
