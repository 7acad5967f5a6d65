#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "shared/records/BetStrategyRecord.h"
#include "shared/records/ErrorTablesRecord.h"
#include "shared/records/PlayMaskRecord.h"
#include "shared/records/PlayStrategyRecord.h"

namespace dmbj::state {

// A working strategy table, indexed [row][dealer column] (up card 2..10 -> 0..8, ace -> 9).
using StrategyTable = std::array<std::array<std::int16_t, 10>, 10>;

// The error panel beside the table (`pnlerr`) and its details button (`cmdq`), as the play check leaves them.
struct ErrorPanelState {
    QString Caption;
    int BackColor = 0;         // RGB value as the platform gives colours (255 red, 65535 yellow)
    int ForeColor = 16777215;
    bool Visible = false;
    bool DetailsVisible = false;  // `cmdq`
};

struct StrategyState {
    PlayStrategyRecord CurrentPlayStrategy{};
    BetStrategyRecord CurrentBetStrategy{};
    ErrorTablesRecord PlayerErrorTables{};
    PlayMaskRecord PlayMaskA{};
    PlayMaskRecord PlayMaskB{};

    // Working tables of the loaded playing strategy (rule variant chosen, codes resolved).
    StrategyTable HardStandTable{};
    StrategyTable HardDoubleTable{};
    StrategyTable SoftDoubleTable{};
    StrategyTable PairSplitTable{};
    StrategyTable SoftStandTable{};
    StrategyTable SurrenderTable{};
    bool PlayStrategyLoaded = false;  // false until a strategy file was found and loaded

    int InsuranceIndex = 0;  // in tenths; 9998 by hand, 9999 never
    QString StrategyName;
    bool StrategySwitching = false;
    std::array<int, 6> StrategySwitchCards{};
    std::array<int, 6> StrategySwitchTo{};
    int SwitchedStrategy = -100;  // -100: nothing loaded by switching yet
    int CountStartOffset = 1;      // pivot values of an unbalanced count
    int CountKeyValue = 0;
    bool LoadingSecondStrategy = false;
    bool LoadingSwitchStrategy = false;
    // Second strategy: position b * 30 + p (b = up card - 1, p the hand position).
    std::array<std::int16_t, 301> HardStandLookup{};
    std::array<std::int16_t, 301> HardDoubleLookup{};
    std::array<std::int16_t, 301> SoftDoubleLookup{};
    std::array<std::int16_t, 301> SoftStandLookup{};
    std::array<std::int16_t, 301> PairSplitLookup{};

    // What the correct-play engine leaves for the play check.
    int CheckTable = 0;      // DecisionKind of the deciding table
    int CheckColumn = -1;    // hand row of the deciding cell
    int CheckRow = 0;        // dealer column
    int CheckTableRow = -1;  // hand row in the table of the kind under check
    int CheckCategory = 0;   // DecisionKind of the user's action
    // Inputs the play check prepares for the engine.
    bool CheckInsurance = false;
    bool CheckMayDouble = false;
    bool CheckMayDoubleSoft = false;
    bool CheckMaySplit = false;
    bool CheckMaySurrender = false;
    int CheckFirstCard = 0;
    int CheckSecondCard = 0;
    int FirstCardCode = 0;
    int SecondCardCode = 0;

    // Session decision counters: [kind][0] decisions, [kind][1] errors (16-bit, saturating).
    std::array<std::array<std::int16_t, 2>, 16> DecisionCounts{};
    std::int32_t PlayDecisionCount = 0;
    std::int32_t PlayErrorCount = 0;
    int CorrectPlay = 0;
    bool CorrectionPending = false;
    QString ErrorText;
    bool ErrorPauseBusy = false;
    int PercentCorrectShown = 0;
    int PercentCorrect = 0;  // written into each hand's log entry
    ErrorPanelState ErrorPanel{};

    // Betting engine. Ramps [row][column]; rows 0..21, or 0..131 with parts by shoe depth.
    std::array<std::array<std::int16_t, 51>, 132> BetRamp{};
    std::array<std::array<std::int16_t, 51>, 132> BetRamp2{};
    int BetRampRows = 22;
    int BetStratByRunningCount = 0;
    int BetStratByDepth = 0;
    int BetStratFirstBet = 0;
    std::array<int, 9> BetStratChoice{};  // elements 1..8: BetStratChoice1 .. BetStratChoice8
    int BetStratChoicesDiffer = 0;
    int BetStratBaseCount = 0;
    int BetStratEntryState = 1;
    std::array<int, 7> BetStratExitRule{};
    std::array<int, 7> BetStratExitLimit{};
    std::array<int, 7> BetStratEntryRule{};
    std::array<int, 7> BetStratEntryLimit{};
    int BetStratHasRules = 0;
    int BetStratInPlay = 0;
    std::array<int, 8> BetStratPartFile{};
    std::array<int, 8> BetStratPartStart{};
    std::array<std::int16_t, 501> BetStratPartByCards{};  // by the number of the card about to be dealt
    std::array<std::int16_t, 501> BetStratRowShift{};
};

}  // namespace dmbj::state
