// The tournament history ("Tournament.log"): the start sequence opens it for the run; opening it must leave
// what it holds as it was.
#include "FuzzHarness.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "shared/GameState.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutFile(NamesFileName, fuzz::SeedFile(QStringLiteral("names"), NamesFileName));
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::PutFile(TournamentLogFileName, before);
    if (!RunSetupLoadSequence()) return 0;
    RecordFile& log = TournamentLogFile();
    DMBJ_FUZZ_CHECK(log.IsOpen());
    for (qint64 n = 1; n <= log.RecordCount(); ++n) DMBJ_FUZZ_CHECK(log.Read(n).size() == TournamentLogRecordLength);
    CloseSessionFiles();
    DMBJ_FUZZ_CHECK(fuzz::ReadFile(TournamentLogFileName) == before);
    return 0;
}
