// Byte layouts of the strategy, betting-strategy, error-table, over/under and play-mask records.
#include <QFileInfo>
#include <QDir>
#include <QFile>

#include "StrategyFixture.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shared/records/BetStrategyRecord.h"
#include "shared/records/ErrorTablesRecord.h"
#include "shared/records/OverUnderRecord.h"
#include "shared/records/PlayMaskRecord.h"
#include "strategy/ErrorTables.h"

namespace dmbj::test {
namespace {

// Reads a little-endian 16-bit number that starts at byte offset. Both bytes pass through unsigned
// char first, because a negative char would sign-extend and spill over the other half. The bytes
// F6 FF give 0xFFF6, which the last cast turns into -10. The byte at offset + 1 must lie inside b.
std::int16_t At(const QByteArray& b, int offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[offset]) | (static_cast<unsigned char>(b[offset + 1]) << 8));
}

// Starts from the record that an empty byte array decodes to, lets set change a few fields and
// returns the encoded bytes. A wrong length is reported without stopping the test, so the caller's
// offset checks still run.
template <class R, class F>
QByteArray Encoded(F set) {
    R r = DecodeRecord<R>(QByteArray());
    set(r);
    QByteArray b = EncodeRecord(r);
    EXPECT_EQ(b.size(), R::Size);
    return b;
}

TEST(StrategyRecords, PlayingStrategyOffsets) {
    const QByteArray b = Encoded<PlayStrategyRecord>([](PlayStrategyRecord& r) {
        r.Cell(3, 2, 4, 7) = 1234;
        r.CountTags[1] = -10;
        r.InsuranceByDecks[0] = 31;
        r.VariantFlags[3] = -1;
        r.Version = 3;
        r.StartCountByDecks[7] = -8;
        r.SwitchPoints[5] = 250;
        r.GroupIndices[5 + 8 * 2] = 77;
        r.Notes = QStringLiteral("N");
    });
    // The first index runs fastest, then the others with strides 8, 56 and 616, in two-byte cells
    // after a 30-byte head. Here 3 + 16 + 224 + 4312 = 4555, so the cell lies at byte 30 + 9110 =
    // 9140.
    EXPECT_EQ(At(b, 30 + 2 * (3 + 8 * 2 + 56 * 4 + 616 * 7)), 1234);
    EXPECT_EQ(At(b, 13584), -10);
    EXPECT_EQ(At(b, 13740), 31);
    EXPECT_EQ(At(b, 13726), -1);
    EXPECT_EQ(At(b, 13736), 3);
    EXPECT_EQ(At(b, 13816), -8);
    EXPECT_EQ(At(b, 13850), 250);
    EXPECT_EQ(At(b, 13882 + 2 * (5 + 8 * 2)), 77);
    EXPECT_EQ(b[13962], 'N');
    // Byte 14041 is the last of the record. A one-letter note must leave it a blank, which shows
    // that the text field is padded with spaces and not with zeros.
    EXPECT_EQ(b[14041], ' ');
}

TEST(StrategyRecords, BettingStrategyIntegersLieAtOddOffsets) {
    const QByteArray b = Encoded<BetStrategyRecord>([](BetStrategyRecord& r) {
        r.Name = QStringLiteral("Ramp");
        r.FirstBetUnits = 5;
        r.HandCount = 2;
        r.ProgressionChoices[6] = 1;
        r.Ramp1[BetStrategyRecord::RampIndex(5, 3)] = 4;
        r.Ramp2[BetStrategyRecord::RampIndex(21, 50)] = 9;
        r.FirstBetOn = -1;
        r.PartStarts[3] = 200;
        r.BaseCount = -1;
    });
    EXPECT_EQ(b.mid(12, 4), QByteArray("Ramp"));
    EXPECT_EQ(At(b, 39), 5);
    EXPECT_EQ(At(b, 43), 2);
    EXPECT_EQ(At(b, 55 + 12), 1);
    EXPECT_EQ(At(b, 103 + 2 * (5 + 22 * 3)), 4);
    // Ramp1 and Ramp2 start 2244 bytes apart, which is 22 * 51 two-byte values. Index (21, 50) is
    // therefore the last cell of the second ramp: 21 + 1100 = 1121, at byte 2347 + 2242 = 4589.
    EXPECT_EQ(At(b, 2347 + 2 * (21 + 22 * 50)), 9);
    EXPECT_EQ(At(b, 4701), -1);
    EXPECT_EQ(At(b, 4727 + 6), 200);
    EXPECT_EQ(At(b, 4745), -1);
}

TEST(StrategyRecords, ErrorTableCellsAndTheKeptText) {
    QByteArray stored(ErrorTablesRecord::Size, '\0');
    // This byte belongs to neither error table. Decoding and encoding must carry it through while
    // cells around it change.
    stored[2400] = 'x';
    ErrorTablesRecord r = DecodeRecord<ErrorTablesRecord>(stored);
    r.PlayErrors[ErrorTablesRecord::CellIndex(1, 8, 0)] = 3;   // hard 16 v 10
    r.DrillErrors[ErrorTablesRecord::CellIndex(1, 8, 0)] = 4;
    r.PlayErrors[ErrorTablesRecord::CellIndex(9, 9, 5)] = 5;
    const QByteArray b = EncodeRecord(r);
    EXPECT_EQ(At(b, 162), 3);
    // The drill table has the same layout as the play table and follows it after 600 two-byte
    // cells. The same cell, 1 + 80 = 81, is at byte 162 in the first and at 1200 + 162 in the
    // second.
    EXPECT_EQ(At(b, 1362), 4);
    EXPECT_EQ(At(b, 2 * (9 + 90 + 500)), 5);
    EXPECT_EQ(b[2400], 'x');
}

TEST(StrategyRecords, OverUnderAndPlayMaskOffsets) {
    const QByteArray ou = Encoded<OverUnderRecord>([](OverUnderRecord& r) {
        r.Tags[10] = -1;
        r.OverAt = 4;
        r.UnderAt = -5;
        r.StartCountStep = 2;
        r.CountMode = 1;
    });
    EXPECT_EQ(At(ou, 46), -1);
    EXPECT_EQ(At(ou, 48), 4);
    EXPECT_EQ(At(ou, 50), -5);
    EXPECT_EQ(At(ou, 54), 2);
    EXPECT_EQ(At(ou, 56), 1);
    const QByteArray mask = Encoded<PlayMaskRecord>([](PlayMaskRecord& r) { r.Cells[PlayMaskRecord::CellIndex(2, 3, 7)] = -1; });
    // Strides of 10 and 100 give 2 + 30 + 700 = 732, so the cell is at byte 1464.
    EXPECT_EQ(At(mask, 2 * (2 + 30 + 700)), -1);
}

TEST(StrategyRecords, ShippedOverUnderCountAndMasks) {
    QFile ou((dmbj::BuildShareFolder() + QStringLiteral("/ou.dat")));
    ASSERT_TRUE(ou.open(QIODevice::ReadOnly));
    const QByteArray bytes = ou.readAll();
    ASSERT_EQ(bytes.size(), 7 * OverUnderRecord::Size);
    const auto active = DecodeRecord<OverUnderRecord>(bytes.left(OverUnderRecord::Size));
    int sum = 0;
    // Weights the tags by the cards of one deck: four of a value, but sixteen worth ten. Plus one
    // on 2 to 6 and minus one on ace and ten would give 20 - 4 - 16 = 0. Slot 0 stands for no card
    // and is left out.
    for (int v = 1; v <= 10; ++v) sum += active.Tags[static_cast<std::size_t>(v)] * (v == 10 ? 16 : 4);
    EXPECT_EQ(sum, 0);  // a balanced count
    EXPECT_GT(active.OverAt, active.UnderAt);
    const auto named = DecodeRecord<OverUnderRecord>(bytes.mid(4 * OverUnderRecord::Size, OverUnderRecord::Size));
    EXPECT_EQ(named.Name.trimmed(), active.Name.trimmed());
    QFile mask((dmbj::BuildShareFolder() + QStringLiteral("/PMask.dat")));
    ASSERT_TRUE(mask.open(QIODevice::ReadOnly));
    EXPECT_EQ(mask.readAll(), QByteArray(2 * PlayMaskRecord::Size, '\0'));
}

// Player numbers count from 1, so player 4 owns the fourth record. Starting a session fills the
// file with cleared records for players 1 to 3 and does not yet write the player's own. The 9 set
// beforehand shows that the counts in memory are cleared as well.
TEST_F(StrategyTest, EmptyErrorFileGetsClearedRecordsBeforeThePlayers) {
    game.CurrentPlayerNumber = 4;
    ASSERT_TRUE(OpenErrorTablesFile());
    game.PlayerErrorTables.PlayErrors[7] = 9;
    StartErrorTablesForSession();
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[7], 0);
    CloseErrorTablesFile();
    EXPECT_EQ(QFile(Path("errs.dat")).size(), 3 * ErrorTablesRecord::Size);
}

TEST_F(StrategyTest, StoredErrorCountsComeBackByTheResetRule) {
    game.CurrentPlayerNumber = 2;
    ASSERT_TRUE(OpenErrorTablesFile());
    game.PlayerErrorTables.PlayErrors[7] = 9;
    ASSERT_TRUE(SavePlayerErrorTables());
    // Rule 0 clears the counts in memory but leaves the file alone. That is why rule 1, tried
    // next, can still bring back the saved 9.
    game.CurrentPlayer.ErrorResetRule = 0;
    StartErrorTablesForSession();
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[7], 0);
    game.CurrentPlayer.ErrorResetRule = 1;
    StartErrorTablesForSession();
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[7], 9);
    game.CurrentPlayerNumber = 6;  // beyond the end of the file: cleared
    StartErrorTablesForSession();
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[7], 0);
    CloseErrorTablesFile();
}

TEST_F(StrategyTest, PlayMasksAreWrittenWhenNewAndReadOtherwise) {
    ASSERT_TRUE(LoadPlayMasks());
    EXPECT_EQ(QFile(Path("PMask.dat")).size(), 2 * PlayMaskRecord::Size);
    PlayMaskRecord marked = DecodeRecord<PlayMaskRecord>(QByteArray());
    marked.Cells[5] = -1;
    // The two masks lie one after the other in the file. Marking a cell in the first record alone
    // shows that it reaches PlayMaskA and does not leak into PlayMaskB.
    ASSERT_TRUE(WriteWholeFile(Path("PMask.dat"), EncodeRecord(marked) + QByteArray(PlayMaskRecord::Size, '\0')));
    ASSERT_TRUE(LoadPlayMasks());
    EXPECT_EQ(game.PlayMaskA.Cells[5], -1);
    EXPECT_EQ(game.PlayMaskB.Cells[5], 0);
}


TEST_F(StrategyTest, ACutOffErrorRecordOrMaskFileIsRefusedWithAMessage) {
    // errs.dat ends 1,000 bytes into the player's record (record 2).
    PlayMaskRecord marked = DecodeRecord<PlayMaskRecord>(QByteArray());
    marked.Cells[5] = -1;
    ErrorTablesRecord stored = DecodeRecord<ErrorTablesRecord>(QByteArray());
    // Cell 7 is at byte 14, well inside the 1000 bytes that survive the cut. A load that used the
    // partial record would show 9, one that left memory untouched would show 4, and the refusal
    // must show 0.
    stored.PlayErrors[7] = 9;
    const QByteArray errs = QByteArray(ErrorTablesRecord::Size, '\0') + EncodeRecord(stored).left(1000);
    ASSERT_TRUE(WriteWholeFile(Path("errs.dat"), errs));
    game.CurrentPlayerNumber = 2;
    game.CurrentPlayer.ErrorResetRule = 1;
    ASSERT_TRUE(OpenErrorTablesFile());
    game.PlayerErrorTables.PlayErrors[7] = 4;
    ScriptedDialogs dialogs;
    // One script covers both halves of the test, so the answers stand in the order the boxes
    // appear: first the error file, then the mask file.
    dialogs.Answer(vbOK, QStringLiteral("errs.dat")).Answer(vbOK, QStringLiteral("PMask.dat"));
    StartErrorTablesForSession();
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[7], 0);  // cleared, not the partial record
    EXPECT_TRUE(dialogs.Texts().value(0).contains(QStringLiteral("damaged")));
    CloseErrorTablesFile();
    // The cut file is kept as it was under another name; errs.dat goes on with its whole records.
    const QStringList kept = QDir(QFileInfo(Path("errs.dat")).absolutePath()).entryList({"errs.dat.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(QFileInfo(Path("errs.dat")).absolutePath() + "/" + kept[0]);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), errs);
    EXPECT_EQ(QFile(Path("errs.dat")).size(), ErrorTablesRecord::Size);

    // A mask file holding one and a half records: no cell marked, the file left as it is.
    const QByteArray masks = EncodeRecord(marked) + QByteArray(PlayMaskRecord::Size / 2, '\0');
    ASSERT_TRUE(WriteWholeFile(Path("PMask.dat"), masks));
    ASSERT_TRUE(LoadPlayMasks());
    // The first mask record is whole and has this cell marked, yet it is not used. The size of the
    // file decides for both masks together.
    EXPECT_EQ(game.PlayMaskA.Cells[5], 0);
    QFile f(Path("PMask.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), masks);
}

}  // namespace
}  // namespace dmbj::test
