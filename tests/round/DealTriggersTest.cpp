/*
 * Checks the user actions that can start a deal, and what activating the table prepares. Whether a
 * deal happened is read from the difference in DealPhaseRunCount, since that count keeps running
 * from test to test. Requests made while another is being handled are tracked in ContinueDepth,
 * which limits how deep the calls nest and holds the rest for later. The fixture leaves a table
 * ready to deal, and most tests then upset one condition.
 */
#include <functional>
#include <vector>

#include "RoundFixture.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

// Bet, shoe and the three table flags together let a request go through. The strip cases below
// switch the flags off one at a time to show what each one blocks.
class DealTriggers : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        Money(18, BetKind::MainBet) = Currency(10);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
        ShuffleShoe();
    }
};

// Request 1 is the test's own call; each later one arrives from the clock's events during a deal
// phase. Requests 2 and 3 run inside their callers, while 4 and 5 only raise ContinueDepth to 4
// and 5 and return. The third level then works off those two, so five deal phases run and the
// depth returns to 0.
TEST_F(DealTriggers, FiveNestedRequestsRunThreeDeepAndTheThirdLevelRepeatsTheRest) {
    const int runsBefore = DealPhaseRunCount();
    int requests = 1;
    // Six entries let the request numbers 2 to 5 serve directly as indexes.
    std::vector<bool> ranAtOnce(6, true);  // by request: its own call ran a deal phase
    std::function<void()> nest = [&] {
        if (requests >= 5) return;
        const int request = ++requests;
        // Armed again before the call, because the next request has to arrive while ProceedToDeal
        // is still running.
        clock->OnNextEvents(nest);
        const int runs = DealPhaseRunCount();
        ProceedToDeal();
        ranAtOnce[request] = DealPhaseRunCount() != runs;
        if (!ranAtOnce[request]) {
            EXPECT_EQ(game.ContinueDepth, request) << "request " << request << " stays queued";
        }
    };
    clock->OnNextEvents(nest);
    ProceedToDeal();
    EXPECT_EQ(requests, 5);
    EXPECT_TRUE(ranAtOnce[2]);
    EXPECT_TRUE(ranAtOnce[3]);
    EXPECT_FALSE(ranAtOnce[4]);  // at most three calls run inside each other
    EXPECT_FALSE(ranAtOnce[5]);
    EXPECT_EQ(DealPhaseRunCount() - runsBefore, 5);  // the third level made the queued two
    EXPECT_EQ(game.ContinueDepth, 0);
}

TEST_F(DealTriggers, AFourthRequestInsideThreeReturnsAtOnce) {
    // Pretends that three calls are already running. No third level exists here to take up the
    // request, so the depth stays at 4.
    game.ContinueDepth = 3;
    const int runsBefore = DealPhaseRunCount();
    ProceedToDeal();
    EXPECT_EQ(DealPhaseRunCount(), runsBefore);
    EXPECT_EQ(game.ContinueDepth, 4);  // queued for the third level
}

TEST_F(DealTriggers, HotSeatBettingResumesInsteadOfDealing) {
    game.MultiHuman = true;
    game.BetPausedAtHuman = 1;
    const int runsBefore = DealPhaseRunCount();
    ProceedToDeal();
    EXPECT_EQ(DealPhaseRunCount(), runsBefore);
    // The depth must come down on this path too, or later requests would be taken for nested ones.
    EXPECT_EQ(game.ContinueDepth, 0);
}

// The arrange step is a function because the table of cases is built before any fixture: it has to
// change the state after SetUp has filled it.
struct StripCase {
    const char* name;
    std::function<void()> arrange;
    int button;
    bool deals;
    bool requestRemembered;
};

class DealStrip : public DealTriggers, public ::testing::WithParamInterface<StripCase> {};

// A request is remembered only where the table cannot deal yet but will go on by itself or come
// into play. A deal uses the request up, and a click during a round or while input is busy is
// dropped.
TEST_P(DealStrip, MouseUpDealsOrRemembersTheRequest) {
    GetParam().arrange();
    const int runsBefore = DealPhaseRunCount();
    DealStripMouseUp(GetParam().button, 0, 0, 0);
    EXPECT_EQ(DealPhaseRunCount() - runsBefore, GetParam().deals ? 1 : 0);
    EXPECT_EQ(game.DealRequested, GetParam().requestRemembered);
}

const StripCase kStripCases[] = {
    {"LeftButtonDeals", [] {}, 1, true, false},
    {"OtherButtonsDoNothing", [] {}, 2, false, false},
    {"InputBusy", [] { game.InputBusy = true; }, 1, false, false},
    {"RoundInProgress", [] { game.RoundInProgress = true; }, 1, false, false},
    {"BettingStillRuns", [] { game.NewRoundPending = false; }, 1, false, true},
    {"TableNotInPlay", [] { game.TableInPlay = false; }, 1, false, true},
    {"TableNotReadyOnlyGetsReady", [] { game.TableReady = 0; }, 1, false, false},
    {"TournamentNotRunning",
     [] {
         game.CurrentPlayer.PlayMode = 1;
         game.GoButtonCaption = QStringLiteral("Start");
     },
     1, false, false},
};

// The names become part of the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, DealStrip, ::testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At the top the rack begins at x 380 and y 380: (400, 390) is on it, while 370 is left of it and
// y 300 above it. At the left, x 301 is just past the stack at 300 and 299 just before it. At the
// right the edge lies somewhere between 320 and 334.
TEST_F(DealTriggers, DoubleClickDealsExceptOverTheChipRack) {
    game.RackStackPos[0] = QPoint(300, 380);
    game.RackStackPos[2] = QPoint(380, 380);
    const struct {
        DealerSide side;
        int x, y;
        bool deals;
    } table[] = {{DealerSide::Top, 400, 390, false}, {DealerSide::Top, 370, 390, true},
                 {DealerSide::Top, 400, 300, true},  {DealerSide::Left, 301, 0, false},
                 {DealerSide::Left, 299, 0, true},   {DealerSide::Right, 320, 0, false},
                 {DealerSide::Right, 334, 0, true}};
    for (const auto& row : table) {
        // A row that dealt can leave its round running, which would keep the next row from
        // dealing.
        game.RoundInProgress = false;
        game.CurrentDealerSide = row.side;
        game.PointerX = row.x;
        game.PointerY = row.y;
        const int runs = DealPhaseRunCount();
        TableDoubleClick();
        EXPECT_EQ(DealPhaseRunCount() - runs, row.deals ? 1 : 0) << row.x << "," << row.y;
    }
}

// The click is spent on getting the table ready; the strip case for the same state shows that no
// deal follows.
TEST_F(DealTriggers, TableNotReadyBecomesReadyAtTheFirstClick) {
    game.TableReady = 0;
    ClickControlStrip();
    EXPECT_EQ(game.TableReady, 1);
}

TEST_F(DealTriggers, SecondActivationNeitherShufflesNorStartsBetting) {
    // Drops what the fixture prepared, so that the shoe and the bets seen below come from the
    // activation alone.
    game = GameState{};
    game.CurrentPlayer.QuickStartShown = 'Y';
    game.CurrentPlayer.OptionFlagsLow.fill('N');
    game.CurrentPlayer.OptionFlagsHigh.fill('N');
    game.CurrentPlayer.PlayMode = 2;
    game.CurrentPlayer.ComputerPlayers = 2;
    ActivateTable();
    EXPECT_TRUE(game.TableInPlay);
    EXPECT_EQ(game.CardsDealt, 0);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Place your bets "));
    EXPECT_TRUE(game.NewRoundPending);  // the computer players have bet
    // Stands for a shoe under way: a second shuffle would not leave 17 in place.
    game.CardsDealt = 17;
    ActivateTable();
    EXPECT_EQ(game.CardsDealt, 17);
}

// Progress alone does not settle the caption. At 60 of 60 in round 2, a history of 60 hands means
// the last hand is still to be played (Restart), while 61 or 12 means the round is over (Next). A
// finished round 4 of 4 leads to a new tournament (Start).
TEST_F(RoundTest, TournamentActivationSetsTheButtonForTheStandOfTheTournament) {
    const struct {
        int round, progress, rounds;
        const char* caption;
        const char* status;
        int recorded = 0;  // the hands of the round the history recorded
    } table[] = {{2, 30, 4, "Restart", " Press restart to continue round ", 30},
                 // a round of hands left at the betting of its last hand
                 {2, 60, 4, "Restart", " Press restart to continue round ", 60},
                 {4, 60, 4, "Restart", " Press restart to continue round ", 60},
                 // the round's last hand played: its progress went past the round's length
                 {2, 61, 4, "Next", " Press next to begin round ", 61},
                 {4, 61, 4, "Start", " Press start to begin new tournament ", 61},
                 // a round over whose progress an earlier start put back to its length: its history recorded the
                 // hand that ended it, or the round ended before its length (no other seat held chips)
                 {2, 60, 4, "Next", " Press next to begin round ", 61},
                 {2, 60, 4, "Next", " Press next to begin round ", 12},
                 {0, 0, 4, "Start", " Press start to begin tournament "}};
    for (const auto& row : table) {
        // A table already in play would skip the work under test, so each row activates afresh.
        game.TableInPlay = false;
        auto& p = game.CurrentPlayer;
        // Rows share rounds, and a count left by an earlier row could make an unfinished round
        // look finished.
        p.LogHandsPerRound.fill(0);
        p.LogHandsPerRound[static_cast<std::size_t>(row.round)] = static_cast<std::int16_t>(row.recorded);
        p.PlayMode = 1;
        p.TournamentRound = static_cast<std::int16_t>(row.round);
        p.RoundProgress = static_cast<std::int16_t>(row.progress);
        p.RoundLength = 60;
        p.TournamentRounds = static_cast<std::int16_t>(row.rounds);
        p.TournamentChips = 600;
        p.SeatInPlay[2] = -1;
        ActivateTable();
        EXPECT_EQ(game.GoButtonCaption, QString::fromLatin1(row.caption)) << row.round << ", " << row.progress;
        EXPECT_EQ(game.StatusText, QString::fromLatin1(row.status)) << row.round << ", " << row.progress;
    }
    // Seat 2 was marked as playing and gets the 600 chips; the unmarked seat 3 gets none.
    EXPECT_EQ(game.SeatChips[2], Currency(600));
    EXPECT_EQ(game.SeatChips[3], Currency{});
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, 0);
}

// The entry count of -100 lets the hidden dealing end at once. CardsDealt still at 10000 shows
// that activation did not shuffle.
TEST_F(DealTriggers, TeamPlayStartsTheHiddenDealOutWithoutAShuffleAtActivation) {
    game.TableInPlay = false;
    game.CardsDealt = 10000;
    game.CurrentPlayer.QuickStartShown = 'Y';
    game.CurrentPlayer.HopEntryCount = -100;  // any count will do
    Set(OptTeamPlay);
    ActivateTable();
    EXPECT_FALSE(game.SilentDealing);
    EXPECT_EQ(game.CardsDealt, 10000);
}

}  // namespace
}  // namespace dmbj::test
