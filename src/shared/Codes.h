#pragma once
// The program's codes: each a plain enum with the values stored in records and passed between procedures.
#include <cstdint>

namespace dmbj {

// Who owns a hand.
enum class SpotState : std::int16_t { Empty = 0, Human = 1, HumanSplit = 2, Computer = 3, ComputerSplit = 4 };

// Columns of the money table.
enum BetKind : int {
    DoubleDown = 0,
    DoubleWinnings = 1,
    Spare1 = 1,
    MainBet = 2,
    Winnings = 3,
    BlackjackBonus = 4,
    Insurance = 5,
    Tip = 6,
    TipWinnings = 7,
    SideBetB = 8,  // the second side-bet circle
    SideBetA = 9,  // the first side-bet circle
    Box2DoubleDown = 10,
    Box2DoubleWinnings = 11,
    Box2MainBet = 12,
    Box2Winnings = 13,
    Box3DoubleDown = 14,
    Box3DoubleWinnings = 15,
    Box3MainBet = 16,
    Box3Winnings = 17,
    BetKindCount = 18
};

// Answers of the correct-play engine and actions of the player.
enum class PlayDecision : std::int16_t {
    Hit = 0,
    Stand = 1,
    Double = 2,
    Split = 3,
    Surrender = 4,
    Insure = 5,
    DontInsure = 7
};

// Kinds under which decisions and errors are counted.
enum class DecisionKind : std::int16_t {
    Other = 0,
    Surrender = 1,
    Split = 2,
    SoftDouble = 3,
    HardDouble = 4,
    SoftHitStand = 5,
    HardHitStand = 6,
    BustOut = 7,
    BetTooHigh = 8,
    BetTooLow = 9,
    ShouldBeOver = 10,
    ShouldBeUnder = 11,
    ShouldBeNoOverUnder = 12,
    Insurance = 13,
    Camouflage = 14
};

enum class GameMode : std::int16_t { TimedTournament = 0, HandsTournament = 1, Normal = 2 };

enum class DealerSide : std::int16_t { Top = 0, Left = 1, Right = 2 };

// Slots of the player's key map.
enum class KeySlot : int {
    Deal = 0,
    Hit = 1,
    Stand = 2,
    Split = 3,
    Double = 4,
    Surrender = 5,
    ErrorInfo = 6,
    Pause = 7,
    ChangeLimits = 8,
    Foul = 9,
    SelectSpot1 = 10,
    SelectSpot2 = 11,
    SelectSpot3 = 12,
    BetMinimum = 13,
    ClearBets = 14,
    Insure = 15,
    Pass = 16,
    SelectSpot4 = 20,
    SelectSpot5 = 21,
    SelectSpot6 = 22,
    SelectSpot7 = 23,
    Count = 25
};

enum class SoundEffect : std::int16_t {
    None = 0,
    Card = 1,
    ShuffleWait = 2,
    Chips = 3,
    Drip = 4,
    Shuffle = 6,
    Buzz = 20,
    Silent = 30,
    Push = 31,
    ChipIn = 32,
    OddPlay = 33
};

// The working strategy tables (and error tables and play masks) by kind.
enum class StrategyTableKind : std::int16_t {
    HardHitStand = 0,
    HardDouble = 1,
    SoftDouble = 2,
    Split = 3,
    SoftHitStand = 4,
    Surrender = 5,
    InsuranceCounts = 6
};

// Codes of a strategy-table cell besides plain index numbers.
namespace StrategyCell {
constexpr std::int16_t Never = 32000;
constexpr std::int16_t Always = -32000;
constexpr std::int16_t Empty = -32222;
constexpr std::int16_t ReverseIndexOffset = -31500;  // -31999..-31001: reverse index (cell - offset)
constexpr std::int16_t ReverseVR = 1098;             // split table only: reverse form of condition 1017
}  // namespace StrategyCell

// The timed waits that user input may cut short.
enum class DecisionWaitState : std::int16_t {
    Idle = 0,
    Hold = 1,
    RestartWait = 2,
    Decided = 3,
    DecidedWaitAgain = 4
};

}  // namespace dmbj
