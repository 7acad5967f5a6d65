#include <functional>

#include "RoundFixture.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class BettingPhase : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        game.SeatCount = 7;
        game.CurrentPlayer.ComputerPlayers = 3;
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
    }
    static int ComputerSeats() {
        int n = 0;
        for (int h = 6; h <= 42; h += 6)
            if (game.HandOwner[h] == SpotState::Computer) ++n;
        return n;
    }
};

TEST_F(BettingPhase, ComputerPlayersBetTwiceTheMinimumWithTwentyAsFifteenAndTheMaximumAsCap) {
    const struct {
        int min, max, bet;
    } table[] = {{10, 100, 15}, {25, 500, 50}, {5, 100, 10}, {25, 40, 40}};
    for (const auto& row : table) {
        game.NewRoundPending = true;
        game.TableMinBet = Currency(row.min);
        game.TableMaxBet = Currency(row.max);
        RunBettingPhase();
        ASSERT_EQ(ComputerSeats(), 3);
        for (int h = 6; h <= 42; h += 6) {
            if (game.HandOwner[h] == SpotState::Computer) {
                EXPECT_EQ(Money(h, BetKind::MainBet), Currency(row.bet)) << row.min;
            }
        }
        EXPECT_EQ(game.HandOwner[18], SpotState::Human);
        EXPECT_TRUE(game.NewRoundPending);
    }
}

TEST_F(BettingPhase, ComputerPlayersWaitForEachOtherUnlessADealIsAsked) {
    game.PlayerDelay = 1.0f;
    double start = clock->SecondsSinceStart();
    RunBettingPhase();
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 3.0, 0.01);  // one pause per computer seat

    // A deal asked for during the first pause: the other seats bet at once and the deal follows.
    for (int h = 6; h <= 42; h += 6)
        if (game.HandOwner[h] == SpotState::Computer) Money(h, BetKind::MainBet) = Currency{};
    game.NewRoundPending = true;
    ShuffleShoe();
    Money(18, BetKind::MainBet) = Currency(10);
    clock->After(0.5, [] { game.DealRequested = true; });
    const int runs = DealPhaseRunCount();
    start = clock->SecondsSinceStart();
    // Watches every twentieth of a second for the deal to begin, and counts the computer seats' bets then.
    double dealAt = -1;
    int betsAtDeal = 0;
    std::function<void()> watch = [&] {
        if (DealPhaseRunCount() > runs) {
            dealAt = clock->SecondsSinceStart() - start;
            for (int h = 6; h <= 42; h += 6)
                if (game.HandOwner[h] == SpotState::Computer && Money(h, BetKind::MainBet) > Currency{}) ++betsAtDeal;
        } else if (clock->SecondsSinceStart() - start < 10) {
            clock->After(0.05, watch);
        }
    };
    clock->After(0.05, watch);
    RunBettingPhase();
    EXPECT_EQ(DealPhaseRunCount(), runs + 1);
    EXPECT_TRUE(game.RoundInProgress);
    // The first seat's pause ran out (1 s); the two seats still to bet did so without theirs, so the deal began
    // before a second pause could have ended.
    EXPECT_EQ(betsAtDeal, 3);
    EXPECT_GE(dealAt, 1.0);
    EXPECT_LT(dealAt, 1.5);
}

TEST_F(BettingPhase, ABreakOffStopsTheSeatsWithoutADeal) {
    game.PlayerDelay = 1.0f;
    game.DealRequested = false;
    clock->After(0.5, [] {
        game.AbortWait = true;
        game.DealRequested = true;
    });
    const int runs = DealPhaseRunCount();
    RunBettingPhase();
    EXPECT_EQ(DealPhaseRunCount(), runs);
    EXPECT_FALSE(game.NewRoundPending);  // the command that broke off starts the next betting phase
    int bets = 0;
    for (int h = 6; h <= 42; h += 6)
        if (Money(h, BetKind::MainBet) > Currency{} && h != 18) ++bets;
    EXPECT_LT(bets, 3);
}

TEST_F(BettingPhase, ACallWhileTheSeatsBetChangesNothing) {
    game.NewRoundPending = false;
    RunBettingPhase();
    EXPECT_EQ(ComputerSeats(), 0);
}

// A Lifelike table seats its computer players at the four spots its felt shows (seats 2 to 5), whatever its seat
// count: with the user at one of them, three more; with two user spots, two.
TEST_F(BettingPhase, WantedComputerPlayersAreCappedBySeatsAndStored) {
    const struct {
        int seats;
        bool twoUserSpots;
        int seated;
    } table[] = {{7, false, 3}, {7, true, 2}, {6, false, 3}, {6, true, 2}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.seats * 10 + row.twoUserSpots);
        game.HandOwner.fill(SpotState::Empty);
        SeatUser(row.twoUserSpots);
        Set(OptOneSeatOnly, !row.twoUserSpots);
        game.SeatCount = row.seats;
        game.NewRoundPending = true;
        game.CurrentPlayer.ComputerPlayers = 5;
        Set(OptLifelike);
        RunBettingPhase();
        EXPECT_EQ(game.CurrentPlayer.ComputerPlayers, row.seated);
        EXPECT_EQ(ComputerSeats(), row.seated);
        for (int s : {1, 6, 7}) EXPECT_NE(game.HandOwner[s * 6], SpotState::Computer) << s;
    }
}

TEST_F(BettingPhase, ADifferentNumberOfComputerPlayersSeatsThemAnew) {
    for (int s : {1, 2, 4, 5, 6}) game.HandOwner[s * 6] = SpotState::Computer;
    Money(6, BetKind::Winnings) = Currency(30);
    game.CurrentPlayer.ComputerPlayers = 4;
    RunBettingPhase();
    EXPECT_EQ(ComputerSeats(), 4);
    EXPECT_EQ(Money(6, BetKind::Winnings), Currency{});
}

TEST_F(BettingPhase, SeatingStopsWhenNoAllowedSeatIsFree) {
    Set(OptMultiAction);  // computer players sit at seats 2..6 only
    game.CurrentPlayer.AltPlayersOn = -1;
    game.CurrentPlayer.AltPlayers = 6;
    Set(OptPlayersComeAndGo);
    game.ReseatPlayersPending = true;
    ScriptRandom({0.5f, 0.99f});  // six players wanted, four allowed seats free
    RunBettingPhase();
    EXPECT_EQ(ComputerSeats(), 4);
}

TEST_F(BettingPhase, MarkersButtonShowsWhenTheMoneyIsBelowTheMinimum) {
    game.Bankroll = Currency(5);
    Money(18, BetKind::MainBet) = Currency(4);
    RunBettingPhase();
    EXPECT_TRUE(game.MarkerButtonVisible);
    game.NewRoundPending = true;
    Money(18, BetKind::MainBet) = Currency(5);
    RunBettingPhase();
    EXPECT_FALSE(game.MarkerButtonVisible);
}

TEST_F(BettingPhase, TableHoppingRaisesAOneDeckPenetrationAndDealsSilentlyUntilTheCountIsGood) {
    game.CurrentPlayer.Decks = 1;
    game.DecksInPlay = 1;
    game.CurrentPlayer.Penetration = 50;
    game.CurrentPlayer.HopEntryCount = 2;
    game.SilentDealing = true;
    ShuffleShoe();
    RunBettingPhase();
    EXPECT_EQ(game.CurrentPlayer.Penetration, 60);
    EXPECT_FALSE(game.SilentDealing);
    EXPECT_GE(game.TrueCount, 2);
    EXPECT_FALSE(sounds.Names().contains(QStringLiteral("cl1.wav")));  // silent cards make no sound
}

TEST_F(BettingPhase, TableHoppingForACountTheShoeNeverReachesEnds) {
    game.CurrentPlayer.HopEntryCount = 30000;
    game.SilentDealing = true;
    ShuffleShoe();
    RunBettingPhase();
    EXPECT_FALSE(game.SilentDealing);
    EXPECT_TRUE(game.NewRoundPending);
}

}  // namespace
}  // namespace dmbj::test
