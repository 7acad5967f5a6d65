// The player's statistics file ("stata.<100 + player>"): the session start of a stored player opens it and
// fills it only when it is empty; a file that holds anything is left as it was.
#include "FuzzHarness.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutShippedFiles();
    fuzz::PutFile(NamesFileName, fuzz::SeedFile(QStringLiteral("names"), NamesFileName));
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::PutFile(StataFileName(2), before);
    if (!RunSetupLoadSequence()) return 0;
    LoadUserAndStartSession(3);
    DMBJ_FUZZ_CHECK(game.CurrentPlayerNumber == 2);
    const QByteArray after = fuzz::ReadFile(StataFileName(2));
    if (before.isEmpty())
        DMBJ_FUZZ_CHECK(after == QByteArray(StataRecordLength * StataRecordCount, '\0'));
    else
        DMBJ_FUZZ_CHECK(after == before);
    for (int n = 0; n < StataRecordCount; ++n) DecodeRecord<StataRecord>(after.mid(n * StataRecordLength, StataRecordLength));
    return 0;
}
