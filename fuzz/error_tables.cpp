// The error tables ("errs.dat", kept open for the run): the player's tables read at the session start and
// written back. The records of the other players stay as they were.
#include "FuzzHarness.h"
#include "session/NewPlayer.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    ApplyNewUserDefaults();
    const QByteArray before(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::PutFile(QStringLiteral("errs.dat"), before);
    for (int player : {2, 3}) {
        game.CurrentPlayerNumber = player;
        game.CurrentPlayer.ErrorResetRule = 1;  // the stored tables come back
        QString error;
        DMBJ_FUZZ_CHECK(OpenErrorTablesFile(&error));
        StartErrorTablesForSession();
        SavePlayerErrorTables();
        CloseErrorTablesFile();
        // Only the player's own record changed.
        const QByteArray after = fuzz::ReadFile(QStringLiteral("errs.dat"));
        const qsizetype at = static_cast<qsizetype>(player - 1) * ErrorTablesRecord::Size;
        if (!before.isEmpty()) DMBJ_FUZZ_CHECK(after.left(std::min(at, before.size())) == before.left(at));
        DMBJ_FUZZ_CHECK(after.size() >= at + ErrorTablesRecord::Size);
        DMBJ_FUZZ_CHECK(after.mid(at + ErrorTablesRecord::Size) == before.mid(at + ErrorTablesRecord::Size));
        fuzz::PutFile(QStringLiteral("errs.dat"), before);
    }
    return 0;
}
