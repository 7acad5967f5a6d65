/*
 * Checks how long PaceRound holds up the round and which wait state it leaves behind. Each test
 * schedules its input on the instant clock first and then starts the wait, so that the input
 * arrives while PaceRound is running. Input reaches the wait through WaitState and AbortWait in
 * the global game state. The time checks allow 0.06 seconds for a change to be noticed.
 */
#include <functional>

#include "RoundFixture.h"
#include "round/Pace.h"

namespace dmbj::test {
namespace {

struct PaceCase {
    const char* name;
    std::function<void(InstantClock&)> script;  // input during the wait
    double endsAt;                              // seconds after the start of the wait
    DecisionWaitState stateAfter;
};

class PaceWaits : public RoundTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceWaits, InputInsideTheWaitEndsRestartsOrHoldsIt) {
    // Early surrender lengthens the wait only for a single human, so the count must be fixed for
    // that case to hold.
    game.HumanCount = 1;
    GetParam().script(*clock);
    const double start = clock->SecondsSinceStart();
    PaceRound(8.0f);
    EXPECT_NEAR(clock->SecondsSinceStart() - start, GetParam().endsAt, 0.06);
    EXPECT_EQ(game.WaitState, GetParam().stateAfter);
}

// The state is captured by value because the callback runs long after this function has returned.
void SetState(InstantClock& c, double at, DecisionWaitState s) { c.After(at, [s] { game.WaitState = s; }); }

// Times are for a wait of 8 seconds. A restart at 5 begins a full period again and ends at 5 + 8 =
// 13, and a break-off ends the wait without touching WaitState.
const PaceCase kPaceCases[] = {
    {"RunsOut", [](InstantClock&) {}, 8.0, DecisionWaitState::Idle},
    {"DecisionEndsItAtOnce", [](InstantClock& c) { SetState(c, 1.5, DecisionWaitState::Decided); }, 1.5,
     DecisionWaitState::Decided},
    {"RestartTimesItAgain", [](InstantClock& c) { SetState(c, 5, DecisionWaitState::RestartWait); }, 13.0,
     DecisionWaitState::Idle},
    {"HoldOutlastsTheTimeUntilReleased",
     [](InstantClock& c) {
         SetState(c, 1, DecisionWaitState::Hold);
         // By now the 8 seconds are long over, so the release ends the wait at once.
         SetState(c, 30, DecisionWaitState::Idle);
     },
     30.0, DecisionWaitState::Idle},
    {"EarlySurrenderGivesOneMorePeriod",
     [](InstantClock& c) {
         SetOption(OptEarlySurrender, true);
         // The decision at 2 does not end the wait but starts another period, 2 + 8 = 10.
         SetState(c, 2, DecisionWaitState::Decided);
     },
     10.0, DecisionWaitState::DecidedWaitAgain},
    {"BreakOffEndsIt", [](InstantClock& c) { c.After(3, [] { game.AbortWait = true; }); }, 3.0,
     DecisionWaitState::Idle},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, PaceWaits, ::testing::ValuesIn(kPaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same decision that would stretch a lone human's wait ends this one at 2 seconds.
TEST_F(RoundTest, SeveralHumansEndTheWaitOnDecisionEvenWithEarlySurrender) {
    game.HumanCount = 2;
    Set(OptEarlySurrender);
    clock->After(2, [] { game.WaitState = DecisionWaitState::Decided; });
    const double start = clock->SecondsSinceStart();
    PaceRound(8.0f);
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 2.0, 0.06);
}

TEST_F(RoundTest, SilenceDuringTheInsuranceOfferIsRecordedOnlyWhenTheWaitRunsOut) {
    SeatUser();
    Set(OptShowPercentCorrect);
    PutCard(180, 10);
    PutCard(181, 9);
    PutCard(0, 1);
    game.CurrentHand = 18;
    game.InsuranceOffered = -1;
    // This is the state that turns a silent wait into a recorded decision; running out also
    // returns it to Idle.
    game.WaitState = DecisionWaitState::DecidedWaitAgain;
    const auto before = game.PlayDecisionCount;
    PaceRound(1.0f);
    EXPECT_EQ(game.WaitState, DecisionWaitState::Idle);
    EXPECT_EQ(game.PlayDecisionCount, before + 1);

    clock->After(0.5, [] { game.WaitState = DecisionWaitState::Decided; });
    PaceRound(1.0f);
    EXPECT_EQ(game.PlayDecisionCount, before + 1);  // a decided wait records nothing

    Money(18, BetKind::Insurance) = Currency(5);  // insured: silence is not a decision
    game.WaitState = DecisionWaitState::DecidedWaitAgain;
    PaceRound(1.0f);
    // With the bet insured, the state is left as it was, too.
    EXPECT_EQ(game.WaitState, DecisionWaitState::DecidedWaitAgain);
    EXPECT_EQ(game.PlayDecisionCount, before + 1);
}

}  // namespace
}  // namespace dmbj::test
