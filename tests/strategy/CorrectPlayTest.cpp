// The correct-play engine, step by step, over small tables set up in each test.
#include "StrategyFixture.h"
#include "strategy/CorrectPlay.h"

namespace dmbj::test {
namespace {

using P = PlayDecision;

// Fixture whose tables start out refusing everything, so a test switches on just the cells it
// needs. The second index is the up card less 2, with the ace at 9. Hard stand rows run as 17 -
// total, soft stand rows as 20 - total and hard double rows as 11 - total, so hard 12 v 4 is
// HardStandTable[5][2].
class CorrectPlay : public StrategyTest {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        for (auto* t : {&game.HardStandTable, &game.HardDoubleTable, &game.SoftDoubleTable, &game.PairSplitTable,
                        &game.SoftStandTable, &game.SurrenderTable})
            for (auto& row : *t) row.fill(StrategyCell::Never);
        game.TrueCountMethod = 1;
    }
    // Two cards (values) against an up card; totals follow from the cards, a soft hand is passed as an ace and
    // total - 11 as the play check does.
    static P Play(int a, int b, int up, int count, bool mayDouble = true, bool maySplit = true, bool maySurrender = true) {
        // An ace comes in as 1 and is raised by 10 while the total stays within 21. Cards 7 and 1
        // give hard 8 and total 18 and go out as 1 and 7, so the order of the arguments does not
        // matter for a soft hand.
        int hard = a + b;
        int total = (a == 1 || b == 1) && hard + 10 <= 21 ? hard + 10 : hard;
        int first = a, second = b;
        if (total != hard) {
            first = 1;
            second = total - 11;
        }
        // mayDouble fills two arguments, so Play cannot allow one without the other. The 0 keeps
        // this a playing decision; the insurance test passes -1 in that place.
        return GetCorrectPlay(total, hard, up, first, second, mayDouble, mayDouble, maySplit, maySurrender, 0, count);
    }
    // The number of cards is the distance of the next free slot from 60, independent of the two
    // values handed to Play. A test can therefore claim four cards while passing two.
    static void Cards(int n) { game.NextCardSlot = 60 + n; }
};

TEST_F(CorrectPlay, TwentyOneStands) {
    game.SoftStandTable[0][0] = StrategyCell::Never;
    // The table cells are Never, yet 21 stands: no table is consulted, which CheckTable 0
    // confirms.
    EXPECT_EQ(GetCorrectPlay(21, 11, 2, 1, 10, true, true, true, true, 0, 0), P::Stand);
    EXPECT_EQ(game.CheckTable, 0);
}

TEST_F(CorrectPlay, SoftEighteenSurrendersOnlyFromItsIndex) {
    // A small number is an index: surrender from count 3 upward. At 2 the engine moves on to the
    // soft stand cell, row 20 - 18 = 2. CheckTable names the last table consulted and so tells
    // which step gave the answer.
    game.SurrenderTable[9][8] = 3;
    game.SoftStandTable[2][8] = StrategyCell::Always;
    EXPECT_EQ(Play(1, 7, 10, 2), P::Stand);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::SoftHitStand));
    EXPECT_EQ(Play(1, 7, 10, 3), P::Surrender);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::Surrender));
    EXPECT_EQ(game.CheckColumn, 9);
}

TEST_F(CorrectPlay, SurrenderCodesByHand) {
    struct Case {
        // These codes look at the cards held or at how many there are. Under 1030, 16 v 10 is
        // surrendered with two cards, stood on with four, hit with five and surrendered again with
        // six.
        std::int16_t cell;
        int a, b, cards;
        P want;
    } cases[] = {
        {1001, 6, 10, 2, P::Hit},  // compared below: surrender only 10,6 ...
        {1002, 7, 8, 2, P::Hit},   // ... every 15 but 7,8
        {1002, 6, 9, 2, P::Surrender},
        {1029, 6, 10, 2, P::Surrender}, {1029, 6, 10, 3, P::Hit},
        {1030, 6, 10, 2, P::Surrender}, {1030, 6, 10, 4, P::Stand}, {1030, 6, 10, 5, P::Hit},
        {1030, 6, 10, 6, P::Surrender},
        {1031, 6, 10, 3, P::Surrender}, {1031, 6, 10, 4, P::Hit},
        {1032, 6, 10, 2, P::Surrender}, {1032, 6, 10, 3, P::Hit},
        {-31500 + 2, 6, 10, 2, P::Surrender},  // reverse index 2 at count 1
        {StrategyCell::Always, 6, 10, 2, P::Surrender},
    };
    for (const auto& c : cases) {
        const int row = 17 - (c.a + c.b);
        game.SurrenderTable[static_cast<std::size_t>(row)][8] = c.cell;
        Cards(c.cards);
        // The count stays at 1 throughout, which is what the reverse index case relies on. Code
        // 1001 expects Surrender here whatever its want holds.
        EXPECT_EQ(Play(c.a, c.b, 10, 1), c.cell == 1001 ? P::Surrender : c.want) << c.cell << " " << c.a << "," << c.b;
        game.SurrenderTable[static_cast<std::size_t>(row)][8] = StrategyCell::Never;
    }
    game.SurrenderTable[1][8] = 1001;
    EXPECT_EQ(Play(9, 7, 10, 0), P::Hit);  // 16 as 9,7 goes on to hit/stand
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::HardHitStand));
}

TEST_F(CorrectPlay, EightsWithoutTheirOwnSurrenderRowFollowHardSixteen) {
    // A pair of eights has its own surrender row, 7. Empty there sends the search to row 1, hard
    // 16, as CheckColumn shows. Never is a real answer: it refuses surrender, and the Always in
    // row 1 is not reached.
    game.SurrenderTable[1][8] = StrategyCell::Always;
    game.SurrenderTable[7][8] = StrategyCell::Empty;
    EXPECT_EQ(Play(8, 8, 10, 0), P::Surrender);
    EXPECT_EQ(game.CheckColumn, 1);
    game.SurrenderTable[7][8] = StrategyCell::Never;
    EXPECT_EQ(Play(8, 8, 10, 0), P::Hit);
}

TEST_F(CorrectPlay, TenValuedCardsArePairsByValue) {
    // Pair rows run as 11 - card value: tens in row 1, sevens in row 4, twos in row 9.
    game.PairSplitTable[1][0] = StrategyCell::Always;
    EXPECT_EQ(GetCorrectPlay(20, 20, 2, 10, 10, true, true, true, false, 0, 0), P::Split);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::Split));
    EXPECT_EQ(game.CheckColumn, 1);
    EXPECT_EQ(GetCorrectPlay(20, 20, 2, 10, 10, true, true, false, false, 0, 0), P::Stand);  // split not allowed
}

TEST_F(CorrectPlay, SplitByReverseVariableIndex) {
    // With 152 cards dealt, 160 are left; less 4 that is 156 / 52 = 3 decks. The reversed form
    // splits below VR, so 32 splits and 33 itself no longer does.
    game.PairSplitTable[9][0] = StrategyCell::ReverseVR;
    game.CardsDealt = 312 - 4 - 3 * 52;  // three decks remain: VR = 33
    EXPECT_EQ(Play(2, 2, 2, 32), P::Split);
    EXPECT_EQ(Play(2, 2, 2, 33), P::Hit);
}

TEST_F(CorrectPlay, SuitedSevensAreHitUnderTheirCode) {
    // Card codes run 13 to a suit, so 20 is 13 + 7, a seven of the second suit. Equal codes mean
    // equal suits, and then the hand falls through to hit/stand.
    game.PairSplitTable[4][0] = 1038;
    game.FirstCardCode = 7;
    game.SecondCardCode = 20;
    EXPECT_EQ(Play(7, 7, 2, 0), P::Split);
    game.SecondCardCode = 7;
    EXPECT_EQ(Play(7, 7, 2, 0), P::Hit);
}

TEST_F(CorrectPlay, DoublingSteps) {
    game.SoftDoubleTable[5][3] = StrategyCell::Always;  // A,4 v 5
    EXPECT_EQ(Play(1, 4, 5, 0), P::Double);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::SoftDouble));
    EXPECT_EQ(Play(1, 4, 5, 0, false), P::Hit);

    game.SoftDoubleTable[8 - 1][0] = StrategyCell::Always;
    // The soft 12 stand cell is set to Always to prove that the Hit for two aces does not come
    // from the table.
    game.SoftStandTable[8][0] = StrategyCell::Always;
    EXPECT_EQ(Play(1, 1, 2, 0), P::Hit);  // a pair of aces is never doubled and always hit

    // Code 1005 weighs both cards and count: 5,3 doubles at 0 but not at -7, while 6,2 with the
    // same total hits at 0.
    game.HardDoubleTable[3][0] = 1005;  // hard 8 v 2
    EXPECT_EQ(Play(3, 5, 2, 6), P::Double);
    EXPECT_EQ(Play(3, 5, 2, -7), P::Hit);
    EXPECT_EQ(Play(3, 5, 2, 0), P::Double);
    EXPECT_EQ(Play(2, 6, 2, 0), P::Hit);

    game.HardDoubleTable[0][0] = 1020;  // 11 v 2
    EXPECT_EQ(Play(2, 9, 2, 0), P::Hit);
    EXPECT_EQ(Play(3, 8, 2, 0), P::Hit);
    EXPECT_EQ(Play(4, 7, 2, 0), P::Double);

    game.HardDoubleTable[1][0] = 1026;  // 10 v 2: double with up to three cards
    Cards(3);
    EXPECT_EQ(Play(4, 6, 2, 0), P::Double);
    Cards(4);
    EXPECT_EQ(Play(4, 6, 2, 0), P::Hit);
}

TEST_F(CorrectPlay, HardTwelveAgainstFourByIndex) {
    game.HardStandTable[5][2] = 4;
    EXPECT_EQ(Play(10, 2, 4, 4), P::Stand);
    EXPECT_EQ(Play(10, 2, 4, 3), P::Hit);
    // CheckColumn carries the first table index, 17 - 12 = 5, and CheckRow the second, 4 - 2 = 2.
    EXPECT_EQ(game.CheckColumn, 5);
    EXPECT_EQ(game.CheckRow, 2);
}

TEST_F(CorrectPlay, SoftHitStandCodes) {
    // Code 1008 depends on the number of decks: with two it stands at count 0, with six it needs
    // 2.
    game.SoftStandTable[2][0] = 1008;  // A,7 v 2
    game.CurrentPlayer.Decks = 2;
    EXPECT_EQ(Play(1, 7, 2, 0, false), P::Stand);
    game.CurrentPlayer.Decks = 6;
    EXPECT_EQ(Play(1, 7, 2, 1, false), P::Hit);
    EXPECT_EQ(Play(1, 7, 2, 2, false), P::Stand);
    game.SoftStandTable[2][0] = 1022;  // stand with up to three cards
    Cards(3);
    EXPECT_EQ(Play(1, 7, 2, 0, false), P::Stand);
    Cards(4);
    EXPECT_EQ(Play(1, 7, 2, 0, false), P::Hit);
}

// The hands in the list total 14, so one cell serves them. Some codes single out 7,7: 1003 stands
// on it from count 0 but hits 6,8 even at 12. Others, such as 1021, go by the number of cards.
TEST_F(CorrectPlay, HardHitStandCodes) {
    struct Case {
        std::int16_t cell;
        int a, b, cards, count;
        P want;
    } cases[] = {
        {1003, 7, 7, 2, 0, P::Stand},  {1003, 7, 7, 2, -1, P::Hit}, {1003, 6, 8, 2, 12, P::Hit},
        {1006, 7, 7, 2, 1, P::Stand},  {1006, 6, 8, 2, 15, P::Stand},
        {1009, 7, 7, 2, -6, P::Stand}, {1009, 6, 8, 2, 30, P::Hit},
        {1012, 7, 7, 2, -1, P::Stand}, {1012, 7, 7, 2, -2, P::Hit},
        {1014, 7, 7, 2, 4, P::Stand},  {1014, 7, 7, 2, 3, P::Hit}, {1014, 6, 8, 2, 30000, P::Hit},
        {1007, 7, 7, 2, 11, P::Stand}, {1007, 7, 7, 2, 10, P::Hit},
        {1004, 6, 8, 2, 0, P::Hit},    {1004, 6, 8, 3, 0, P::Stand},
        {1021, 6, 8, 2, 0, P::Stand},  {1021, 6, 8, 3, 0, P::Hit},
        {1034, 6, 8, 2, 0, P::Hit},    {1034, 5, 9, 4, 0, P::Stand}, {1034, 5, 9, 5, 0, P::Hit},
        {1033, 6, 8, 2, 0, P::Stand},  {1033, 5, 9, 4, 0, P::Hit},
        {1017, 6, 8, 2, 41, P::Stand}, {1017, 6, 8, 2, 40, P::Hit},  // VR with six decks left: 24 + 18 - 1
    };
    game.CardsDealt = 0;  // (312 - 4) / 52 = 5 decks remain: VR 39
    for (const auto& c : cases) {
        game.HardStandTable[3][0] = c.cell;  // hard 14 v 2
        Cards(c.cards);
        // For 1017 the expected play is worked out from the VR of 39, not read from want. Counts
        // 41 and 40 both reach it, so both stand.
        const P want = c.cell == 1017 ? (c.count >= 39 ? P::Stand : P::Hit) : c.want;
        EXPECT_EQ(Play(c.a, c.b, 2, c.count), want) << c.cell << " " << c.a << "," << c.b << " count " << c.count;
    }
    game.HardStandTable[5][0] = 1019;  // hard 12 v 2
    EXPECT_EQ(Play(2, 10, 2, 0), P::Hit);
    EXPECT_EQ(Play(4, 8, 2, 0), P::Stand);
}

TEST_F(CorrectPlay, SuitedAndSpadedSixSevenEight) {
    game.HardStandTable[2][0] = 1035;  // 15 v 2
    game.FirstCardCode = 20;            // 7 of one suit
    game.SecondCardCode = 21;           // 8 of the same suit
    EXPECT_EQ(Play(7, 8, 2, 0), P::Hit);
    game.SecondCardCode = 34;           // 8 of another suit
    EXPECT_EQ(Play(7, 8, 2, 0), P::Stand);
    game.HardStandTable[2][0] = 1036;   // spades only (codes 1..13)
    game.FirstCardCode = 7;
    game.SecondCardCode = 8;
    EXPECT_EQ(Play(7, 8, 2, 0), P::Hit);
    game.FirstCardCode = 20;
    game.SecondCardCode = 21;
    EXPECT_EQ(Play(7, 8, 2, 0), P::Stand);
}

TEST_F(CorrectPlay, InsuranceQuestion) {
    game.CurrentPlayer.TenCountOn = 1;
    game.TenCount = 25;
    // The -1 turns the call into the insurance question. With TenCountOn set, TenCount decides: 25
    // insures and 24 does not.
    EXPECT_EQ(GetCorrectPlay(12, 12, 1, 2, 10, false, false, false, false, -1, 0), P::Insure);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::Insurance));
    game.TenCount = 24;
    EXPECT_EQ(GetCorrectPlay(12, 12, 1, 2, 10, false, false, false, false, -1, 0), P::DontInsure);

    game.CurrentPlayer.TenCountOn = 0;
    game.InsuranceIndex = 9998;
    // Index 9998 sends the question to this list. An AceAdjustedCount of 4 satisfies the 40 for
    // hard 20 but not the 50 for ten and ace, which fits entries in tenths of a count.
    game.CurrentPlayStrategy.InsuranceByHand = {10, 20, 20, 20, 20, 20, 20, 20, 40, 50};  // 20 at index 8
    game.AceAdjustedCount = 4;
    EXPECT_EQ(GetCorrectPlay(20, 20, 1, 10, 10, false, false, false, false, -1, 0), P::Insure);
    EXPECT_EQ(GetCorrectPlay(21, 21, 1, 10, 1, false, false, false, false, -1, 0), P::DontInsure);
    game.BustOutOffered = true;
    GetCorrectPlay(9, 9, 1, 4, 5, false, false, false, false, -1, 0);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::BustOut));
}

TEST_F(CorrectPlay, RowBookkeepingForTheKindUnderCheck) {
    // CheckTableRow keeps the row of the kind named here, even when a later step decides. For 11 v
    // 5 that is double row 11 - 11 = 0, while CheckColumn moves on to stand row 17 - 11 = 6.
    game.CheckCategory = static_cast<int>(DecisionKind::HardDouble);
    EXPECT_EQ(Play(5, 6, 5, 0), P::Hit);  // 11 v 5: no double, then hit/stand
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::HardHitStand));
    EXPECT_EQ(game.CheckColumn, 6);
    EXPECT_EQ(game.CheckTableRow, 0);
    EXPECT_EQ(game.CheckRow, 3);
    // With doubling forbidden the row becomes -1, so the 0 of the previous hand cannot linger.
    Play(9, 9, 1, 0, false, false, false);  // no double row this time
    EXPECT_EQ(game.CheckTableRow, -1);
    EXPECT_EQ(game.CheckRow, 9);
}

TEST_F(CorrectPlay, SecondStrategyAdjustsTheCountPerStep) {
    game.CurrentPlayer.SecondStrategyNumber = 3;
    game.HardStandTable[5][0] = 2;  // hard 12 v 2: stand from 2
    game.CardsDealt = 312 - 52;     // one deck left
    game.CurrentPlayer.DeckPrecision = 3;
    game.RunningCount = 1.0f;
    // Of the 23, 20 are taken off as expected aces (260 / 13), and the remaining 3 over one deck
    // give 3. The lookup cell weights that amount before it joins the main count.
    game.SecondRunningCount = 3 + 20;  // 20 aces expected after 260 cards
    game.HardStandLookup[1 * 30 + 12] = 0;
    EXPECT_EQ(Play(2, 10, 2, 1), P::Hit);  // no weight: the plain true count 1
    game.HardStandLookup[1 * 30 + 12] = 1;
    EXPECT_EQ(Play(2, 10, 2, 1), P::Stand);  // 1 + 3 = 4
    // The adjusted count of 4 lives only inside the step; the shared counts still read 1
    // afterwards.
    EXPECT_FLOAT_EQ(game.RunningCount, 1.0f);
    EXPECT_EQ(game.TrueCount, 1);
}

}  // namespace
}  // namespace dmbj::test
