// Loading betting strategies into the betting engine.
#include <QDir>
#include <QFile>

#include "StrategyFixture.h"
#include "platform/Paths.h"
#include "shared/records/BetStrategyRecord.h"
#include "strategy/BetStrategy.h"

namespace dmbj::test {
namespace {

// Writes betting strategy records as numbered sambet files in the fixture's folder, loads them
// with LoadBettingStrategy and checks what reaches the global betting state. The file read is the
// one numbered by the current player's BetStrategyNumber, and tests that leave the number alone
// write file 0. A refused load must leave the strategy in play untouched, so those tests first
// load a sound one with a marked ramp cell and look for that mark afterwards. Damaged files are
// also followed on disk, to the copy kept aside and the shipped one that takes their place.
class BetStrategy : public StrategyTest {
protected:
    // Decoding no bytes at all gives a record with nothing set, so a test spells out only the
    // fields that matter to it.
    static BetStrategyRecord Blank() { return DecodeRecord<BetStrategyRecord>(QByteArray()); }
    // The second ramp gets the value plus 100, so a mix-up of the two shows at once: a 2 in the
    // first is 102 in the second.
    static void SetRamp(BetStrategyRecord& r, int row, int col, int v) {
        r.Ramp1[static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col))] = static_cast<std::int16_t>(v);
        r.Ramp2[static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col))] = static_cast<std::int16_t>(v + 100);
    }
    void Write(int n, const BetStrategyRecord& r) const {
        // A failed assertion here ends only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("sambet%1.dm").arg(n)), EncodeRecord(r)));
    }
};

TEST_F(BetStrategy, EmptyCellsRepeatTheBetToTheirLeft) {
    BetStrategyRecord r = Blank();
    // Columns 0 to 2 have no bet to their left and fall back to one unit, columns 3 to 5 repeat
    // the 2, and from column 6 the 4 runs on to column 50.
    SetRamp(r, 5, 3, 2);
    SetRamp(r, 5, 6, 4);
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    const auto& row = game.BetRamp[5];
    EXPECT_EQ((std::vector<int>{row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[50]}),
              (std::vector<int>{1, 1, 1, 2, 2, 2, 4, 4}));
    EXPECT_EQ(game.BetRamp2[5][3], 102);
    EXPECT_EQ(game.BetRamp[0][50], 1);  // an empty row bets one unit
}

TEST_F(BetStrategy, FirstBetAndProgressionChoices) {
    BetStrategyRecord r = Blank();
    r.FirstBetHands = 2;
    r.FirstBetUnits = 5;
    r.ProgressionChoices = {3, 3, 3, 3, 3, 3, 1, 2, 0, 0, 0, 0};
    r.EntryStateFlag = 1;
    r.BaseCount = -2;
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    // Hands and units are filled in, but FirstBetOn is not set, so no first bet is loaded.
    EXPECT_EQ(game.BetStratFirstBet, 0);
    EXPECT_EQ(game.BetStratChoicesDiffer, 0);
    EXPECT_EQ(game.BetStratChoice[1], -1);
    EXPECT_EQ(game.BetStratChoice[2], 2);
    EXPECT_EQ(game.BetStratEntryState, -1);
    EXPECT_EQ(game.BetStratBaseCount, -2);
    r.FirstBetOn = -1;
    r.ProgressionChoices[4] = 1;
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    // The first bet packs hands and units into one number, a thousand for each hand after the
    // first plus the units: (2 - 1) * 1000 + 5 = 1005.
    EXPECT_EQ(game.BetStratFirstBet, 1005);  // two hands of five units
    EXPECT_EQ(game.BetStratChoice[7], -1);
    EXPECT_EQ(game.BetStratChoicesDiffer, -1);
}

TEST_F(BetStrategy, RulesPutTheStrategyOutOfPlay) {
    BetStrategyRecord r = Blank();
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    EXPECT_EQ(game.BetStratHasRules, 0);
    // The blank strategy was loaded first, so the change of the rules flag from 0 to -1 comes from
    // these two fields alone.
    r.EntryRule = 3;
    r.EntryLimit = -2;
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    EXPECT_EQ(game.BetStratHasRules, -1);
    EXPECT_EQ(game.BetStratInPlay, -1);
    EXPECT_EQ(game.BetStratEntryLimit[0], -2);
}

TEST_F(BetStrategy, PartsByShoeDepth) {
    BetStrategyRecord r = Blank();
    r.ByDepth = 1;
    r.PartFiles = {10, 11, 12, 13, 14, 15, 0, 0};
    // A start of 0 after the first part means that the part is not used by depth. Part 2 is passed
    // over, so part 1 runs from card 60 to 199, and part 3 runs from card 200 to the end because
    // parts 4 and 5 have no start either.
    r.PartStarts = {0, 60, 0, 200, 0, 0, 0, 0};
    Write(0, r);
    for (int p = 0; p < 6; ++p) {
        BetStrategyRecord part = Blank();
        SetRamp(part, 2, 1, 10 + p);
        part.BaseCount = static_cast<std::int16_t>(p);
        // One part with an exit rule is enough to mark the whole strategy as having rules.
        if (p == 3) part.ExitRule = 2;
        Write(10 + p, part);
    }
    ASSERT_TRUE(LoadBettingStrategy());
    EXPECT_EQ(game.BetRampRows, 132);
    // All six parts are laid one after another in the ramp, even those no card leads to. Each
    // takes 22 rows, so row 2 of part 3 is row 68, which is the row shift of 66 plus 2.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(game.BetRamp[static_cast<std::size_t>(22 * p + 2)][1], 10 + p) << p;
    struct Case {
        int card, part;
    } cases[] = {{1, 0}, {59, 0}, {60, 1}, {199, 1}, {200, 3}, {415, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(game.BetStratPartByCards[static_cast<std::size_t>(c.card)], c.part) << c.card;
        EXPECT_EQ(game.BetStratRowShift[static_cast<std::size_t>(c.card)], 22 * c.part) << c.card;
    }
    EXPECT_EQ(game.BetStratBaseCount, 0);  // from part 0
    EXPECT_EQ(game.BetStratExitRule[0], 1);
    EXPECT_EQ(game.BetStratExitRule[3], 2);
    EXPECT_EQ(game.BetStratHasRules, -1);
    EXPECT_EQ(game.CurrentBetStrategy.BaseCount, 5);  // the buffer ends with part 5
}

TEST_F(BetStrategy, TooManyHandsOrAMissingFileKeepTheLoadedStrategy) {
    BetStrategyRecord r = Blank();
    // Three hands is the most that loads; the same record with four is refused. The ramp cell
    // changes from 7 to 9 along with it, so a load that got partly through would show.
    r.HandCount = 3;
    SetRamp(r, 4, 1, 7);
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    r.HandCount = 4;
    SetRamp(r, 4, 1, 9);
    Write(1, r);
    game.CurrentPlayer.BetStrategyNumber = 1;
    EXPECT_FALSE(LoadBettingStrategy());
    EXPECT_EQ(game.MessageWindowLastText,
              QStringLiteral("The betting strategy selected requires more hands than there are table spots available"));
    EXPECT_EQ(game.BetRamp[4][1], 7);
    // No file 2 was written. The load must fail without creating one, and the ramp must still hold
    // the 7.
    game.CurrentPlayer.BetStrategyNumber = 2;
    EXPECT_FALSE(LoadBettingStrategy());
    EXPECT_FALSE(QFile::exists(Path("sambet2.dm")));
    EXPECT_EQ(game.BetRamp[4][1], 7);
}

// Gives an empty array both for an empty file and for one that cannot be opened, so callers first
// establish by a folder listing that the file exists.
QByteArray BetFileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files without a copy that came with the program: kept aside, told once, and the strategy in play stays.
TEST_F(BetStrategy, ADamagedStrategyOrPartFileWithoutAShippedCopyIsKeptAsideAndChangesNothing) {
    BetStrategyRecord r = Blank();
    SetRamp(r, 4, 1, 7);
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    // A copy by value, since the global record is what a careless load would overwrite; the two
    // are compared byte for byte after each failure.
    const BetStrategyRecord loaded = game.CurrentBetStrategy;

    // The main file cut off: its missing bytes would load as a one-unit strategy.
    BetStrategyRecord other = Blank();
    SetRamp(other, 4, 1, 9);
    ASSERT_TRUE(WriteWholeFile(Path("sambet1.dm"), EncodeRecord(other).left(3000)));
    // A depth strategy whose fourth part file is cut off.
    BetStrategyRecord depth = Blank();
    depth.ByDepth = 1;
    depth.PartFiles = {10, 11, 12, 13, 14, 15, 0, 0};
    Write(2, depth);
    for (int p = 0; p < 6; ++p) {
        BetStrategyRecord part = Blank();
        SetRamp(part, 4, 1, 20 + p);
        // Parts 0 to 2 are whole and come before the cut one, so their values 20 to 22 must not
        // have reached the ramp when part 3 fails.
        if (p == 3)
            ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("sambet%1.dm").arg(10 + p)), EncodeRecord(part).left(10)));
        else
            Write(10 + p, part);
    }
    const struct {
        int number;
        const char* file;
        int size;
    } cases[] = {{1, "sambet1.dm", 3000}, {2, "sambet13.dm", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        game.CurrentPlayer.BetStrategyNumber = c.number;
        // Made anew for each case, so that the count of boxes shown starts from zero.
        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QLatin1String(c.file));
        EXPECT_FALSE(LoadBettingStrategy());
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_TRUE(dialogs.Texts()[0].contains(QStringLiteral("is damaged")));
        EXPECT_TRUE(dialogs.Texts()[0].contains(QStringLiteral("No copy of it came with the program")));
        const QStringList kept = QDir(dir_.path()).entryList({QLatin1String(c.file) + QStringLiteral(".damaged-*")});
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(dialogs.Texts()[0].contains(kept[0]));
        EXPECT_EQ(BetFileBytes(Path(kept[0])).size(), c.size);
        EXPECT_EQ(game.BetRamp[4][1], 7);
        EXPECT_EQ(game.BetRampRows, BetStrategyRecord::RampRows);
        EXPECT_EQ(EncodeRecord(game.CurrentBetStrategy), EncodeRecord(loaded));
    }
}

TEST_F(BetStrategy, ADamagedStrategyIsKeptAsideAndTheShippedCopyBets) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("app")));
    game.AppFolder = dir_.path() + QStringLiteral("/app/");
    BetStrategyRecord shipped = Blank();
    shipped.Name = QStringLiteral("Shipped ramp");
    SetRamp(shipped, 4, 1, 25);
    ASSERT_TRUE(WriteWholeFile(game.AppFolder + QStringLiteral("sambet0.dm"), EncodeRecord(shipped)));

    QByteArray noise(BetStrategyRecord::Size, '\0');
    // A fixed seed and wrapping 32-bit arithmetic give the same noise on every run, so a failure
    // can be repeated.
    quint32 x = 9;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    // Builds a record that would load as it stands, with a 7 in the marked cell, and then applies
    // one change, so that this change alone is the reason for the refusal.
    auto with = [](auto change) {
        BetStrategyRecord b = Blank();
        SetRamp(b, 4, 1, 7);
        change(b);
        return EncodeRecord(b);
    };
    const struct {
        const char* what;
        QByteArray file;
        const char* told;
    } cases[] = {
        {"random bytes", noise, "is damaged"},
        {"empty", QByteArray(), "is empty"},
        {"cut short", with([](BetStrategyRecord&) {}).left(4000), "4000 of the 5007 bytes"},
        {"a name that is not text", with([](BetStrategyRecord&) {}).replace(12, 3, "\x03\x1f\x7f"), "not text"},
        {"a bet below zero", with([](BetStrategyRecord& b) { SetRamp(b, 9, 50, -3); }), "-3"},
        {"a bet past three hands of 1,000", with([](BetStrategyRecord& b) { SetRamp(b, 0, 1, 9000); }), "9000"},
        {"hands below zero", with([](BetStrategyRecord& b) { b.HandCount = -2; }), "-2 hands"},
        {"a first bet of nine hands",
         with([](BetStrategyRecord& b) {
             b.FirstBetOn = -1;
             b.FirstBetHands = 9;
             b.FirstBetUnits = 5;
         }),
         "9 hands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies kept aside by earlier cases are removed, or the check for exactly one would count
        // them too.
        for (const QString& f : QDir(dir_.path()).entryList({"sambet0.dm.damaged-*"})) QFile::remove(Path(f));
        ASSERT_TRUE(WriteWholeFile(Path("sambet0.dm"), c.file));
        // The case before left 25 in this cell; clearing it makes sure that the 25 found below
        // comes from this load.
        game.BetRamp[4][1] = 0;
        ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QString::fromLatin1(c.told));
        // The load succeeds here, unlike the one with no shipped copy, because the shipped
        // strategy takes the damaged one's place both in play and on disk.
        ASSERT_TRUE(LoadBettingStrategy());
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString text = dialogs.Texts()[0];
        EXPECT_TRUE(text.contains("sambet0.dm")) << text.toStdString();
        EXPECT_TRUE(text.contains("came with the program")) << text.toStdString();
        const QStringList kept = QDir(dir_.path()).entryList({"sambet0.dm.damaged-*"});
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(text.contains(kept[0])) << text.toStdString();
        EXPECT_EQ(BetFileBytes(Path(kept[0])), c.file);
        EXPECT_EQ(BetFileBytes(Path("sambet0.dm")), EncodeRecord(shipped));
        EXPECT_EQ(game.BetRamp[4][1], 25);
        EXPECT_EQ(game.CurrentBetStrategy.Name.trimmed(), QStringLiteral("Shipped ramp"));
        ASSERT_TRUE(LoadBettingStrategy());  // mended: read without a word
        EXPECT_EQ(dialogs.Shown().size(), 1u);
    }
}

// The bets a strategy can ask for, at the edges: two and three hands, 1,000 units, a first bet of three hands.
TEST_F(BetStrategy, SoundStrategiesAtTheEdgesOfTheirRangesAreLoaded) {
    BetStrategyRecord r = Blank();
    // The literal is split because the letter d is a hex digit and would otherwise be read as part
    // of the escape. The accented letter must pass as text, where control characters do not.
    r.Name = QStringLiteral("Wong \xe9" "dge");
    SetRamp(r, 0, 1, 0);
    SetRamp(r, 1, 1, 1000);
    SetRamp(r, 2, 1, 2999);  // and 3099 in the second ramp
    SetRamp(r, 21, 50, 1);
    r.Ramp1[static_cast<std::size_t>(BetStrategyRecord::RampIndex(3, 0))] = -77;  // column 0 is never read
    r.HandCount = 3;
    r.FirstBetOn = -1;
    r.FirstBetHands = 3;
    r.FirstBetUnits = 1000;
    // Neither an odd exit rule nor negative progression choices make the file count as damaged.
    r.ExitRule = 99;
    r.ProgressionChoices.fill(-5);
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());  // no box: a box no test answers fails the test
    EXPECT_EQ(game.BetRamp[2][1], 2999);
    EXPECT_EQ(game.BetRamp2[2][1], 3099);
    // Three hands of 1,000 units pack to 2 * 1000 + 1000 = 3000.
    EXPECT_EQ(game.BetStratFirstBet, 3000);
    EXPECT_TRUE(QDir(dir_.path()).entryList({"sambet0.dm.damaged-*"}).isEmpty());
}

// The shipped ramp is in dollars (a betting unit of $1) and never asks for less than the $5 table minimum.
TEST_F(BetStrategy, ShippedRampBetsTheTableMinimumUpToTrueCountOne) {
    // QFile::copy does not overwrite, so this also fails if the folder already holds a sambet0.dm.
    ASSERT_TRUE(QFile::copy((dmbj::BuildShareFolder() + QStringLiteral("/sambet0.dm")), Path("sambet0.dm")));
    ASSERT_TRUE(LoadBettingStrategy());
    // Row 0 below the base count 0, row r for true count r - 1.
    const int expected[] = {5, 5, 5, 10, 20, 30, 40, 50, 50};
    for (int row = 0; row < 9; ++row)
        for (int col : {1, 7, 50})
            EXPECT_EQ(game.BetRamp[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], expected[row]) << row;
    EXPECT_EQ(game.BetRamp[21][1], 50);
    EXPECT_EQ(game.BetRamp2[4][9], 20);
    // A single hand adds no thousands, so this is one hand of five units.
    EXPECT_EQ(game.BetStratFirstBet, 5);
    EXPECT_EQ(game.BetStratChoicesDiffer, 0);
}

}  // namespace
}  // namespace dmbj::test
