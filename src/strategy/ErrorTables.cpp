#include "strategy/ErrorTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/Files.h"
#include "session/NamesFileCheck.h"
#include "session/SessionFiles.h"
#include "platform/WholeRecord.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

RecordFile& ErrorsFile() {
    static RecordFile file;
    return file;
}

// A count below zero cannot come from play: the record holds something else (random bytes, another file).
bool HoldsImpossibleCounts(const ErrorTablesRecord& r) {
    for (const auto* table : {&r.PlayErrors, &r.DrillErrors})
        for (std::int16_t v : *table)
            if (v < 0) return true;
    return false;
}

// Looks at the open file before the player's tables are read or written: a file that ends inside a record, or
// whose record of the player holds impossible counts, is set aside under a new name (never written over) and
// replaced by its whole records, the player's own cleared when it was the damaged one. Tells the player.
void KeepDamagedErrorTables(RecordFile& f, int player) {
    const qint64 size = f.SizeInBytes();
    const qint64 whole = size / ErrorTablesRecord::Size;
    QStringList found;
    if (size % ErrorTablesRecord::Size != 0)
        found << QStringLiteral("is cut short: it ends %1 bytes into record %2")
                     .arg(size % ErrorTablesRecord::Size)
                     .arg(whole + 1);
    bool playerBad = false;
    if (player >= 1 && player <= whole) {
        const QByteArray stored = f.Read(player);
        if (f.ReadFailed()) return;  // the read of the tables reports it
        playerBad = HoldsImpossibleCounts(DecodeRecord<ErrorTablesRecord>(stored));
        if (playerBad) found << QStringLiteral("holds counts below zero in your record, which play cannot give");
    }
    if (found.isEmpty()) return;

    QByteArray kept;
    const QByteArray cleared = EncodeRecord(DecodeRecord<ErrorTablesRecord>(QByteArray()));
    for (qint64 n = 1; n <= whole; ++n) kept += (playerBad && n == player) ? cleared : f.Read(n);
    const QString path = f.Path();
    const QFileInfo info(path);
    const QString aside = DamagedFileName(path);
    f.Close();
    QString error;
    const bool setAside = QFile::rename(path, aside);
    QString next;
    if (!setAside) {
        // Left as it is and not written this run.
        next = QStringLiteral("It could not be set aside under another name, so it is left as it is and your errors "
                              "are not stored this session.");
    } else if (!WriteWholeFile(path, kept, &error) || !f.Open(path, ErrorTablesRecord::Size)) {
        next = QStringLiteral("A new error tables file could not be written (%1), so your errors are not stored this "
                              "session.")
                   .arg(error.isEmpty() ? f.LastError() : error);
    } else {
        next = QStringLiteral("The file was kept as it was, under the name %1 in the folder %2. ")
                   .arg(QFileInfo(aside).fileName(), QDir::toNativeSeparators(info.absolutePath())) +
               (playerBad || player > whole ? QStringLiteral("Your error tables start afresh.")
                                            : QStringLiteral("Your error tables were read from its whole records."));
    }
    ReportDamagedFile(QStringLiteral("Your error tables file %1 %2.\n\n%3")
                          .arg(info.fileName(), found.join(QStringLiteral(" and ")), next));
}

}  // namespace

bool OpenErrorTablesFile(QString* error) {
    RecordFile& f = ErrorsFile();
    f.Close();
    if (f.Open(ResolvePath(game.DataPath + QStringLiteral("errs.dat")), ErrorTablesRecord::Size)) return true;
    if (error) *error = f.LastError();
    return false;
}

void CloseErrorTablesFile() { ErrorsFile().Close(); }

void ClearPlayerErrorTables() {
    game.PlayerErrorTables.PlayErrors.fill(0);
    game.PlayerErrorTables.DrillErrors.fill(0);
}

bool StartErrorTablesForSession(QString* error) {
    ClearPlayerErrorTables();
    RecordFile& f = ErrorsFile();
    if (!f.IsOpen()) return true;
    const int player = game.CurrentPlayerNumber;
    if (player >= 2) {
        KeepDamagedErrorTables(f, player);
        if (!f.IsOpen()) return true;
    }
    if (f.RecordCount() == 0) {
        // Records this program creates hold zeros, the text included.
        const QByteArray cleared = EncodeRecord(DecodeRecord<ErrorTablesRecord>(QByteArray()));
        for (int n = 1; n < player; ++n) f.Write(n, cleared);
    }
    if (game.CurrentPlayer.ErrorResetRule > 0 && player >= 1) {
        // A record past the end of the file reads as zeros: the tables stay cleared. One that the file's end
        // cuts off is refused: the tables stay cleared and start counting afresh, as without stored counts.
        if (EndsInsideRecord(f, player)) {
            ReportDamagedFile(CutShortMessage(QStringLiteral("error tables"), f, player) +
                              QStringLiteral(" The error tables start afresh."));
        } else {
            const QByteArray stored = f.Read(player);
            if (f.ReadFailed()) {
                if (error) *error = f.LastError();
                return false;
            }
            game.PlayerErrorTables = DecodeRecord<ErrorTablesRecord>(stored);
        }
    }
    return true;
}

bool SavePlayerErrorTables() {
    RecordFile& f = ErrorsFile();
    if (game.CurrentPlayerNumber < 2 || !f.IsOpen()) return false;  // players start at record 2
    return f.Write(game.CurrentPlayerNumber, EncodeRecord(game.PlayerErrorTables)) && f.Flush();
}

QString ErrorTablesLastError() { return ErrorsFile().LastError(); }

bool SaveAndReportErrorTables() {
    const bool saved = SavePlayerErrorTables();
    const QString error = ErrorTablesLastError();
    return ReportWrite(QStringLiteral("The error tables"), saved,
                       error.isEmpty() ? QStringLiteral("the error-tables file is not open") : error,
                       WrittenAgain::AtNextSave);
}

bool LoadPlayMasks(QString* error) {
    RecordFile f;
    if (!f.Open(ResolvePath(game.DataPath + QStringLiteral("PMask.dat")), PlayMaskRecord::Size)) {
        if (error) *error = f.LastError();
        return false;
    }
    bool ok = true;
    if (f.RecordCount() > 0 && !HoldsWholeRecord(f, 2)) {
        // A cut-off file is neither read (its missing bytes are no marks) nor written over: no cell is marked.
        ReportDamagedFile(CutShortMessage(QStringLiteral("play mask"), f, f.RecordCount()) +
                          QStringLiteral(" No cell is marked."));
        game.PlayMaskA = PlayMaskRecord{};
        game.PlayMaskB = PlayMaskRecord{};
    } else if (f.RecordCount() == 0) {
        ok = f.Write(1, EncodeRecord(game.PlayMaskA)) && f.Write(2, EncodeRecord(game.PlayMaskB));
        if (!ok && error) *error = f.LastError();
    } else {
        game.PlayMaskA = DecodeRecord<PlayMaskRecord>(f.Read(1));
        game.PlayMaskB = DecodeRecord<PlayMaskRecord>(f.Read(2));
    }
    f.Close();
    return ok;
}

}  // namespace dmbj
