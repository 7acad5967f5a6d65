/*
 * Drives play::EndTournamentHand with hand-set chips, table money and round progress, and checks
 * what it leaves in the game state. No hand is played: a test writes the state, makes the call,
 * then reads seat chips, bankroll, button caption, status text and timers. The cases cover booking
 * a hand's money to its seat, deciding who goes on when a round ends, and stopping the timers with
 * the round. All of it lives in the shared game object, so tests that loop over cases run SetUp
 * again before each one.
 */
#include "PlayFixture.h"
#include "play/PlayInternal.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include "support/Seams.h"

namespace dmbj::test {
namespace {

class TournamentHandTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
        // Ten hands a round and three rounds: progress 3 leaves a hand in mid-round, progress 10
        // ends the round, and round 3 is the last.
        game.CurrentPlayer.RoundLength = 10;
        game.CurrentPlayer.TournamentRounds = 3;
        // The starting caption of a running round. A case that ends the round changes it, so it
        // has to be put back before the next case.
        game.GoButtonCaption = QStringLiteral("Pause");
        game.HumanCount = 1;
    }
    // Seats count from 1, so the first value goes to SeatChips[1] and index 0 is left alone. Tests
    // with a single human pass 0 for seat 4, whose chips come from Bankroll.
    static void Chips(std::initializer_list<int> bySeat) {
        int seat = 1;
        for (int c : bySeat) game.SeatChips[static_cast<std::size_t>(seat++)] = Currency(c);
    }
    // As a member it lasts as long as the fixture, so calling SetUp again within a test does not
    // replace it.
    InstantClockScope clock_;
};

TEST_F(TournamentHandTest, MoneyOnTheTableGoesBackToTheSeats) {
    Chips({100, 100, 100, 0, 100, 100});
    game.Bankroll = Currency(200);
    // Hands 12 and 13 both belong to seat 2. With no stake set, all that lies there is added: 100
    // + 10 + 10 + 5 = 125.
    game.MoneyTable[12][MainBet] = Currency(10);
    game.MoneyTable[12][Winnings] = Currency(10);
    game.MoneyTable[13][DoubleDown] = Currency(5);
    game.CurrentPlayer.RoundProgress = 3;
    play::EndTournamentHand();
    EXPECT_EQ(game.SeatChips[4], Currency(200));
    EXPECT_EQ(game.SeatChips[2], Currency(125));
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, 4);
    // The log entry counts in half dollars: 125 is stored as 250.
    EXPECT_EQ(game.SeatMoneyLogEntry.SeatMoney[2], 250);
    EXPECT_EQ(game.GoButtonCaption, QStringLiteral("Pause"));  // the round goes on
}

TEST_F(TournamentHandTest, StandingsAtTheRoundsEnd) {
    struct Case {
        const char* name;
        std::initializer_list<int> chips;  // seats 1..6; the user is seat 4 (from Bankroll)
        int user, round;
        std::initializer_list<int> options;
        // "Next" means the user goes on to another round, "Start" that the tournament is over for
        // the user, whether won or lost.
        const char* go;
        bool reentryUsed;
    } const cases[] = {
        {"leader advances", {50, 60, 70, 0, 80, 90}, 100, 1, {}, "Next", false},
        {"a tie for first advances", {100, 60, 70, 0, 80, 90}, 100, 2, {}, "Next", false},
        {"second advances in the first round", {150, 60, 70, 0, 80, 90}, 100, 1, {OptTwoAdvanceFirstRound}, "Next", false},
        {"second is eliminated later", {150, 60, 70, 0, 80, 90}, 100, 2, {OptTwoAdvanceFirstRound}, "Start", false},
        {"re-entry once", {150, 160, 70, 0, 80, 90}, 100, 2, {OptTournamentReentry}, "Next", true},
        {"winner of the last round", {50, 60, 70, 0, 80, 90}, 100, 3, {}, "Start", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options(c.options);
        Chips(c.chips);
        game.Bankroll = Currency(c.user);
        game.CurrentPlayer.TournamentRound = static_cast<std::int16_t>(c.round);
        game.CurrentPlayer.RoundProgress = 10;  // this hand ends the round (progress exceeds its length)
        play::EndTournamentHand();
        EXPECT_EQ(game.GoButtonCaption, QString::fromLatin1(c.go));
        EXPECT_EQ(GetOption(OptReentryUsed), c.reentryUsed);
        // The bankroll is emptied at the round's end in every case, for a user who advances as
        // well as for one who is out.
        EXPECT_EQ(game.Bankroll, Currency{});
    }
}

// With several humans the round's end names the winner by the seat's name, without the record's padding (a
// name stored by a start holds zero bytes after it).
TEST_F(TournamentHandTest, SeveralHumansTheWinnerIsNamedWithoutPadding) {
    game.HumanCount = 2;
    game.MultiHuman = true;
    // The explicit length of 10 keeps the zero bytes in the string; without it the conversion
    // would stop after "Ann" and the test would prove nothing.
    game.CurrentPlayer.SeatNames[3] = QString::fromLatin1("Ann\0\0\0\0\0\0\0", 10);
    Chips({50, 60, 170, 100, 80, 90});
    game.CurrentPlayer.TournamentRound = 3;
    game.CurrentPlayer.RoundProgress = 10;
    play::EndTournamentHand();
    EXPECT_EQ(game.StatusText.toStdString(), " Tournament complete, Ann wins. ");
}

TEST_F(TournamentHandTest, AnEndedRoundStopsTheRunningAutoDealTimer) {
    // The timer itself must stop, not only its flag: a stray tick would deal a round nobody asked for.
    struct Case {
        const char* name;
        std::initializer_list<int> chips;
        int user;
        int progress;
    } const cases[] = {
        {"promoted at the round's end", {50, 60, 70, 0, 80, 90}, 100, 10},
        {"eliminated at the round's end", {150, 160, 170, 0, 180, 190}, 100, 10},
        {"the others are out mid-round", {0, 0, 0, 0, 0, 0}, 100, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chips(c.chips);
        game.Bankroll = Currency(c.user);
        game.CurrentPlayer.TournamentRound = 2;
        // With progress 3 the round has hands left, so only the other seats' empty chips can end
        // it.
        game.CurrentPlayer.RoundProgress = static_cast<std::int16_t>(c.progress);
        AutoDealTimer().SetInterval(2000);
        // The timer and its flag in the game state are set separately here and checked separately
        // below, since one could change without the other.
        AutoDealTimer().SetEnabled(true);
        game.AutoDealTimerEnabled = true;
        play::EndTournamentHand();
        EXPECT_NE(game.GoButtonCaption, QStringLiteral("Pause"));
        EXPECT_FALSE(AutoDealTimer().Enabled());
        EXPECT_FALSE(game.AutoDealTimerEnabled);
    }
    // The timers are reached through functions and outlive the fixture, so none may be left
    // running for a later test.
    StopTableTimers();
}

}  // namespace
}  // namespace dmbj::test

namespace dmbj::test {
namespace {

TEST_F(TournamentHandTest, AComputerSeatsChipsChangeByItsResultAlone) {
    // The seat's chips count its stake while the hand is played; the end of the hand books only the result.
    struct Case {
        const char* name;
        // The expected chips are 100 less the stake plus all that lies on the hand. Doubled and
        // won: 100 - 20 + 10 + 10 + 10 + 10 = 120; a natural: 100 - 10 + 10 + 15 = 115.
        int stake, mainLeft, doubleLeft, winnings, doubleWinnings, bonus;
        int after;
    } const cases[] = {
        {"lost its bet", 10, 0, 0, 0, 0, 0, 90},
        {"pushed", 10, 10, 0, 0, 0, 0, 100},
        {"won", 10, 10, 0, 10, 0, 0, 110},
        {"doubled and won", 20, 10, 10, 10, 10, 0, 120},
        {"doubled and lost", 20, 0, 0, 0, 0, 0, 80},
        {"natural paid three to two", 10, 10, 0, 0, 0, 15, 115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Chips({100, 100, 100, 0, 100, 100});
        game.Bankroll = Currency(100);
        game.CurrentPlayer.RoundProgress = 3;
        game.SeatStake[2] = Currency(c.stake);
        game.MoneyTable[12][MainBet] = Currency(c.mainLeft);
        game.MoneyTable[12][DoubleDown] = Currency(c.doubleLeft);
        game.MoneyTable[12][Winnings] = Currency(c.winnings);
        game.MoneyTable[12][DoubleWinnings] = Currency(c.doubleWinnings);
        game.MoneyTable[12][BlackjackBonus] = Currency(c.bonus);
        play::EndTournamentHand();
        EXPECT_EQ(game.SeatChips[2], Currency(c.after));
        // The stake is cleared once booked; left standing, it would be taken off again at the next
        // hand's end.
        EXPECT_EQ(game.SeatStake[2], Currency{});
        EXPECT_EQ(game.SeatChips[1], Currency(100));
    }
}

TEST_F(TournamentHandTest, TheEndOfATimedRoundStopsTheMinuteTimer) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::TimedTournament);
    Chips({50, 60, 70, 0, 80, 90});
    game.Bankroll = Currency(100);
    game.CurrentPlayer.TournamentRound = 1;
    StartMinuteTimer();
    game.CurrentPlayer.RoundProgress = 9;  // a minute short: the round goes on and the timer keeps running
    play::EndTournamentHand();
    EXPECT_TRUE(MinuteTimer().Enabled());
    game.CurrentPlayer.RoundProgress = 10;
    play::EndTournamentHand();
    EXPECT_NE(game.GoButtonCaption, QStringLiteral("Pause"));
    EXPECT_FALSE(MinuteTimer().Enabled());
    EXPECT_FALSE(game.MinuteTimerEnabled);
    StopTableTimers();
}

}  // namespace
}  // namespace dmbj::test
