#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace dmbj {

QString ResolvePath(const QString& path) {
    QFileInfo info(path);
    if (info.exists()) return path;
    QDir dir = info.dir();
    if (!dir.exists()) return path;
    const QString wanted = info.fileName();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries) {
        if (e.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return path;
}

bool FileExists(const QString& path) {
    QFileInfo info(ResolvePath(path));
    if (!info.isFile()) return false;
    QFile f(info.filePath());
    return f.open(QIODevice::ReadOnly);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(ResolvePath(path));
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

RecordFile::~RecordFile() { Close(); }

bool RecordFile::Open(const QString& path, int recordLength) {
    Close();
    error_.clear();
    recordLength_ = recordLength > 0 ? recordLength : 1;
    path_ = ResolvePath(path);
    file_ = std::make_unique<QFile>(path_);
    // Unbuffered: a record written through another handle on the same file is read as written, never from a
    // stale read-ahead buffer.
    if (!file_->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // A read-only file can still be read.
        if (!file_->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            error_ = file_->errorString();
            file_.reset();
            return false;
        }
    }
    return true;
}

void RecordFile::Close() {
    if (file_) {
        file_->close();
        file_.reset();
    }
}

bool RecordFile::IsOpen() const { return file_ && file_->isOpen(); }

qint64 RecordFile::SizeInBytes() const { return IsOpen() ? file_->size() : 0; }

qint64 RecordFile::RecordCount() const {
    qint64 size = SizeInBytes();
    return (size + recordLength_ - 1) / recordLength_;
}

QByteArray RecordFile::Read(qint64 n) const {
    QByteArray out(recordLength_, '\0');
    if (!IsOpen() || n < 1) return out;
    qint64 pos = (n - 1) * recordLength_;
    if (pos >= file_->size()) return out;
    if (!file_->seek(pos)) return out;
    QByteArray got = file_->read(recordLength_);
    std::copy(got.cbegin(), got.cend(), out.begin());
    return out;
}

bool RecordFile::Write(qint64 n, const QByteArray& bytes) { return WritePrefix(n, bytes, recordLength_); }

bool RecordFile::WritePrefix(qint64 n, const QByteArray& bytes, int length) {
    error_.clear();
    if (!IsOpen() || !(file_->openMode() & QIODevice::WriteOnly)) {
        error_ = QStringLiteral("The file %1 is not open for writing.").arg(path_);
        return false;
    }
    if (n < 1) {
        error_ = QStringLiteral("Bad record number %1 for %2.").arg(n).arg(path_);
        return false;
    }
    length = std::clamp(length, 0, recordLength_);
    QByteArray data = bytes.left(length);
    data.resize(length, '\0');
    qint64 pos = (n - 1) * recordLength_;
    if (pos > file_->size()) {
        if (!file_->resize(pos)) {
            error_ = file_->errorString();
            return false;
        }
    }
    if (!file_->seek(pos) || file_->write(data) != data.size() || !file_->flush()) {
        error_ = file_->errorString();
        return false;
    }
    return true;
}

bool RecordFile::Flush() { return IsOpen() && file_->flush(); }

}  // namespace dmbj
