#pragma once
// Whether a record file holds a whole record, for loaders that must not take zeros for data.
#include <QDir>
#include <QString>
#include <algorithm>

#include "platform/Files.h"

namespace dmbj {

// True when record n lies wholly inside the file.
inline bool HoldsWholeRecord(const RecordFile& file, qint64 n) {
    return n >= 1 && file.SizeInBytes() >= n * file.RecordLength();
}

// True when the file ends inside record n: some of its bytes are there, not all.
inline bool EndsInsideRecord(const RecordFile& file, qint64 n) {
    const qint64 size = file.SizeInBytes();
    return n >= 1 && size > (n - 1) * file.RecordLength() && size < n * file.RecordLength();
}

// The message for a record file cut short: "The <what> file <path> is damaged: it holds 1000 of the 14042
// bytes of a record."
inline QString CutShortMessage(const QString& what, const RecordFile& file, qint64 n = 1) {
    const qint64 have = std::max<qint64>(0, file.SizeInBytes() - (n - 1) * file.RecordLength());
    return QStringLiteral("The %1 file %2 is damaged: it holds %3 of the %4 bytes of a record.")
        .arg(what, QDir::toNativeSeparators(file.Path()))
        .arg(have)
        .arg(file.RecordLength());
}

// Why record 1 of the file is not there whole, as a loader tells it after "is damaged: ": "it is empty", or "it is
// cut short: it holds 1000 of the 14042 bytes of a <what>"; empty when the record is there.
inline QString FirstRecordMissing(const RecordFile& file, const QString& what) {
    if (file.SizeInBytes() == 0) return QStringLiteral("it is empty");
    if (HoldsWholeRecord(file, 1)) return QString();
    return QStringLiteral("it is cut short: it holds %1 of the %2 bytes of a %3")
        .arg(file.SizeInBytes())
        .arg(file.RecordLength())
        .arg(what);
}

}  // namespace dmbj
