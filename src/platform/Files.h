#pragma once
// File access of the program: case-insensitive names, random-access record files, whole-file rewrites.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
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
// Whether a whole-file write waits until the new content is on the disk before it replaces the old file (on by
// default). Tests switch it off: they write thousands of files that nobody needs after a power cut.
void SetWaitForDiskOnWrite(bool on);

// A random-access file of fixed-length records, numbered from 1. Opening a missing file creates it empty.
// A record read past the end of the file, or the missing part of a short last record, reads as zeros.
// Every write replaces the whole file atomically (a new file renamed over the old one), so a write cut off at any
// point leaves the old file or the new one, never a record half old and half new. An open RecordFile follows the
// file at its path: after another handle (or another program) replaced it, it reads the new file.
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

    // Reads record n (1-based) into exactly RecordLength() bytes. A read that fails on a file that holds the
    // record returns zeros, sets LastError() and ReadFailed(); from then on every write through this handle is
    // refused, so that zeros read in place of a record are never written back over it.
    QByteArray Read(qint64 n) const;
    bool ReadFailed() const { return readFailed_; }
    // Writes record n; bytes beyond RecordLength() are cut, missing ones written as zeros. A write past the end
    // extends the file (with zeros between). False, with LastError() set, when the write fails.
    bool Write(qint64 n, const QByteArray& bytes);
    // Writes only the first `length` bytes of record n (a header record shorter than the record length).
    bool WritePrefix(qint64 n, const QByteArray& bytes, int length);
    // Writes records first to last, each with the same bytes (cut or filled with zeros as by Write), in one
    // replacement of the file.
    bool Fill(qint64 first, qint64 last, const QByteArray& bytes);
    // Every write is complete when it returns; false, with LastError() set, when the file is not open or is in
    // a failed state.
    bool Flush();

private:
    // Reopens the handle when the file at the path is no longer the one it holds (replaced by a write).
    void Follow() const;
    bool Reopen() const;
    bool WriteInPlace(qint64 pos, const QByteArray& data);
    // The checks before a write of records first to last; false, with LastError() set, when it may not be made.
    bool MayWrite(qint64 first, qint64 last);
    // Puts the bytes at the position: the whole file replaced, or written in place on a device.
    bool PutBytes(qint64 pos, const QByteArray& data);

    mutable std::unique_ptr<QFile> file_;
    QString path_;
    mutable QString error_;
    mutable bool readFailed_ = false;
    bool writable_ = false;
    int recordLength_ = 0;
};

// Test seam: while set, a read of a record file whose path the predicate accepts fails as a disk error would.
void SetRecordReadFault(std::function<bool(const QString& path)> fails);

// Test seam: the whole-file writes made since the program started (every record write is one, a Fill of many
// records one too) and the bytes they handed to the disk, failed writes included. Tests judge a file's cost by
// them, not by the clock.
struct FileWriteTally {
    qint64 files = 0;
    qint64 bytes = 0;
};
FileWriteTally WholeFileWriteTally();

}  // namespace dmbj
