/*
 * Runs hand-made player records through RepairTableLimits and checks which minimum and maximum
 * pair is chosen afterwards and what it holds.
 */
#include "SessionFixture.h"
#include "session/StartUpValues.h"

namespace dmbj {
namespace {

TEST(TableLimitsRepairTest, ARecordWithoutLimitsGetsThePresetRangesAndAChosenRangeInUseIsKept) {
    struct Case {
        const char* name;
        // Six ranges end to end, minimum before maximum: choice 1 reads entries 2 and 3, here 10
        // and 1000.
        std::array<std::int16_t, 12> limits;
        int choice;
        int expectChoice;
        int expectMin, expectMax;
    };
    // An unusable choice moves to the one range in use: 9 with only entries 4 and 5 filled becomes
    // 2. With no valid range, choice 0 must hold 5 to 500.
    const Case cases[] = {
        {"a new player's empty limits", {}, 0, 0, 5, 500},
        {"a chosen range in use", {5, 500, 10, 1000, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, 10, 1000},
        {"the custom range", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 50}, 5, 5, 2, 50},
        {"a chosen range not in use", {0, 0, 25, 2500, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 1, 25, 2500},
        {"a choice outside the ranges", {0, 0, 0, 0, 100, 5000, 0, 0, 0, 0, 0, 0}, 9, 2, 100, 5000},
        {"a maximum below its minimum", {50, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 5, 500},
    };
    for (const Case& c : cases) {
        PlayerRecord r;
        r.TableLimits = c.limits;
        r.LimitsChoice = static_cast<std::int16_t>(c.choice);
        RepairTableLimits(r);
        EXPECT_EQ(r.LimitsChoice, c.expectChoice) << c.name;
        EXPECT_EQ(r.TableLimits[static_cast<std::size_t>(2 * r.LimitsChoice)], c.expectMin) << c.name;
        EXPECT_EQ(r.TableLimits[static_cast<std::size_t>(2 * r.LimitsChoice + 1)], c.expectMax) << c.name;
    }
}

}  // namespace
}  // namespace dmbj
