// The minimum-bet key and the deal key pressed at every moment of a new player's play on the Lifelike six-seat
// table at 1024 x 768, from the close of the quick start wizard on (the new shoe, the computer players' bets, the
// deal, the round's end calling for the next bets): whenever no round is dealt or played, the rack and the spots hold
// the money the play log has after its last hand, and the dealer goes on dealing by himself.
#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "play/MoneyTable.h"
#include "play/PlayButtons.h"
#include "presentation/Chips.h"
#include "round/DealPhase.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "windows/QuickStartWizard.h"

namespace dmbj::test {
namespace {

class BetKeyMoments : public NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    static std::int32_t Doubled(Currency c) { return static_cast<std::int32_t>(RoundHalfEven(c.ToDouble() * 2.0)); }

    // A new player at the Lifelike six-seat table, the wizard closed by its Exit button; `afterWizard` runs as it
    // closes, before the table's first shoe and bets. The dealer deals by himself (as for every new player), the
    // timers fire inside the program's waits, and the plays the player is asked to confirm are not asked.
    void Start(std::function<void()> afterWizard) {
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, 9, 1, false));
        ASSERT_TRUE(GetOption(OptLifelike));
        ASSERT_TRUE(GetOption(OptDealerDoesntWait));
        clock_->SetTimersFireInWaits(true);
        SetOption(OptConfirmOddPlays, false);
        SetOption(OptWarningOnStrategyError, false);
        SetModalScript(QStringLiteral("frmquick"), [afterWizard](Form& f) {
            static_cast<QuickStartForm&>(f).cmdcmd_Click(2);
            if (afterWizard) afterWizard();
        });
    }

    // The player stands on every hand and passes every insurance; between rounds the money is checked. Runs every
    // 10 ms of the clock until `rounds` rounds have ended.
    struct Watch {
        int roundsEnded = 0;
        int moneyFaults = 0;
        double lastDeal = 0;
        double longestWait = 0;  // the longest time without a round dealt, in seconds
        bool inRound = false;
    };
    void PlayAndWatch(Watch& w, int rounds, std::function<void(int)> onRoundEnd) {
        watch_ = [this, &w, rounds, onRoundEnd] {
            const double now = clock_->SecondsSinceStart();
            if (game.RoundInProgress && !w.inRound) w.lastDeal = now;
            const bool ended = !game.RoundInProgress && w.inRound;
            w.inRound = game.RoundInProgress;
            if (!game.RoundInProgress) w.longestWait = std::max(w.longestWait, now - w.lastDeal);
            if (game.RoundInProgress && game.InsuranceOffered != 0) Key('n');
            else if (game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand)) Key('s');
            if (!game.RoundInProgress && !DealOpening() && !ChipsInHand() && Doubled(PlayerMoney()) != game.NetMoney) {
                ADD_FAILURE() << "after " << w.roundsEnded << " rounds the player holds " << PlayerMoney().ToDouble()
                              << " where the play log has " << game.NetMoney / 2.0;
                game.NetMoney = Doubled(PlayerMoney());  // one failure for each loss
                ++w.moneyFaults;
            }
            if (ended && ++w.roundsEnded && onRoundEnd) onRoundEnd(w.roundsEnded);
            if (w.roundsEnded < rounds && w.moneyFaults < 3) clock_->After(0.01, watch_);
        };
        w.lastDeal = clock_->SecondsSinceStart();
        clock_->After(0.01, watch_);
        for (int i = 0; i < 3600 && w.roundsEnded < rounds && w.moneyFaults < 3; ++i) clock_->Advance(1.0);
    }

    std::function<void()> watch_;
};

// The keys B and G, 0.3 s apart, as the wizard closes and in the 1.5 s after it: while the first shoe is shuffled
// and the computer players bet.
TEST_F(BetKeyMoments, AsTheFirstShoeIsShuffledAndTheComputerPlayersBet) {
    for (int step = 0; step <= 15; ++step) {
        SCOPED_TRACE(step);
        EndProgram();
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        int bets = 0;
        ASSERT_NO_FATAL_FAILURE(Start([this, step, &bets] {
            clock_->After(step * 0.1, [&bets] {
                const Currency rack = game.Bankroll;
                Key('b');
                bets += game.Bankroll < rack;
            });
            clock_->After(step * 0.1 + 0.3, [] { Key('g'); });
        }));
        Watch w;
        QCoreApplication::sendPostedEvents();  // the table's first activation
        ASSERT_TRUE(game.TableInPlay);
        PlayAndWatch(w, 3, nullptr);
        EXPECT_EQ(bets, 1) << "the key did not bet";
        EXPECT_EQ(w.roundsEnded, 3);
        EXPECT_LT(w.longestWait, 30) << "the dealer stopped dealing";
    }
}

// The keys at a later moment after each round's end, 37 ms further each time, across 60 rounds: from the round's
// end calling for bets through the computer players' bets to the next deal. Before B the key 0 takes back what a won
// round left on the spot, which would otherwise grow past the table's maximum (a bet the deal refuses).
TEST_F(BetKeyMoments, AsEachRoundEndsAndTheNextIsBetAndDealt) {
    ASSERT_NO_FATAL_FAILURE(Start(nullptr));
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(game.TableInPlay);
    Watch w;
    PlayAndWatch(w, 60, [this](int ended) {
        clock_->After(ended * 0.037, [] {
            Key('0');
            Key('b');
        });
        clock_->After(ended * 0.037 + 0.3, [] { Key('g'); });
    });
    EXPECT_EQ(w.roundsEnded, 60);
    EXPECT_LT(w.longestWait, 30) << "the dealer stopped dealing";
}

}  // namespace
}  // namespace dmbj::test
