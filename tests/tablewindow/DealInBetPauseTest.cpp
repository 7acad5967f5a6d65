// A new player's deal at the seven-seat table with the dealer at the top: the $10 bet is judged against the
// betting strategy (the first round of a shoe calls for $5), and the table holds the advice for two seconds. The
// auto-deal timer that the bet key armed runs out during that pause. Its deal must not start a second round inside
// the first: the player sees one round, the queen and nine are his hand whenever the Stand button is lit, and
// the stand on that 19 is taken without the odd-play question.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "round/DealPhase.h"
#include "round/Timers.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

constexpr int SevenSeatsDealerAtTop = 3;  // the setup window's table mode
constexpr int Queen = 12, Nine = 9, Seven = 7;

class DealInBetPause : public test::NewPlayerTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 800, 600, SevenSeatsDealerAtTop, 1));
        game.CurrentPlayer.BurnCards = 0;
        clock_->SetTimersFireInWaits(true);  // the timers tick in the program's waits, as on the real clock
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    // The Stand tool of the control strip as the player sees it: lit and captioned.
    static bool StandLit() {
        Tool& t = W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdstand"));
        return t.Enabled() && t.Caption() == QStringLiteral("&Stand");
    }
    static int SeatsWithBets() {
        int seats = 0;
        for (int h = 6; h <= 42; h += 6)
            seats += game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{};
        return seats;
    }
};

// The player presses the stand key a moment (the parameter, in seconds) after the Stand button lights.
TEST_P(DealInBetPause, TheTimersDealDealsNoSecondRoundAndTheStandOn19AsksNothing) {
    const double reaction = GetParam();
    const int spot = game.UserSpot1;
    const Currency startMoney = game.Bankroll;
    Key('b');
    Key('b');
    ASSERT_EQ(game.MoneyTable[spot][BetKind::MainBet], Currency(10));
    ASSERT_TRUE(clock_->IsArmed(&AutoDealTimer())) << "the bet key arms the dealer's own deal";
    // Every seat with a bet gets a queen and a nine; the dealer a queen up and a seven in the hole.
    const int seats = SeatsWithBets();
    std::vector<int> codes(static_cast<std::size_t>(seats), Queen);
    codes.push_back(Queen);
    codes.insert(codes.end(), static_cast<std::size_t>(seats), Nine);
    codes.push_back(Seven);
    test::LayShoeInOrder(codes);

    // The player waits at the table until a second before the dealer would deal, then deals himself: the timer
    // runs out one second into the bet's two-second judgement.
    clock_->Advance(game.BetInsureWait - 1.0);
    ASSERT_TRUE(clock_->IsArmed(&AutoDealTimer()));

    bool sawPause = false, pressed = false, roundStarted = false, timerLeftAtRoundStart = true;
    double litAt = -1;
    int litWithout19 = 0;  // event passes with the Stand button lit over another hand than the queen and nine
    int pressedFirst = -1, pressedSecond = -1;
    std::function<void()> watch = [&] {
        if (game.InputBusy && !game.RoundInProgress && DealOpening()) sawPause = true;
        if (game.RoundInProgress && !roundStarted) {
            roundStarted = true;
            timerLeftAtRoundStart = clock_->IsArmed(&AutoDealTimer());
        }
        const bool lit = StandLit();
        const bool queenNine = game.CardValues[spot * 10] == 10 && game.CardValues[spot * 10 + 1] == Nine &&
                               game.CardValues[spot * 10 + 2] == 0;
        if (lit && !queenNine) ++litWithout19;
        if (lit && litAt < 0) litAt = clock_->SecondsSinceStart();
        if (litAt >= 0 && !pressed && lit && !game.InputBusy && clock_->SecondsSinceStart() >= litAt + reaction) {
            pressed = true;
            pressedFirst = game.CardValues[spot * 10];
            pressedSecond = game.CardValues[spot * 10 + 1];
            Key('s');
        }
        if (!pressed || game.RoundInProgress) clock_->After(0.05, watch);
    };
    clock_->After(0.05, watch);
    const int dealsBefore = DealPhaseRunCount();
    Key('g');
    // The player's reaction may end after the deal has handed him the hand.
    for (int guard = 0; guard < 100 && (!pressed || game.RoundInProgress); ++guard) clock_->Advance(0.05);

    EXPECT_TRUE(sawPause) << "the bet was not judged";
    EXPECT_FALSE(timerLeftAtRoundStart) << "the timer did not run out in the pause";
    EXPECT_EQ(DealPhaseRunCount() - dealsBefore, 1) << "the timer's deal started a second round";
    EXPECT_EQ(litWithout19, 0) << "the Stand button was lit while the hand was not the queen and nine";
    ASSERT_TRUE(pressed) << "the Stand button never lit";
    EXPECT_EQ(pressedFirst, 10);
    EXPECT_EQ(pressedSecond, Nine);
    EXPECT_TRUE(dialogs_.Texts().isEmpty()) << dialogs_.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(game.RoundInProgress);
    // One round: its cards came out of the shoe once, the bet was judged once, and 19 beat the dealer's 17.
    EXPECT_EQ(game.CardsDealt, 2 * seats + 2);
    EXPECT_EQ(game.BetDecisionCount, 1);
    EXPECT_EQ(game.Bankroll, startMoney - Currency(10));
    EXPECT_EQ(game.MoneyTable[spot][BetKind::MainBet], Currency(10));
    EXPECT_EQ(game.MoneyTable[spot][BetKind::Winnings], Currency(10));
}

INSTANTIATE_TEST_SUITE_P(Reactions, DealInBetPause, ::testing::Values(0.0, 0.3, 0.6, 1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "After" + std::to_string(static_cast<int>(info.param * 10)) + "Tenths";
                         });

}  // namespace
}  // namespace dmbj
