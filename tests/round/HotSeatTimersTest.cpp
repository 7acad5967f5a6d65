/*
 * Checks what happens around the deal: the turns of several humans at one table, the timer that
 * deals without a click, and the smaller services for sounds, status text and messages. The tests
 * run on an instant clock, so FireTimer brings a tick at once and elapsed time can be compared
 * exactly. Timers and functions report through the global game state, which the fixtures fill
 * before each test. Arming comes before firing in the timer tests, because arming sets the
 * interval and clears an old deal request.
 */
#include "RoundFixture.h"
#include "platform/Timer.h"
#include "presentation/Sound.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/HotSeat.h"
#include "round/Shoe.h"
#include "round/Timers.h"

namespace dmbj::test {
namespace {

// Three humans share the table, and seat n holds 100 times n in chips, so the bankroll on show
// tells whose turn it is.
class HotSeat : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        game.MultiHuman = true;
        game.HumanCount = 3;
        for (int s = 1; s <= 6; ++s) {
            game.SeatChips[s] = Currency(100 * s);
            // The trailing spaces are deliberate: the banner must drop them, so that " Bet"
            // follows the name directly.
            game.CurrentPlayer.SeatNames[s] = QStringLiteral("Player %1   ").arg(s);
        }
        Set(OptSoundOn);
        Set(OptWaveSounds);
    }
};

// A turn brings the seat's chips into the shared Bankroll, and ending the turns empties it again.
TEST_F(HotSeat, TurnShowsTheSeatsChipsAndNameAndCallsThePlayer) {
    Set(OptTurnTones);
    Set(OptTurnSign);
    const double start = clock->SecondsSinceStart();
    ShowPlayerTurn(5, QStringLiteral(" Bet"));
    EXPECT_EQ(game.Bankroll, Currency(500));
    EXPECT_EQ(game.TurnBannerText, QStringLiteral("Player 5 Bet"));
    EXPECT_TRUE(game.TurnBannerVisible);
    EXPECT_EQ(game.TurnSeat, 5);
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 0.3, 1e-6);  // three calls for seat 5
    EXPECT_TRUE(sounds.Names().isEmpty());                       // the turn tones have no sound of their own

    EndHotSeatTurns();
    EXPECT_EQ(game.Bankroll, Currency{});
    EXPECT_FALSE(game.TurnBannerVisible);
    // A marker value: if the second call did its work again, the 7 would be cleared to zero.
    game.Bankroll = Currency(7);
    EndHotSeatTurns();  // once per round
    EXPECT_EQ(game.Bankroll, Currency(7));
}

// The chips and the banner text are still set for a lone human, but the banner stays hidden and no
// time passes, since no calls are made.
TEST_F(HotSeat, OneHumanWithHotSeatSetShowsNoBannerAndNoTones) {
    game.HumanCount = 1;
    Set(OptTurnTones);
    Set(OptTurnSign);
    const double start = clock->SecondsSinceStart();
    ShowPlayerTurn(3, QStringLiteral(" Play"));
    EXPECT_EQ(game.TurnBannerText, QStringLiteral("Player 3 Play"));
    EXPECT_FALSE(game.TurnBannerVisible);
    EXPECT_EQ(game.Bankroll, Currency(300));
    EXPECT_DOUBLE_EQ(clock->SecondsSinceStart(), start);
}

TEST_F(HotSeat, MarkedSpotBlinksTheBannerEverySecondAfterFourSeconds) {
    MarkActiveSpot(187);
    Timer& t = MarkerTimer();
    // The clock counts in nanoseconds while Interval is in milliseconds. The first tick shortens
    // the interval from four seconds to one, and later ticks swap the two colours.
    EXPECT_EQ(clock->TimeToFire(&t), 4'000'000'000LL);
    clock->FireTimer(&t);
    EXPECT_EQ(game.TurnBannerColor, state::ColorGreen);
    EXPECT_EQ(t.Interval(), 1000);
    clock->FireTimer(&t);
    EXPECT_EQ(game.TurnBannerColor, state::ColorYellow);
    // Spot 0 means that no spot is marked, which stops the blinking.
    MarkActiveSpot(0);
    EXPECT_FALSE(clock->IsArmed(&t));
}

// Starts from a state in which the timer can be armed and its tick may deal: option on, table in
// play and ready, betting finished. Each test then changes what it wants to examine.
class AutoDeal : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        Set(OptDealerDoesntWait);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
    }
};

TEST_F(AutoDeal, IntervalIsTheBetInsureWaitRounded) {
    const struct {
        int speed;
        int ms;
    } table[] = {{100, 1500}, {1, 13875}, {50, 7750}};
    for (const auto& row : table) {
        // Speed 50 gives 50 / 8 + 1.5 = 7.75 seconds, hence 7750 ms; speed 100 leaves just the 1.5
        // second base.
        game.BetInsureWait = (100 - row.speed) / 8.0f + 1.5f;
        game.DealRequested = true;
        ArmAutoDealTimer();
        EXPECT_EQ(AutoDealTimer().Interval(), row.ms);
        EXPECT_TRUE(clock->IsArmed(&AutoDealTimer()));
        EXPECT_FALSE(game.DealRequested);
    }
}

TEST_F(AutoDeal, NotArmedWithTheOptionOffOrATournamentNotRunning) {
    Set(OptDealerDoesntWait, false);
    game.DealRequested = true;
    ArmAutoDealTimer();
    EXPECT_FALSE(clock->IsArmed(&AutoDealTimer()));
    // A refused arming leaves the request standing, while a successful one clears it.
    EXPECT_TRUE(game.DealRequested);
    Set(OptDealerDoesntWait);
    game.CurrentPlayer.PlayMode = 0;
    ArmAutoDealTimer();
    EXPECT_FALSE(clock->IsArmed(&AutoDealTimer()));
}

// A tick that comes too early does not deal. It leaves DealRequested set and stops the timer, so
// the wish to deal is kept without further ticks.
TEST_F(AutoDeal, TickDealsOnceTheBettingIsDoneAndOnlyRemembersWhileItRuns) {
    ShuffleShoe();
    Money(18, BetKind::MainBet) = Currency(10);
    ArmAutoDealTimer();
    game.NewRoundPending = false;  // the seats still bet
    clock->FireTimer(&AutoDealTimer());
    EXPECT_TRUE(game.DealRequested);
    EXPECT_FALSE(clock->IsArmed(&AutoDealTimer()));

    ArmAutoDealTimer();
    game.NewRoundPending = true;
    // The run counter is compared with its value just before the tick, so earlier runs do not
    // matter.
    const int runs = DealPhaseRunCount();
    clock->FireTimer(&AutoDealTimer());
    EXPECT_EQ(DealPhaseRunCount(), runs + 1);
}

// Unlike a tick during the betting, one that falls within a round keeps the timer armed.
TEST_F(AutoDeal, TickDuringARoundLeavesTheTimerOn) {
    ArmAutoDealTimer();
    game.RoundInProgress = true;
    clock->FireTimer(&AutoDealTimer());
    EXPECT_TRUE(clock->IsArmed(&AutoDealTimer()));
}

TEST_F(AutoDeal, SeveralHumansInATournamentStopTheTimer) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    game.GoButtonCaption = QStringLiteral("Pause");
    ArmAutoDealTimer();
    // Proves that the timer was running; otherwise the last check could pass without the betting
    // phase having stopped anything.
    ASSERT_TRUE(clock->IsArmed(&AutoDealTimer()));
    for (int seat : {3, 4}) {
        game.CurrentPlayer.SeatKind[seat] = 2;
        game.CurrentPlayer.SeatInPlay[seat] = -1;
    }
    // The betting phase counts the humans afresh from the seat settings, and on finding two it
    // turns the option off as well as the timer.
    RunBettingPhase();
    EXPECT_EQ(game.HumanCount, 2);
    EXPECT_FALSE(GetOption(OptDealerDoesntWait));
    EXPECT_FALSE(clock->IsArmed(&AutoDealTimer()));
}

TEST_F(AutoDeal, ATimerSwitchedOffByItsFlagDoesNotDeal) {
    ShuffleShoe();
    Money(18, BetKind::MainBet) = Currency(10);
    ArmAutoDealTimer();
    // Clearing the flag does not take the timer off the clock at that moment. The tick still
    // comes, finds the flag off, skips the deal and disarms.
    game.AutoDealTimerEnabled = false;  // how the tournament hands stop it
    const int runs = DealPhaseRunCount();
    clock->FireTimer(&AutoDealTimer());
    EXPECT_EQ(DealPhaseRunCount(), runs);
    EXPECT_FALSE(clock->IsArmed(&AutoDealTimer()));
}

TEST_F(RoundTest, MinuteTimerCountsTheMinutesOfATimedRound) {
    MinuteTimerTick();
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, 1);
    MinuteTimerTick();
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, 2);
}

TEST_F(RoundTest, SoundEffectsByCodeOnlyWithTheSoundOptionsOn) {
    PlaySoundEffect(SoundEffect::Card);
    Set(OptSoundOn);
    PlaySoundEffect(SoundEffect::Card);
    Set(OptWaveSounds);
    // Thirteen codes give nine sounds, so four of them are silent, as are the two calls made
    // before both options were on.
    for (int code : {1, 2, 3, 4, 6, 20, 30, 31, 32, 33, 0, 8, 12}) PlaySoundEffect(static_cast<SoundEffect>(code));
    EXPECT_EQ(sounds.Names(), (QStringList{"cl1.wav", "shuf.wav", "chips2.wav", "drip2.wav", "shuf.wav", "buzz.wav",
                                           "push2.wav", "chipin2.wav", "stupid2.wav"}));
    // The comparison above lets the test go on after a mismatch, so the size is checked before
    // indexing.
    ASSERT_GE(sounds.played.size(), 2u);
    EXPECT_TRUE(sounds.played[1].synchronous);  // the shuffle wait plays to its end
    EXPECT_FALSE(sounds.played[0].synchronous);
}

TEST_F(RoundTest, StatusLineKeepsTheSameTextAndHidesOnAnEmptyOne) {
    ShowStatusMessage(QStringLiteral(" Insurance? "), 16777215.0f);
    EXPECT_TRUE(game.StatusVisible);
    ShowStatusMessage(QString(), 0.0f);
    EXPECT_FALSE(game.StatusVisible);
    // The line is already hidden here, so this checks that on a Lifelike table even a real text
    // does not bring it back.
    Set(OptLifelike);
    ShowStatusMessage(QStringLiteral(" Place your bets "), 16777215.0f);
    EXPECT_FALSE(game.StatusVisible);
}

// The second call comes with no time passed and is dropped; after 0.5 seconds the same text counts
// as new.
TEST_F(RoundTest, MessageWindowDoesNotRepeatATextWithinFourTenthsOfASecond) {
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    EXPECT_EQ(game.MessageWindowCount, 1);
    clock->Advance(0.5);
    ShowMessageWindow(QStringLiteral("Cards randomized."));
    EXPECT_EQ(game.MessageWindowCount, 2);
}

}  // namespace
}  // namespace dmbj::test
