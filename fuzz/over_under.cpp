// The over/under count ("ou.dat"): read by the start sequence, then the count of one deck and the judgement of
// the over/under side bets against it.
#include "FuzzHarness.h"
#include "FuzzPlay.h"
#include "round/DealPhase.h"
#include "session/NewPlayer.h"
#include "session/Options.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutFile(OverUnderFileName, data, size);
    if (!RunSetupLoadSequence()) return 0;
    ApplyNewUserDefaults();
    game.DecksInPlay = game.CurrentPlayer.Decks;
    fuzz::CountOneDeck();
    SetOption(OptOverUnder13, true);
    SetOption(OptOverUnderCount, true);
    JudgeOverUnder();
    return 0;
}
