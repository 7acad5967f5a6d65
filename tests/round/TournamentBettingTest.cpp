#include "TournamentFixture.h"
#include "presentation/Chips.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"
#include "round/TournamentSweep.h"

namespace dmbj::test {
namespace {

class TournamentBetting : public TournamentTest {
public:
    void SetUp() override {
        TournamentTest::SetUp();
        game.TournamentMode = true;
        game.TableMinBet = Currency(10);
        game.TableMaxBet = Currency(500);
        auto& p = game.CurrentPlayer;
        p.RoundLength = 30;
        p.RoundProgress = 10;
        p.TournamentRound = 2;
        for (int seat = 1; seat <= 6; ++seat) {
            game.SeatChips[static_cast<std::size_t>(seat)] = Currency(1000);
            game.RoundStartChips[static_cast<std::size_t>(seat)] = Currency(1000);
            p.SeatEndPlay[static_cast<std::size_t>(seat)] = 3;
        }
    }
    static void Bettor(int style, int size, int endPlay = 3) {
        game.CurrentPlayer.SeatBetStyle[2] = static_cast<std::int16_t>(style);
        game.CurrentPlayer.SeatBetSize[2] = static_cast<std::int16_t>(size);
        game.CurrentPlayer.SeatEndPlay[2] = static_cast<std::int16_t>(endPlay);
    }
};

TEST_F(TournamentBetting, ComputerSeatsBetByStyleSizeAndStanding) {
    struct Case {
        const char* name;
        int style, size, min, trueCount, chips, lastBet, progress, aheadSeats;
        double bet;
    } const cases[] = {
        {"flat, small", 1, 1, 10, 0, 1000, 0, 10, 0, 10},
        {"flat, medium", 1, 2, 10, 0, 1000, 0, 10, 0, 25},
        {"flat, large: 33.33 rounds down to 30", 1, 3, 10, 0, 1000, 0, 10, 0, 30},
        {"by the count", 2, 2, 5, 3, 1000, 0, 10, 0, 15},
        {"by a count far below zero: the minimum", 2, 2, 5, -6, 1000, 0, 10, 0, 5},
        {"progression behind: doubles the last bet, 80 rounds down to 75", 3, 2, 10, 0, 900, 40, 10, 0, 75},
        {"progression behind, small bets double exactly", 3, 2, 10, 0, 900, 20, 10, 0, 40},
        {"progression behind, double beyond its chips: half its chips", 3, 2, 10, 0, 60, 40, 10, 0, 30},
        {"progression level: the last bet again", 3, 2, 10, 0, 1000, 40, 10, 0, 40},
        {"end play trailing two seats: thirty minimums", 1, 1, 10, 0, 1000, 0, 27, 2, 300},
        {"end play trailing two seats, short of chips: half its chips", 1, 1, 10, 0, 250, 0, 27, 2, 125},
        {"last hand trailing the leader by more: all its chips, rounded down", 1, 1, 10, 0, 437, 0, 29, 2, 400},
        {"an unknown style and size bet the minimum", 9, 9, 10, 0, 1000, 0, 10, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Bettor(c.style, c.size);
        game.TableMinBet = Currency(c.min);
        game.TrueCount = c.trueCount;
        game.SeatChips[2] = Currency(c.chips);
        game.SeatLastBet[2] = Currency(c.lastBet);
        game.CurrentPlayer.RoundProgress = static_cast<std::int16_t>(c.progress);
        // The other seats: the first few lead by far, the rest trail.
        for (int seat : {1, 3, 5, 6})
            game.SeatChips[static_cast<std::size_t>(seat)] = Currency(1);
        for (int i = 0, seat = 1; i < c.aheadSeats; ++i, seat = seat == 1 ? 3 : seat + 2)
            game.SeatChips[static_cast<std::size_t>(seat)] = Currency(5000);
        game.SeatChips[4] = Currency(1);
        EXPECT_EQ(ComputerTournamentBet(2), Currency::FromDouble(c.bet));
    }
}

TEST_F(TournamentBetting, BetsNeverPassTheChipsOrTheTableMaximum) {
    Bettor(1, 3, 2);
    game.CurrentPlayer.RoundProgress = 27;
    for (int seat : {1, 3}) game.SeatChips[static_cast<std::size_t>(seat)] = Currency(9000);
    game.TableMaxBet = Currency(200);
    EXPECT_EQ(ComputerTournamentBet(2), Currency(200));
    EXPECT_TRUE(game.TournamentEndgame);
    game.SeatChips[2] = Currency(7);  // fewer chips than the minimum: all of them
    EXPECT_EQ(ComputerTournamentBet(2), Currency(7));
}

TEST_F(TournamentBetting, ASeatSitsOutAtMostOnceARoundAndARoundWithoutLengthDividesByNothing) {
    auto& p = game.CurrentPlayer;
    p.SitOutAllowed = 1;
    for (int length : {30, 0}) {
        SCOPED_TRACE(length);
        p.RoundLength = static_cast<std::int16_t>(length);
        p.RoundProgress = 3;
        p.SeatSatOut.fill(0);
        game.SitsOut.fill(0);
        ScriptRandom({0.001f, 0.001f, 0.001f});
        DrawSitOut(2, Currency(10));
        EXPECT_EQ(p.SeatSatOut[2], -1);
        EXPECT_EQ(game.SitsOut[2], -1);
        game.SitsOut.fill(0);
        DrawSitOut(2, Currency(10));  // sat out already this round
        EXPECT_EQ(game.SitsOut[2], 0);
    }
    // Early in a long round the chance is small: 0.5 / 30.
    p.RoundLength = 30;
    p.SeatSatOut.fill(0);
    ScriptRandom({0.02f});
    DrawSitOut(2, Currency(10));
    EXPECT_EQ(p.SeatSatOut[2], 0);
}

TEST_F(TournamentBetting, TheSweepBetsEveryComputerSeatAndAsksForTheDeal) {
    SeatTournamentPlayers();
    game.TableInPlay = true;
    game.GoButtonCaption = QStringLiteral("Pause");
    game.NewRoundPending = false;  // as the betting phase leaves it before the sweep
    for (int h = 6; h <= 41; ++h)  // the computer seats' money of the last hand, booked already
        if (h / 6 != 4) Money(h, BetKind::Winnings) = Currency(5);
    Money(24, BetKind::MainBet) = Currency(20);
    ShuffleShoe();
    RunTournamentSweep();
    for (int seat : {1, 2, 3, 5, 6}) {
        EXPECT_GE(Money(seat * 6, BetKind::MainBet), game.TableMinBet) << seat;
        EXPECT_EQ(Money(seat * 6, BetKind::Winnings), Currency{}) << seat;
    }
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(20));  // the user's bet stays
    // A lone player bets at their own pace: the bets are in, and the deal waits for the player's deal command
    // (or the dealer's wait running out).
    EXPECT_TRUE(game.NewRoundPending);
    EXPECT_EQ(game.CardValues[240], 0);
    ClickControlStrip();
    EXPECT_GT(game.CardValues[240], 0);
}

TEST_F(TournamentBetting, PlayersTakingTurnsAreDealtToAsSoonAsTheLastHasBet) {
    game.CurrentPlayer.HotSeat = -1;
    SeatTournamentPlayers();
    game.TableInPlay = true;
    game.GoButtonCaption = QStringLiteral("Pause");
    game.NewRoundPending = false;
    game.BetSweepCount = 1;  // the second sweep of the hand is over: every human has bet
    game.NextBetSpot = 6;
    game.LastBetSpot = 5;
    game.BetPausedAtHuman = 0;
    Money(24, BetKind::MainBet) = Currency(20);
    ShuffleShoe();
    ResumeTournamentSweep();
    EXPECT_GT(game.CardValues[240], 0);
}

TEST_F(TournamentBetting, TheFirstSpotOfHotSeatBettingMovesOnAndFindsAnEndWithNoSeatLeft) {
    auto& p = game.CurrentPlayer;
    p.HotSeat = 1;
    SeatTournamentPlayers();
    game.GoButtonCaption = QStringLiteral("Start");  // only the rotation: the sweep stops at once
    game.SeatChips[5] = Currency{};
    struct Case {
        int from, to;
    } const cases[] = {{0, 6}, {18, 24}, {24, 36}, {36, 6}, {42, 6}, {400, 6}};
    for (const auto& c : cases) {
        game.FirstBetSpot = c.from;
        game.NewRoundPending = false;
        RunTournamentSweep();
        EXPECT_EQ(game.FirstBetSpot, c.to) << c.from;
    }
    // No seat holds chips: the rotation ends at seat 1 instead of going round for ever.
    game.SeatChips.fill(Currency{});
    game.FirstBetSpot = 12;
    RunTournamentSweep();
    EXPECT_EQ(game.FirstBetSpot, 6);
}

TEST_F(TournamentBetting, HiddenChipCountsShowAtTheHandsTheRoundNames) {
    SeatTournamentPlayers();
    Set(OptHideOtherBankrolls);
    game.TableInPlay = true;
    game.GoButtonCaption = QStringLiteral("Pause");
    game.CurrentTournamentDef.ChipCountTimes[1] = QStringLiteral("5, 12,x");
    game.CurrentPlayer.TournamentRound = 2;
    game.AbortWait = true;  // the sweep stops after the first seat; only the display matters here
    for (int progress : {4, 12}) {
        game.CurrentPlayer.RoundProgress = static_cast<std::int16_t>(progress);
        game.NewRoundPending = true;
        game.StatusText.clear();
        const double start = clock->SecondsSinceStart();
        RunBettingPhase();
        const bool shown = progress == 12;
        EXPECT_EQ(game.StatusText == QStringLiteral(" Chip counts displayed. "), shown) << progress;
        EXPECT_EQ(clock->SecondsSinceStart() - start >= 5.0, shown) << progress;
        EXPECT_FALSE(game.TournamentPanelVisible);
    }
}

TEST_F(TournamentBetting, ARealisticTableSeatsComputerPlayersAtEverySeat) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    game.TournamentMode = false;
    Set(OptLifelike);  // would keep the end seats free on other tables
    game.RealisticTable = true;
    game.CurrentPlayer.ComputerPlayers = 1;
    game.TableInPlay = true;
    game.PlayerDelay = 0;
    std::array<int, 8> seated{};
    for (int round = 0; round < 200; ++round) {
        game.HandOwner.fill(SpotState::Empty);
        game.HandOwner[24] = SpotState::Human;
        game.UserSpot1 = 24;
        game.NewRoundPending = true;
        RunBettingPhase();
        for (int seat = 1; seat <= 7; ++seat)
            if (game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Computer) ++seated[static_cast<std::size_t>(seat)];
    }
    EXPECT_GT(seated[1], 0);
    EXPECT_GT(seated[7], 0);
    EXPECT_EQ(seated[4], 0);  // the user's seat
}

TEST_F(TournamentBetting, HotSeatBettingStopsAtEachHumanAndRefusesABetOutsideTheLimits) {
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = 2;  // humans at seats 3, 4 and 5, taking turns
    p.HotSeat = 1;
    SeatTournamentPlayers();
    ASSERT_TRUE(game.MultiHuman);
    ASSERT_EQ(game.HumanCount, 3);
    game.TableInPlay = true;
    game.GoButtonCaption = QStringLiteral("Pause");
    game.TableMinBet = Currency(5);
    game.PlayerDelay = 0;
    game.FirstBetSpot = 18;  // the first spot moves on to seat 4
    game.NewRoundPending = true;
    RunBettingPhase();
    EXPECT_EQ(game.FirstBetSpot, 24);
    EXPECT_EQ(game.BetPausedAtHuman, 1);
    EXPECT_EQ(game.TurnSeat, 4);
    EXPECT_EQ(game.NextBetSpot, 30);

    // Seat 4 puts 3 dollars on its spot at a 5-dollar table: refused, the seat stays paused.
    Money(24, BetKind::MainBet) = Currency(3);
    DrawSpotBets(24, 0);
    game.NewRoundPending = true;
    RunBettingPhase();
    EXPECT_EQ(game.StatusText, QStringLiteral(" Bet below table minimum "));
    EXPECT_EQ(game.BetPausedAtHuman, 1);
    EXPECT_EQ(game.NextBetSpot, 30);

    // A bet within the limits: the sweep goes on to seat 5, the next human.
    Money(24, BetKind::MainBet) = Currency(10);
    DrawSpotBets(24, 0);
    game.NewRoundPending = true;
    RunBettingPhase();
    EXPECT_EQ(game.TurnSeat, 5);
    EXPECT_EQ(game.NextBetSpot, 36);
    // Seat 6 bets after seat 5 in the first sweep; seats 1 and 2 only in the second.
    Money(30, BetKind::MainBet) = Currency(10);
    DrawSpotBets(30, 0);
    game.NewRoundPending = true;
    RunBettingPhase();
    EXPECT_GT(Money(36, BetKind::MainBet), Currency{});
    EXPECT_GT(Money(6, BetKind::MainBet), Currency{});
    EXPECT_EQ(game.TurnSeat, 3);  // the second sweep stops at seat 3, in front of the first spot
}

}  // namespace
}  // namespace dmbj::test
