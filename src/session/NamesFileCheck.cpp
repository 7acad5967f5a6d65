/*
 * Finds damaged data files, sets them aside under a dated name and gets the program going again,
 * with a message that tells the player what happened. General files go through
 * RepairAndReportDamagedFile, which puts the shipped copy in place or, failing that, remembers it
 * in a map that ShippedCopyReadFor consults. The player file takes its own path through
 * CheckNamesFile, which saves the leading intact records instead of using a shipped copy. In both
 * paths the damaged file is renamed before anything is written under its old name, so its bytes
 * survive a failed repair.
 */
#include "session/NamesFileCheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Win1252.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "shared/records/PlayerRecord.h"

namespace dmbj {

// Control bytes in a text field mean the bytes are not a record of the file.
bool IsRecordText(const QByteArray& bytes) {
    for (char c : bytes) {
        // Plain char may be signed, and an accented letter above 0x7F would then be negative and
        // fall below 0x20. Zero bytes pass, and so does an empty field.
        const auto b = static_cast<unsigned char>(c);
        if (b != 0 && (b < 0x20 || b == 0x7F)) return false;
    }
    return true;
}

namespace {

constexpr int kNameLength = 30;  // the player's name, and the header's last player, at offset 0

}  // namespace

void ReportDamagedFile(const QString& text) { MsgBox(text, vbExclamation); }

QString DamagedFileName(const QString& path) { return DatedFileName(path, QStringLiteral("damaged")); }

// The name is built as path, word and time, and from the second try on with -2, -3 and so forth at
// the end. A name also counts as taken when it exists with one of the suffixes added, so a caller
// can put a group of files under one common stem.
QString DatedFileName(const QString& path, const QString& word, const QStringList& suffixes) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const auto taken = [&suffixes](const QString& name) {
        if (QFileInfo::exists(name)) return true;
        return std::any_of(suffixes.cbegin(), suffixes.cend(),
                           [&name](const QString& suffix) { return QFileInfo::exists(name + suffix); });
    };
    QString candidate = QStringLiteral("%1.%2-%3").arg(path, word, stamp);
    for (int i = 2; taken(candidate); ++i) candidate = QStringLiteral("%1.%2-%3-%4").arg(path, word, stamp).arg(i);
    return candidate;
}

// The result records how far the repair got: no rename means nothing on disk was changed, and a
// rename without a replacement leaves no file at the old path. The shipped path stays filled in
// when copying fails, so the caller can still read from there.
DamagedFileRepair RepairDamagedFile(const QString& path) {
    DamagedFileRepair repair;
    // The copy the program brought: from its own folder, and never the damaged file itself (a data folder that is
    // the program's folder brought nothing else).
    if (!game.AppFolder.isEmpty()) {
        const QString shipped = ResolvePath(game.AppFolder + QFileInfo(path).fileName());
        const QFileInfo info(shipped);
        if (info.isFile() && info.canonicalFilePath() != QFileInfo(path).canonicalFilePath()) repair.shipped = shipped;
    }
    const QString kept = DamagedFileName(path);
    QFile damaged(path);
    if (!damaged.rename(kept)) {
        repair.error = damaged.errorString();
        return repair;
    }
    repair.keptAside = true;
    repair.kept = QFileInfo(kept).fileName();
    if (repair.shipped.isEmpty()) return repair;
    QFile source(repair.shipped);
    if (!source.open(QIODevice::ReadOnly)) {
        repair.error = source.errorString();
        return repair;
    }
    const QByteArray bytes = source.readAll();
    // readAll returns what it got before an error, so without this test a partial copy could be
    // written as the replacement.
    if (source.error() != QFileDevice::NoError) {
        repair.error = source.errorString();
        return repair;
    }
    repair.replaced = WriteWholeFile(path, bytes, &repair.error);
    return repair;
}

namespace {
// Damaged files that could not be replaced, and the shipped copies read in their place for the rest of the run.
std::map<QString, QString>& ShippedCopiesReadInstead() {
    // Built on first use, so it is ready whenever the first damaged file turns up.
    static std::map<QString, QString> m;
    return m;
}
}  // namespace

DamagedFileRepair RepairAndReportDamagedFile(const QString& what, const QString& path, const QString& damage,
                                             const QString& withoutCopy, QString* message) {
    const DamagedFileRepair repair = RepairDamagedFile(path);
    const QString text = DamagedFileMessage(what, path, QStringLiteral("is damaged: ") + damage, repair, withoutCopy);
    ReportDamagedFile(text);
    if (message) *message = text;
    // Covers both a failed rename and a failed copy. The key is the path exactly as passed in, so
    // a lookup must spell it the same way; entries are not removed during the run.
    if (!repair.replaced && !repair.shipped.isEmpty()) ShippedCopiesReadInstead()[path] = repair.shipped;
    return repair;
}

// An empty result means the file at the path itself is to be read. The search uses find, since
// indexing the map would add an empty entry.
QString ShippedCopyReadFor(const QString& path) {
    const auto it = ShippedCopiesReadInstead().find(path);
    return it == ShippedCopiesReadInstead().end() ? QString() : it->second;
}

QString DamagedFileMessage(const QString& what, const QString& path, const QString& found,
                           const DamagedFileRepair& repair, const QString& withoutCopy) {
    const QFileInfo info(path);
    QString text = QStringLiteral("Your %1 file %2 %3.\n\n").arg(what, info.fileName(), found);
    if (repair.keptAside)
        text += QStringLiteral("The file was kept as it was, under the name %1 in the folder %2.\n\n")
                    .arg(repair.kept, QDir::toNativeSeparators(info.absolutePath()));
    else
        text += QStringLiteral("It could not be set aside under another name (%1), so it was left as it was.\n\n")
                    .arg(repair.error);
    // The order of these cases matters. When the rename failed, repair.error has already been
    // quoted in the paragraph above, so only the case with the file kept aside quotes it here,
    // where it concerns the copy. The caller's own ending is used when no shipped copy was found.
    if (repair.replaced)
        text += QStringLiteral("The copy of this file that came with the program was put in its place, and play goes "
                               "on with it.");
    else if (!repair.shipped.isEmpty() && repair.keptAside)
        text += QStringLiteral("The copy of this file that came with the program could not be put in its place (%1). "
                               "Play goes on with that copy, read from the folder %2.")
                    .arg(repair.error, QDir::toNativeSeparators(QFileInfo(repair.shipped).absolutePath()));
    else if (!repair.shipped.isEmpty())
        text += QStringLiteral("Play goes on with the copy of this file that came with the program, read from the "
                               "folder %1.")
                    .arg(QDir::toNativeSeparators(QFileInfo(repair.shipped).absolutePath()));
    else
        text += withoutCopy;
    return text;
}

// Works in two stages: the first only reads and leaves a description of the damage in found, the
// second moves and rewrites files. An empty found means no damage. The message is optional and is
// left untouched when the file is missing or sound.
NamesFileState CheckNamesFile(QString* message) {
    const QString path = ResolvePath(DataFile(NamesFileName));
    const QFileInfo info(path);
    if (!info.exists()) return NamesFileState::Missing;
    if (!info.isFile()) return NamesFileState::Sound;  // the open that follows reports it
    RecordFile file;
    if (!file.Open(path, NamesRecordLength)) return NamesFileState::Sound;

    const qint64 size = file.SizeInBytes();
    // The division drops a partial record at the end. Record 1 is the header, so player k sits in
    // record k + 1.
    const qint64 records = size / NamesRecordLength;  // whole records, the header included
    QString found;
    qint64 keptPlayers = 0;
    if (size == 0) {
        found = QStringLiteral("is empty");
    } else if (size < NamesHeaderRecord::Size) {
        found = QStringLiteral("is cut short: it holds only %1 bytes").arg(size);
    } else {
        const QByteArray header = file.Read(1);
        if (!file.ReadFailed() && !IsRecordText(header.left(kNameLength)))
            found = QStringLiteral("does not hold player records");
        // The player records, up to the first that is not one.
        for (qint64 n = 2; found.isEmpty() && !file.ReadFailed() && n <= records; ++n) {
            // With record 3 damaged, the message names player 2 and keptPlayers stays at 1. Later
            // records are not examined, even if they are intact, because what is kept is one
            // unbroken run from the start.
            if (!IsRecordText(file.Read(n).left(kNameLength))) {
                found = QStringLiteral("holds a damaged player record (number %1)").arg(n - 1);
                break;
            }
            keptPlayers = n - 1;
        }
        // A read error says nothing about the contents, so this returns before the file is renamed
        // or rewritten.
        if (file.ReadFailed()) {
            if (message)
                *message = QStringLiteral("Your player file %1 could not be read: %2\n\nThe file was not changed. The "
                                          "program ends now; check the disk and start it again.")
                               .arg(QDir::toNativeSeparators(path), file.LastError());
            return NamesFileState::Unreadable;
        }
        // A file of exactly the header's size passes even though it may not fill a whole record:
        // it is a file without players.
        if (found.isEmpty() && size != NamesHeaderRecord::Size && size % NamesRecordLength != 0)
            found = QStringLiteral("is cut short: its end is missing");
        // The header names the player of the last session; a file cut at a record's end has lost that player's
        // record (no player is ever taken out of the file).
        if (found.isEmpty() && !file.ReadFailed()) {
            const auto nameOf = [](const QByteArray& record) {
                return RecordText(DecodeWin1252(record.constData(), std::min<int>(kNameLength, record.size())));
            };
            const QString last = nameOf(header);
            // An empty name in the header means there is no last player to look for. Otherwise the
            // search stops at the first record with the same name.
            bool present = last.isEmpty();
            for (qint64 n = 2; !present && n <= records; ++n) present = nameOf(file.Read(n)) == last;
            if (!present)
                found = QStringLiteral("is cut short: the record of its last player, %1, is missing").arg(last);
        }
    }
    if (found.isEmpty()) return NamesFileState::Sound;

    QByteArray whole;
    // The good records are collected in memory while the file is still open under its old name.
    // With keptPlayers at 2 this takes records 1 to 3, header first; with none kept, nothing is
    // collected.
    for (qint64 n = 1; n <= keptPlayers + 1 && keptPlayers > 0; ++n) whole += file.Read(n);
    // Closed before the rename, which Windows can refuse for an open file.
    file.Close();
    const QString kept = DamagedFileName(path);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    QFile damaged(path);
    if (!damaged.rename(kept)) {
        if (message)
            *message = QStringLiteral("Your player file %1 %2, and it could not be set aside under another name: "
                                      "%3\n\nThe file was not changed. The program ends now.")
                           .arg(QDir::toNativeSeparators(path), found, damaged.errorString());
        return NamesFileState::Unreadable;
    }
    QString next;
    // Starting afresh is the assumption; only a successful write of the kept records turns it into
    // Mended.
    NamesFileState state = NamesFileState::StartAfresh;
    QString error;
    if (keptPlayers > 0 && !WriteWholeFile(path, whole, &error)) {
        next = QStringLiteral("Its complete players could not be written back (%1), so the program starts as it "
                              "does the first time: type your name to create a new player.")
                   .arg(error);
    } else if (keptPlayers > 0) {
        state = NamesFileState::Mended;
        next = keptPlayers == 1 ? QStringLiteral("The complete player it held was loaded from it; only the damaged "
                                                 "part was left out.")
                                : QStringLiteral("The %1 complete players it held were loaded from it; only the "
                                                 "damaged part was left out.")
                                      .arg(keptPlayers);
    } else {
        next = QStringLiteral("No complete player could be read from it, so the program starts as it does the first "
                              "time: type your name to create a new player.");
        // The error tables belong to the players lost with the file; a new player would take their first record.
        const QString errors = ResolvePath(DataFile(QStringLiteral("errs.dat")));
        // The size is 0 for a missing file as well as for an empty one, so neither is renamed. The
        // sentence about the tables is added only if the rename worked.
        if (QFileInfo(errors).size() > 0) {
            const QString errorsKept = DamagedFileName(errors);
            if (QFile::rename(errors, errorsKept))
                next += QStringLiteral(" Their error tables were kept too, under the name %1.")
                            .arg(QFileInfo(errorsKept).fileName());
        }
    }
    if (message)
        *message = QStringLiteral("Your player file %1 %2.\n\nThe file was kept as it was, under the name %3 in the "
                                  "folder %4.\n\n%5")
                       .arg(info.fileName(), found, QFileInfo(kept).fileName(), folder, next);
    return state;
}

}  // namespace dmbj
