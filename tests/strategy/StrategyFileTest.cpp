// Loading playing strategies: rule variants, overlays, resolved codes, index range, mixing, conversion of old
// records, and the files that are missing.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "StrategyFixture.h"
#include "strategy/CorrectPlay.h"
#include "strategy/StrategyFile.h"

namespace dmbj::test {
namespace {

using K = StrategyTableKind;

// Sets up two strategies that can be told apart: the player's is number 7, written by the tests
// themselves, and the reference is number 5 with -5 in its cells. A -5 in a loaded table therefore
// came from the reference.
class StrategyFile : public StrategyTest {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        game.CurrentPlayer.PlayStrategyNumber = 7;
        StrategyBuilder reference(-5);  // the reference strategy: every cell -5
        reference.Write(5);
    }
    // Cell (row 5, column 0) of hard hit/stand (hard 12 against a 2) after loading.
    static int Probe() { return game.HardStandTable[5][0]; }
};

// The variant is 0 or 1 by the number of decks, plus 2 if the dealer hits soft 17. With this
// threshold three decks still take the lower variant and four the higher one, so four decks with a
// hit soft 17 give 1 + 2 = 3.
TEST_F(StrategyFile, RuleVariantByDecksAndSoft17) {
    StrategyBuilder s(0);
    s.Record().DeckThreshold = 2;
    s.Record().VariantFlags = {0, -1, -1, 0, 0};
    // Writes the variant's number into the probed cell, so the loaded value names its source: 12
    // can come only from variant 2.
    for (int v = 0; v <= 3; ++v) s.Cell(K::HardHitStand, 5, 0, static_cast<std::int16_t>(10 + v), v);
    s.Write(7);
    struct Case {
        int decks;
        bool hitsSoft17;
        int variant;
    } cases[] = {{3, false, 0}, {4, false, 1}, {3, true, 2}, {4, true, 3}};
    for (const auto& c : cases) {
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(c.decks);
        SetOption(OptDealerHitsSoft17, c.hitsSoft17);
        ASSERT_TRUE(LoadPlayingStrategies());
        EXPECT_EQ(Probe(), 10 + c.variant) << c.decks << " decks, hits soft 17 " << c.hitsSoft17;
    }
}

// Variants 4 to 6 are overlays laid over the chosen base variant. They take effect only under
// their own rule, and a cell an overlay leaves empty keeps the base value, here 0.
TEST_F(StrategyFile, OverlaysReplaceOnlyTheirEntries) {
    StrategyBuilder s(0);
    s.Record().VariantFlags = {-1, -1, 0, -1, 0};
    s.Cell(K::HardHitStand, 5, 0, 4, 5);  // double after split, more decks
    s.Cell(K::HardHitStand, 5, 1, 3, 4);  // double after split, fewer decks: not used with six decks
    s.Cell(K::Split, 9, 0, 2, 6);         // no hole card
    s.Write(7);
    SetOption(OptDoubleAfterSplit, true);
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.HardStandTable[5][0], 4);
    // The 3 stored for this cell is in the overlay for fewer decks. Finding 0 shows that the two
    // double-after-split overlays are not applied together.
    EXPECT_EQ(game.HardStandTable[5][1], 0);
    EXPECT_EQ(game.HardStandTable[5][2], 0);  // -32222 in the overlay leaves the base cell
    // The entry 2 is in the no-hole-card overlay, which is not in force yet. The next load, with
    // the option on, must pick it up.
    EXPECT_EQ(game.PairSplitTable[9][0], 0);
    SetOption(OptNoHoleCard, true);
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.PairSplitTable[9][0], 2);
}

TEST_F(StrategyFile, DeckDependentAndGroupCodesAreResolved) {
    StrategyBuilder s(0);
    s.Base(K::HardHitStand, 5, 0, 1039).Base(K::HardDouble, 2, 3, 1044);
    // The position is the number of decks minus one, plus 8 for each group before this one. Six
    // decks in the second group give 5 + 8 = 13, and code 1044 must resolve to the value stored
    // there.
    s.Record().GroupIndices[5 + 8 * 1] = 7;  // group II with six decks
    s.Write(7);
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.HardStandTable[5][0], -6);
    EXPECT_EQ(game.HardDoubleTable[2][3], 7);
    game.CurrentPlayer.Decks = 9;  // no value for nine decks: the code stays and is never reached
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.HardStandTable[5][0], 1039);
}

// With method 2 the load turns codes in the tables into numbers taken from the record's insurance
// index and starting count. The same code can give different numbers in different tables, so
// several tables are probed.
TEST_F(StrategyFile, UndividedCountResolvesInsuranceAndPivotCodes) {
    StrategyBuilder s(0);
    s.Record().TrueCountMethod = 2;
    s.Record().CountTags[7] = 10;  // an unbalanced count: sevens count as small cards
    // Slot 5 belongs to six decks, here and in the starting counts. The value is in tenths, so 32
    // is an insurance index of 3.2, from which the expected -2, -3 and 3 below are derived.
    s.Record().InsuranceByDecks[5] = 32;
    s.Record().StartCountByDecks[5] = -4;
    s.Record().StartCountReady = 1;  // the stored starting counts are complete: the load keeps them
    s.Base(K::HardHitStand, 5, 0, 1016).Base(K::HardDouble, 0, 0, 1016).Base(K::Split, 1, 0, 1016);
    s.Base(K::SoftHitStand, 0, 0, 1015).Base(K::Surrender, 0, 0, 1010).Base(K::Surrender, 1, 0, 1011);
    s.Base(K::Surrender, 2, 0, 1042);
    s.Write(7);
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.HardStandTable[5][0], -2);   // -3.2 + 1
    EXPECT_EQ(game.HardDoubleTable[0][0], -3);  // -3.2
    EXPECT_EQ(game.PairSplitTable[1][0], -3);
    EXPECT_EQ(game.SoftStandTable[0][0], 3);
    // Tags of aces to nines sum to 50 per colour, h = 50; ((-10 * 4 + 50) * 4 * 6) / 10 = 24.
    EXPECT_EQ(game.CountStartOffset, 24);
    // The starting count for six decks is added to the offset: 24 + (-4) = 20. Code 1042 in the
    // surrender table resolves to this same number, and code 1010 to the offset of 24.
    EXPECT_EQ(game.CountKeyValue, 20);
    EXPECT_EQ(game.SurrenderTable[0][0], 24);
    EXPECT_EQ(game.SurrenderTable[1][0], 26);
    EXPECT_EQ(game.SurrenderTable[2][0], 20);
}

// An index beyond the player's limit is replaced by a fixed answer. With limit 20, an index of 25
// becomes Never, while 20 itself is still in range and stays. Codes such as 1005 and empty cells
// are no indices and pass through unchanged.
TEST_F(StrategyFile, IndicesOutsideThePlayersRange) {
    StrategyBuilder s(0);
    s.Base(K::HardHitStand, 0, 0, 25).Base(K::HardHitStand, 0, 1, -25).Base(K::HardHitStand, 0, 2, -31475);
    s.Base(K::HardHitStand, 0, 3, StrategyCell::Empty).Base(K::HardHitStand, 0, 4, 1005);
    s.Base(K::HardHitStand, 0, 5, 20).Base(K::HardHitStand, 0, 6, -31480);
    s.Write(7);
    game.CurrentPlayer.IndexLimit = 20;
    ASSERT_TRUE(LoadPlayingStrategies());
    const auto& row = game.HardStandTable[0];
    EXPECT_EQ(row[0], StrategyCell::Never);
    EXPECT_EQ(row[1], -25);  // the lowest index is still -99
    // The lower end has its own setting, AlwaysIndex, so the limit of 20 does not cut off -25.
    EXPECT_EQ(row[2], StrategyCell::Always);
    EXPECT_EQ(row[3], StrategyCell::Empty);
    // Entries near -31500 hold an index with 31500 taken off. -31475 stands for 25, which is past
    // the limit and turns to Always, the opposite of a plain 25. -31480 stands for 20 and is kept.
    EXPECT_EQ(row[4], 1005);
    EXPECT_EQ(row[5], 20);
    EXPECT_EQ(row[6], -31480);
    game.CurrentPlayer.AlwaysIndex = -20;
    ASSERT_TRUE(LoadPlayingStrategies());
    // With the lower end raised to -20, the stored -25 lies below it and becomes Always. The range
    // is applied while loading, so the change needs the second load.
    EXPECT_EQ(game.HardStandTable[0][1], StrategyCell::Always);
}

// A version 1 record has whole-number tags and two insurance values instead of one per deck count.
// Loading converts it in memory and also writes the new form to the file, so both places are
// checked.
TEST_F(StrategyFile, OldRecordIsConvertedAndWrittenBack) {
    StrategyBuilder s(0);
    s.Record().Version = 1;
    s.Record().CountTags = {0, 100, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    s.Record().InsuranceCode = 25;
    s.Record().InsuranceMultiDeck = 31;
    s.Write(7);
    ASSERT_TRUE(LoadPlayingStrategies());
    // Tags are multiplied by ten, so 1 becomes 10, but 100 is a special case and becomes 10000
    // instead of 1000.
    EXPECT_EQ(game.CountTags[1], 10000);
    EXPECT_EQ(game.CountTags[2], 10);
    EXPECT_EQ(game.InsuranceIndex, 31);
    QFile f(Path("USp7.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto stored = DecodeRecord<PlayStrategyRecord>(f.readAll());
    EXPECT_EQ(stored.Version, 3);
    EXPECT_EQ(stored.CountTags[1], 10000);
    EXPECT_EQ(stored.InsuranceByDecks[0], 25);
    // The one-deck value 25 goes to slot 0, and the multi-deck value 31 reaches the slot for eight
    // decks. The index in play is 31 too.
    EXPECT_EQ(stored.InsuranceByDecks[7], 31);
}

TEST_F(StrategyFile, CurrentRecordIsNotRewritten) {
    StrategyBuilder(0).Write(7);
    const QDateTime old(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
    for (const char* name : {"USp7.dat", "USp5.dat"}) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Dates the files back to 2001, so a write during the load would show as a newer time.
        // QFile can set the time only while the file is open, hence the ReadWrite mode above.
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(QFileInfo(Path("USp7.dat")).lastModified().toUTC(), old);
    EXPECT_EQ(QFileInfo(Path("USp5.dat")).lastModified().toUTC(), old);
}

TEST_F(StrategyFile, MissingStrategyIsReportedAndNotCreated) {
    StrategyBuilder s(0);
    s.Base(K::HardHitStand, 5, 0, 3);
    s.Write(7);
    ASSERT_TRUE(LoadPlayingStrategies());
    game.CurrentPlayer.PlayStrategyNumber = 8;
    EXPECT_FALSE(LoadPlayingStrategies());
    EXPECT_FALSE(QFile::exists(Path("USp8.dat")));
    EXPECT_TRUE(LastStrategyLoadError().contains(QStringLiteral("USp8.dat")));
    EXPECT_EQ(game.MessageWindowLastText, LastStrategyLoadError());  // the user sees it
    EXPECT_EQ(Probe(), 3);  // the loaded tables stay

    QFile::remove(Path("USp5.dat"));
    // Empties the game state so that the second half starts without loaded tables. This also wipes
    // the data folder and the strategy number, which must be set again before the load. With
    // strategy 5 gone, the load of 7 fails although its own file is still there.
    game = GameState{};
    game.DataPath = dir_.path() + QStringLiteral("/");
    game.CurrentPlayer.PlayStrategyNumber = 7;
    EXPECT_FALSE(LoadPlayingStrategies());
    EXPECT_FALSE(game.PlayStrategyLoaded);
    EXPECT_FALSE(QFile::exists(Path("USp5.dat")));
}

// Bytes no strategy file holds: random bytes from a seeded generator, as a file overwritten by something else.
QByteArray Noise(int size) {
    QByteArray bytes(size, '\0');
    quint32 x = 20501;
    // A linear congruential generator whose product wraps at 32 bits. The top byte is taken
    // because the low bits of such a generator repeat after few steps. The fixed seed gives the
    // same bytes in each run.
    for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return bytes;
}

QByteArray StrategyFileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file. Callers that
    // compare with empty contents must check first that the file is there.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The player's strategy 5 with a copy of it in the program's folder, as it came with the program.
class DamagedStrategy : public StrategyFile {
protected:
    // The base class has already written a strategy 5 to the data folder, and the tests overwrite
    // that one. The shipped copy goes to a separate app folder below it and has 6 in its cells, so
    // a loaded 6 tells that the shipped copy is in play.
    void SetUp() override {
        StrategyFile::SetUp();
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("app")));
        game.AppFolder = dir_.path() + QStringLiteral("/app/");
        StrategyBuilder shipped(6);
        shipped.Record().Name = QStringLiteral("Shipped strategy");
        ASSERT_TRUE(WriteWholeFile(game.AppFolder + QStringLiteral("USp5.dat"), EncodeRecord(shipped.Record())));
        shippedBytes_ = StrategyFileBytes(game.AppFolder + QStringLiteral("USp5.dat"));
        game.CurrentPlayer.PlayStrategyNumber = 5;
    }
    QStringList Kept(const QString& name) const {
        // The end of the name varies, so the kept files are found by pattern. Callers check that
        // the list has exactly one entry before they use it.
        return QDir(dir_.path()).entryList({name + QStringLiteral(".damaged-*")}, QDir::Files);
    }
    QByteArray shippedBytes_;
};

// Puts one damaged file after another in place of strategy 5 and expects the same outcome: the
// load succeeds, the damaged bytes survive under another name, and the shipped copy takes over
// both the file and the tables.
TEST_F(DamagedStrategy, IsKeptAsideAndPlayGoesOnWithTheShippedCopy) {
    StrategyBuilder sound(2);
    const QByteArray whole = EncodeRecord(sound.Record());
    // Builds a fresh sound strategy and changes just the fields of one case, so a refusal can be
    // put down to that change. Its cells hold 2, so it cannot be mistaken for the shipped copy
    // with 6.
    auto with = [&](auto change) {
        StrategyBuilder b(2);
        change(b.Record());
        return EncodeRecord(b.Record());
    };
    QByteArray controlName = whole;
    controlName.replace(0, 4, "\x01\x1b\x07\x02");
    const struct {
        const char* what;
        QByteArray file;
        // Text that the message must contain. It names the specific finding, so a file refused for
        // the wrong reason fails the case.
        const char* told;
    } cases[] = {
        {"random bytes", Noise(PlayStrategyRecord::Size), "is damaged"},
        {"empty", QByteArray(), "is empty"},
        {"cut short", whole.left(1000), "1000 of the 14042 bytes"},
        {"a name that is not text", controlName, "name is not text"},
        {"a cell no entry can hold", with([](PlayStrategyRecord& r) { r.Cell(0, 1, 5, 0) = 31500; }), "31500"},
        {"an overlay cell no entry can hold", with([](PlayStrategyRecord& r) { r.Cell(6, 0, 9, 9) = -32001; }), "-32001"},
        {"a count tag past any count", with([](PlayStrategyRecord& r) { r.CountTags[4] = 5000; }), "5000 tenths"},
        {"an unknown version", with([](PlayStrategyRecord& r) { r.Version = 9; }), "version, 9"},
        {"an unknown count method", with([](PlayStrategyRecord& r) { r.TrueCountMethod = 7; }), "method, 7"},
        {"a variant mark of 5", with([](PlayStrategyRecord& r) { r.VariantFlags[2] = 5; }), "yes-or-no"},
        {"a switch entry before the first card",
         with([](PlayStrategyRecord& r) {
             // Switching has to be on and the entry has to name a strategy before its point
             // matters. The test of sound strategies below shows that odd values in unused entries
             // are accepted.
             r.SwitchOn = -1;
             r.SwitchStrategies[1] = 5;
             r.SwitchPoints[1] = -15223;
         }),
         "-15223"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left behind. Otherwise the later check for exactly one
        // kept file would also count the older ones.
        for (const QString& f : Kept(QStringLiteral("USp5.dat"))) QFile::remove(Path(f));
        ASSERT_TRUE(WriteWholeFile(Path("USp5.dat"), c.file));
        game.StrategyName.clear();
        // Clears the name and one table, so the values checked below must come from this load and
        // cannot be left over from the previous case.
        game.HardStandTable = {};

        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QString::fromLatin1(c.told));
        ASSERT_TRUE(LoadPlayingStrategies());
        // One box: the file, what was found, where the old file is, and what play goes on with.
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString text = dialogs.Texts().value(0);
        EXPECT_TRUE(text.contains("USp5.dat")) << text.toStdString();
        EXPECT_TRUE(text.contains("came with the program")) << text.toStdString();
        const QStringList kept = Kept(QStringLiteral("USp5.dat"));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(text.contains(kept[0])) << text.toStdString();
        EXPECT_EQ(StrategyFileBytes(Path(kept[0])), c.file);  // the old file, byte for byte
        EXPECT_EQ(StrategyFileBytes(Path("USp5.dat")), shippedBytes_);
        // The shipped strategy judges the plays and names the table.
        EXPECT_EQ(game.StrategyName, QStringLiteral("Shipped strategy"));
        EXPECT_EQ(Probe(), 6);
        EXPECT_EQ(game.CountTags[4], 10);
        EXPECT_TRUE(game.PlayStrategyLoaded);
        // Mended: the next load reads it without a word.
        ASSERT_TRUE(LoadPlayingStrategies());
        // The count of boxes is still 1, so the second load found the replaced file in order and
        // had nothing to report.
        EXPECT_EQ(dialogs.Shown().size(), 1u);
    }
}

// Values at the edges of what the tables window writes, and a switch table naming other strategies: a strategy,
// never taken for damaged.
TEST_F(DamagedStrategy, SoundStrategiesAtTheEdgesOfTheirRangesAreLoadedAsTheyAre) {
    StrategyBuilder s(StrategyCell::Always);
    s.Base(K::HardHitStand, 5, 0, 300)
        .Base(K::HardHitStand, 5, 1, -300)
        .Base(K::Split, 1, 1, -300 - 31500)
        .Base(K::Split, 1, 2, 300 - 31500)
        .Base(K::Split, 1, 3, StrategyCell::ReverseVR)
        .Base(K::Surrender, 1, 1, 1047)
        .Base(K::Surrender, 1, 2, StrategyCell::Never)
        .Cell(K::HardDouble, 2, 2, StrategyCell::Empty, 4)
        .Cell(K::HardDouble, 2, 3, -30999, 5)
        .Cell(K::HardDouble, 2, 4, 30999, 6);
    PlayStrategyRecord& r = s.Record();
    // The literal is split because a hex escape takes in as many hex digits as follow. In one
    // piece, the d of the next part would become part of the character code.
    r.Name = QStringLiteral("Kai's \xe9" "dit");
    // 10000, 999 and -1000 are accepted here, while the test above refuses 5000. The check on tags
    // is therefore not a plain upper limit.
    r.CountTags = {0, 10000, 5, 10, 15, 20, 999, -1000, 0, -5, -20};
    r.UsesRedTags = 1;
    r.RedTags = {0, 10, 10, 10, 10, 10, 10, 10, 0, 0, -10};
    r.VariantFlags = {-1, 1, 0, -1, 77};
    r.Version = 2;
    r.TrueCountMethod = 3;
    r.SwitchOn = -1;
    r.SwitchStrategies = {5, 8, -3, 5, 0, 0, 12345, -1};
    r.SwitchPoints = {1, 100, 0, 9999, 0, 0, -1, 32767};  // unused: entries at 0 and 9999, and 6 and 7
    r.GroupIndices.fill(-4);
    r.Notes = QStringLiteral("\x01\x02 free notes");
    s.Write(5);
    // The switch table names strategy 8, and the load prepares the strategies it switches to, so
    // that file must exist.
    StrategyBuilder(20).Write(8);
    const QByteArray before = StrategyFileBytes(Path("USp5.dat"));
    ASSERT_TRUE(LoadPlayingStrategies());  // no box: a box no test answers fails the test
    EXPECT_TRUE(Kept(QStringLiteral("USp5.dat")).isEmpty());
    // Byte 13736 is where the version number starts. Comparing the bytes before it leaves out the
    // one change the load is expected to make, from version 2 to the current one.
    EXPECT_EQ(StrategyFileBytes(Path("USp5.dat")).mid(0, 13736), before.mid(0, 13736));  // only the version is brought up
    EXPECT_EQ(game.StrategyName, QStringLiteral("Kai's \xe9" "dit"));
    EXPECT_EQ(game.HardStandTable[5][0], 300);
    EXPECT_EQ(game.PairSplitTable[1][1], -31800);
    EXPECT_TRUE(game.StrategySwitching);
    EXPECT_EQ(game.StrategySwitchTo[1], 8);
}

TEST_F(DamagedStrategy, WithoutAShippedCopyItIsKeptAsideAndTheTablesInPlayStay) {
    StrategyBuilder good(0);
    good.Base(K::HardHitStand, 5, 0, 3);
    good.Write(7);
    game.CurrentPlayer.PlayStrategyNumber = 7;
    ASSERT_TRUE(LoadPlayingStrategies());
    // An old record (version 1) would be converted and written back if it were taken as whole.
    StrategyBuilder old(0);
    old.Record().Version = 1;
    const QByteArray full = EncodeRecord(old.Record());
    // Covers no bytes, a plain cut and a record short by a single byte. The last is the hardest to
    // notice, since nearly all of its fields could still be read.
    for (int length : {0, 1000, PlayStrategyRecord::Size - 1}) {
        SCOPED_TRACE(length);
        for (const QString& f : Kept(QStringLiteral("USp8.dat"))) QFile::remove(Path(f));
        ASSERT_TRUE(WriteWholeFile(Path("USp8.dat"), full.left(length)));
        game.CurrentPlayer.PlayStrategyNumber = 8;
        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QStringLiteral("No copy of it came with the program"));
        // Unlike the case with a shipped copy, there is nothing to go on with, so the load reports
        // failure. The file has been moved aside all the same, and no new USp8.dat takes its
        // place.
        EXPECT_FALSE(LoadPlayingStrategies());
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(game.MessageWindowLastText, QString());  // told once, in the box
        EXPECT_EQ(Probe(), 3);  // the loaded tables stay
        const QStringList kept = Kept(QStringLiteral("USp8.dat"));
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(StrategyFileBytes(Path(kept[0])), full.left(length));  // never written back
        EXPECT_FALSE(QFile::exists(Path("USp8.dat")));
    }
}

TEST_F(StrategyFile, OtherInstallationWithoutAFolderIsReported) {
    // A negative number refers to a strategy of another installation. No folder for one is set
    // here, so the load must fail with a message.
    game.CurrentPlayer.PlayStrategyNumber = -3;
    EXPECT_FALSE(LoadPlayingStrategies());
    EXPECT_FALSE(LastStrategyLoadError().isEmpty());
}

// A mixed strategy takes the reference's cells except for a chosen few. The selected strategy
// holds 9 and the reference -5, so the number in a cell tells which of them it came from.
TEST_F(StrategyFile, MixedStrategyKeepsItsChosenCells) {
    StrategyBuilder s(9);
    s.Write(7);
    for (int code : {2, 102}) {
        game.CurrentPlayer.StrategyVariant = static_cast<std::int16_t>(code);
        ASSERT_TRUE(LoadPlayingStrategies());
        EXPECT_EQ(game.HardStandTable[1][8], 9) << code;  // 16 v 10 stays the selected strategy's
        EXPECT_EQ(game.HardStandTable[5][4], 9) << code;  // 12 v 6
        EXPECT_EQ(game.HardDoubleTable[2][5], 9) << code; // 9 v 7
        EXPECT_EQ(game.HardStandTable[3][0], -5) << code; // 14 v 2 from the reference
        EXPECT_EQ(game.PairSplitTable[1][3], -5) << code; // 10,10 v 5 kept only with code 1
        // Code 102 keeps the surrender cell that code 2 gives up to the reference. In the other
        // cells checked here the two codes agree.
        EXPECT_EQ(game.SurrenderTable[2][7], code == 102 ? 9 : -5) << code;  // 15 v 9
    }
    game.CurrentPlayer.StrategyVariant = 1;
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.PairSplitTable[1][3], 9);
}

TEST_F(StrategyFile, MixedByPlayMaskKeepsTheMarkedCells) {
    StrategyBuilder(9).Write(7);
    // The mask is set directly in the game state instead of through its file. A value of -1 marks
    // the cell to keep, and the neighbour in the next column is left unmarked to show that it goes
    // to the reference.
    game.PlayMaskA.Cells[PlayMaskRecord::CellIndex(5, 0, static_cast<int>(K::HardHitStand))] = -1;
    game.CurrentPlayer.StrategyVariant = 99;  // 99 - 100 = -1
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.HardStandTable[5][0], 9);
    EXPECT_EQ(game.HardStandTable[5][1], -5);
    EXPECT_EQ(game.SoftDoubleTable[0][0], -5);
}

TEST_F(StrategyFile, SecondStrategyFillsItsLookupTables) {
    StrategyBuilder second(0);
    second.Base(K::HardHitStand, 1, 8, 4);  // 16 v 10
    second.Base(K::Split, 0, 9, 6);         // A,A v A
    second.Base(K::SoftHitStand, 2, 0, 2);  // A,7 v 2
    // Slot 0 is the ace and slot 9 the ten here, while SecondCountTags is indexed by card value.
    // The flags thus move up by one place, to 1 and 10.
    second.Record().CardValueFlags = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};  // aces and tens
    second.Write(8);
    StrategyBuilder(0).Write(7);
    game.CurrentPlayer.SecondStrategyNumber = 8;
    ASSERT_TRUE(LoadPlayingStrategies());
    // The lookup tables are flat, with 30 entries for each up card and the ace first. 16 against a
    // ten is at 9 * 30 + 16 = 286. The strategy's own columns run from 2 to ace instead, so there
    // the ten is column 8.
    EXPECT_EQ(game.HardStandLookup[9 * 30 + 16], 4);
    EXPECT_EQ(game.PairSplitLookup[0 * 30 + 1], 6);
    // Soft hands are found by their hard total, so A,7 is entry 8 and not 18. Pairs go by the
    // value of one card, which puts A,A at entry 1.
    EXPECT_EQ(game.SoftStandLookup[1 * 30 + 8], 2);
    EXPECT_EQ(game.SecondCountTags[1], 1);
    EXPECT_EQ(game.SecondCountTags[10], 1);
    EXPECT_EQ(game.SecondCountTags[5], 0);
    // The second strategy is loaded by way of its own number. Neither the player's choice of 7 nor
    // the tables in play may be left changed by it.
    EXPECT_EQ(game.CurrentPlayer.PlayStrategyNumber, 7);
    EXPECT_EQ(game.HardStandTable[1][8], 0);  // the playing strategy's own tables
}

TEST_F(StrategyFile, SwitchingByDepthUsesTablesPreparedAtLoad) {
    StrategyBuilder main(1);
    main.Record().SwitchOn = 1;
    main.Record().SwitchStrategies = {8, 9, 0, 0, 0, 0, 0, 0};
    // The points count dealt cards: strategy 8 takes over from the first card and strategy 9 from
    // the hundredth. 50 and 150 cards dealt therefore fall on either side of the change.
    main.Record().SwitchPoints = {1, 100, 0, 0, 0, 0, 0, 0};
    main.Write(7);
    StrategyBuilder(20).Write(8);
    StrategyBuilder(-20).Write(9);
    ASSERT_TRUE(LoadPlayingStrategies());
    // The files are gone: a switch in the middle of a shoe reads none.
    QFile::remove(Path("USp8.dat"));
    // From here on a switch that tried to read its strategy would fail. The plays below can come
    // only from the tables that the load prepared.
    QFile::remove(Path("USp9.dat"));
    auto hard12v2 = [](int count) {
        return GetCorrectPlay(12, 12, 2, 2, 10, false, false, false, false, 0, count);
    };
    game.CardsDealt = 50;
    EXPECT_EQ(hard12v2(19), PlayDecision::Hit);  // strategy 8: stand from 20
    EXPECT_EQ(game.SwitchedStrategy, 8);
    game.CardsDealt = 150;
    // Strategy 9 stands from -20, so -21 hits and -20 stands. Under strategy 8, which stands from
    // 20, both counts would hit, so the stand proves that the tables changed.
    EXPECT_EQ(hard12v2(-21), PlayDecision::Hit);  // strategy 9: stand from -20
    EXPECT_EQ(hard12v2(-20), PlayDecision::Stand);
    EXPECT_EQ(game.SwitchedStrategy, 9);
    EXPECT_EQ(game.StrategyName, QStringLiteral("Test strategy"));
}

}  // namespace
}  // namespace dmbj::test
