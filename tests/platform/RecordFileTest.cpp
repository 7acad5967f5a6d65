/*
 * Checks fixed-size records on two levels: turning a struct into bytes and back through its field
 * list, and reading and writing those bytes by record number in a file. The file tests share a
 * fixture that gives each of them its own temporary folder, so they can run in any order. Several
 * of them look at the file through a second handle, a link or a plain QFile, because what reaches
 * the disk matters as much as what RecordFile reports. Failures are produced by special system
 * files or by a read fault hook.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>

#include <unistd.h>

#include "platform/Files.h"
#include "platform/RecordCodec.h"

namespace dmbj {
namespace {

struct SampleRecord {
    static constexpr int Size = 36;
    QByteArray Raw;
    QString Name;
    std::int16_t Count = 0;
    std::int32_t Big = 0;
    float Ratio = 0;
    Currency Money;
    std::array<std::int16_t, 4> Table{};  // (0..1, 0..1), first index fastest

    // Self is deduced, so this one list can serve a const record as well as one being filled. The
    // offsets are from the start of the record; bytes that no line names come from Raw when the
    // record is encoded.
    template <class Self, class IO>
    static void Fields(Self& r, IO& io) {
        io.Text(0, 6, r.Name);
        io.I16(6, r.Count);
        io.I32(8, r.Big);
        io.R32(12, r.Ratio);
        io.Cur(16, r.Money);
        // bytes 24..25 reserved
        io.I16Array(26, r.Table);
        // bytes 34..35 reserved at the end
    }
};

TEST(RecordCodec, EncodesLittleEndianFieldsAtTheirOffsetsAndKeepsReservedBytes) {
    QByteArray bytes(SampleRecord::Size, '\0');
    // A pattern other than zero in the gap shows whether encoding carries the decoded bytes over
    // or just starts from a blank buffer.
    bytes[24] = '\x5A';
    bytes[25] = '\xA5';
    auto r = DecodeRecord<SampleRecord>(bytes);
    r.Name = QString::fromUtf8("Ann\u00e9\u20ac");  // é and € exist in the code page
    r.Count = -2;
    r.Big = 0x01020304;
    r.Ratio = 1.5f;
    r.Money = Currency::FromDouble(12.3456);
    r.Table = {1, 2, 3, -1};
    QByteArray out = EncodeRecord(r);
    ASSERT_EQ(out.size(), SampleRecord::Size);
    // One byte per character: five characters fill five of the six bytes and a space pads the
    // last.
    EXPECT_EQ(out.left(6), QByteArray("Ann\xE9\x80 ", 6));
    EXPECT_EQ(out.mid(6, 2), QByteArray("\xFE\xFF", 2));
    EXPECT_EQ(out.mid(8, 4), QByteArray("\x04\x03\x02\x01", 4));
    // 1.5 is 0x3FC00000 as an IEEE single, stored low byte first.
    EXPECT_EQ(out.mid(12, 4), QByteArray("\x00\x00\xC0\x3F", 4));
    // Currency is stored as a 64-bit count of ten-thousandths: 12.3456 becomes 123456, or 0x1E240,
    // so the low bytes are 40 E2 01.
    EXPECT_EQ(out.mid(16, 8), QByteArray("\x40\xE2\x01\x00\x00\x00\x00\x00", 8));  // 123456
    EXPECT_EQ(out.mid(24, 2), QByteArray("\x5A\xA5", 2));
    // The last table element sits at 26 + 3 * 2 = 32, and -1 is FF FF.
    EXPECT_EQ(out.mid(32, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(out.mid(34, 2), QByteArray(2, '\0'));

    auto back = DecodeRecord<SampleRecord>(out);
    EXPECT_EQ(back.Name, r.Name + " ");  // read with its padding
    EXPECT_EQ(back.Count, -2);
    EXPECT_EQ(back.Big, 0x01020304);
    EXPECT_FLOAT_EQ(back.Ratio, 1.5f);
    EXPECT_EQ(back.Money, r.Money);
    EXPECT_EQ(back.Table, r.Table);
}

TEST(RecordCodec, TextIsReadWithItsPaddingAndCutToItsLength) {
    QByteArray bytes(SampleRecord::Size, '\0');
    auto r = DecodeRecord<SampleRecord>(bytes);
    r.Name = "Bartholomew";
    auto back = DecodeRecord<SampleRecord>(EncodeRecord(r));
    // The field holds 6 characters, so the other 5 of the 11 are dropped without an error.
    EXPECT_EQ(back.Name, "Bartho");
    r.Name = "Al";
    back = DecodeRecord<SampleRecord>(EncodeRecord(r));
    EXPECT_EQ(back.Name, "Al    ");
}

class RecordFileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the folder starts empty and is removed
    // with the fixture.
    QTemporaryDir dir;
    QString PathOf(const QString& name) { return QDir(dir.path()).filePath(name); }
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsZerosPastTheEnd) {
    RecordFile f;
    ASSERT_TRUE(f.Open(PathOf("new.dat"), 10));
    EXPECT_TRUE(QFile::exists(PathOf("new.dat")));
    EXPECT_EQ(f.RecordCount(), 0);
    EXPECT_EQ(f.Read(3), QByteArray(10, '\0'));
    // Records count from 1, so record 3 of 10 bytes starts at byte 20 and ends at 30. The skipped
    // records 1 and 2 become part of the file and read as zeros.
    ASSERT_TRUE(f.Write(3, QByteArray("abcdefghij")));
    EXPECT_EQ(f.SizeInBytes(), 30);
    EXPECT_EQ(f.Read(1), QByteArray(10, '\0'));
    EXPECT_EQ(f.Read(3), QByteArray("abcdefghij"));
}

TEST_F(RecordFileTest, HeaderOnlyFileHoldsOneShortRecord) {
    RecordFile f;
    ASSERT_TRUE(f.Open(PathOf("names.dat"), 100));
    // Just the 20 given bytes are written, and the file is not padded to the record length of 100.
    // RecordCount must therefore round up: 20 / 100 counts as 1 record, and Read fills the other
    // 80 bytes with zeros.
    ASSERT_TRUE(f.WritePrefix(1, QByteArray(20, 'x'), 20));
    EXPECT_EQ(f.SizeInBytes(), 20);
    EXPECT_EQ(f.RecordCount(), 1);
    QByteArray first = f.Read(1);
    EXPECT_EQ(first.left(20), QByteArray(20, 'x'));
    EXPECT_EQ(first.mid(20), QByteArray(80, '\0'));
    EXPECT_EQ(f.Read(2), QByteArray(100, '\0'));
}

TEST_F(RecordFileTest, NamesResolveCaseInsensitivelyInTheirFolder) {
    {
        // The inner block closes the file, which writes out its buffer before the name is looked
        // up and the content read.
        QFile f(PathOf("USp5.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("strategy");
    }
    EXPECT_EQ(ResolvePath(PathOf("USP5.dat")), PathOf("USp5.dat"));
    EXPECT_TRUE(FileExists(PathOf("usp5.DAT")));
    EXPECT_FALSE(FileExists(PathOf("USp6.dat")));
    EXPECT_FALSE(FileExists(dir.path()));  // a folder is not a file
    RecordFile f;
    ASSERT_TRUE(f.Open(PathOf("USP5.DAT"), 8));
    EXPECT_EQ(f.Read(1), QByteArray("strategy"));
}

TEST_F(RecordFileTest, AFailedWriteIsReported) {
    // A device that refuses every write (no space left), whatever the user's rights.
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    RecordFile f;
    ASSERT_TRUE(f.Open("/dev/full", 4096));
    EXPECT_FALSE(f.Write(1, QByteArray(4096, 'b')));
    EXPECT_FALSE(f.LastError().isEmpty());
}

TEST_F(RecordFileTest, WholeFileRewriteReplacesTheFile) {
    const QString path = PathOf("whole.bin");
    ASSERT_TRUE(WriteWholeFile(path, "one"));
    ASSERT_TRUE(WriteWholeFile(path, "two!"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("two!"));
    QString err;
    // Missing folders are not created: the write fails and the reason goes to the optional error
    // string.
    EXPECT_FALSE(WriteWholeFile(PathOf("no/such/folder/x.bin"), "x", &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST_F(RecordFileTest, AWholeFileWriteKeepsTheFilesRightsAndLinksAndLeavesNoTemporaryFile) {
    for (const bool waitForDisk : {true, false}) {
        SCOPED_TRACE(waitForDisk ? "waiting for the disk" : "not waiting");
        // This is a process-wide setting. Both ways of writing must give the same result, and the
        // last line of the test puts it back to false for the tests that follow.
        SetWaitForDiskOnWrite(waitForDisk);
        QTemporaryDir folder;
        const QString data = QDir(folder.path()).filePath("data.bin"), link = QDir(folder.path()).filePath("link.bin");
        ASSERT_TRUE(WriteWholeFile(data, "first"));
        ASSERT_TRUE(QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        ASSERT_TRUE(QFile::link(data, link));

        // Writing through the link must change the file it points to. Replacing the name itself
        // would turn the link into a plain file and leave data.bin with its old content.
        ASSERT_TRUE(WriteWholeFile(link, "second"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("second"));
        // 0x0700 covers Qt's ReadUser, WriteUser and ExeUser bits, which depend on who runs the
        // test. Without them the owner, group and other rights can be compared exactly.
        const QFile::Permissions ownerGroupOther = QFile::permissions(data) & ~QFile::Permissions(0x0700);
        EXPECT_EQ(ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The two entries are data.bin and link.bin. Hidden and System are listed too, so that a
        // leftover temporary file with a dot name would be counted.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }
    SetWaitForDiskOnWrite(false);
}

TEST_F(RecordFileTest, AFileThatCannotBeWrittenIsReadButEveryWriteIsRefused) {
    // A file the system lets nobody write, whatever the user's rights.
    if (!QFile::exists("/proc/version")) GTEST_SKIP() << "no /proc here";
    RecordFile f;
    // Open succeeds without write access; the refusal comes at each write.
    ASSERT_TRUE(f.Open("/proc/version", 8));
    EXPECT_EQ(f.Read(1).size(), 8);
    EXPECT_FALSE(f.Write(1, QByteArray(8, 'x')));
    EXPECT_FALSE(f.LastError().isEmpty());
    EXPECT_FALSE(f.WritePrefix(1, QByteArray(2, 'x'), 2));
}

TEST_F(RecordFileTest, ARecordWrittenThroughAnotherHandleIsReadAsWritten) {
    const QString path = PathOf("shared.dat");
    RecordFile reader, writer;
    ASSERT_TRUE(reader.Open(path, 10));
    // Both handles are opened while the file is still empty, so all the reader sees later must
    // come from looking at the file again.
    ASSERT_TRUE(writer.Open(path, 10));
    ASSERT_TRUE(writer.Write(1, QByteArray("first-one!")));
    ASSERT_TRUE(writer.Write(2, QByteArray("second-old")));
    EXPECT_EQ(reader.Read(1), QByteArray("first-one!"));
    ASSERT_TRUE(writer.Write(2, QByteArray("second-new")));
    // The reader has already read from this file, so a buffer or an old file handle kept from then
    // would give "second-old" here.
    EXPECT_EQ(reader.Read(2), QByteArray("second-new"));
    ASSERT_TRUE(writer.Write(3, QByteArray("third-one!")));
    EXPECT_EQ(reader.RecordCount(), 3);
    EXPECT_EQ(reader.Read(3), QByteArray("third-one!"));
}

TEST_F(RecordFileTest, BadRecordNumbersWriteNothing) {
    RecordFile f;
    ASSERT_TRUE(f.Open(PathOf("bad.dat"), 4));
    // Numbers below 1 name no record. The two limits would overflow when turned into a byte
    // offset, while 2^40 at 4 bytes a record gives about 4.4e12, which fits in 64 bits and is
    // still refused. The read gives zeros and the size stays 0, so no stray extension of the file
    // happens either.
    for (qint64 n : {qint64{0}, qint64{-1}, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                     qint64{1} << 40}) {
        EXPECT_FALSE(f.Write(n, QByteArray("abcd"))) << n;
        EXPECT_EQ(f.Read(n), QByteArray(4, '\0')) << n;
    }
    EXPECT_EQ(f.SizeInBytes(), 0);
}

TEST_F(RecordFileTest, AWriteReplacesTheWholeFileAndLeavesTheOldOneWhole) {
    // A second name for the old file shows what a reader holding it sees: the old records, whole, never a mix.
    const QString path = PathOf("players.dat"), old = PathOf("players-old.dat");
    RecordFile f;
    ASSERT_TRUE(f.Open(path, 8));
    ASSERT_TRUE(f.Write(1, "header.."));
    ASSERT_TRUE(f.Write(2, "old-rec2"));
    // A hard link gives the same file a second name. A write in place would show under both names;
    // a write that puts a new file under the path leaves the old name with the old content.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(old).constData()), 0);

    ASSERT_TRUE(f.Write(2, "new-rec2"));
    // Two bytes change and the rest of record 1 stays: "header.." becomes "HEader..".
    ASSERT_TRUE(f.WritePrefix(1, "HE", 2));
    QFile before(old), after(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), QByteArray("header..old-rec2"));
    EXPECT_EQ(after.readAll(), QByteArray("HEader..new-rec2"));
    // The handle follows the new file for reads and further writes.
    EXPECT_EQ(f.Read(2), QByteArray("new-rec2"));
    ASSERT_TRUE(f.Write(3, "third..."));
    // Three records of 8 bytes: the third was added to the new file, behind the two already there.
    EXPECT_EQ(f.SizeInBytes(), 24);
    EXPECT_TRUE(f.Flush());
}

TEST_F(RecordFileTest, AFailedReadIsReportedAndTheFileIsNeverWrittenAfterIt) {
    const QString path = PathOf("errs.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("record-1record-2");
    }
    RecordFile f;
    ASSERT_TRUE(f.Open(path, 8));
    // The hook applies to every RecordFile in the process, so it matches on this path and is
    // cleared right after the one read. It also refers to a local variable and must not outlive
    // the test.
    SetRecordReadFault([&](const QString& p) { return p == path; });
    EXPECT_EQ(f.Read(2), QByteArray(8, '\0'));
    SetRecordReadFault(nullptr);
    // The failure is remembered by the handle: it still holds after the hook is gone, and it
    // blocks writes until the next Open. Otherwise a caller could change a field in the zeroed
    // record and save it over the good data.
    EXPECT_TRUE(f.ReadFailed());
    EXPECT_TRUE(f.LastError().contains("could not be read")) << f.LastError().toStdString();
    // The zeros read in place of the record do not go back over it, nor does anything else.
    EXPECT_FALSE(f.Write(2, QByteArray(8, '\0')));
    EXPECT_FALSE(f.WritePrefix(1, "xx", 2));
    EXPECT_FALSE(f.LastError().isEmpty());
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Read through a plain QFile, so the check does not depend on the handle that failed.
    EXPECT_EQ(raw.readAll(), QByteArray("record-1record-2"));
    // A fresh open reads and writes again.
    ASSERT_TRUE(f.Open(path, 8));
    EXPECT_EQ(f.Read(2), QByteArray("record-2"));
    EXPECT_FALSE(f.ReadFailed());
    EXPECT_TRUE(f.Write(2, "record-B"));
}

TEST_F(RecordFileTest, FlushOfAFileNotOpenIsReported) {
    RecordFile f;
    EXPECT_FALSE(f.Flush());
    EXPECT_FALSE(f.LastError().isEmpty());
}

}  // namespace
}  // namespace dmbj
