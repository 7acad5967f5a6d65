#pragma once
// File access of the program: case-insensitive names, random-access record files, whole-file rewrites.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace dmbj {

// The path with its file name matched case-insensitively inside its folder: "USP5.dat" finds "USp5.dat".
// An exact match wins; with no match the path is returned unchanged (a new file keeps the asked-for name).
QString ResolvePath(const QString& path);

// True when the path names a regular file that can be opened for reading.
bool FileExists(const QString& path);

// Writes a whole file atomically (a temporary file renamed over the old one). False, with `error` set, when
// the write fails; the old file is then left as it was.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A random-access file of fixed-length records, numbered from 1. Opening a missing file creates it empty.
// A record read past the end of the file, or the missing part of a short last record, reads as zeros.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    bool Open(const QString& path, int recordLength);
    void Close();
    bool IsOpen() const;
    int RecordLength() const { return recordLength_; }
    QString Path() const { return path_; }
    QString LastError() const { return error_; }

    // Number of records the file holds; a short last record counts as one.
    qint64 RecordCount() const;
    qint64 SizeInBytes() const;

    // Reads record n (1-based) into exactly RecordLength() bytes.
    QByteArray Read(qint64 n) const;
    // Writes record n; bytes beyond RecordLength() are cut, missing ones written as zeros. A write past the end
    // extends the file (with zeros between). False, with LastError() set, when the write fails.
    bool Write(qint64 n, const QByteArray& bytes);
    // Writes only the first `length` bytes of record n (a header record shorter than the record length).
    bool WritePrefix(qint64 n, const QByteArray& bytes, int length);
    bool Flush();

private:
    std::unique_ptr<QFile> file_;
    QString path_;
    QString error_;
    int recordLength_ = 0;
};

}  // namespace dmbj
