// A playing-strategy file ("USp5.dat", also the reference strategy): loaded for a new player's settings, then
// every correct play and the count of one deck read the tables it gave.
#include "FuzzHarness.h"
#include "FuzzPlay.h"
#include "session/NewPlayer.h"
#include "strategy/StrategyFile.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutShippedFiles({QStringLiteral("PMask.dat"), QStringLiteral("ou.dat")});
    fuzz::PutFile(QStringLiteral("USp5.dat"), data, size);
    ApplyNewUserDefaults();
    game.CurrentPlayerNumber = 2;
    game.CurrentPlayer.PlayStrategyNumber = 5;
    // The rule variants a player can pick, and the same file as the second strategy.
    for (int variant : {0, 1, 2, -1, 101, 0}) {
        game.CurrentPlayer.StrategyVariant = static_cast<std::int16_t>(variant);
        if (variant == 0 && game.PlayStrategyLoaded) game.CurrentPlayer.SecondStrategyNumber = 5;
        const auto hard = game.HardStandTable, split = game.PairSplitTable, surrender = game.SurrenderTable;
        const auto tags = game.CountTags;
        if (!LoadPlayingStrategies()) {
            // A failed load says why and keeps the tables it had.
            DMBJ_FUZZ_CHECK(!LastStrategyLoadError().isEmpty());
            DMBJ_FUZZ_CHECK(game.HardStandTable == hard && game.PairSplitTable == split &&
                            game.SurrenderTable == surrender && game.CountTags == tags);
            continue;
        }
        fuzz::CountOneDeck();
        fuzz::AskEveryPlay();
    }
    return 0;
}
