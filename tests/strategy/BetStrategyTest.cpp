// Loading betting strategies into the betting engine.
#include <QFile>

#include "StrategyFixture.h"
#include "platform/Paths.h"
#include "shared/records/BetStrategyRecord.h"
#include "strategy/BetStrategy.h"

namespace dmbj::test {
namespace {

class BetStrategy : public StrategyTest {
protected:
    static BetStrategyRecord Blank() { return DecodeRecord<BetStrategyRecord>(QByteArray()); }
    static void SetRamp(BetStrategyRecord& r, int row, int col, int v) {
        r.Ramp1[static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col))] = static_cast<std::int16_t>(v);
        r.Ramp2[static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, col))] = static_cast<std::int16_t>(v + 100);
    }
    void Write(int n, const BetStrategyRecord& r) const {
        ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("sambet%1.dm").arg(n)), EncodeRecord(r)));
    }
};

TEST_F(BetStrategy, EmptyCellsRepeatTheBetToTheirLeft) {
    BetStrategyRecord r = Blank();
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
    EXPECT_EQ(game.BetStratFirstBet, 1005);  // two hands of five units
    EXPECT_EQ(game.BetStratChoice[7], -1);
    EXPECT_EQ(game.BetStratChoicesDiffer, -1);
}

TEST_F(BetStrategy, RulesPutTheStrategyOutOfPlay) {
    BetStrategyRecord r = Blank();
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
    EXPECT_EQ(game.BetStratHasRules, 0);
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
    r.PartStarts = {0, 60, 0, 200, 0, 0, 0, 0};
    Write(0, r);
    for (int p = 0; p < 6; ++p) {
        BetStrategyRecord part = Blank();
        SetRamp(part, 2, 1, 10 + p);
        part.BaseCount = static_cast<std::int16_t>(p);
        if (p == 3) part.ExitRule = 2;
        Write(10 + p, part);
    }
    ASSERT_TRUE(LoadBettingStrategy());
    EXPECT_EQ(game.BetRampRows, 132);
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
    game.CurrentPlayer.BetStrategyNumber = 2;
    EXPECT_FALSE(LoadBettingStrategy());
    EXPECT_FALSE(QFile::exists(Path("sambet2.dm")));
    EXPECT_EQ(game.BetRamp[4][1], 7);
}

TEST_F(BetStrategy, ACutOffStrategyOrPartFileIsRefusedAndChangesNothing) {
    BetStrategyRecord r = Blank();
    SetRamp(r, 4, 1, 7);
    Write(0, r);
    ASSERT_TRUE(LoadBettingStrategy());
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
        if (p == 3)
            ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("sambet%1.dm").arg(10 + p)), EncodeRecord(part).left(10)));
        else
            Write(10 + p, part);
    }
    const struct {
        int number;
        const char* file;
    } cases[] = {{1, "sambet1.dm"}, {2, "sambet13.dm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        game.CurrentPlayer.BetStrategyNumber = c.number;
        EXPECT_FALSE(LoadBettingStrategy());
        EXPECT_TRUE(game.MessageWindowLastText.contains(QLatin1String(c.file)));
        EXPECT_TRUE(game.MessageWindowLastText.contains(QStringLiteral("damaged")));
        EXPECT_EQ(game.BetRamp[4][1], 7);
        EXPECT_EQ(game.BetRampRows, BetStrategyRecord::RampRows);
        EXPECT_EQ(EncodeRecord(game.CurrentBetStrategy), EncodeRecord(loaded));
    }
}

// The shipped ramp is in dollars (a betting unit of $1) and never asks for less than the $5 table minimum.
TEST_F(BetStrategy, ShippedRampBetsTheTableMinimumUpToTrueCountOne) {
    ASSERT_TRUE(QFile::copy((dmbj::BuildShareFolder() + QStringLiteral("/sambet0.dm")), Path("sambet0.dm")));
    ASSERT_TRUE(LoadBettingStrategy());
    // Row 0 below the base count 0, row r for true count r - 1.
    const int expected[] = {5, 5, 5, 10, 20, 30, 40, 50, 50};
    for (int row = 0; row < 9; ++row)
        for (int col : {1, 7, 50})
            EXPECT_EQ(game.BetRamp[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], expected[row]) << row;
    EXPECT_EQ(game.BetRamp[21][1], 50);
    EXPECT_EQ(game.BetRamp2[4][9], 20);
    EXPECT_EQ(game.BetStratFirstBet, 5);
    EXPECT_EQ(game.BetStratChoicesDiffer, 0);
}

}  // namespace
}  // namespace dmbj::test
