// The play masks ("PMask.dat"): read at the session start, then applied by a strategy load of the masked
// rule variant.
#include "FuzzHarness.h"
#include "FuzzPlay.h"
#include "session/NewPlayer.h"
#include "strategy/ErrorTables.h"
#include "strategy/StrategyFile.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutShippedFiles({QStringLiteral("USp5.dat")});
    fuzz::PutFile(QStringLiteral("PMask.dat"), data, size);
    ApplyNewUserDefaults();
    game.CurrentPlayerNumber = 2;
    QString error;
    DMBJ_FUZZ_CHECK(LoadPlayMasks(&error));
    game.CurrentPlayer.PlayStrategyNumber = 5;
    game.CurrentPlayer.StrategyVariant = -1;
    DMBJ_FUZZ_CHECK(LoadPlayingStrategies());
    fuzz::AskEveryPlay();
    return 0;
}
