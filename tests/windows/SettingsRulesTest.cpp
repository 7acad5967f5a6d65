// The rule interlocks over a full set of rule boxes 0..99, with a box changed by a rule raising its own event
// (as the window's boxes do), and over the settings window's own thirteen boxes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "windows/SettingsWindowRules.h"

namespace dmbj {
namespace settings_rules_test {

// An in-memory set of boxes for the interlocks to work on. RunRuleInterlocks reads and changes it
// through the RuleBoxes calls, and SetTicked calls RunRuleInterlocks again, so one click can set
// off a chain of rules before Click returns.
class FakeRuleBoxes : public RuleBoxes {
public:
    FakeRuleBoxes() { enabled.fill(true); }
    bool Has(int n) const override { return n >= 0 && n < 100 && !missing.count(n); }
    bool Ticked(int n) const override { return Has(n) && ticked[static_cast<std::size_t>(n)]; }
    // A box that already has the wanted state returns before its event is raised. That ends the
    // chain when two rules point at each other, as 3 and 79 do. The new state is stored before the
    // interlocks run, so a nested rule reads the changed box.
    void SetTicked(int n, bool on) override {
        if (!Has(n) || ticked[static_cast<std::size_t>(n)] == on) return;
        ticked[static_cast<std::size_t>(n)] = on;
        RunRuleInterlocks(*this, n, on ? -1 : 0);  // the changed box raises its Click
    }
    void SetEnabled(int n, bool on) override {
        if (Has(n)) enabled[static_cast<std::size_t>(n)] = on;
    }
    // The call is only recorded, so a test can compare the exact list of environment boxes a rule
    // asked to clear.
    void ClearEnvironmentBox(int n) override { clearedEnvironment.push_back(n); }
    void SetDecks(int d) override { decks = d; }
    void RefreshPenetration() override { ++refreshes; }

    // The user ticks or unticks box n.
    void Click(int n, bool on) {
        // Unlike SetTicked, there is no comparison with the old state, so the interlocks run even
        // when the box already stands that way. The table relies on it: "3 unticked clears 4"
        // starts from {4}, where 3 is not ticked at all.
        ticked[static_cast<std::size_t>(n)] = on;
        RunRuleInterlocks(*this, n, on ? -1 : 0);
    }
    std::set<int> TickedSet() const {
        std::set<int> s;
        for (int n = 0; n < 100; ++n)
            if (ticked[static_cast<std::size_t>(n)]) s.insert(n);
        return s;
    }

    std::array<bool, 100> ticked{};
    std::array<bool, 100> enabled{};
    std::set<int> missing;
    std::vector<int> clearedEnvironment;
    int decks = 4;
    int refreshes = 0;
};

class SettingsRulesTest : public ::testing::Test {
protected:
    // Some rules read option 14 from the player's record and not from the boxes, so the record
    // starts with its low flags off.
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
    }
};

struct RuleCase {
    const char* what;
    std::set<int> before;
    int box;
    bool tick;
    std::set<int> after;
    // The option as the player's record holds it, independent of whether box 14 is ticked in the
    // window.
    bool stored14 = false;
};

TEST_F(SettingsRulesTest, EveryRuleTicksAndClearsItsBoxes) {
    // The after set is the complete result, so a box ticked or left over by mistake fails the case
    // too. Some results come from a chain. With stored 14 on, ticking 25 ticks 20, the event of 20
    // clears 20 again, and that untick clears 25, which leaves nothing. In the same way 54 clears
    // 14, and the untick of 14 takes 9 and 53 along.
    const std::vector<RuleCase> cases = {
        {"1 ticked clears 78", {78}, 1, true, {1}},
        {"1 unticked changes nothing", {78}, 1, false, {78}},
        {"78 ticked clears 1", {1}, 78, true, {78}},
        {"2 ticked clears 16 and 34", {16, 34}, 2, true, {2}},
        {"3 ticked clears 79, 4 stays", {79, 4}, 3, true, {3, 4}},
        {"3 unticked clears 4 while 79 is unticked", {4}, 3, false, {}},
        {"3 unticked keeps 4 while 79 is ticked", {79, 4}, 3, false, {4, 79}},
        {"4 ticked ticks 3", {}, 4, true, {3, 4}},
        {"4 ticked with 79 leaves 3 unticked", {79}, 4, true, {4, 79}},
        {"79 ticked clears 3 and keeps 4", {3, 4}, 79, true, {4, 79}},
        {"79 unticked clears 4 while 3 is unticked", {4}, 79, false, {}},
        {"11 ticked clears the other games and 7", {7, 38}, 11, true, {11}},
        {"14 ticked", {30, 20, 25, 38}, 14, true, {9, 14, 53}},
        {"14 unticked clears 9, 53 and 30", {9, 53, 30}, 14, false, {}},
        {"15 ticked ticks 50", {}, 15, true, {15, 50}},
        {"16 ticked clears 2 and 34", {2, 34}, 16, true, {16}},
        {"17 ticked ticks 18, clears 34 and 23", {23, 34}, 17, true, {17, 18}},
        {"17 unticked leaves 18", {18}, 17, false, {18}},
        {"18 ticked clears 23", {23}, 18, true, {18}},
        {"18 unticked clears 17", {17}, 18, false, {}},
        {"20 ticked stays with stored 14 off", {}, 20, true, {20}},
        {"20 ticked is cleared with stored 14 on", {}, 20, true, {}, true},
        {"20 unticked clears 25", {25}, 20, false, {}},
        {"22 unticked clears 33", {33, 24, 36}, 22, false, {24, 36}},
        {"24 unticked clears 33", {33, 22, 36}, 24, false, {22, 36}},
        {"36 unticked clears 33", {33, 22, 24}, 36, false, {22, 24}},
        {"23 ticked clears both peeks", {17, 18}, 23, true, {23}},
        {"25 ticked ticks 20", {}, 25, true, {20, 25}},
        {"25 ticked with stored 14 on ends with neither", {}, 25, true, {}, true},
        {"30 ticked clears 53", {53}, 30, true, {30}},
        {"53 ticked clears 30", {30}, 53, true, {53}},
        {"31 ticked", {32, 43, 55}, 31, true, {31}},
        {"32 ticked", {31, 43, 55}, 32, true, {32}},
        {"43 ticked", {31, 32, 55}, 43, true, {43}},
        {"55 ticked clears the sevens bonuses and the other games", {31, 32, 43, 11}, 55, true, {55}},
        {"33 ticked ticks 22, 24 and 36", {}, 33, true, {22, 24, 33, 36}},
        {"33 unticked leaves 22, 24 and 36", {22, 24, 36}, 33, false, {22, 24, 36}},
        {"34 ticked clears 2, 16 and 17", {2, 16, 17, 18}, 34, true, {18, 34}},
        {"50 unticked clears 15", {15}, 50, false, {}},
        {"65 ticked", {66, 67}, 65, true, {65}},
        {"66 ticked", {65, 67}, 66, true, {66}},
        {"67 ticked", {65, 66}, 67, true, {67}},
        {"14 cleared by another game takes 9 and 53 with it", {14, 9, 53}, 54, true, {54}},
        {"0, 6 and 7 trigger nothing", {1, 2}, 0, true, {0, 1, 2}},
    };
    for (const RuleCase& c : cases) {
        // The record is global and outlives the boxes of one case, so the flag is written both
        // ways for each case.
        game.CurrentPlayer.OptionFlagsLow[OptDealerCardsBothUp] = c.stored14 ? 'Y' : 'N';
        FakeRuleBoxes b;
        // Written straight into the array, so no rule runs yet. This allows starting sets that
        // clicks would not leave standing, such as 16 with 34.
        for (int n : c.before) b.ticked[static_cast<std::size_t>(n)] = true;
        b.Click(c.box, c.tick);
        EXPECT_EQ(b.TickedSet(), c.after) << c.what;
    }
}

// Takes the games as ordered pairs, so both "g after other" and "other after g" are tried. The
// inner loop looks at the whole list, because a rule that cleared the old game could still tick a
// third one.
TEST_F(SettingsRulesTest, OnlyOneSpecialGameStaysTicked) {
    for (int g : SpecialGames)
        for (int other : SpecialGames) {
            if (g == other) continue;
            FakeRuleBoxes b;
            b.ticked[static_cast<std::size_t>(other)] = true;
            b.Click(g, true);
            EXPECT_TRUE(b.Ticked(g)) << g << " after " << other;
            for (int h : SpecialGames)
                if (h != g) {
                    EXPECT_FALSE(b.Ticked(h)) << g << " after " << other << ": " << h;
                }
        }
}

// Boxes 65, 66 and 67 follow 38, box 84 follows 39 and box 76 follows 11. The boxes start enabled,
// so it is the untick that shows the rule taking them away.
TEST_F(SettingsRulesTest, SubOptionsAreEnabledOnlyWithTheirGame) {
    FakeRuleBoxes b;
    b.Click(38, true);
    for (int n : {65, 66, 67}) EXPECT_TRUE(b.enabled[static_cast<std::size_t>(n)]);
    b.Click(38, false);
    for (int n : {65, 66, 67}) EXPECT_FALSE(b.enabled[static_cast<std::size_t>(n)]);
    b.Click(39, true);
    EXPECT_TRUE(b.enabled[84]);
    b.Click(39, false);
    EXPECT_FALSE(b.enabled[84]);
    b.Click(11, true);
    EXPECT_TRUE(b.enabled[76]);
    b.Click(11, false);
    EXPECT_FALSE(b.enabled[76]);
    // Ticking 14 clears the flashing hole card of the environment boxes.
    b.Click(14, true);
    // The list has collected since the first click, so this also shows that 38, 39 and 11 asked
    // for no environment box.
    EXPECT_EQ(b.clearedEnvironment, std::vector<int>{OptFlashHoleCard});
}

TEST_F(SettingsRulesTest, TheSingleDeckBonusPackage) {
    FakeRuleBoxes b;
    b.Click(94, true);
    EXPECT_EQ(b.TickedSet(), (std::set<int>{0, 1, 2, 3, 4, 6, 13, 15, 22, 24, 36, 50, 53, 61, 89, 90, 91, 92, 93, 94}));
    EXPECT_EQ(b.decks, 1);
    EXPECT_EQ(b.refreshes, 1);
    // A value other than the 1 that ticking set, so a write to the decks during the untick would
    // show.
    b.decks = 6;
    b.Click(94, false);
    // Unticking does not go back to the empty set the test began with: these boxes stay ticked.
    EXPECT_EQ(b.TickedSet(), (std::set<int>{0, 1, 3, 6, 22, 24, 36}));
    EXPECT_EQ(b.decks, 6);  // unticking leaves the decks alone
}

TEST_F(SettingsRulesTest, TheSpanish21PackageTakesExactlyTheTensOutAndPutsThemBack) {
    auto& removed = game.CurrentPlayer.RemovedCards;
    // Neither 0 nor 416 is a ten position, so both must stay at -1 through the tick and the
    // untick. Only the tens may be put back to 0.
    removed[0] = -1;    // a card the player took out himself
    removed[416] = -1;
    FakeRuleBoxes b;
    b.Click(96, true);
    EXPECT_EQ(b.TickedSet(), (std::set<int>{0, 1, 2, 3, 4, 6, 13, 15, 22, 24, 36, 50, 89, 92, 95, 96}));
    int tens = 0;
    for (int position = 0; position < 417; ++position) {
        const bool ten = IsTenPosition(position);
        tens += ten;
        const std::int16_t expected = ten || position == 0 || position == 416 ? -1 : 0;
        EXPECT_EQ(removed[static_cast<std::size_t>(position)], expected) << position;
    }
    EXPECT_EQ(tens, 32);
    // The tens lie 13 apart from position 9 on: 9 + 13 = 22, and 9 + 13 * 31 = 412 is the 32nd and
    // last. The next step, 425, must not count as a ten.
    EXPECT_TRUE(IsTenPosition(9) && IsTenPosition(22) && IsTenPosition(412) && !IsTenPosition(425));

    b.Click(96, false);
    EXPECT_EQ(b.TickedSet(), (std::set<int>{0, 1, 2, 3, 6, 22, 24, 36}));
    for (int position = 0; position < 417; ++position)
        EXPECT_EQ(removed[static_cast<std::size_t>(position)], position == 0 || position == 416 ? -1 : 0) << position;
}

TEST_F(SettingsRulesTest, OnePackageReplacesTheOther) {
    FakeRuleBoxes b;
    b.Click(96, true);
    b.Click(94, true);  // clearing 96 runs its own untick: the tens come back
    // The same set as when 94 is ticked from an empty start, so nothing of the other package, such
    // as 95, is left behind.
    EXPECT_EQ(b.TickedSet(), (std::set<int>{0, 1, 2, 3, 4, 6, 13, 15, 22, 24, 36, 50, 53, 61, 89, 90, 91, 92, 93, 94}));
    EXPECT_EQ(game.CurrentPlayer.RemovedCards[9], 0);
    b.Click(96, true);
    EXPECT_FALSE(b.Ticked(94));
    EXPECT_EQ(game.CurrentPlayer.RemovedCards[9], -1);
}

TEST_F(SettingsRulesTest, StepsOnBoxesTheWindowLacksAreSkipped) {
    // The settings window's boxes only.
    FakeRuleBoxes b;
    const std::set<int> windowBoxes = {0, 1, 2, 6, 7, 17, 18, 22, 23, 24, 33, 36, 78};
    // For a missing box Has is false, so SetTicked and SetEnabled do nothing and Ticked reads as
    // off. A rule may therefore name a box the window does not have.
    for (int n = 0; n < 100; ++n)
        if (!windowBoxes.count(n)) b.missing.insert(n);
    b.ticked[23] = true;
    b.Click(17, true);  // clears 34 (missing), then 23
    EXPECT_EQ(b.TickedSet(), (std::set<int>{17, 18}));
    for (int n : {2, 0, 6, 7}) {
        // A copy, so each box is clicked from the same state {17, 18} with the same boxes missing.
        // Box 2, for example, has only 16 and 34 to clear, and both are missing here.
        FakeRuleBoxes w = b;
        w.Click(n, true);
        std::set<int> expected = {17, 18, n};
        EXPECT_EQ(w.TickedSet(), expected) << n;
    }
}

}  // namespace settings_rules_test
}  // namespace dmbj
