// The check of the user's plays: counting, close calls, the error panel and the error tables.
#include <QFile>

#include "StrategyFixture.h"
#include "platform/Dialogs.h"
#include "support/Seams.h"
#include "strategy/Counting.h"
#include "strategy/ErrorTables.h"
#include "strategy/PlayCheck.h"
#include "strategy/StrategyFile.h"

namespace dmbj::test {
namespace {

// Action numbers as CheckPlayDecision takes them. Two negative ones have no name here: -1 asks for
// a suggestion and -2 has the correct play stored.
constexpr int Hit = 0, Stand = 1, Double = 2, Surrender = 4, Insure = 5, Decline = 7;
// The lowest byte is red and the next one green, so 65535, with both full, is yellow.
constexpr int Red = 255, Yellow = 65535;

// Fixture around one borderline hand, 10,2 v 4, which stands from a true count of 2. A check
// judges the play at the real shoe position and again six cards later; a play that is wrong now
// but right there is a close call. The tests pick the running count to land on either side of that
// line.
class PlayCheck : public StrategyTest {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        for (auto* t : {&game.HardStandTable, &game.HardDoubleTable, &game.SoftDoubleTable, &game.PairSplitTable,
                        &game.SoftStandTable, &game.SurrenderTable})
            for (auto& row : *t) row.fill(StrategyCell::Never);
        game.HardStandTable[5][2] = 2;  // hard 12 v 4: stand from 2
        game.TrueCountMethod = 1;
        game.CurrentPlayer.DeckPrecision = 3;
        game.CurrentPlayer.LastDeckPrecision = 3;
        game.CurrentPlayer.TrueCountRounding = 2;  // down
        game.CurrentPlayer.CorrectionTipShown = 'Y';
        game.PlayButtonEnabled.fill(true);
        // Without this option CheckPlayDecision skips the user's plays altogether, as it does for
        // a hand whose owner is the computer.
        SetOption(OptWarningOnStrategyError, true);
        game.CurrentHand = 6;
        game.HandOwner[6] = SpotState::Human;
        game.DealerUpCard = 4;
        game.CardValues[0] = 4;
        game.CurrentPlayerNumber = 2;
        // Errors are written to disk as they happen, so the file has to be open before the first
        // check.
        ASSERT_TRUE(OpenErrorTablesFile());
        Hand(10, 2);
        // Running count 4: the true count is 1 at 108 cards left, 2 from 104 down.
        game.RunningCount = 4.0f;
        // 108 cards are 2.08 decks: 4 / 2.08 = 1.93, rounded down to 1. Six cards later 4 / 1.96 =
        // 2.04 gives 2.
        At(312 - 108);
    }
    void TearDown() override {
        CloseErrorTablesFile();
        StrategyTest::TearDown();
    }
    static void Hand(int a, int b) {
        game.CardValues[60] = static_cast<std::int16_t>(a);
        game.CardValues[61] = static_cast<std::int16_t>(b);
        game.TableCards[60] = static_cast<std::int16_t>(a == 1 ? 1 : a);
        // The second card takes its code from the second suit, so the two never share a code, even
        // as a pair.
        game.TableCards[61] = static_cast<std::int16_t>(13 + b);
        game.NextCardSlot = 62;
    }
    // Card 0 leaves the running count alone and just has the true count worked out again. Set
    // RunningCount before calling this, or the true count belongs to the old value.
    static void At(int cardsDealt) {
        game.CardsDealt = cardsDealt;
        CountCard(0);
    }
    static int Errors(int row, int column, StrategyTableKind kind) {
        return game.PlayerErrorTables.PlayErrors[static_cast<std::size_t>(
            ErrorTablesRecord::CellIndex(row, column, static_cast<int>(kind)))];
    }
    // Column 0 counts the decisions of a kind, column 1 the errors among them.
    static int Decisions(DecisionKind k, int column) { return game.DecisionCounts[static_cast<std::size_t>(k)][column]; }
    // Checks the action and keeps what the panel showed one second into its two-second pause.
    void CheckAndWatch(int action, int mode) {
        // The callback is armed before the check, because the check returns after its pause, when
        // the panel is already emptied. InputBusy is set during the pause; without one, shown_
        // keeps what an earlier check left in it.
        clock_->After(1.0, [this] {
            if (game.InputBusy) shown_ = game.ErrorPanel;
        });
        CheckPlayDecision(action, mode);
    }
    state::ErrorPanelState shown_;

    // Reads the record back from disk, so a test can tell a stored error from one held in memory.
    // Records are numbered from 1, and player 2 starts one record length into the file.
    ErrorTablesRecord StoredTables() const {
        QFile f(Path("errs.dat"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        f.seek(ErrorTablesRecord::Size);  // record 2
        return DecodeRecord<ErrorTablesRecord>(f.read(ErrorTablesRecord::Size));
    }
};

TEST_F(PlayCheck, RightPlayIsCountedAndShowsNothing) {
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(game.PlayDecisionCount, 1);
    EXPECT_EQ(game.PlayErrorCount, 0);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 0), 1);
    EXPECT_FALSE(game.ErrorPanel.Visible);
    EXPECT_EQ(game.CardsDealt, 312 - 108);
    EXPECT_EQ(game.TrueCount, 1);  // the counts belong to the real shoe position again
}

TEST_F(PlayCheck, RealErrorIsShownCountedAndWrittenToTheErrorTables) {
    // At true count 1 standing is wrong, but six cards later the count is 2. The close call raises
    // PlayErrorCount and shows yellow, yet leaves the error column and the error table alone.
    CheckAndWatch(Stand, -1);
    EXPECT_EQ(game.PlayErrorCount, 1);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 1), 0);  // 6 cards later standing is right: close call
    EXPECT_EQ(shown_.BackColor, Yellow);
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 0);

    // Now -4 / 2.08 rounds down to -2 and six cards later to -3. Hitting is right at both
    // positions, so this is a real error: red, and booked everywhere.
    game.RunningCount = -4.0f;
    At(312 - 108);
    CheckAndWatch(Stand, -1);
    EXPECT_EQ(game.PlayErrorCount, 2);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 0), 2);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 1), 1);
    EXPECT_EQ(shown_.Caption, QStringLiteral("Hit"));
    EXPECT_EQ(shown_.BackColor, Red);
    EXPECT_EQ(game.ErrorPanel.Caption, QString());  // emptied after the pause without the percentage
    EXPECT_EQ(game.ErrorPanel.BackColor, game.ErrorBoxBackColor);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Hit"));
    EXPECT_EQ(game.HandLog[6].ErrorMade, 'i');
    EXPECT_FALSE(game.InputBusy);
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 1);
    EXPECT_EQ(StoredTables().PlayErrors, game.PlayerErrorTables.PlayErrors);
}

TEST_F(PlayCheck, AnErrorThatCannotBeWrittenToTheErrorTablesIsReported) {
    CloseErrorTablesFile();
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "error tables");  // the write failure is told to the user
    const auto standOnTwelve = [] {
        game.RunningCount = -4.0f;
        At(312 - 108);
        CheckPlayDecision(Stand, -1);
    };
    // The cell is raised in memory even though the write fails. The message appears once per run
    // of failures, and a successful write in between arms it again; the four errors therefore give
    // a cell of 4 but two messages.
    standOnTwelve();
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 1);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    standOnTwelve();  // failing again: told once
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    // Written once more, then failing again: told again.
    ASSERT_TRUE(OpenErrorTablesFile());
    standOnTwelve();
    EXPECT_EQ(StoredTables().PlayErrors, game.PlayerErrorTables.PlayErrors);
    CloseErrorTablesFile();
    dialogs.Answer(vbOK, "error tables");
    standOnTwelve();
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 4);
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST_F(PlayCheck, DecisionIsBookedUnderTheUsersKind) {
    Hand(5, 6);  // 11 v 4: no double in this strategy, hit
    game.RunningCount = 0.0f;
    At(10);
    // The wrong double is booked under hard doubling, row 11 - 11 = 0, although the hit that was
    // right comes from the hit/stand table.
    CheckPlayDecision(Double, -1);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::HardDouble));
    EXPECT_EQ(Decisions(DecisionKind::HardDouble, 1), 1);
    EXPECT_EQ(Errors(0, 2, StrategyTableKind::HardDouble), 1);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Hit"));

    game.SurrenderTable[1][2] = StrategyCell::Always;  // 16 v 4: surrender
    Hand(10, 6);
    // A missed surrender is booked under surrender, row 17 - 16 = 1, not under the hit that was
    // played.
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(game.CheckTable, static_cast<int>(DecisionKind::Surrender));
    EXPECT_EQ(Errors(1, 2, StrategyTableKind::Surrender), 1);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Surr."));
}

TEST_F(PlayCheck, TwentyOneAndInsuranceReachNoErrorCell) {
    // 21 is decided without a table and insurance has no cells, so both errors appear in the
    // decision counts while the error tables stay at zero.
    Hand(1, 10);
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(Decisions(DecisionKind::Other, 1), 1);
    game.InsuranceIndex = 9999;
    Hand(10, 2);
    CheckPlayDecision(Insure, -1);
    EXPECT_EQ(Decisions(DecisionKind::Insurance, 1), 1);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Pass"));
    for (auto v : game.PlayerErrorTables.PlayErrors) EXPECT_EQ(v, 0);
}

TEST_F(PlayCheck, ErrorCellStopsAt32000) {
    game.RunningCount = -4.0f;
    At(312 - 108);
    // The two enumerations number hit/stand differently: it is kind 0 in the error tables and 6 in
    // DecisionCounts. The decision counts stop at 32767, the largest 16-bit value, instead of
    // wrapping to a negative number.
    game.PlayerErrorTables.PlayErrors[ErrorTablesRecord::CellIndex(5, 2, 0)] = 32000;
    game.DecisionCounts[6] = {32767, 32767};
    CheckPlayDecision(Stand, -1);
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 32000);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 0), 32767);
    EXPECT_EQ(Decisions(DecisionKind::HardHitStand, 1), 32767);
    EXPECT_EQ(StoredTables().PlayErrors[ErrorTablesRecord::CellIndex(5, 2, 0)], 32000);
}

TEST_F(PlayCheck, PercentCorrectRoundsHalvesToEven) {
    SetOption(OptShowPercentCorrect, true);
    // The check adds one decision, making 8. With 3 errors 5 / 8 is 62.5, which goes down to the
    // even 62; with 1 error 7 / 8 is 87.5, which goes up to 88. Plain rounding up would give 63 in
    // the first case.
    game.PlayDecisionCount = 7;
    game.PlayErrorCount = 3;
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(game.ErrorPanel.Caption, QStringLiteral("62%"));  // 5 of 8
    game.PlayDecisionCount = 7;
    game.PlayErrorCount = 1;
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(game.ErrorPanel.Caption, QStringLiteral("88%"));  // 7 of 8
    EXPECT_EQ(game.PercentCorrectShown, 88);
}

TEST_F(PlayCheck, SuggestionIsNoError) {
    // 8 / 2.08 = 3.85 rounds down to 3, past the index of 2, so the suggestion is Stand.
    game.RunningCount = 8.0f;
    At(312 - 108);
    CheckAndWatch(-1, 0);
    EXPECT_EQ(shown_.Caption, QStringLiteral("Stand"));
    EXPECT_EQ(shown_.BackColor, game.ErrorBoxBackColor);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_EQ(game.PlayErrorCount, 0);
    EXPECT_TRUE(game.ErrorText.isEmpty());
    EXPECT_EQ(game.HandLog[6].ErrorMade, 'N');
    EXPECT_EQ(Errors(5, 2, StrategyTableKind::HardHitStand), 0);
}

TEST_F(PlayCheck, PlayForMeStoresThePlayWhateverTheOptions) {
    SetOption(OptWarningOnStrategyError, false);
    game.RunningCount = 8.0f;
    At(312 - 108);
    // Action -2 leaves its answer in game.CorrectPlay and works with the warnings off, where an
    // ordinary play would not be looked at.
    CheckPlayDecision(-2, 0);
    EXPECT_EQ(game.CorrectPlay, Stand);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_FALSE(game.ErrorPanel.Visible);
}

TEST_F(PlayCheck, NothingIsCheckedWithBothOptionsOffOrForAComputerHand) {
    SetOption(OptWarningOnStrategyError, false);
    CheckPlayDecision(Stand, -1);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    SetOption(OptWarningOnStrategyError, true);
    game.HandOwner[6] = SpotState::Computer;
    CheckPlayDecision(Stand, -1);
    EXPECT_EQ(game.PlayDecisionCount, 0);
}

TEST_F(PlayCheck, InsuranceDeclineOfAHandWithoutALogRow) {
    // Hand 0 belongs to the dealer and is not a human hand, yet the decline is still checked. The
    // error goes into the counts and ErrorText, but row 0 of the hand log keeps its 'N'.
    game.CurrentHand = 0;  // the insurance decline may come with the dealer's hand current
    game.HandOwner[0] = SpotState::Computer;
    game.InsuranceIndex = -9999 + 10;  // insure at any count
    CheckPlayDecision(Decline, -1);
    EXPECT_EQ(Decisions(DecisionKind::Insurance, 1), 1);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Insure"));
    EXPECT_EQ(game.HandLog[0].ErrorMade, 'N');
}

TEST_F(PlayCheck, CorrectionGateRefusesAWrongPlayOnce) {
    SetOption(OptAllowPlayCorrection, true);
    game.RunningCount = -4.0f;
    At(312 - 108);
    // The first wrong play is held back and leaves the correction pending. Repeating it clears the
    // flag, so the player can insist on the play; a right play never sets it.
    GatePlayCorrection(Stand);
    EXPECT_TRUE(game.CorrectionPending);
    EXPECT_TRUE(game.ErrorPanel.DetailsVisible);
    GatePlayCorrection(Stand);
    EXPECT_FALSE(game.CorrectionPending);
    GatePlayCorrection(Hit);
    EXPECT_FALSE(game.CorrectionPending);
}

TEST_F(PlayCheck, AnyPlayIsRightWhenHitIsRightButImpossible) {
    SetOption(OptSurrenderAfterDouble, true);
    // Hit is right at true count 1, but its button is disabled. The user cannot make the right
    // play, so whatever is chosen instead passes as correct.
    game.PlayButtonEnabled[static_cast<std::size_t>(PlayButton::Hit)] = false;
    CheckPlayDecision(Surrender, -1);
    EXPECT_EQ(game.PlayErrorCount, 0);
    EXPECT_TRUE(game.ErrorText.isEmpty());
}

// No settings page offers play correction: an error opens no message that sends the player looking for it, and
// the details button never points there either.
TEST_F(PlayCheck, ErrorsOpenNoMessageAboutPlayCorrection) {
    // The fixture marks the tip as already shown; 'N' takes that away, so the absence of a message
    // is not owed to the flag.
    game.CurrentPlayer.CorrectionTipShown = 'N';
    game.RunningCount = -4.0f;
    At(312 - 108);
    CheckPlayDecision(Stand, -1);
    EXPECT_EQ(game.MessageWindowCount, 0);
    EXPECT_EQ(game.ErrorText, QStringLiteral("Hit"));
    ErrorDetailsClick();  // an error on show: the focus goes back to the table, nothing is shown
    EXPECT_EQ(game.MessageWindowCount, 0);
    game.ErrorText.clear();
    ErrorDetailsClick();
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("There was no Error"));
}

TEST_F(PlayCheck, ShiftedLookPastASwitchPointLeavesTheRealPositionsStrategyInForce) {
    StrategyBuilder(StrategyCell::Never).Write(5);
    StrategyBuilder main(2);  // every index 2: hard 12 v 4 stands from 2
    main.Record().SwitchOn = 1;
    main.Record().SwitchStrategies = {7, 8, 0, 0, 0, 0, 0, 0};
    // Points and strategies pair up by position: 7 from card 1, 8 from card 207. At 204 dealt
    // strategy 7 applies, and the look at 210 falls under 8.
    main.Record().SwitchPoints = {1, 207, 0, 0, 0, 0, 0, 0};
    main.Write(7);
    StrategyBuilder other(2);
    other.Record().TrueCountMethod = 2;  // undivided
    other.Write(8);
    game.CurrentPlayer.PlayStrategyNumber = 7;
    ASSERT_TRUE(LoadPlayingStrategies());
    // This comes after loading, so the true count is worked out with the method of the loaded
    // strategy.
    At(312 - 108);  // 204 cards dealt: the look six cards later lies past the switch point at 207
    CheckPlayDecision(Hit, -1);
    EXPECT_EQ(game.PlayErrorCount, 0);
    // The look ahead brings in strategy 8 and its undivided count. Unless strategy, method and
    // count are all put back, later plays would be judged by the wrong tables.
    EXPECT_EQ(game.SwitchedStrategy, 7);
    EXPECT_EQ(game.TrueCountMethod, 1);
    EXPECT_EQ(game.TrueCount, 1);  // running count 4 per remaining deck, not the undivided 4
}

}  // namespace
}  // namespace dmbj::test
