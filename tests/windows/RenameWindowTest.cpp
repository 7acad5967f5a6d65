// The rename window: the file a selection names (and the selections refused), and the name written back with
// every other byte of the record as it was read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/RecordCodec.h"
#include "presentation/StatusLine.h"
#include "shared/GameState.h"
#include "shared/records/CountSystemRecord.h"
#include "support/Seams.h"
#include "windows/RenameWindow.h"

namespace dmbj {
namespace {

// A selection is a kind and a text. Kind 1 names a sambet file, kind 2 a USP file or, with a minus
// sign, a USC file, and kind 3 an ush file.
struct RenamePathCase {
    int kind;
    const char* id;
    const char* file;  // nullptr: refused
};

// Checks the path alone: no window opens and no file needs to exist, so the data folder can be a
// made-up one.
TEST(RenamePath, OnlyAPlainNumberBecomesAFileName) {
    game = GameState{};
    game.DataPath = QStringLiteral("/data/");
    // Blanks around the number are dropped, and a minus sign is accepted for kind 2 alone. "+3"
    // and "1e3" are refused although number parsers commonly take them, seven digits are too many,
    // and slashes or dots would lead out of the data folder. Kinds 0 and 4 have no file.
    const RenamePathCase cases[] = {
        {1, "3", "sambet3.dm"},  {2, "3", "USP3.dat"},   {2, "-3", "USC3.dat"}, {3, "7", "ush7.dat"},
        {3, " 12 ", "ush12.dat"}, {1, "", nullptr},      {1, "-3", nullptr},    {3, "-1", nullptr},
        {1, "../x", nullptr},    {2, "1/2", nullptr},    {2, "..", nullptr},    {1, "3a", nullptr},
        {1, "+3", nullptr},      {2, "-", nullptr},      {3, "1234567", nullptr}, {1, "1e3", nullptr},
        {0, "3", nullptr},       {4, "3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " '" << c.id << "'");
        QString error;
        const QString path = RenameFilePath(c.kind, QString::fromLatin1(c.id), &error);
        // A caller can rely on either result: a path comes with an empty error, a refusal with an
        // empty path and an error text.
        if (c.file) {
            EXPECT_EQ(path, QStringLiteral("/data/") + QString::fromLatin1(c.file));
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_TRUE(path.isEmpty()) << path.toStdString();
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// Works on real files in a temporary folder: a test makes a patterned record, renames it through
// the scripted window and compares the whole file with the bytes it expects. Messages are
// collected in a list instead of being shown.
class RenameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        // The file name is appended directly to DataPath, so the slash has to be part of it.
        game.DataPath = dir.path() + QLatin1Char('/');
        SetMessageWindowHook([this](const QString& text) { messages << text; });
    }
    void TearDown() override {
        ClearModalScripts();
        // The hook holds a pointer to this fixture and must not outlive it.
        SetMessageWindowHook(nullptr);
        RenameWindow().Unload();
    }
    // A record file of patterned bytes with a name at the name field.
    QByteArray MakeFile(const QString& name, int size, int nameAt, int nameWidth, const QByteArray& nameText) {
        QByteArray bytes(size, '\0');
        // Neighbouring bytes differ (3, 10, 17 and so on, repeating after 256), so a byte that was
        // cleared or shifted shows up in the comparison.
        for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        // Padded or cut to exactly nameWidth bytes; any other length would move the bytes behind
        // the name and change the record's size.
        bytes.replace(nameAt, nameWidth, nameText.leftJustified(nameWidth, ' ', true));
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return bytes;
    }
    QByteArray Read(const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Opens the window on a selection, types a name and presses Rename; returns the name shown at load.
    QString Rename(int kind, const QString& id, const QString& typed) {
        QString shownAtLoad;
        // The script runs before ShowRenameWindow returns, so it may capture the locals by
        // reference. It reads the box before typing, as the old name is gone afterwards.
        SetModalScript(QStringLiteral("frmRename"), [&](Form& w) {
            auto& r = static_cast<RenameForm&>(w);
            shownAtLoad = r.Text1->Text();
            r.Text1->SetText(typed);
            r.cmdinit->click();
        });
        ShowRenameWindow(kind, id);
        return shownAtLoad;
    }
    QTemporaryDir dir;
    test::InstantClockScope clock;
    QStringList messages;
};

TEST_F(RenameFixture, ALongNameIsCutToTheFieldAndEveryOtherByteStays) {
    // The name takes bytes 12 to 37 of the record. Of the 40 letters typed, the first 26 are kept.
    const QByteArray before = MakeFile("sambet4.dm", 5007, 12, 26, "Flat bet");
    const QString typed(40, QLatin1Char('x'));
    // The name appears in the box with its padding, at the full width of the field.
    EXPECT_EQ(Rename(1, "4", typed), QStringLiteral("Flat bet").leftJustified(26, ' '));
    const QByteArray after = Read("sambet4.dm");
    ASSERT_EQ(after.size(), 5007);
    QByteArray want = before;
    want.replace(12, 26, QByteArray(26, 'x'));
    EXPECT_EQ(after, want);
    // The strategy in memory must carry the cut name too, matching the file.
    EXPECT_EQ(game.CurrentBetStrategy.Name, QString(26, QLatin1Char('x')));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RenameFixture, TheUshKindTrimsBlanksAndTheStrategyKindsKeepThem) {
    const QByteArray ush = MakeFile("ush2.dat", 6080, 3880, 50, "Old");
    // Both ends are trimmed before the name is padded again to 50 bytes.
    Rename(3, "2", "   Shoe notes  ");
    QByteArray want = ush;
    want.replace(3880, 50, QByteArray("Shoe notes").leftJustified(50, ' '));
    EXPECT_EQ(Read("ush2.dat"), want);

    const QByteArray usp = MakeFile("USP5.dat", 14042, 0, 30, "Basic");
    // The two leading blanks stay and count towards the 30 bytes of the field.
    Rename(2, "5", "  Mine");
    want = usp;
    want.replace(0, 30, QByteArray("  Mine").leftJustified(30, ' '));
    EXPECT_EQ(Read("USP5.dat"), want);
}

TEST_F(RenameFixture, ANegativeNumberRenamesTheCountSystemAndReadsItsTags) {
    QByteArray usc = MakeFile("USC3.dat", 1002, 562, 40, "Hi-Lo");
    const QString shown = Rename(2, "-3", "Hi Opt");
    EXPECT_EQ(shown, QStringLiteral("Hi-Lo").leftJustified(40, ' '));
    const CountSystemRecord read = DecodeRecord<CountSystemRecord>(Read("USC3.dat"));
    EXPECT_EQ(read.Name, QStringLiteral("Hi Opt").leftJustified(40, ' '));
    // TagMode is the two bytes just before the name, low byte first. The pattern gives 83 at 560
    // and 90 at 561, so the value is 90 * 256 + 83 = 23123.
    EXPECT_EQ(read.TagMode, static_cast<std::int16_t>(((560 * 7 + 3) & 0xFF) | (((561 * 7 + 3) & 0xFF) << 8)));
    EXPECT_EQ(game.CurrentCountSystem.Name, read.Name);
    usc.replace(562, 40, QByteArray("Hi Opt").leftJustified(40, ' '));
    EXPECT_EQ(Read("USC3.dat"), usc);
}

TEST_F(RenameFixture, ASelectionThatNamesNoPlainNumberIsRefusedAndNoFileIsMade) {
    // Both selections must be refused before the window opens, so a script that runs at all is a
    // failure.
    SetModalScript(QStringLiteral("frmRename"), [](Form&) { ADD_FAILURE() << "the window showed"; });
    ShowRenameWindow(1, QStringLiteral("../../outside"));
    ShowRenameWindow(3, QStringLiteral("9"));  // a number, but no such file
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("not a file number")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains("ush9.dat")) << messages[1].toStdString();
    // The folder must still be empty: opening the missing ush9.dat for writing would have created
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(RenameFixture, ABlankNameIsRefusedAndTheFileKept) {
    const QByteArray before = MakeFile("sambet1.dm", 5007, 12, 26, "Keep");
    SetModalScript(QStringLiteral("frmRename"), [](Form& w) {
        auto& r = static_cast<RenameForm&>(w);
        r.Text1->SetText(QStringLiteral("   "));
        r.cmdinit->click();
        // The refusal leaves the window loaded, so the script unloads it itself.
        EXPECT_TRUE(r.IsLoaded());  // still open for another try
        r.Unload();
    });
    ShowRenameWindow(1, QStringLiteral("1"));
    EXPECT_EQ(Read("sambet1.dm"), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("blank name"));
}

// For kind 0 the id is not a number but the text to show, and pressing Rename must not create a
// file.
TEST_F(RenameFixture, KindZeroShowsTheTextAndWritesNothing) {
    EXPECT_EQ(Rename(0, "just text", "other"), QStringLiteral("just text"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
}  // namespace dmbj
