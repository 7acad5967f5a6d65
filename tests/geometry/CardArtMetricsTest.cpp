// The card-art measures for every table size and mode: the published table of measures per size, Heads-Up at
// 1024 and 800 wide, and Lifelike and realistic tables.
#include "ArtFixture.h"
#include "geometry/CardArtMetrics.h"

namespace dmbj::test {
namespace {

// One table and the measures expected for it. kRows fills the fields by position and nearly all of
// them are int, so a value in the wrong column still compiles and is compared with the wrong
// measure, and one left off the end becomes 0. A new field needs its column in every row and its
// own check in the test.
struct MeasureRow {
    const char* name;
    TableSetup table;
    int cardW, cardH, cardSet, chipW, chipH, marker, chipEdge, chipStep, pipW, pipH, rankStripTop, courtW, courtH,
        labelBase, labelLeft, labelPitch, stripRow, labelWidth, courtPipX37, cardSpacing, cornerRankY1, courtX;
};

// Parts of TableSetup left out of a row take its defaults: format 3, Heads-Up and Lifelike off.
// The plain rows expect the card size SetUpTable gives, such as 67 x 25 / 20 = 83.75, so 84, at
// 800 wide. The Heads-Up rows expect a larger one: at 1024 wide 107 x 147 goes in and 168 x 230
// must come out. The realistic rows expect the card set one below that of the plain row of their
// size, 0 instead of 1 at 800 wide.
const MeasureRow kRows[] = {
    // name            table              card      set chip     mk  ed st pip     rst court     base left  ph  row2 lw  x37 sp   ry1 cx
    {"640x480",       {0},                67, 92,   0, 33, 25, 32, 11, 3, 16, 17, 67, 41, 72,   132, 221, 37, 222, 87,  37, 67,  4, 13},
    {"800x600",       {1},                84, 115,  1, 41, 31, 40, 14, 4, 20, 21, 84, 51, 90,   164, 277, 46, 275, 109, 47, 84,  5, 16},
    {"1024x768",      {2},                107, 147, 2, 53, 40, 51, 18, 5, 26, 27, 107, 66, 115, 211, 354, 58, 353, 139, 59, 107, 6, 20},
    {"1152x864",      {3},                107, 147, 2, 53, 40, 51, 18, 5, 26, 27, 107, 66, 115, 211, 354, 59, 353, 139, 59, 107, 6, 20},
    {"1280x1024",     {4},                134, 184, 3, 66, 50, 51, 22, 6, 32, 34, 133, 83, 144, 262, 441, 74, 443, 174, 74, 134, 8, 26},
    {"1600x1200",     {5},                134, 184, 3, 66, 50, 51, 22, 6, 32, 34, 133, 83, 144, 262, 441, 74, 443, 174, 74, 134, 8, 26},
    {"HeadsUp1024",   {2, 3, true},       168, 230, 2, 53, 40, 51, 18, 5, 40, 42, 166, 102, 180, 211, 354, 58, 353, 139, 93, 168, 10, 33},
    {"HeadsUp800",    {1, 3, true},       107, 147, 1, 41, 31, 40, 14, 4, 26, 27, 107, 66, 115, 164, 277, 46, 275, 109, 60, 107, 6, 20},
    {"Lifelike800",   {1, 3, false, true}, 78, 80,  1, 41, 31, 40, 14, 4, 20, 21, 84, 51, 90,   164, 277, 46, 275, 76,  48, 73,  4, 14},
    {"Lifelike1024",  {2, 3, false, true}, 100, 103, 2, 53, 40, 51, 18, 5, 26, 27, 107, 66, 115, 211, 354, 58, 311, 97,  60, 93,  5, 17},
    {"Lifelike1600",  {5, 3, false, true}, 125, 129, 3, 66, 50, 51, 22, 6, 32, 34, 133, 83, 144, 262, 441, 74, 443, 122, 74, 118, 7, 21},
    {"Realistic800",  {1, 11},            84, 115,  0, 41, 31, 40, 14, 4, 20, 21, 84, 51, 90,   164, 276, 46, 275, 109, 49, 84,  5, 16},
    {"Realistic1280", {4, 12, false, true}, 100, 103, 2, 53, 40, 51, 18, 5, 26, 27, 107, 66, 115, 211, 354, 59, 353, 97, 60, 93, 5, 17},
};

class CardArtMetricsTest : public ArtTest, public ::testing::WithParamInterface<MeasureRow> {};

// A failed EXPECT lets the rest run, so one run shows each measure that is off for a row. Some row
// fields have other names than the measure they check: labelPitch is OutcomeArtHeight and stripRow
// is ChipArtRow2.
TEST_P(CardArtMetricsTest, MeasuresFollowTheTableSizeAndMode) {
    const MeasureRow& r = GetParam();
    SetUpTable(r.table);
    ComputeCardArtMeasures();
    ComputeFaceLayout();
    EXPECT_EQ(game.CardWidth, r.cardW);
    EXPECT_EQ(game.CardHeight, r.cardH);
    EXPECT_EQ(game.CardSetNumber, r.cardSet);
    EXPECT_EQ(game.ChipWidth, r.chipW);
    EXPECT_EQ(game.ChipHeight, r.chipH);
    EXPECT_EQ(game.MarkerSize, r.marker);
    EXPECT_EQ(game.ChipEdgeHeight, r.chipEdge);
    EXPECT_EQ(game.ChipStep, r.chipStep);
    EXPECT_EQ(game.PipWidth, r.pipW);
    EXPECT_EQ(game.PipHeight, r.pipH);
    EXPECT_EQ(game.RankStripTop, r.rankStripTop);
    EXPECT_EQ(game.CourtArtWidth, r.courtW);
    EXPECT_EQ(game.CourtArtHeight, r.courtH);
    EXPECT_EQ(game.OutcomeArtBase, r.labelBase);
    EXPECT_EQ(game.OutcomeArtLeft, r.labelLeft);
    EXPECT_EQ(game.OutcomeArtHeight, r.labelPitch);
    EXPECT_EQ(game.ChipArtRow2, r.stripRow);
    EXPECT_EQ(game.OutcomeArtWidth, r.labelWidth);
    EXPECT_EQ(game.CourtPipX37, r.courtPipX37);
    EXPECT_EQ(game.CardSpacing, r.cardSpacing);
    EXPECT_EQ(game.CornerRankY1, r.cornerRankY1);
    EXPECT_EQ(game.CourtArtX, r.courtX);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, CardArtMetricsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<MeasureRow>& info) { return std::string(info.param.name); });

// The table 640 wide has the card scale 20 / 20, so a design position that ends in a half still
// does when it is rounded. Rounding halves up would give 55 and 3 where 54 and 2 are expected.
TEST_F(ArtTest, FaceLayoutRoundsHalvesToTheEvenNeighbour) {
    SetUpTable({0});
    ComputeCardArtMeasures();
    ComputeFaceLayout();
    // 67 x 92 card: the design positions themselves; 54.5 and 2.5 fall on halves.
    EXPECT_EQ(game.CornerSuitX2, 54);
    EXPECT_EQ(game.CornerRankX1, 2);
    EXPECT_EQ(game.CornerRankX2, 56);
    EXPECT_EQ(game.PipX26, 26);
    EXPECT_EQ(game.PipY38, 38);
    EXPECT_EQ(game.CornerRankY2, 76);
}

}  // namespace
}  // namespace dmbj::test
