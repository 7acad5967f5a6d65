// The casino files ("back3b.rle", "skdb.bin"): the count of casinos and every casino record of the file.
#include "FuzzHarness.h"
#include "session/Environment.h"
#include "shared/GameState.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    game.CasinoFileName = CasinoFileNameFor(0);
    fuzz::PutFile(game.CasinoFileName, data, size);
    const int count = CasinoCount();
    // Only the numbers of whole records inside the file load.
    for (int n = 0; n <= count + 1; ++n) {
        const bool loaded = LoadCasinoRecord(n);
        DMBJ_FUZZ_CHECK(loaded == (n >= 1 && n <= count));
        if (loaded) RecordText(game.CurrentCasino.Name);
    }
    return 0;
}
