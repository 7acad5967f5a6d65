/*
 * Checks how option numbers map onto the two flag arrays of the player record. SetOption and
 * GetOption work on the global game state, which is reset before each test. The last two tests
 * encode the record to check its bytes as well.
 */
#include <gtest/gtest.h>

#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { game = GameState{}; }
};

TEST_F(OptionsTest, NumbersBelowHundredUseTheLowArrayAndTheRestTheHighArray) {
    struct Case {
        int number;
        bool high;
        std::size_t element;
    };
    // Numbers from 100 up use element number - 100, so 99 is the last low option used, 100 is high
    // element 0 and 300 is high element 200.
    const Case cases[] = {{0, false, 0}, {OptDealerHitsSoft17, false, 6}, {99, false, 99},
                          {100, true, 0}, {OptHeadsUp, true, 50}, {OptLifelike, true, 84}, {300, true, 200}};
    for (const Case& c : cases) {
        game = GameState{};
        SetOption(c.number, true);
        auto& arr = c.high ? game.CurrentPlayer.OptionFlagsHigh : game.CurrentPlayer.OptionFlagsLow;
        auto& other = c.high ? game.CurrentPlayer.OptionFlagsLow : game.CurrentPlayer.OptionFlagsHigh;
        EXPECT_EQ(arr[c.element], 'Y') << c.number;
        EXPECT_EQ(std::count(arr.begin(), arr.end(), 'Y'), 1) << c.number;
        // All 201 elements of the other array must still be zero, so a write to the wrong array
        // shows up.
        EXPECT_EQ(std::count(other.begin(), other.end(), '\0'), 201) << c.number;
        EXPECT_TRUE(GetOption(c.number)) << c.number;
        SetOption(c.number, false);
        // Switching off writes 'N' and does not put back the zero of a fresh record.
        EXPECT_EQ(arr[c.element], 'N') << c.number;
        EXPECT_FALSE(GetOption(c.number)) << c.number;
    }
}

TEST_F(OptionsTest, OnlyUpperCaseYReadsAsOn) {
    for (char ch : {'y', 'N', ' ', '\0', '1', 'T'}) {
        game.CurrentPlayer.OptionFlagsLow[20] = ch;
        game.CurrentPlayer.OptionFlagsHigh[77] = ch;
        EXPECT_FALSE(GetOption(20)) << int(ch);
        EXPECT_FALSE(GetOption(177)) << int(ch);
    }
    game.CurrentPlayer.OptionFlagsHigh[77] = 'Y';
    EXPECT_TRUE(GetOption(OptAnimateChips));
}

TEST_F(OptionsTest, NumbersOutsideTheRangeReadOffAndWriteNothing) {
    PlayerRecord before = game.CurrentPlayer;
    // -1 and 301 lie just outside the valid range of 0 to 300.
    for (int n : {-1, 301, 1000}) {
        SetOption(n, true);
        EXPECT_FALSE(GetOption(n));
    }
    // Comparing the encoded records catches a stray write to any stored field, not just to the
    // flags.
    EXPECT_EQ(EncodeRecord(game.CurrentPlayer), EncodeRecord(before));
}

TEST_F(OptionsTest, FlagsReachTheRecordBytes) {
    SetOption(OptMultiAction, true);
    SetOption(OptSoundOn, true);
    QByteArray bytes = EncodeRecord(game.CurrentPlayer);
    // The low array starts at byte 36 and the high one at 237, so option 38 is byte 74 and option
    // 100 is byte 237.
    EXPECT_EQ(bytes[36 + 38], 'Y');
    EXPECT_EQ(bytes[237 + 0], 'Y');
    // Element 200 of the low array is the byte just before the high array.
    EXPECT_EQ(bytes[236], '\0');
}

}  // namespace
}  // namespace dmbj
