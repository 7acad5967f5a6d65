// The places of the 640 x 480 tables (one design unit per pixel, cards 67 x 92, chips 33 x 25), built whole.
#include <utility>
#include <vector>

#include "BuilderFixture.h"

namespace dmbj::test {
namespace {

using Places = std::vector<std::pair<int, QPoint>>;

// One table to build and the places asked of it; slots not listed go unchecked. A seat owns 60
// card slots, ten to each hand, and six bet places, so seat 2 starts at card slot 120 and bet 12,
// and its third split hand at 150 and 15.
struct LayoutCase {
    const char* name;
    int format;
    bool simpleDealerCards;
    // Slot 125 is the sixth card of seat 2's unsplit hand, 60 * 2 + 5. On the top seven-seat table
    // these cards climb by 19 from y 190 to 114, then by 17: 97 at slot 125 and 97 - 4 * 17 = 29
    // at slot 129.
    Places cards;  // slot, place
    // Places may lie off the table and are compared as they are. Hand 34 on the top six-seat table
    // lies three chip widths left of hand 30: 2 - 3 * 33 = -97.
    Places bets;   // hand, place
};

class LayoutExamples : public BuilderTest {};

TEST_F(LayoutExamples, PlacesOfEveryDealerSideAt640) {
    const LayoutCase cases[] = {
        {"top, seven seats", 3, false,
         {{10, {320, 1}}, {11, {385, 1}}, {12, {255, 1}}, {13, {190, 1}}, {20, {365, 1}}, {21, {385, 1}}, {22, {345, 1}},
          {29, {205, 1}}, {30, {320, 1}}, {31, {290, 1}}, {32, {255, 1}}, {33, {190, 1}},
          {360, {2, 190}}, {300, {144, 241}}, {240, {286, 260}}, {180, {428, 241}}, {120, {570, 190}},
          {121, {570, 171}}, {122, {570, 152}}, {123, {570, 133}}, {124, {570, 114}}, {125, {570, 97}}, {129, {570, 29}},
          {140, {546, 190}}, {150, {522, 190}}, {130, {498, 190}},
          {420, {38, 5}}, {421, {56, 5}}, {422, {74, 5}}, {60, {536, 5}}, {61, {519, 5}}, {62, {502, 5}}},
         {{6, {573, 56}}, {12, {570, 288}}, {18, {428, 358}}, {24, {286, 372}}, {30, {144, 358}}, {36, {2, 288}},
          {42, {-32, 56}}, {13, {498, 288}}, {14, {537, 288}}, {15, {504, 288}}, {16, {471, 288}}}},
        {"top, six seats", 0, false,
         {{300, {2, 190}}, {240, {180, 250}}, {180, {358, 250}}, {120, {536, 190}}, {121, {548, 171}},
          {122, {560, 152}}, {123, {572, 133}}, {124, {572, 114}}, {360, {38, 5}}, {60, {536, 5}}},
         {{6, {573, 56}}, {12, {569, 288}}, {18, {358, 365}}, {24, {180, 365}}, {30, {2, 288}}, {36, {-32, 56}},
          {34, {-97, 288}}}},
        {"top, simple dealer cards", 3, true,
         {{0, {190, 1}}, {1, {238, 1}}, {2, {256, 1}}, {9, {382, 1}}}, {}},
        {"left, seven seats", 4, false,
         {{10, {14, 109}}, {11, {14, 40}}, {12, {14, 178}}, {13, {14, 247}}, {20, {14, 60}}, {21, {14, 40}},
          {22, {14, 80}}, {30, {14, 109}}, {31, {14, 139}},
          {60, {169, 43}}, {61, {169, 62}}, {64, {169, 119}}, {69, {169, 204}}, {80, {145, 43}}, {70, {97, 43}},
          {120, {310, 43}}, {180, {455, 38}}, {181, {437, 38}}, {190, {455, -34}}, {210, {455, -10}},
          {240, {467, 159}}, {300, {455, 280}}, {360, {310, 296}}, {361, {310, 277}}, {420, {169, 296}}},
         {{6, {169, 15}}, {12, {310, 15}}, {18, {518, 87}}, {24, {528, 208}}, {30, {518, 329}}, {36, {310, 400}},
          {42, {169, 400}}}},
        {"left, six seats", 1, false,
         {{60, {160, 43}}, {61, {148, 62}}, {62, {136, 81}}, {63, {124, 100}}, {64, {124, 119}}, {180, {465, 103}},
          {240, {465, 234}}, {300, {327, 296}}, {360, {151, 296}}},
         {{6, {160, 15}}, {12, {336, 15}}, {18, {528, 151}}, {24, {528, 281}}, {30, {327, 400}}, {36, {151, 400}}}},
        {"left, simple dealer cards", 4, true, {{0, {14, 200}}, {1, {14, 182}}, {2, {14, 164}}}, {}},
        {"right, seven seats", 5, false,
         {{10, {556, 171}}, {11, {556, 240}}, {12, {556, 102}}, {13, {556, 33}}, {20, {556, 220}}, {21, {556, 240}},
          {22, {556, 200}}, {30, {556, 171}}, {31, {556, 141}},
          {60, {474, 296}}, {61, {474, 277}}, {120, {333, 296}}, {180, {108, 280}}, {181, {127, 280}},
          {240, {96, 159}}, {300, {108, 38}}, {360, {263, 43}}, {420, {404, 43}}},
         {{6, {474, 400}}, {12, {333, 400}}, {18, {23, 329}}, {24, {13, 208}}, {30, {23, 87}}, {36, {263, 15}},
          {42, {404, 15}}}},
        {"right, six seats", 2, false,
         {{60, {439, 296}}, {61, {451, 277}}, {62, {463, 258}}, {63, {475, 239}}, {64, {475, 220}}, {120, {263, 296}},
          {180, {93, 216}}, {240, {93, 85}}, {300, {236, 43}}, {360, {412, 43}}},
         {{6, {439, 400}}, {12, {263, 400}}, {18, {13, 277}}, {24, {13, 147}}, {30, {236, 15}}, {36, {412, 15}}}},
        {"right, simple dealer cards", 5, true, {{0, {556, 173}}, {1, {556, 155}}, {2, {556, 137}}}, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written for false as well as true: the fixture is not set up anew between rows, so an
        // option left by the row before would reach this build.
        Set(OptSimpleDealerCards, c.simpleDealerCards);
        ASSERT_TRUE(Build(c.format, 0));
        // EXPECT, not ASSERT, so that one run reports every wrong place of a row.
        for (const auto& [slot, place] : c.cards) EXPECT_EQ(Card(slot), place) << "slot " << slot;
        for (const auto& [hand, place] : c.bets) EXPECT_EQ(Bet(hand), place) << "hand " << hand;
    }
}

TEST_F(LayoutExamples, SeatEndsSpotHeightsAndShiftsAt640) {
    ASSERT_TRUE(Build(3, 0));
    // The same place as slot 125 in the test above, where the step between seat 2's cards drops
    // from 19 to 17.
    EXPECT_EQ(game.SeatEndPlace[2], QPoint(570, 97));
    EXPECT_EQ(game.CrosswiseShift, 0);
    EXPECT_EQ((std::vector<int>{game.SeatSpotY[2], game.SeatSpotY[3], game.SeatSpotY[4], game.SeatSpotY[5],
                                game.SeatSpotY[6]}),
              (std::vector<int>{110, 180, 200, 180, 165}));
    ASSERT_TRUE(Build(0, 0));
    // On this table seat 2's cards also move 12 sideways: x 536, 548, 560 and 572 for slots 120 to
    // 123, while slot 124 stays at 572.
    EXPECT_EQ(game.CrosswiseShift, 12);
    ASSERT_TRUE(Build(4, 0));
    // Seats 6 and 7 lie along the bottom edge when the dealer is on the left and share one height;
    // with the dealer on the right these are seats 1 and 2.
    EXPECT_EQ(game.SeatSpotY[6], 238);
    EXPECT_EQ(game.SeatSpotY[7], 238);
    ASSERT_TRUE(Build(2, 0));
    EXPECT_EQ(game.SeatSpotY[1], 238);
    EXPECT_EQ(game.SeatSpotY[2], 238);
}

// Split hands never share a place: hand 4 and hand 5 take steps of their own beyond hand 1's.
TEST_F(LayoutExamples, EverySplitHandOfASeatHasAPlaceOfItsOwn) {
    for (int format : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(format);
        ASSERT_TRUE(Build(format, 2));
        for (int s = 1; s <= game.SeatCount; ++s) {
            if (game.CurrentDealerSide == DealerSide::Top && (s == 1 || s == game.SeatCount)) continue;  // end seats: no split places
            // Starting b after a compares each pair once, ten for a seat. The unsplit hand, number
            // 0, takes no part.
            for (int a = 1; a <= 5; ++a)
                for (int b = a + 1; b <= 5; ++b)
                    EXPECT_NE(Card(60 * s + 10 * a), Card(60 * s + 10 * b)) << "seat " << s << " hands " << a << ", " << b;
        }
    }
    // Seat 2's unsplit hand lies at x 570 and the steps go left. Hands 2, 3 and 1 take the first
    // three, at 546, 522 and 498, which leaves 474 and 450 for hands 4 and 5.
    ASSERT_TRUE(Build(3, 0));
    EXPECT_EQ(Card(160), QPoint(474, 190));  // seat 2, hand 4: four steps of 24
    EXPECT_EQ(Card(170), QPoint(450, 190));  // hand 5: five steps
    EXPECT_EQ(Bet(17), QPoint(438, 288));    // hand 5's chips a chip width beyond hand 4's
}

TEST_F(LayoutExamples, CardSizeByTableSize) {
    // Standard cards come in three sizes: 67 * 1.25 gives 84 at size 1, 67 * 1.6 gives 107 at
    // sizes 2 and 3, and 67 * 2 gives 134 at sizes 4 and 5. Lifelike cards depend on the format
    // too: at size 4 they are 125 x 129 for format 3 but 100 x 103 for format 11.
    const struct {
        int size, format;
        bool lifelike;
        int width, height;
    } table[] = {{0, 3, false, 67, 92},  {1, 3, false, 84, 115}, {2, 3, false, 107, 147}, {3, 3, false, 107, 147},
                 {4, 3, false, 134, 184}, {5, 3, false, 134, 184}, {2, 3, true, 100, 103},  {4, 3, true, 125, 129},
                 {1, 11, true, 78, 80},   {4, 11, true, 100, 103}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.size * 100 + row.format);
        Set(OptLifelike, row.lifelike);
        ASSERT_TRUE(Build(row.format, row.size));
        EXPECT_EQ(game.CardWidth, row.width);
        EXPECT_EQ(game.CardHeight, row.height);
    }
}

}  // namespace
}  // namespace dmbj::test
