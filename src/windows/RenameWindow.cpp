/*
 * Renames what is stored in record 1 of a numbered data file. TargetOf turns the kind and file
 * number into a path, a record length and a name width. Form_Load reads the record into shared
 * state and shows its name, and cmdinit_Click puts the typed name into that same record and writes
 * it back whole. The button therefore relies on the load having run for the same selection, which
 * ShowRenameWindow puts into `game` before it touches the window.
 */
#include "windows/RenameWindow.h"

#include <QFileInfo>

#include "builder/WindowPlace.h"
#include "session/ColorScheme.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "platform/Win1252.h"
#include "presentation/StatusLine.h"
#include "shared/GameState.h"
#include "shared/records/UshFileRecord.h"
#include "windows/AuxPictures.h"

namespace dmbj {

namespace {

// The most digits a file number may have.
constexpr int MostNumberDigits = 6;

// The default state, an empty path with zero sizes, is what TargetOf returns along with a reason.
struct RenameTarget {
    QString path;
    int recordLength = 0;
    int nameWidth = 0;
};

// The window's own copy of a "ush" file's record.
UshFileRecord UshData;

// The path is built from the parsed number and never from the text itself, so " 007 " with kind 1
// gives sambet7.dm. When `error` is not null it is written on success too, which clears an old
// message.
RenameTarget TargetOf(int kind, const QString& fileId, QString* error) {
    QString reason;
    RenameTarget t;
    const QString id = fileId.trimmed();
    bool ok = false;
    // A leading minus is not counted, so "-123456" still has six digits and passes.
    const int digits = static_cast<int>(id.size()) - (id.startsWith(QLatin1Char('-')) ? 1 : 0);
    // With at most six digits the number stays within 999999, so toInt cannot overflow.
    const bool shapeOk = !id.isEmpty() && digits <= MostNumberDigits &&
                         [&] {
                             for (int i = 0; i < id.size(); ++i) {
                                 const QChar c = id[i];
                                 if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
                                 // The size test rejects a lone "-", which has no digits to
                                 // convert.
                                 if (c == QLatin1Char('-') && i == 0 && id.size() > 1) continue;
                                 return false;
                             }
                             return true;
                         }();
    const int number = shapeOk ? id.toInt(&ok) : 0;
    if (id.isEmpty()) {
        reason = QStringLiteral("No file was chosen to rename.");
    } else if (!shapeOk || !ok) {
        reason = QStringLiteral("\"%1\" is not a file number: only digits (and, for a count system, a leading minus) "
                                "are allowed, at most %2 of them.")
                     .arg(fileId.left(40))
                     .arg(MostNumberDigits);
    } else if (number < 0 && kind != 2) {
        // Only kind 2 gives the sign a meaning; for the others it would silently name the file of
        // the positive number.
        reason = QStringLiteral("A file number cannot be negative.");
    } else {
        // The sign is dropped here because for kind 2 it has already chosen the prefix: "12" gives
        // USP12.dat and "-12" gives USC12.dat.
        const QString n = QString::number(number < 0 ? -number : number);
        switch (kind) {
            case 1: t = {game.DataPath + QStringLiteral("sambet") + n + QStringLiteral(".dm"), BetStrategyRecord::Size, 26}; break;
            case 2:
                if (number >= 0)
                    t = {game.DataPath + QStringLiteral("USP") + n + QStringLiteral(".dat"), PlayStrategyRecord::Size, 30};
                else
                    t = {game.DataPath + QStringLiteral("USC") + n + QStringLiteral(".dat"), CountSystemRecord::Size, 40};
                break;
            case 3: t = {game.DataPath + QStringLiteral("ush") + n + QStringLiteral(".dat"), UshFileRecord::Size, 50}; break;
            default: reason = QStringLiteral("There is no file of this kind to rename."); break;
        }
    }
    if (error) *error = reason;
    if (!reason.isEmpty()) t = {};
    return t;
}

// The name padded with blanks (or cut) to the field's width.
QString FitName(const QString& name, int width) { return name.leftJustified(width, QLatin1Char(' '), true); }

}  // namespace

QString RenameFilePath(int kind, const QString& fileId, QString* error) { return TargetOf(kind, fileId, error).path; }

RenameForm::RenameForm() : Form(QStringLiteral("frmRename")) {
    SetCaption(QStringLiteral("Rename"));
    SetBorderStyle(3);
    SetMinButton(false);
    SetMaxButton(false);
    SetStartUpPosition(1);
    SetClientSize(6630 - 90, 3195 - 390);
    Panel3D2.Add(new Panel3D(this, QStringLiteral("Panel3D2"), 0));
    Panel3D2(0).Move(120, 120, 6300, 420);
    Panel3D2(0).SetCaption(QStringLiteral("Change the name and hit Rename"));
    Panel3D2(0).SetAlignment(AlignCenterMiddle);
    SSPanel1.Add(new Panel3D(this, QStringLiteral("SSPanel1"), 2));
    SSPanel1(2).Move(120, 660, 6300, 1110);
    Label1.Add(new Label(&SSPanel1(2), QStringLiteral("Label1"), 0));
    Label1(0).Move(150, 420, 700, 285);
    Label1(0).SetCaption(QStringLiteral("Name:"));
    Text1 = new TextBox(&SSPanel1(2), QStringLiteral("Text1"));
    Text1->Move(870, 375, 5250, 360);
    // Fifty is the widest name field, that of kind 3. Longer names for kinds 1 and 2 are cut to
    // 26, 30 or 40 characters by FitName when stored.
    Text1->SetMaxLength(50);
    cmdinit = new PictureButton(this, QStringLiteral("cmdinit"));
    cmdinit->Move(2415, 1950, 1800, 600);
    cmdinit->SetCaption(QStringLiteral("&Rename"));
    cmdinit->SetPicture(RenameButtonPicture());
    cmdinit->OnClick = [this] { cmdinit_Click(); };
}

// Each step runs only while `error` is empty, so the first failure is the one reported. Kind 0 has
// no file: its text goes straight into the box.
void RenameForm::Form_Load() {
    const int kind = game.RenameKind;
    if (kind == 0) {
        Text1->SetText(game.RenameFileId);
    } else if (kind >= 1 && kind <= 3) {
        QString error;
        const RenameTarget t = TargetOf(kind, game.RenameFileId, &error);
        RecordFile file;
        if (error.isEmpty() && !QFileInfo::exists(ResolvePath(t.path)))
            error = QStringLiteral("The file %1 does not exist.").arg(QFileInfo(t.path).fileName());
        if (error.isEmpty() && !file.Open(t.path, t.recordLength))
            error = QStringLiteral("The file %1 could not be opened: %2").arg(QFileInfo(t.path).fileName(), file.LastError());
        if (error.isEmpty() && file.RecordCount() < 1)
            error = QStringLiteral("The file %1 holds no record.").arg(QFileInfo(t.path).fileName());
        QByteArray bytes;
        if (error.isEmpty()) {
            bytes = file.Read(1);
            if (file.ReadFailed())
                error = QStringLiteral("The file %1 could not be read: %2").arg(QFileInfo(t.path).fileName(), file.LastError());
        }
        // Closed before any message appears, so the file is not held open while the user reads or
        // types.
        file.Close();
        if (!error.isEmpty()) {
            // Nothing to rename: say why and do not show the window.
            ShowMessageWindow(error);
            // ShowRenameWindow checks IsUnloaded afterwards and then skips Show.
            Unload();
            return;
        }
        QString name;
        if (kind == 1) {
            // The whole record is kept, not just the name, because cmdinit_Click encodes it again
            // and needs the other fields unchanged.
            game.CurrentBetStrategy = DecodeRecord<BetStrategyRecord>(bytes);
            name = game.CurrentBetStrategy.Name;
        } else if (kind == 2 && t.recordLength == PlayStrategyRecord::Size) {
            game.CurrentPlayStrategy = DecodeRecord<PlayStrategyRecord>(bytes);
            name = game.CurrentPlayStrategy.Name;
        } else if (kind == 2) {
            game.CurrentCountSystem = DecodeRecord<CountSystemRecord>(bytes);
            name = game.CurrentCountSystem.Name;
        } else {
            UshData = DecodeRecord<UshFileRecord>(bytes);
            name = UshData.Name;
        }
        Text1->SetText(FitName(name, t.nameWidth));
    }
    ApplyColorScheme(*this);
}

// A blank or unstorable name returns early and leaves the window open for another try. A file
// error is reported, but the window still closes. Kind 0 writes nothing and just closes.
void RenameForm::cmdinit_Click() {
    const int kind = game.RenameKind;
    if (kind >= 1 && kind <= 3) {
        QString typed = Text1->Text();
        // Kind 3 loses its leading blanks as well; for kinds 1 and 2 they stay part of the name.
        if (kind == 3) typed = typed.trimmed();
        if (typed.trimmed().isEmpty()) {
            ShowMessageWindow(QStringLiteral("Type a name first: a blank name cannot be stored."));
            return;
        }
        // Checked before any record in memory is changed, so a refused name leaves them as loaded.
        const QString outside = CharactersOutsideWin1252(typed);
        if (!outside.isEmpty()) {
            ShowMessageWindow(QStringLiteral("The name cannot hold these characters: %1").arg(outside));
            return;
        }
        QString error;
        const RenameTarget t = TargetOf(kind, game.RenameFileId, &error);
        RecordFile file;
        QByteArray bytes;
        if (error.isEmpty() && !file.Open(t.path, t.recordLength)) error = file.LastError();
        if (error.isEmpty()) {
            // Pads the name to the full field, so a shorter name leaves no letters of the old one
            // behind: "AB" for kind 1 becomes AB and 24 blanks.
            const QString name = FitName(typed, t.nameWidth);
            if (kind == 1) {
                game.CurrentBetStrategy.Name = name;
                bytes = EncodeRecord(game.CurrentBetStrategy);
            } else if (kind == 2 && t.recordLength == PlayStrategyRecord::Size) {
                game.CurrentPlayStrategy.Name = name;
                bytes = EncodeRecord(game.CurrentPlayStrategy);
            } else if (kind == 2) {
                game.CurrentCountSystem.Name = name;
                bytes = EncodeRecord(game.CurrentCountSystem);
            } else {
                UshData.Name = name;
                bytes = EncodeRecord(UshData);
            }
            if (!file.Write(1, bytes)) error = file.LastError();
        }
        file.Close();
        if (!error.isEmpty()) ShowMessageWindow(QStringLiteral("The name could not be written: %1").arg(error));
    }
    Unload();
}

FormRef<RenameForm>& RenameWindow() {
    static FormRef<RenameForm> ref;
    return ref;
}

// The selection must be set first, as Form_Load reads it. The closing Unload makes the next call
// load the file again instead of showing old text.
void ShowRenameWindow(int kind, const QString& fileId) {
    game.RenameKind = kind;
    game.RenameFileId = fileId;
    RenameForm& w = *RenameWindow();
    if (!w.IsUnloaded()) w.Show(vbModal);
    RenameWindow().Unload();
}

}  // namespace dmbj
