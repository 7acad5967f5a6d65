// The error tables ("errs.dat", kept open for the run): the player's tables read at the session start and
// written back. The records of the other players stay as they were.
#include <QDir>
#include <QFile>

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
        // A damaged file (cut inside a record, or impossible counts in the player's record) is kept aside as it
        // was; the file then goes on from its whole records.
        const QStringList kept = QDir(fuzz::DataFolder()).entryList({QStringLiteral("errs.dat.damaged-*")}, QDir::Files);
        DMBJ_FUZZ_CHECK(kept.size() <= 1);
        QByteArray source = before;
        if (!kept.isEmpty()) {
            DMBJ_FUZZ_CHECK(fuzz::ReadFile(kept[0]) == before);
            QFile::remove(fuzz::DataFilePath(kept[0]));
            source = before.left(before.size() / ErrorTablesRecord::Size * ErrorTablesRecord::Size);
        }
        // Only the player's own record changed.
        const QByteArray after = fuzz::ReadFile(QStringLiteral("errs.dat"));
        const qsizetype at = static_cast<qsizetype>(player - 1) * ErrorTablesRecord::Size;
        if (!source.isEmpty()) DMBJ_FUZZ_CHECK(after.left(std::min(at, source.size())) == source.left(at));
        DMBJ_FUZZ_CHECK(after.size() >= at + ErrorTablesRecord::Size);
        DMBJ_FUZZ_CHECK(after.mid(at + ErrorTablesRecord::Size) == source.mid(at + ErrorTablesRecord::Size));
        fuzz::PutFile(QStringLiteral("errs.dat"), before);
    }
    return 0;
}
