#include "round/Pace.h"

#include "presentation/Sound.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

// A user spot that has its first card and no insurance bet.
bool SpotUninsured(int spot) {
    if (spot <= 0 || spot >= state::HandCount) return false;
    return game.CardValues[spot * 10] > 0 && game.MoneyTable[spot][BetKind::Insurance] == Currency{};
}

}  // namespace

void PaceRound(float seconds) {
    qint64 deadline = DeadlineAfter(seconds);
    for (;;) {
        if (DeadlinePassed(deadline) && game.WaitState != DecisionWaitState::Hold) break;
        WaitForEventsUntil(deadline);
        if (game.WaitState == DecisionWaitState::Decided) {
            // Alone at the table with early surrender, the decision gives the hand a new period in which to
            // surrender; the wait runs its time then, whatever is left to decide, and its end judges the silence.
            if (game.HumanCount < 2 && GetOption(OptEarlySurrender)) {
                deadline = DeadlineAfter(seconds);
                game.WaitState = DecisionWaitState::DecidedWaitAgain;
            } else {
                return;
            }
        }
        if (game.WaitState == DecisionWaitState::RestartWait) {
            deadline = DeadlineAfter(seconds);
            game.WaitState = DecisionWaitState::Idle;
        }
        if (game.AbortWait) return;
    }
    if (game.InsuranceOffered != 0 && (SpotUninsured(game.UserSpot1) || SpotUninsured(game.UserSpot2))) {
        CheckPlayDecision(static_cast<int>(PlayDecision::DontInsure), -1);
        game.WaitState = DecisionWaitState::Idle;
    }
}

void PlayDripSound() { PlaySoundEffect(SoundEffect::Drip); }

}  // namespace dmbj
