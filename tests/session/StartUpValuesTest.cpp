/*
 * Checks what a start does to a player's record and to the shared game state. Some routines fill
 * in only what is empty, while others overwrite what the player had. The tests change the global
 * `game` and call one routine at a time, and several later checks build on what an earlier call
 * left there, so the order of steps within a test matters.
 */
#include "SessionFixture.h"
#include "session/Options.h"
#include "session/StartUpValues.h"

namespace dmbj {
namespace {

class StartUpValuesTest : public SessionFixture {};

TEST_F(StartUpValuesTest, EmptyKeyMapGetsTheDefaultsAndAFilledOneIsKept) {
    PlayerRecord& r = game.CurrentPlayer;
    // One key in slot 17 does not make the map count as filled: the defaults still go in around
    // it.
    r.KeyMap[17] = 'Q';
    FillDefaultKeyMap(r);
    // The length is given because the expected map holds zero bytes. `\000` uses all three octal
    // digits, so the 4 after it is a key of its own in slot 20.
    EXPECT_EQ(QByteArray(r.KeyMap.data(), 25), QByteArray("GHSPDR?ZLF123B0YNQ\0\0004567\0", 25));
    r.KeyMap.fill(0);
    r.KeyMap[0] = ' ';  // the space bar is a key
    FillDefaultKeyMap(r);
    EXPECT_EQ(r.KeyMap[1], 0);
}

TEST_F(StartUpValuesTest, ZeroFieldsAreRepairedAndOthersKept) {
    PlayerRecord& r = game.CurrentPlayer;
    r.Penetration = 25;
    r.SeatNames[1] = QString(10, ' ');
    r.SeatNames[2] = QString(10, QChar(0));
    RepairPlayerRecordAtStart(r);
    EXPECT_EQ(r.Penetration, 25);
    EXPECT_EQ(r.Block5952[6], 26);
    EXPECT_EQ(r.UserSpots, 2);
    EXPECT_EQ(r.BettingUnit, 1);
    EXPECT_EQ(r.EffectsVolume, 76);
    EXPECT_EQ(r.VoiceVolume, 82);
    EXPECT_EQ(r.AnimationSpeed, 10);
    EXPECT_EQ(r.LastDeckPrecision, 1);
    EXPECT_EQ(r.SeatNames[1], "Player 1");
    EXPECT_EQ(r.SeatNames[2], QString(10, QChar(0)));  // zero bytes are not blanks
    // Only zero brings in the default of 60; the 25 above was kept.
    r.Penetration = 0;
    RepairPlayerRecordAtStart(r);
    EXPECT_EQ(r.Penetration, 60);
}

TEST_F(StartUpValuesTest, PercentagesRoundHalfToEven) {
    struct Case {
        int plays, errors, percent;
    };
    // 125 errors in 1000 leave 87.5, which goes up to 88; 375 leave 62.5, which goes down to 62,
    // where rounding halves up would give 63. The last case must stay last, as its 67 is expected
    // again below.
    for (Case c : {Case{1000, 125, 88}, Case{1000, 375, 62}, Case{3, 1, 67}}) {
        game.ErrorPanel.Caption = "50%";
        game.BetPanel.Caption = "50%";
        game.CurrentPlayer.AccuracyCounts = {c.plays, c.errors, c.plays, c.errors};
        TakeOverSessionCounters();
        EXPECT_EQ(game.PercentCorrectShown, c.percent) << c.errors;
        EXPECT_EQ(game.PercentBetsCorrectShown, c.percent) << c.errors;
    }
    EXPECT_EQ(game.ErrorPanel.Caption, "");  // the panels wait for the next judgement
    EXPECT_EQ(game.BetPanel.Caption, "");
    game.CurrentPlayer.DecisionCount(4, 1) = 3;
    game.CurrentPlayer.AccuracyCounts = {0, 0, 0, 0};
    game.ErrorPanel.Caption = "90%";
    TakeOverSessionCounters();
    EXPECT_EQ(game.DecisionCounts[4][1], 3);
    EXPECT_EQ(game.PercentCorrectShown, 67);  // no plays: the last percentage and the panel stay
    EXPECT_EQ(game.ErrorPanel.Caption, "90%");
}

TEST_F(StartUpValuesTest, ColoursAndOptionsAreForcedAtEveryStart) {
    PlayerRecord& r = game.CurrentPlayer;
    r.FeltColor = Rgb(200, 0, 200);
    SetOption(OptShowPercentCorrect, true);
    SetOption(OptTwoFiftyChips, true);
    ApplyStartUpValues(true);
    // Red is the low byte of a colour, so this is a green of 128 and nothing is left of the purple
    // set above.
    EXPECT_EQ(r.FeltColor, 0x008000);
    EXPECT_EQ(r.BarBackColor, 0xFFFF00);  // RGB(0, 255, 255)
    EXPECT_EQ(r.PlayStrategyNumber, 5);
    EXPECT_TRUE(GetOption(OptHideTaskBar));
    EXPECT_TRUE(GetOption(OptNoAssistantAtTable));
    EXPECT_TRUE(GetOption(OptDiscardTray));
    EXPECT_FALSE(GetOption(OptShowPercentCorrect));
    EXPECT_EQ(game.ChipValues[6], Currency::FromDouble(2.5));
    // The new option reaches the chip values only through the call that follows.
    SetOption(OptTwoFiftyChips, false);
    SetChipValues();
    EXPECT_EQ(game.ChipValues[6], Currency::FromDouble(0.5));
    EXPECT_EQ(game.CardsDealt, 10000);
    // The marker value reaches index 7 and stops before 8.
    EXPECT_EQ(game.SeatDirtyRect[7][0], 9999);
    EXPECT_EQ(game.SeatDirtyRect[8][0], 0);
    // The factor drops from 3 to 2 between table sizes 1 and 2.
    for (auto [size, factor] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{2, 2}, std::pair{5, 2}}) {
        r.TableSize = static_cast<std::int16_t>(size);
        ApplyStartUpValues(false);
        EXPECT_EQ(game.AnimStepFactor, factor) << size;
    }
}

}  // namespace
}  // namespace dmbj
