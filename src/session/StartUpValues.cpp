/*
 * Prepares the loaded player record and the shared game state for the first round.
 * ApplyStartUpValues runs the other steps in a fixed order: forced options and colours, default
 * keys, repair of unset record fields, the saved counters, then the round and drag state. Changes
 * to the record last beyond this run, because the session start saves the record right after.
 */
#include "session/StartUpValues.h"

#include "session/Options.h"
#include "shared/Codes.h"
#include "shared/Accuracy.h"
#include "shared/GameState.h"

namespace dmbj {

void FillDefaultKeyMap(PlayerRecord& r) {
    // A first slot that is not 0 means the map was filled before, so the player's own keys are
    // kept as a whole. Slots missing from the list below keep what they hold.
    if (r.KeyMap[0] != 0) return;
    struct Key {
        KeySlot slot;
        char key;
    };
    static constexpr Key keys[] = {
        {KeySlot::Deal, 'G'},         {KeySlot::Hit, 'H'},          {KeySlot::Stand, 'S'},
        {KeySlot::Split, 'P'},        {KeySlot::Double, 'D'},       {KeySlot::Surrender, 'R'},
        {KeySlot::ErrorInfo, '?'},    {KeySlot::Pause, 'Z'},        {KeySlot::ChangeLimits, 'L'},
        {KeySlot::Foul, 'F'},         {KeySlot::SelectSpot1, '1'},  {KeySlot::SelectSpot2, '2'},
        {KeySlot::SelectSpot3, '3'},  {KeySlot::BetMinimum, 'B'},   {KeySlot::ClearBets, '0'},
        {KeySlot::Insure, 'Y'},       {KeySlot::Pass, 'N'},         {KeySlot::SelectSpot4, '4'},
        {KeySlot::SelectSpot5, '5'},  {KeySlot::SelectSpot6, '6'},  {KeySlot::SelectSpot7, '7'},
    };
    for (const Key& k : keys) r.KeyMap[static_cast<std::size_t>(k.slot)] = k.key;
}

void RepairPlayerRecordAtStart(PlayerRecord& r) {
    // Zero counts as "not set" in these fields, so a stored 0 does not survive a start: an
    // EffectsVolume of 0 becomes 76, while 1 stays 1.
    auto orDefault = [](std::int16_t& v, int value) {
        if (v == 0) v = static_cast<std::int16_t>(value);
    };
    orDefault(r.Block5952[6], 26);
    orDefault(r.UserSpots, 2);
    orDefault(r.BettingUnit, 1);
    orDefault(r.EffectsVolume, 76);
    orDefault(r.VoiceVolume, 82);
    orDefault(r.AnimationSpeed, 10);
    orDefault(r.BiasedShoePercent, 50);
    orDefault(r.HopEntryCount, 4);
    orDefault(r.LastDeckPrecision, 1);
    orDefault(r.Penetration, 60);
    if (r.SeatNames[1] == QString(10, QLatin1Char(' '))) r.SeatNames[1] = QStringLiteral("Player 1");
    if (r.Block1946 == 0.0f) r.Block1946 = 1.0f;
    RepairTableLimits(r);
}

void RepairTableLimits(PlayerRecord& r) {
    // A range is in use when its minimum is above 0 and its maximum not below it; a table whose chosen range is
    // not in use would refuse every bet (a limit of $0 to $0).
    auto inUse = [&r](int range) {
        // Minimum and maximum lie side by side: range 2 uses elements 4 and 5.
        const int minimum = r.TableLimits[static_cast<std::size_t>(2 * range)];
        const int maximum = r.TableLimits[static_cast<std::size_t>(2 * range + 1)];
        return minimum > 0 && maximum >= minimum;
    };
    // The choice is checked against 0 to 5 before it is used as an index. If it fails, the lowest
    // range in use is taken: with range 3 chosen at 0 to 0 and range 1 at 10 to 1000, the choice
    // becomes 1.
    if (r.LimitsChoice >= 0 && r.LimitsChoice <= 5 && inUse(r.LimitsChoice)) return;
    for (int range = 0; range <= 5; ++range) {
        if (inUse(range)) {
            r.LimitsChoice = static_cast<std::int16_t>(range);
            return;
        }
    }
    // Reached only when none of the six ranges is in use. The ten numbers fill ranges 0 to 4, and
    // the choice becomes range 0, 5 to 500; range 5 is left as it was.
    static constexpr std::int16_t presets[10] = {5, 500, 10, 1000, 25, 2500, 100, 5000, 500, 10000};
    for (int i = 0; i < 10; ++i) r.TableLimits[static_cast<std::size_t>(i)] = presets[i];
    r.LimitsChoice = 0;
}

// These values replace whatever the player had saved, at each call. Only the task bar option
// depends on the setup window having been shown.
void ForceStartOptionsAndColors(bool setupWindowShown) {
    PlayerRecord& r = game.CurrentPlayer;
    if (setupWindowShown) SetOption(OptHideTaskBar, true);
    SetOption(OptNoAssistantAtTable, true);
    SetOption(OptShowPercentCorrect, false);
    r.PlayStrategyNumber = 5;
    SetOption(OptDiscardTray, true);
    SetOption(OptRainbowBackground, false);
    SetOption(OptHalfSizeBuffer, false);
    r.FeltColor = Rgb(0, 128, 0);
    r.TableForeColor = Rgb(0, 255, 0);
    r.ChipTextColor = Rgb(0, 0, 0);
    r.BarTextColor = Rgb(0, 0, 255);
    r.BarBackColor = Rgb(0, 255, 255);
    r.MarkColor = Rgb(255, 0, 0);
    r.CardAreaColor = Rgb(255, 0, 0);
    game.FeltColor = r.FeltColor;
}

// The last value follows an option, so the options must be loaded first. It keeps position 6 even
// at 2.5, where it is worth more than the 1 before it.
void SetChipValues() {
    game.ChipValues = {Currency(1000), Currency(500), Currency(100), Currency(25), Currency(5), Currency(1),
                       GetOption(OptTwoFiftyChips) ? Currency::FromDouble(2.5) : Currency::FromDouble(0.5)};
}

void TakeOverSessionCounters() {
    const PlayerRecord& r = game.CurrentPlayer;
    for (int k = 0; k <= 15; ++k)
        for (int c = 0; c <= 1; ++c) game.DecisionCounts[k][c] = r.DecisionCount(k, c);
    game.PlayDecisionCount = r.AccuracyCounts[0];
    game.PlayErrorCount = r.AccuracyCounts[1];
    game.BetDecisionCount = r.AccuracyCounts[2];
    game.BetErrorCount = r.AccuracyCounts[3];
    // With counts to show, the panels start empty in the error box's text colour until the next judgement.
    if (game.PlayDecisionCount > 0) {
        // Worked out only with at least one decision, so the percentage never has a zero count to
        // divide by.
        game.PercentCorrectShown = PercentCorrect(game.PlayDecisionCount, game.PlayErrorCount);
        game.ErrorPanel.Caption.clear();
        game.ErrorPanel.ForeColor = game.ErrorBoxForeColor;
    }
    if (game.BetDecisionCount > 0) {
        game.PercentBetsCorrectShown = PercentCorrect(game.BetDecisionCount, game.BetErrorCount);
        game.BetPanel.Caption.clear();
        game.BetPanel.ForeColor = game.ErrorBoxForeColor;
    }
}

void ApplyStartUpValues(bool setupWindowShown) {
    PlayerRecord& r = game.CurrentPlayer;
    game.DarkRedColor = Rgb(128, 0, 0);
    game.DealerErrorRate = 0.5f;
    ForceStartOptionsAndColors(setupWindowShown);
    FillDefaultKeyMap(r);
    game.ErrorBoxBackColor = 0;
    // Must be set before TakeOverSessionCounters, which copies this colour into the panels.
    game.ErrorBoxForeColor = 16777215;
    RepairPlayerRecordAtStart(r);
    TakeOverSessionCounters();
    game.AnimStepFactor = (r.TableSize == 0 || r.TableSize == 1) ? 3 : 2;
    game.SetupStarting = false;
    for (auto& rect : game.SeatDirtyRect) rect = {0, 0, 0, 0};
    // The first two numbers start above the last two, 9999 against 0, so these rectangles enclose
    // no area yet.
    for (int region = 0; region <= 7; ++region) game.SeatDirtyRect[region][0] = game.SeatDirtyRect[region][1] = 9999;
    game.SkipBackBufferBlits = false;
    game.AbortWait = false;
    game.TableInPlay = false;
    game.ReseatPlayersPending = true;
    game.TableReady = 0;
    game.NewRoundPending = true;
    game.SilentDealing = false;
    game.CardsDealt = 10000;
    game.RoundInProgress = false;
    game.InputBusy = false;
    game.WaitState = DecisionWaitState::Idle;
    game.UserHandTurn = 1;
    game.DragAmount = Currency(0);
    game.DragExtra1 = Currency(0);
    game.DragExtra2 = Currency(0);
    game.DragSource = -1;
    game.DealRequested = false;
    game.ShufflingForDeal = false;
    game.SettlingBoxBase = 0;
    SetChipValues();
    game.TableCards.fill(0);
    game.CardValues.fill(0);
    game.CardCounted.fill('N');
    game.TableReady = 1;
}

}  // namespace dmbj
