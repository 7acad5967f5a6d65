// A betting-strategy file ("sambet0.dm" and its part files) loaded into the betting engine.
#include "FuzzHarness.h"
#include "session/NewPlayer.h"
#include "shared/GameState.h"
#include "strategy/BetStrategy.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    ApplyNewUserDefaults();
    game.CurrentPlayerNumber = 2;
    game.CurrentPlayer.BetStrategyNumber = 0;
    fuzz::PutFile(QStringLiteral("sambet0.dm"), data, size);
    LoadBettingStrategy();
    // The same bytes as the part files of a strategy in parts.
    for (int part = 1; part <= 6; ++part) fuzz::PutFile(QStringLiteral("sambet%1.dm").arg(part), data, size);
    LoadBettingStrategy();
    return 0;
}
