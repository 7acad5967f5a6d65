// The table's commands: the limit and marker signs, bet presets, seat selection, play for me and the dispatcher's
// own guards.
#include <gtest/gtest.h>

#include "input/ToolDispatch.h"
#include "input/WindowCommands.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include <QMenu>
#include "presentation/StatusLine.h"
#include "support/Seams.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class Commands : public TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(3, 0));
        // Commands such as the limit sign do nothing until the table is ready, so a refusal test
        // would pass for the wrong reason without this.
        game.TableReady = 1;
        game.UserSpot1 = 6;
        game.CurrentPlayer.BettingUnit = 1;
        game.PlayToolCaption = {QStringLiteral("&Deal"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" ")};
        // Each script plays the user's part in its window: it notes the form's name, picks limit
        // choice 2 where that applies, and hides the form so the command can carry on. The lambdas
        // hold this fixture's pointer.
        for (const char* f : {"frmlimits", "frmmarkers"})
            SetModalScript(QString::fromLatin1(f), [this](Form& form) {
                shown.push_back(form.Name());
                if (form.Name() == QLatin1String("frmlimits")) game.CurrentPlayer.LimitsChoice = 2;
                form.Hide();
            });
    }
    void TearDown() override {
        // The scripts point at this fixture, so they are dropped before the rest of it is taken
        // down.
        ClearModalScripts();
        TableWindowTest::TearDown();
    }
    // Names of the scripted windows in the order they opened; empty means the command was refused
    // before any window came up.
    std::vector<QString> shown;
};

// The refusal is reached once through the sign and once through the Limits tool, so both routes
// must apply it. RoundInProgress is cleared in between, leaving the tournament as the only reason
// for the second one.
TEST_F(Commands, LimitSignIsRefusedDuringAHandAndInATournament) {
    game.RoundInProgress = true;
    dialogs.Answer(vbOK, QStringLiteral("You cannot change the limit while a hand is in progress."));
    W().cmdlimit->OnClick();
    game.RoundInProgress = false;
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    dialogs.Answer(vbOK, QStringLiteral("You cannot change the limit during a tournament."));
    ToolClick(QStringLiteral("Limits"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    for (const auto& d : dialogs.Shown()) EXPECT_EQ(d.title, QStringLiteral("Error"));
}

TEST_F(Commands, LimitSignBetweenHandsOpensTheLimitsAndStartsAFreshBettingPhase) {
    game.TableReady = 0;
    LimitSignClick();  // before the table is ready: nothing
    EXPECT_TRUE(shown.empty());

    game.TableReady = 1;
    game.CurrentPlayer.TableLimits = {5, 500, 10, 1000, 25, 2500, 100, 5000, 500, 10000, 50, 100};
    ShowStatusMessage(QStringLiteral(" Place your bets "), 0);
    LimitSignClick();
    ASSERT_EQ(shown, std::vector<QString>{QStringLiteral("frmlimits")});
    // The scripted choice 2 must give the 25 at index 4 of TableLimits: choices count from 0 and
    // each takes two entries, 5 and 500 for choice 0, 10 and 1000 for choice 1.
    EXPECT_EQ(game.TableMinBet, Currency(25));
    EXPECT_FALSE(game.StatusVisible);
    EXPECT_FALSE(game.NewRoundPending);  // the betting phase has begun
}

struct MarkerCase {
    int bankroll;
    bool signShown;
};

TEST_F(Commands, MarkersShowTheSignWhenTheMoneyIsBelowTheMinimum) {
    // The $5 on the spot does not blur the cases: with or without it, the first has 10 or 15
    // against a minimum of 25, the second 30 or 35.
    for (const MarkerCase c : {MarkerCase{10, true}, MarkerCase{30, false}}) {
        game.Bankroll = Currency(c.bankroll);
        game.MoneyTable[6][BetKind::MainBet] = Currency(5);
        game.TableMinBet = Currency(25);
        game.RoundInProgress = true;  // no betting phase afterwards
        OpenMarkersWindow();
        EXPECT_EQ(W().cmdmarker->Visible(), c.signShown) << c.bankroll;
        EXPECT_EQ(game.MarkerButtonVisible, c.signShown);
    }
    // The window opens in both cases; only the sign afterwards depends on the money.
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Commands, MarkersAreRefusedInATournament) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::TimedTournament);
    dialogs.Answer(vbOK, QStringLiteral("Sorry, you cannot buy markers during a tournament."));
    W().cmdmarker->OnClick();
    EXPECT_TRUE(shown.empty());
}

// One preset and the table it is used on. The expected values read the code as thousands for the
// number of spots and the rest as betting units: 2005 with a unit of 5 is two spots of 25, and a
// plain 5 is one spot of 25. A secondSpot of 0 means the user has no second seat.
struct PresetCase {
    const char* name;
    int code;
    int unit;
    bool multiAction;
    int secondSpot;
    Currency firstSpot, secondSpotBet, bankroll;
};

class BetPresets : public Commands, public ::testing::WithParamInterface<PresetCase> {};

// The bankroll starts at 100 and the earlier bet of 10 returns to it, so each case spends from
// 110: two spots of 25 leave 60, one leaves 85, and three boxes of 25 leave 35. The insurance of 3
// is neither returned nor replaced.
TEST_P(BetPresets, PutTheStrategysBetOnTheSpotsAndDeal) {
    const PresetCase& c = GetParam();
    game.CurrentPlayer.BettingUnit = static_cast<std::int16_t>(c.unit);
    Set(OptMultiAction, c.multiAction);
    game.UserSpot2 = c.secondSpot;
    game.Bankroll = Currency(100);
    game.MoneyTable[6][BetKind::MainBet] = Currency(10);  // earlier bets come back first
    game.MoneyTable[6][BetKind::Insurance] = Currency(3);  // the insurance stays
    // The tools count from 1 and the amounts from 0, so bet3 reads entry 2.
    game.BetMenuAmounts[2] = c.code;
    ToolClick(QStringLiteral("bet3"));
    EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], c.firstSpot);
    if (c.multiAction) {
        EXPECT_EQ(game.MoneyTable[6][BetKind::Box2MainBet], c.firstSpot);
        EXPECT_EQ(game.MoneyTable[6][BetKind::Box3MainBet], c.firstSpot);
    }
    if (c.secondSpot) {
        EXPECT_EQ(game.MoneyTable[c.secondSpot][BetKind::MainBet], c.secondSpotBet);
    }
    EXPECT_EQ(game.MoneyTable[6][BetKind::Insurance], Currency(3));
    EXPECT_EQ(game.Bankroll, c.bankroll);
    EXPECT_TRUE(game.DealRequested);  // the deal was asked for (the table is not in play yet)
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BetPresets,
    ::testing::Values(PresetCase{"TwoSpotsOfTwentyFive", 2005, 5, false, 12, Currency(25), Currency(25), Currency(60)},
                      PresetCase{"ThirdSpotMissingIsSkipped", 2005, 5, false, 0, Currency(25), Currency{}, Currency(85)},
                      PresetCase{"OneSpotButTwoAreSeated", 5, 5, false, 12, Currency(25), Currency{}, Currency(85)},
                      PresetCase{"MultiActionFillsTheThreeBoxes", 5, 5, true, 0, Currency(25), Currency{}, Currency(35)}),
    [](const auto& info) { return std::string(info.param.name); });

// Even with the 10 on the spot taken back there is only 30 for a bet of 50. The refusal must leave
// the old bet lying and the rack as it was, and must not ask for a deal.
TEST_F(Commands, BetPresetTheRackCannotPayChangesNothing) {
    game.Bankroll = Currency(20);
    game.MoneyTable[6][BetKind::MainBet] = Currency(10);
    game.BetMenuAmounts[0] = 50;
    ToolClick(QStringLiteral("bet1"));
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("Not enough money"));
    EXPECT_EQ(game.Bankroll, Currency(20));
    EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(10));
    EXPECT_FALSE(game.DealRequested);
}

TEST_F(Commands, SeatSelectionIsRefusedWhereItCannotWork) {
    game.TableFormat = 1;
    ToolClick(QStringLiteral("Seat Selection"));
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("Only allowed with table formats with the dealer in the center."));
    // Back to the format that allows seat selection, so that the second refusal can only come from
    // Heads-Up.
    game.TableFormat = 0;
    Set(OptHeadsUp);
    ToolClick(QStringLiteral("Seat Selection"));
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("Only one seat with Heads-Up mode."));
}

TEST_F(Commands, PlayForMeInATournamentOnlySaysSo) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    // With every play button on, a disabled button cannot be what stops the play; the unchanged
    // card count then shows that no card was drawn.
    game.PlayButtonEnabled.fill(true);
    game.CorrectPlay = 0;
    const int cards = game.CardsDealt;
    ToolClick(QStringLiteral("Play for me"));
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("This feature is not valid in tournament play."));
    EXPECT_EQ(game.CardsDealt, cards);
}

TEST_F(Commands, ASecondClickArrivingDuringTheFirstClicksEventPassIsDropped) {
    // Counts the runs of the callback, not the pauses: 1 proves that the second click really
    // arrived, so the empty window list means it was dropped and not that it never came.
    int pauses = 0;
    game.StatusText.clear();
    // The second click comes while the first one lets events run.
    clock->After(0, [&] {
        ++pauses;
        ToolClick(QStringLiteral("Markers"));
    });
    ToolClick(QStringLiteral("Pause"));
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(shown.empty());  // the markers click was dropped
    EXPECT_EQ(game.StatusText, QStringLiteral(" Game Paused "));
    // The depth has to return to 0 when the first click ends; the Markers click below confirms
    // that tools are accepted again.
    EXPECT_EQ(game.MenuDispatchDepth, 0);
    ToolClick(QStringLiteral("Markers"));  // a later click goes through
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Commands, ClicksAreIgnoredWhileAnErrorPauseOrTheDoubleToolRuns) {
    // Each flag is raised alone and lowered before the next, so either one must be enough to block
    // the click. A Pause that got through would have left its text in the status line.
    for (bool* busy : {&game.ErrorPauseBusy, &game.DoubleToolBusy}) {
        *busy = true;
        ToolClick(QStringLiteral("Pause"));
        *busy = false;
    }
    EXPECT_TRUE(game.StatusText.isEmpty());
}

TEST_F(Commands, HoverOverTheStripShowsItsPopupAndElsewhereClosesThePanels) {
    game.AutoDealTimerEnabled = true;
    ToolHover(QStringLiteral("Tray"));
    EXPECT_TRUE(game.ToolHoverShown);
    // Raised by hand so that hovering over a tool outside the strip has a popup to close.
    game.HoverPopupShown = true;
    ToolHover(QStringLiteral("Cards"));
    EXPECT_FALSE(game.HoverPopupShown);
    EXPECT_FALSE(game.StatPopupShown);
}

TEST_F(Commands, OpeningABandStopsTheAutoDealTimer) {
    AutoDealTimer().SetInterval(5000);
    // Switched on by hand, so finding it off after the menu has opened shows that the opening
    // stopped it.
    AutoDealTimer().SetEnabled(true);
    QMenu* file = W().BBar->Bands(QStringLiteral("File")).Menu();
    file->popup(QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(AutoDealTimer().Enabled());
    // The popup is closed again so that it does not stay open beyond this test.
    file->hide();
}

// An empty address is the answer for a tool that has no page, whether or not its name sounds like
// a web tool. The expected link is built from kWebHost, so the test follows a change of host.
TEST_F(Commands, WebToolsOpenOurOwnPagesAndOtherToolsNone) {
    EXPECT_EQ(WebToolAddress(QStringLiteral("DM Latest Update")), QLatin1String(kWebHost) + "/downloads.htm#free");
    EXPECT_TRUE(WebToolAddress(QStringLiteral("Tablescout signup")).isEmpty());
    EXPECT_TRUE(WebToolAddress(QStringLiteral("Dealer Probabilities")).isEmpty());
}

}  // namespace
}  // namespace dmbj::test
