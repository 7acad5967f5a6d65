/*
 * Checks the card arithmetic behind the play decisions: what a hand totals, and whether it may be
 * doubled or split, under different house options. Cards are laid straight into table slots
 * without dealing a round, the player's from slot 60 and the dealer's from slot 0.
 * ComputeHandTotals leaves its results in the shared game state, where the tests read them, while
 * DoubleAllowed and SplitAllowed return their answer. The looped cases call SetUp first and then
 * set their options, in that order, so that one case's options and cards don't carry into the
 * next.
 */
#include "play/HandRules.h"
#include "PlayFixture.h"

namespace dmbj::test {
namespace {

class HandRulesTest : public PlayTest {};

// `hard` counts aces as one, while `total` adds ten for an ace where that fits: ace and king are
// 11 hard and 21 in all.
struct TotalCase {
    std::initializer_list<int> ranks;
    std::initializer_list<int> options;
    int total, hard;
};

// Two aces and a king are 12 hard; ten more makes 22, so the total stays 12 unless the 22 rule is
// on, which reads it as 21. In half points a king and a 7 are 1 + 14 = 15.
TEST_F(HandRulesTest, PlayerTotals) {
    const TotalCase cases[] = {
        {{1, 13}, {}, 21, 11},
        {{1, 1}, {}, 12, 2},
        {{1, 1, 13}, {}, 12, 12},
        {{10, 6, 9}, {}, 25, 25},
        {{1, 1}, {OptPlayer22NoBust}, 21, 2},        // soft 22 is not reduced and reads 21
        {{1, 1, 13}, {OptPlayer22NoBust}, 21, 12},
        {{13, 12, 2}, {OptPlayer22NoBust}, 21, 21},
        {{13, 12, 3}, {OptPlayer22NoBust}, 23, 23},
        {{13, 7}, {OptSevenAndAHalf}, 15, 15},      // half points: a ten counts one half
        {{1}, {OptSevenAndAHalf}, 2, 2},
        {{11, 12, 13}, {OptSevenAndAHalf}, 3, 3},
    };
    for (const auto& c : cases) {
        SetUp();
        Options(c.options);
        std::vector<int> codes;
        for (int r : c.ranks) codes.push_back(Card(r));
        int slot = 60;
        for (int code : codes) LayCards(slot++, {code});
        ComputeHandTotals(60, 1);
        EXPECT_EQ(game.HandTotal, c.total);
        EXPECT_EQ(game.HandHardTotal, c.hard);
    }
}

// The same two aces read 21 for a player under this option.
TEST_F(HandRulesTest, DealerTotalsIgnoreThe22Rule) {
    Options({OptPlayer22NoBust});
    LayCards(0, {Card(1), Card(1)});
    ComputeHandTotals(0, 0);
    EXPECT_EQ(game.DealerTotal, 12);
    EXPECT_EQ(game.DealerHardTotal, 2);
}

// One option is switched on per case, so a double that is allowed can be traced to that rule.
struct RuleCase {
    int option;
    std::initializer_list<int> ranks;
    bool allowed;
};

// Soft hands are kept apart from hard ones: ace and 9 are refused under the 10 and 11 rule
// although their hard total is 10, and ace and 6 are refused under the any-hard rule.
TEST_F(HandRulesTest, DoubleAllowedByRule) {
    const RuleCase cases[] = {
        {OptDoubleOn10And11, {5, 6}, true},  {OptDoubleOn10And11, {1, 9}, false},
        {OptDoubleOn10And11, {2, 3, 5}, true},  // asked after a hit: four slots count
        {OptDoubleOn10And11, {4, 5}, false}, {OptDoubleOn9, {4, 5}, true},
        {OptDoubleOn8, {3, 5}, true},        {OptDoubleAnySoft, {1, 6}, true},
        {OptDoubleSoftA8A9Only, {1, 8}, true}, {OptDoubleSoftA8A9Only, {1, 9}, true},
        {OptDoubleSoftA8A9Only, {1, 7}, false}, {OptDoubleAnyHard, {10, 6}, true},
        {OptDoubleAnyHard, {1, 6}, false},   {OptSevenAndAHalf, {13, 12}, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Options({c.option});
        int slot = 60;
        for (int r : c.ranks) LayCards(slot++, {Card(r)});
        // The cases have no names, so a failure prints the option's number.
        EXPECT_EQ(DoubleAllowed(60), c.allowed) << c.option;
    }
}

// By default a king and a queen split because both count ten; the same-rank option refuses them
// but takes two kings of different suits.
TEST_F(HandRulesTest, SplitAllowedByRule) {
    struct SplitCase {
        std::initializer_list<int> options;
        int a, b;
        bool allowed;
    } const cases[] = {
        {{}, Card(13), Card(12), true},
        {{OptSplitTensSameRankOnly}, Card(13), Card(12), false},
        {{OptSplitTensSameRankOnly}, Card(13, 0), Card(13, 2), true},
        {{OptNoSplitAces}, Card(1), Card(1, 1), false},
        {{}, Card(8), Card(7), false},
        {{OptSevenAndAHalf}, Card(3), Card(3, 1), true},
        {{OptSevenAndAHalf}, Card(4), Card(4, 1), false},
    };
    for (const auto& c : cases) {
        SetUp();
        Options(c.options);
        LayCards(60, {c.a, c.b});
        EXPECT_EQ(SplitAllowed(60), c.allowed);
    }
}

}  // namespace
}  // namespace dmbj::test
