#include "strategy/ErrorTables.h"

#include "platform/Files.h"
#include "platform/WholeRecord.h"
#include "presentation/StatusLine.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

RecordFile& ErrorsFile() {
    static RecordFile file;
    return file;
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
    if (f.RecordCount() == 0) {
        // Records this program creates hold zeros, the text included.
        const QByteArray cleared = EncodeRecord(DecodeRecord<ErrorTablesRecord>(QByteArray()));
        for (int n = 1; n < player; ++n) f.Write(n, cleared);
    }
    if (game.CurrentPlayer.ErrorResetRule > 0 && player >= 1) {
        // A record past the end of the file reads as zeros: the tables stay cleared. One that the file's end
        // cuts off is refused: the tables stay cleared and start counting afresh, as without stored counts.
        if (EndsInsideRecord(f, player)) {
            ShowMessageWindow(CutShortMessage(QStringLiteral("error tables"), f, player) +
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

bool LoadPlayMasks(QString* error) {
    RecordFile f;
    if (!f.Open(ResolvePath(game.DataPath + QStringLiteral("PMask.dat")), PlayMaskRecord::Size)) {
        if (error) *error = f.LastError();
        return false;
    }
    bool ok = true;
    if (f.RecordCount() > 0 && !HoldsWholeRecord(f, 2)) {
        // A cut-off file is neither read (its missing bytes are no marks) nor written over: no cell is marked.
        ShowMessageWindow(CutShortMessage(QStringLiteral("play mask"), f, f.RecordCount()) +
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
