// New session, last hand and card numbers.
#include <gtest/gtest.h>

#include "input/SessionCommands.h"
#include "input/ToolDispatch.h"
#include "platform/Form.h"
#include "session/Options.h"
#include "session/SessionFixture.h"
#include "shared/Options.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

// The fixture puts player 2 at a six-deck table in normal mode, with the error tables file open.
// Replaying a hand opens the modal pause form, so a script counts each opening and hides the form,
// which lets the command under test run on to its end.
class SessionCommands : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        PlayerRecord& r = game.CurrentPlayer;
        // Both flag arrays start as all N, so a test that depends on an option has to switch it on
        // itself, as the card number test does.
        r.OptionFlagsLow.fill('N');
        r.OptionFlagsHigh.fill('N');
        r.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        r.StartMoney = Currency(500);
        r.Decks = 6;
        r.Penetration = 75;
        game.DecksInPlay = 6;
        game.CardsPerDeck = 52;
        // The player number decides which record of errs.dat is written. Number 2 means the second
        // record, and the file check below relies on that.
        game.CurrentPlayerNumber = 2;
        ASSERT_TRUE(OpenErrorTablesFile());
        SetModalScript(QStringLiteral("frmpause"), [this](Form& f) {
            ++pauses;
            // While the replayed cards show, the round's waits are broken off.
            EXPECT_TRUE(game.AbortWait);
            f.Hide();
        });
    }
    void TearDown() override {
        // The pause script captures this fixture, so it has to go before the fixture is torn down.
        ClearModalScripts();
        SessionFixture::TearDown();
    }

    // The user at seats 1, 2 and 3 with bets, 40 in the rack, counters and error tables filled.
    static void TableInUse() {
        game.UserSpot1 = 6;
        game.UserSpot2 = 12;
        game.UserSpot3 = 18;
        // A seat's first hand is six times the seat number, and the five hands after it are its
        // split hands: 6 to 11 belong to seat 1, so money on hand 9 counts as the first spot's.
        for (int h : {6, 12, 18}) game.HandOwner[h] = SpotState::Human;
        // The rack differs from the 500 of start money, so a reset bankroll can be told from a
        // kept one.
        game.Bankroll = Currency(40);
        game.MoneyTable[6][BetKind::MainBet] = Currency(10);
        game.MoneyTable[9][BetKind::MainBet] = Currency(10);  // a split hand of the first spot
        game.MoneyTable[12][BetKind::MainBet] = Currency(20);
        game.MoneyTable[18][BetKind::MainBet] = Currency(30);
        game.MarkersOwed = Currency(100);
        game.PlayErrorCount = 4;
        game.PlayDecisionCount = 9;
        game.BetErrorCount = 2;
        game.DecisionCounts[3] = {9, 4};
        game.PlayerErrorTables.PlayErrors.fill(3);
        game.CurrentPlayer.SessionRounds = 17;
    }

    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    int pauses = 0;
};

// One combination of the three inputs that decide whether a new session also resets the bankroll.
// The statistics are expected to be cleared whatever the combination.
struct NewSessionCase {
    const char* name;
    const char* kind;  // NewSessionKind before
    GameMode mode;
    // Goes into KeepBankroll[0]. At start-up 0 lets the bankroll be reset and -1 keeps it; the
    // other two kinds give the same result against this value.
    std::int16_t keep0;
    bool bankrollReset;
};

class NewSessionKinds : public SessionCommands, public ::testing::WithParamInterface<NewSessionCase> {};

TEST_P(NewSessionKinds, ResetsStatisticsAndTheBankrollOnlyWhenAsked) {
    const NewSessionCase& c = GetParam();
    TableInUse();
    game.NewSessionKind = QString::fromLatin1(c.kind);
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(c.mode);
    game.CurrentPlayer.KeepBankroll[0] = c.keep0;
    StartNewSession();

    // Statistics, counters and error tables are always reset.
    EXPECT_EQ(game.PlayErrorCount, 0);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_EQ(game.BetErrorCount, 0);
    EXPECT_EQ(game.DecisionCounts[3][0], 0);
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[5], 0);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 0);
    EXPECT_EQ(game.ErrorPanel.Caption, QStringLiteral("100%"));
    EXPECT_EQ(game.BetPanel.Caption, QStringLiteral("100%"));
    if (c.mode == GameMode::Normal) {
        EXPECT_LT(game.CardsDealt, 10000);  // a new shoe
    }
    // The third spot's bet is never touched.
    EXPECT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(30));
    if (c.bankrollReset) {
        EXPECT_EQ(game.Bankroll, Currency(500));
        EXPECT_EQ(game.CurrentPlayer.SessionStartMoney, 500);
        EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(0));
        // The split hand's chips must go along with the spot's own, or money from before the reset
        // would stay on the table.
        EXPECT_EQ(game.MoneyTable[9][BetKind::MainBet], Currency(0));
        EXPECT_EQ(game.MoneyTable[12][BetKind::MainBet], Currency(0));
        EXPECT_EQ(game.MarkersOwed, Currency(0));
    } else {
        EXPECT_EQ(game.Bankroll, Currency(40));
        EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(10));
        EXPECT_EQ(game.MoneyTable[12][BetKind::MainBet], Currency(20));
        EXPECT_EQ(game.MarkersOwed, Currency(100));
    }
}

// The first two cases differ only in the keep value, the first and third only in the kind, so each
// input is shown to matter by itself. The tournament case resets even though its keep value is -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NewSessionKinds,
    ::testing::Values(NewSessionCase{"StartUpResets", "FF", GameMode::Normal, 0, true},
                      NewSessionCase{"StartUpKeepsTheBankroll", "FF", GameMode::Normal, -1, false},
                      NewSessionCase{"ResetStatsKeepsTheBankroll", "", GameMode::Normal, 0, false},
                      NewSessionCase{"TournamentResets", "1", GameMode::HandsTournament, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionCommands, ResetStatsWritesTheClearedErrorTables) {
    TableInUse();
    StartNewSession();
    EXPECT_EQ(game.NewSessionKind, QStringLiteral("x"));
    CloseSessionFiles();
    // Skipping one record length reaches player 2's record, which must match the tables in memory
    // byte for byte.
    EXPECT_EQ(ReadAll(Data("errs.dat")).mid(ErrorTablesRecord::Size, ErrorTablesRecord::Size),
              EncodeRecord(game.PlayerErrorTables));
    // The comparison above would also pass if file and memory both still held the 3s from
    // TableInUse, so this makes sure they were really cleared.
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[0], 0);
}

TEST_F(SessionCommands, LastHandWithNoCardsDealtShowsNothing) {
    ShowLastHand();
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(game.CountingOff);
}

TEST_F(SessionCommands, LastHandReplaysTheRoundUncountedThenStartsANewRound) {
    // Slots are ten to a hand, so hand 6 starts at slot 60 and the dealer at slot 0. Card codes
    // run 13 to a suit: 32 less 26 is the six.
    game.RoundCards[60] = 10;   // seat 1: a ten and a six
    game.RoundCards[61] = 32;
    game.RoundCards[0] = 1;     // the dealer's cards
    game.RoundCards[1] = 13;
    const float running = game.RunningCount;
    game.NewRoundPending = false;
    ShowLastHand();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(game.RunningCount, running);  // nothing counted twice
    EXPECT_FALSE(game.CountingOff);
    EXPECT_FALSE(game.AbortWait);
    EXPECT_FALSE(game.NewRoundPending);  // the betting phase has started the next round
    for (int s : {0, 1, 60, 61}) EXPECT_EQ(game.CardValues[s], 0) << s;
}

// A live round is never wiped by the replay, the shuffle or the statistics' reset from inside one of its waits.
TEST_F(SessionCommands, LastHandShuffleAndResetStatsAreRefusedWhileARoundIsInProgress) {
    TableInUse();
    game.RoundCards[60] = 10;
    game.RoundCards[61] = 32;
    game.CardValues[60] = 10;
    game.CardsDealt = 40;
    // Each flag is raised alone, so either one must be enough to refuse the commands.
    for (auto busy : {&game.RoundInProgress, &game.BetPlacingPause}) {
        *busy = true;
        // The answer has to be queued before the command runs, since the dialog comes up inside
        // the call.
        dialogs.Answer(vbOK, QStringLiteral("You cannot show the last hand while"));
        ShowLastHand();
        dialogs.Answer(vbOK, QStringLiteral("You cannot shuffle while"));
        ToolClick(QStringLiteral("Shuffle"));
        for (const char* tool : {"Reset Stats", "New Session"}) {
            dialogs.Answer(vbOK, QStringLiteral("You cannot reset the statistics while"));
            ToolClick(QString::fromLatin1(tool));
        }
        *busy = false;
    }
    // Two flags times four refused commands: last hand, shuffle and the two reset tools.
    EXPECT_EQ(dialogs.Shown().size(), 8u);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(game.RoundCards[60], 10);
    EXPECT_EQ(game.CardValues[60], 10);
    EXPECT_EQ(game.CardsDealt, 40);
    EXPECT_EQ(game.PlayDecisionCount, 9);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 17);
}

// Neither busy flag is raised here, so the tournament mode alone has to stop the shuffle.
TEST_F(SessionCommands, ShuffleInATournamentDoesNothing) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    game.RoundCards[60] = 10;
    game.CardsDealt = 40;
    ToolClick(QStringLiteral("shuffle"));
    EXPECT_EQ(game.RoundCards[60], 10);
    EXPECT_EQ(game.CardsDealt, 40);
}

TEST_F(SessionCommands, CardNumbersAreRedrawnOnlyDuringARoundWithoutThem) {
    game.RoundCards[60] = 10;
    game.CardValues[60] = 10;
    game.SlotFace[60] = 0;
    game.StatusVisible = true;
    ShowCardNumbers();  // between rounds: the status box hides, nothing else
    EXPECT_FALSE(game.StatusVisible);
    EXPECT_EQ(game.SlotFace[60], 0);

    // With this option on the cards are drawn without numbers, which is the case where a redraw is
    // due.
    SetOption(OptNoCardIndices, true);
    game.RoundInProgress = true;
    game.NewRoundPending = true;
    ShowCardNumbers();
    EXPECT_EQ(game.SlotFace[60], 1);  // drawn again face up
    // The numbers are shown for the moment only; the player's setting must survive.
    EXPECT_TRUE(GetOption(OptNoCardIndices));
}

}  // namespace
}  // namespace dmbj
