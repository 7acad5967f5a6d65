/*
 * Matches file names regardless of case, replaces files whole, and builds record access on both. A
 * record write to a regular file passes MayWrite, then PutBytes reads the current file into
 * memory, puts the record in and hands everything to WriteWholeFile, after which Reopen moves the
 * handle to the new file. Reads use the open handle once Follow has compared it with the file at
 * the path. A failed record read blocks writes through that handle until the next Open. The sync
 * switch, the read fault and the write counters are shared by the whole process.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dmbj {

// Only the last part of the path is matched loosely; its folder must exist as spelled. When
// several entries differ from the name only by case, the first one listed is taken.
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
    // isFile() is also true for a file the process may not read, so an actual open decides.
    QFile f(info.filePath());
    return f.open(QIODevice::ReadOnly);
}

namespace {

bool& SyncOnWrite() {
    static bool on = true;
    return on;
}

QString ErrnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

std::atomic<qint64> wholeFileWrites{0};
std::atomic<qint64> wholeFileBytes{0};

}  // namespace

void SetWaitForDiskOnWrite(bool on) { SyncOnWrite() = on; }

FileWriteTally WholeFileWriteTally() { return {wholeFileWrites.load(), wholeFileBytes.load()}; }

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    ++wholeFileWrites;
    wholeFileBytes += bytes.size();
    // A link keeps pointing where it did: the file it names is replaced.
    QString target = ResolvePath(path);
    const QFileInfo info(target);
    if (info.isSymLink()) target = info.symLinkTarget();
    const QByteArray finalName = QFile::encodeName(target);
    // Returns false so that callers can return its result directly, and takes the code by value
    // before another call can change errno.
    auto fail = [&](int code) {
        if (error) *error = ErrnoText(code);
        return false;
    };

    struct stat old {};
    const bool exists = ::stat(finalName.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or pipe is written in place: there is nothing to rename over it.
        const int direct = ::open(finalName.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (direct < 0) return fail(errno);
        const char* data = bytes.constData();
        qint64 left = bytes.size();
        while (left > 0) {
            // write() may take fewer bytes than asked, so the loop advances by n until nothing is
            // left. An interrupted call is repeated, and a result of 0 becomes EIO instead of
            // looping forever.
            const ssize_t n = ::write(direct, data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const int code = n < 0 ? errno : EIO;
                ::close(direct);
                return fail(code);
            }
            data += n;
            left -= n;
        }
        return ::close(direct) == 0 || fail(errno);
    }

    // A file the user may not write stays as it is, even where the folder would let it be replaced.
    if (exists && !QFileInfo(target).isWritable()) return fail(EACCES);

    // The new content goes to a file of its own in the same folder, which is renamed over the old one once
    // it is whole (and, unless tests switched it off, on the disk).
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        // The temporary file sits beside the target because rename() cannot cross file systems.
        // O_EXCL refuses a name already taken, and only that case draws another random name.
        tempName = finalName + ".new" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);
    auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(code);
    };
    // open() gave the file 0666 less the umask; a replaced file passes on its own permissions. The
    // mask drops the file type bits, so a mode of 0100644 sets 0644.
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) return abandon(errno);
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon(n < 0 ? errno : EIO);
        data += n;
        left -= n;
    }
    // The sync comes before the rename; otherwise a power cut could leave the name on a file whose
    // data never reached the disk.
    if (SyncOnWrite() && ::fdatasync(fd) != 0) return abandon(errno);
    // This failure does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(code);
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        const int code = errno;
        ::unlink(tempName.constData());
        return fail(code);
    }
    return true;
}

namespace {

std::function<bool(const QString&)>& ReadFault() {
    static std::function<bool(const QString&)> fails;
    return fails;
}

// No record file of the program comes near this; a larger one would have to be held in memory whole.
constexpr qint64 kMaxRecordFileBytes = qint64{1} << 30;

// Device and inode together identify a file whatever its name; the comparison leaves regular out.
struct FileIdentity {
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& o) const { return device == o.device && inode == o.inode; }
};

FileIdentity IdentityOf(const QFile& file) {
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0) return {};
    return {S_ISREG(st.st_mode), st.st_dev, st.st_ino};
}

// stat() follows links, so a link is compared by the file it names, which is also what the open
// handle holds.
bool IdentityAt(const QString& path, FileIdentity* out) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    *out = {S_ISREG(st.st_mode), st.st_dev, st.st_ino};
    return true;
}

}  // namespace

void SetRecordReadFault(std::function<bool(const QString& path)> fails) { ReadFault() = std::move(fails); }

RecordFile::~RecordFile() { Close(); }

// A length below 1 becomes 1, so later divisions by it cannot hit zero. A file that opens only for
// reading still counts as success; writable_ then makes MayWrite refuse. This is the one place
// that clears readFailed_, so Close alone does not lift the block on writes.
bool RecordFile::Open(const QString& path, int recordLength) {
    Close();
    error_.clear();
    readFailed_ = false;
    recordLength_ = recordLength > 0 ? recordLength : 1;
    path_ = ResolvePath(path);
    file_ = std::make_unique<QFile>(path_);
    // Unbuffered: nothing is held back in a buffer, and nothing is read from a stale read-ahead buffer.
    writable_ = file_->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!writable_) {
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

// The fresh handle replaces the old one only after it has opened, so a failure leaves the old one
// usable.
bool RecordFile::Reopen() const {
    auto fresh = std::make_unique<QFile>(path_);
    const QIODevice::OpenMode mode =
        (writable_ ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
    if (!fresh->open(mode)) {
        error_ = fresh->errorString();
        return false;
    }
    file_ = std::move(fresh);
    return true;
}

void RecordFile::Follow() const {
    if (!IsOpen()) return;
    FileIdentity atPath;
    if (!IdentityAt(path_, &atPath) || !atPath.regular) return;  // gone or not a plain file: keep what is open
    if (IdentityOf(*file_) == atPath) return;
    Reopen();
}

qint64 RecordFile::SizeInBytes() const {
    if (!IsOpen()) return 0;
    Follow();
    return file_->size();
}

qint64 RecordFile::RecordCount() const {
    qint64 size = SizeInBytes();
    // Rounds up: 300 bytes in records of 128 give (300 + 127) / 128 = 3.
    return (size + recordLength_ - 1) / recordLength_;
}

QByteArray RecordFile::Read(qint64 n) const {
    QByteArray out(recordLength_, '\0');
    if (!IsOpen() || n < 1) return out;
    Follow();
    const qint64 size = file_->size();
    // With 300 bytes and records of 128 the bound is 300 / 128 + 1 = 3, so record 4 stops here.
    // Comparing by division keeps a huge n from overflowing the multiplication.
    if (n - 1 >= size / recordLength_ + 1) return out;  // past the end (and no overflow below)
    const qint64 pos = (n - 1) * recordLength_;
    if (pos >= size) return out;
    // A short last record may give less: record 3 of a 300-byte file with 128-byte records starts
    // at 256 and has 44 bytes. Fewer than this is a failure, not the end of the file.
    const qint64 expected = std::min<qint64>(recordLength_, size - pos);
    QByteArray got;
    const bool faulted = ReadFault() && ReadFault()(path_);
    if (!faulted && file_->seek(pos)) got = file_->read(recordLength_);
    if (faulted || got.size() < expected) {
        const QString reason = faulted || file_->error() == QFileDevice::NoError
                                   ? QStringLiteral("Input/output error")
                                   : file_->errorString();
        error_ = QStringLiteral("Record %1 of %2 could not be read: %3").arg(n).arg(path_, reason);
        readFailed_ = true;
        return out;
    }
    std::copy(got.cbegin(), got.cend(), out.begin());
    return out;
}

bool RecordFile::Write(qint64 n, const QByteArray& bytes) { return WritePrefix(n, bytes, recordLength_); }

bool RecordFile::WriteInPlace(qint64 pos, const QByteArray& data) {
    if (pos > file_->size() && !file_->resize(pos)) {
        error_ = file_->errorString();
        return false;
    }
    if (!file_->seek(pos) || file_->write(data) != data.size() || !file_->flush()) {
        error_ = file_->errorString();
        return false;
    }
    return true;
}

// Bytes of the record after length keep their old content, since PutBytes overwrites only what it
// is given.
bool RecordFile::WritePrefix(qint64 n, const QByteArray& bytes, int length) {
    if (!MayWrite(n, n)) return false;
    length = std::clamp(length, 0, recordLength_);
    QByteArray data = bytes.left(length);
    data.resize(length, '\0');
    return PutBytes((n - 1) * recordLength_, data);
}

// An empty range succeeds without any check. Records 3 to 5 of 128 bytes become one block of 384
// bytes at position 256, so the file is rewritten once, not three times.
bool RecordFile::Fill(qint64 first, qint64 last, const QByteArray& bytes) {
    if (last < first) return true;
    if (!MayWrite(first, last)) return false;
    QByteArray record = bytes.left(recordLength_);
    record.resize(recordLength_, '\0');
    return PutBytes((first - 1) * recordLength_, record.repeated(static_cast<qsizetype>(last - first + 1)));
}

bool RecordFile::MayWrite(qint64 first, qint64 last) {
    error_.clear();
    if (!IsOpen() || !writable_) {
        error_ = QStringLiteral("The file %1 is not open for writing.").arg(path_);
        return false;
    }
    // Checking both ends covers the records between them. The limit applies to the start position:
    // with 128-byte records, 8388609 is the last number accepted.
    for (qint64 n : {first, last}) {
        if (n < 1 || n - 1 > kMaxRecordFileBytes / recordLength_) {
            error_ = QStringLiteral("Bad record number %1 for %2.").arg(n).arg(path_);
            return false;
        }
    }
    if (readFailed_) {
        error_ = QStringLiteral("%1 is not written because reading it failed; it is left as it was.").arg(path_);
        return false;
    }
    return true;
}

bool RecordFile::PutBytes(qint64 pos, const QByteArray& data) {
    // Follow must come first, or the record would be put into an outdated copy and undo what
    // another handle wrote.
    Follow();
    const qint64 length = data.size();
    // A device (no space left, a terminal) cannot be replaced: it is written where it is.
    if (!IdentityOf(*file_).regular) return WriteInPlace(pos, data);

    // The whole file, with the records put in, goes to a new file that then takes the old one's place.
    const qint64 size = file_->size();
    QByteArray whole;
    if (size > 0) {
        if (!file_->seek(0)) {
            error_ = file_->errorString();
            return false;
        }
        whole = file_->read(size);
        // Going on with a short read would lose the rest of the file in the rewrite.
        if (whole.size() != size) {
            error_ = QStringLiteral("%1 could not be read before the write: %2").arg(path_, file_->errorString());
            return false;
        }
    }
    // Writing record 5 of 128 bytes to a 300-byte file grows it to 640; bytes 300 to 511 become
    // zeros.
    if (whole.size() < pos + length) whole.resize(pos + length, '\0');
    whole.replace(pos, length, data);
    if (!WriteWholeFile(path_, whole, &error_)) return false;
    // After the rename the old handle still refers to the replaced file, so it is exchanged at
    // once.
    return Reopen();
}

bool RecordFile::Flush() {
    if (!IsOpen()) {
        error_ = QStringLiteral("The file %1 is not open.").arg(path_);
        return false;
    }
    if (!file_->flush() || file_->error() != QFileDevice::NoError) {
        error_ = file_->errorString();
        return false;
    }
    return true;
}

}  // namespace dmbj
