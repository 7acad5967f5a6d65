// The tables window: its opening state, the fill of every table in the strategy and error views, the tabs,
// Show, Reset with the reset rules, the display choice and the insurance and counts page.
#include <QFile>

#include "StatisticsFixture.h"
#include "statistics/CountsPage.h"
#include "statistics/TablesWindow.h"
#include "strategy/StrategyFile.h"

namespace dmbj::test {
namespace {

using K = StrategyTableKind;

// Drives the tables window over a hand-made game state and reads back the texts, colours and
// captions its controls hold. SetUp fills the strategy tables with the Never code, so a test
// writes only the cells it cares about. Open sets the globals that decide how the window starts
// and only then fetches it, and ChooseTab moves between the tables by kind. Counts written through
// PlayCell and DrillCell go straight into the global error tables, so they must be in place before
// the grid is filled. TearDown unloads the window ahead of the base fixture, so that the next test
// loads it afresh.
class TablesWindowTest : public StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        StrategyBuilder s(StrategyCell::Never);
        s.Record().Name = QStringLiteral("Hi-Lo");
        strategy_ = s.Record();
        // The braced list compiles only while all six tables share one type; a table of another
        // size would need a loop of its own.
        for (auto* t : {&game.HardStandTable, &game.HardDoubleTable, &game.SoftDoubleTable, &game.PairSplitTable,
                        &game.SoftStandTable, &game.SurrenderTable})
            for (auto& row : *t) row.fill(StrategyCell::Never);
        // The name is set here as well as in the record, because the window's heading is later
        // expected to begin with "Hi-Lo".
        game.StrategyName = QStringLiteral("Hi-Lo");
    }
    void TearDown() override {
        TablesWindowRef().Unload();
        StatisticsTest::TearDown();
    }
    // Opens the window as the error tables command does, without waiting for the user.
    TablesWindow& Open(int display = 0) {
        // The display choices 0, 1 and 2 become the modes 2, 3 and 4, so Open(1) asks for mode 3
        // and is expected to land in the drill error view. The choice in the player record is
        // overwritten too, so a test that wants a stored choice kept must pass it in.
        game.CurrentPlayer.ErrorDisplay = static_cast<std::int16_t>(display);
        game.ErrorTablesMode = display + 2;
        game.TablesShowErrors = true;
        game.TablesStartTab = 0;
        game.TablesKind = 0;
        return TablesWindowRef().Get();
    }
    // Returns a reference into the flat array, so one helper both plants a count and reads it back
    // later. Row and column count from 0, while the grid shows the same cell one row and one
    // column further on, after its headings.
    static std::int16_t& PlayCell(int kind, int r, int c) {
        return game.PlayerErrorTables.PlayErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(r, c, kind))];
    }
    static std::int16_t& DrillCell(int kind, int r, int c) {
        return game.PlayerErrorTables.DrillErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(r, c, kind))];
    }
    // Kinds and tabs are numbered differently: kind 4, the soft hit/stand table, sits on tab 1,
    // and kind 1, hard doubling, on tab 2. Going through TabOfTablesKind keeps the tests free of
    // that order.
    static void ChooseTab(TablesWindow& w, int kind) { w.vtab2->SetCurrentTab(TabOfTablesKind(kind)); }

    PlayStrategyRecord strategy_;
};

TEST_F(TablesWindowTest, OpensInThePlayersErrorView) {
    TablesWindow& w = Open(1);
    EXPECT_EQ(game.TablesViewMode, TablesView::DrillErrors);
    EXPECT_TRUE(w.optb(1).Value());
    EXPECT_EQ(w.vtab2->NumTabs(), 6);
    EXPECT_EQ(w.vtab2->TabCaption(0), QStringLiteral("Hard Hit/Stand"));
    EXPECT_EQ(w.cmdShow->Caption(), QStringLiteral("&Show Tables"));
    EXPECT_TRUE(w.cmdShow->Visible());
    EXPECT_TRUE(w.cmdhelp->Visible());
    EXPECT_FALSE(w.pnlsys(1).Visible());
    EXPECT_EQ(w.HelpContextID(), 26);
    EXPECT_EQ(w.Width(), 9660);
    EXPECT_EQ(w.Height(), 7350);
    EXPECT_EQ(w.Caption(), QStringLiteral("Error Table: Hard Hit/Stand Table"));
    EXPECT_EQ(w.WebBar(24).Caption(), QStringLiteral("    Hi-Lo: Hard Hit/Stand Table"));
    EXPECT_TRUE(w.SSPanel1(5).Visible());
    EXPECT_TRUE(w.cmdReset->Visible());
    EXPECT_FALSE(w.Frame3D1(2).Visible());
}

TEST_F(TablesWindowTest, TheCommandOpensModallyOnTheFirstTabAndClearsItsFlagAfter) {
    game.CurrentPlayer.ErrorDisplay = 2;
    // A kind left over from earlier use; the command must start on kind 0 all the same.
    game.TablesKind = 3;
    // No view or kind expected here is -9, so a script that never ran would fail the checks below.
    int view = -9, kind = -9;
    bool flag = false;
    // The globals are copied while the window is open, since the flag is expected to be cleared by
    // the time the command returns. The script also closes the window through ExitClick, which the
    // last check relies on.
    SetModalScript(QStringLiteral("frmtabhn"), [&](Form& f) {
        view = game.TablesViewMode;
        kind = game.TablesKind;
        flag = game.TablesShowErrors;
        static_cast<TablesWindow&>(f).ExitClick();
    });
    OpenErrorTables();
    ClearModalScripts();
    EXPECT_EQ(view, TablesView::BothErrors);
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(game.TablesShowErrors);
    EXPECT_FALSE(TablesWindowRef().IsLoaded());
}

TEST_F(TablesWindowTest, ErrorViewsShowCountsInRedAndTheRestGrey) {
    // One cell with different play and drill counts tells the three displays apart: 2 for play, 1
    // for drill and 3 for both. The cell at 0,0 has drill errors only, so it is empty and grey
    // under display 0 but a red 5 under display 1.
    PlayCell(0, 2, 3) = 2;
    DrillCell(0, 2, 3) = 1;
    DrillCell(0, 0, 0) = 5;
    PlayCell(3, 9, 9) = 31000;  // counts near the 16-bit limit are shown, and their sum does not wrap
    DrillCell(3, 9, 9) = 32000;
    struct Case {
        int display, kind, row, col;
        const char* text;
        ColorRef back;
    } cases[] = {
        {0, 0, 2, 3, "2", kRed},  {1, 0, 2, 3, "1", kRed},     {2, 0, 2, 3, "3", kRed},
        {0, 0, 0, 0, "", kGrey},  {1, 0, 0, 0, "5", kRed},     {0, 0, 5, 5, "", kGrey},
        {0, 3, 9, 9, "31000", kRed}, {1, 3, 9, 9, "32000", kRed}, {2, 3, 9, 9, "63000", kRed},
    };
    TablesWindow& w = Open(0);
    for (const auto& c : cases) {
        // Each case sets both the display and the tab, so no result depends on what the case
        // before it left showing.
        w.ErrorDisplayClick(c.display);
        ChooseTab(w, c.kind);
        Grid& g = *w.G1;
        EXPECT_EQ(g.TextMatrix(c.row + 1, c.col + 1), QString::fromLatin1(c.text))
            << "display " << c.display << " kind " << c.kind << " cell " << c.row << "," << c.col;
        EXPECT_EQ(BackAt(g, c.row + 1, c.col + 1), c.back) << "display " << c.display << " kind " << c.kind;
        EXPECT_EQ(ForeAt(g, c.row + 1, c.col + 1), kBlack);
    }
    EXPECT_FALSE(w.List1->Visible());
    EXPECT_TRUE(w.Caption().startsWith(QStringLiteral("Error Table: ")));
}

TEST_F(TablesWindowTest, StrategyViewColoursEveryKind) {
    // The same code takes opposite colours by table. In the hit/stand and surrender tables Never
    // is green and Always is red, while in the doubling and splitting tables Always is green and
    // Never is red.
    game.HardStandTable[0][0] = StrategyCell::Never;
    game.HardStandTable[0][1] = StrategyCell::Always;
    game.HardStandTable[0][2] = 3;
    game.HardStandTable[0][3] = -32222;
    game.HardStandTable[4][5] = 1035;
    game.HardDoubleTable[7][4] = 5;         // the unlabelled row: grey, the index keeps its text
    game.HardDoubleTable[0][0] = StrategyCell::Always;
    game.SoftStandTable[1][1] = StrategyCell::Always;
    game.SoftDoubleTable[2][2] = StrategyCell::Never;
    game.PairSplitTable[0][0] = StrategyCell::Always;
    // In the pairs table a reversed index is drawn white on blue: -31505 reads as "-5" and the
    // ReverseVR code as "VR". Plain indices such as the 3 in the hard table are black on cyan.
    game.PairSplitTable[1][4] = -31505;
    game.PairSplitTable[3][2] = StrategyCell::ReverseVR;
    game.SurrenderTable[0][8] = 1001;
    // A second cell with the code already used one row up. The list of special actions is still
    // expected to hold a single line for it, so a repeated code is explained once.
    game.SurrenderTable[1][9] = 1001;
    game.SurrenderTable[2][9] = StrategyCell::Never;
    game.SurrenderTable[3][3] = StrategyCell::Always;
    struct Case {
        int kind, row, col;
        const char* text;
        ColorRef back, fore;
    } cases[] = {
        {0, 0, 0, "", kGreen, kBlack},  {0, 0, 1, "", kRed, kBlack},      {0, 0, 2, "3", kCyan, kBlack},
        {0, 0, 3, "", kCyan, kBlack},   {0, 4, 5, "S5'", kCyan, kBlack},  {0, 8, 0, "", kGrey, kBlack},
        {1, 7, 4, "5", kGrey, kBlack},  {1, 0, 0, "", kGreen, kBlack},    {1, 0, 1, "", kRed, kBlack},
        {4, 1, 1, "", kRed, kBlack},    {2, 2, 2, "", kRed, kBlack},      {3, 0, 0, "", kGreen, kBlack},
        {3, 1, 4, "-5", kBlue, kWhite}, {3, 3, 2, "VR", kBlue, kWhite},   {3, 9, 9, "", kRed, kBlack},
        {5, 0, 8, "A", kCyan, kBlack},  {5, 2, 9, "", kGreen, kBlack},    {5, 3, 3, "", kRed, kBlack},
    };
    TablesWindow& w = Open(0);
    // The window opened in an error view, so one click switches to the strategy. The button's
    // caption names the view the next click would bring, hence "&Show Errors" afterwards.
    w.ShowClick();
    EXPECT_EQ(game.TablesViewMode, TablesView::Strategy);
    EXPECT_EQ(w.cmdShow->Caption(), QStringLiteral("&Show Errors"));
    for (const auto& c : cases) {
        ChooseTab(w, c.kind);
        Grid& g = *w.G1;
        EXPECT_EQ(g.TextMatrix(c.row + 1, c.col + 1), QString::fromLatin1(c.text)) << "kind " << c.kind << " cell " << c.row << "," << c.col;
        EXPECT_EQ(BackAt(g, c.row + 1, c.col + 1), c.back) << "kind " << c.kind << " cell " << c.row << "," << c.col;
        EXPECT_EQ(ForeAt(g, c.row + 1, c.col + 1), c.fore) << "kind " << c.kind << " cell " << c.row << "," << c.col;
    }
    ChooseTab(w, 3);
    EXPECT_EQ(w.SpecialActions(), QStringList{QStringLiteral(" *VR - 21 + 3 * remaining decks")});
    ChooseTab(w, 5);
    EXPECT_EQ(w.SpecialActions(), QStringList{QStringLiteral("A - Surrender 10,6 only")});
    EXPECT_TRUE(w.List1->Visible());
    EXPECT_FALSE(w.cmdReset->Visible());
    EXPECT_TRUE(w.Frame3D1(2).Visible());
}

TEST_F(TablesWindowTest, LabelsTitlesKeysAndPopupToolsFollowTheKind) {
    struct Case {
        int tab, kind;
        const char *first, *last, *title, *green, *red, *cyan, *blue;
    } cases[] = {
        {0, 0, "17", "2-10", "Hard Hit/Stand Table", "Hit", "Stand", "Hit < Value", ""},
        {1, 4, "A9", "A2", "Soft Hit/Stand Table", "Hit", "Stand", "Hit < Value", ""},
        {2, 1, "11", "", "Hard Double Down", "Double Down", "No Double Down", "DD >= Value", ""},
        {3, 2, "A9", "A2", "Soft Double Down", "Double Down", "No Double Down", "DD >= Value", ""},
        {4, 3, "A,A", "2,2", "Splitting Pairs", "Split", "No Split", "Split >= Value", "Split < Value"},
        {5, 5, "17", "A,7", "Surrender Table", "Play", "Surrender", "Surrender >= Value", "Surrender < Value"},
    };
    TablesWindow& w = Open(0);
    w.ShowClick();
    for (const auto& c : cases) {
        w.vtab2->SetCurrentTab(c.tab);
        EXPECT_EQ(game.TablesKind, c.kind);
        const int lastRow = TablesRowCount(c.kind);
        EXPECT_EQ(w.G1->TextMatrix(1, 0), QString::fromLatin1(c.first)) << c.kind;
        EXPECT_EQ(w.G1->TextMatrix(lastRow, 0), QString::fromLatin1(c.last)) << c.kind;
        // One grid serves the tables in turn, so a table of eight rows has to blank row 9, its
        // label column included, or text from a longer table shown earlier would remain.
        if (lastRow == 8) {
            for (int col = 0; col <= 10; ++col) EXPECT_TRUE(w.G1->TextMatrix(9, col).isEmpty()) << c.kind;
        }
        EXPECT_TRUE(w.WebBar(24).Caption().endsWith(QString::fromLatin1(c.title)));
        EXPECT_EQ(w.boxt(4).Caption(), QString::fromLatin1(c.green));
        EXPECT_EQ(w.boxt(5).Caption(), QString::fromLatin1(c.red));
        EXPECT_EQ(w.boxt(6).Caption(), QString::fromLatin1(c.cyan));
        EXPECT_EQ(w.boxt(0).Caption(), QString::fromLatin1(c.blue));
        QStringList shown;
        Band& pop = w.BBar->Bands(QStringLiteral("Pop"));
        for (int t = 1; t <= 14; ++t)
            if (pop.Tools(QString::number(t)).Visible()) shown << pop.Tools(QString::number(t)).Caption();
        // The popup lists a tool for the blue key only in the pairs table. The surrender table has
        // a blue label as well, yet its popup is expected to offer just the first three.
        QStringList expected = {QString::fromLatin1(c.green), QString::fromLatin1(c.red), QString::fromLatin1(c.cyan)};
        if (c.kind == 3) expected << QStringLiteral("Split < Value");
        // Both lists are sorted so that the comparison is about which tools are visible and not
        // about the order of their numbers.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.kind;
    }
    // The strategy view offers the seventh tab, whose page hides the grid.
    EXPECT_EQ(w.vtab2->NumTabs(), 6);  // opened by the error tables command: six tabs throughout
}

TEST_F(TablesWindowTest, ShowReturnsToTheChosenErrorView) {
    PlayCell(4, 1, 1) = 2;
    DrillCell(4, 1, 1) = 1;
    TablesWindow& w = Open(2);
    ChooseTab(w, 4);
    EXPECT_EQ(w.G1->TextMatrix(2, 2), QStringLiteral("3"));
    w.ShowClick();
    EXPECT_EQ(game.TablesKind, 4);
    // The error sum of 3 must be gone from the cell: Never in a hit/stand table is an empty green
    // square. The second click has to bring the 3 back, which shows that the chosen display of
    // both errors outlived the visit to the strategy.
    EXPECT_EQ(w.G1->TextMatrix(2, 2), QString());
    EXPECT_EQ(BackAt(*w.G1, 2, 2), kGreen);
    w.ShowClick();
    EXPECT_EQ(game.TablesViewMode, TablesView::BothErrors);
    EXPECT_EQ(w.G1->TextMatrix(2, 2), QStringLiteral("3"));
}

TEST_F(TablesWindowTest, DisplayChoiceSwitchesAndIsStored) {
    PlayCell(0, 0, 0) = 1;
    DrillCell(0, 0, 0) = 4;
    TablesWindow& w = Open(0);
    EXPECT_EQ(w.G1->TextMatrix(1, 1), QStringLiteral("1"));
    w.optb(1).SetValue(true);
    EXPECT_EQ(w.G1->TextMatrix(1, 1), QStringLiteral("4"));
    EXPECT_EQ(StoredPlayer().ErrorDisplay, 1);
    w.opta(2).SetValue(true);
    EXPECT_EQ(StoredPlayer().ErrorResetRule, 2);
    TablesWindowRef().Unload();
    // The stored choice is handed back to Open because Open writes ErrorDisplay itself; its
    // default of 0 would wipe out the very value under test.
    TablesWindow& again = Open(game.CurrentPlayer.ErrorDisplay);
    EXPECT_EQ(game.TablesViewMode, TablesView::DrillErrors);
    EXPECT_TRUE(again.optb(1).Value());
    EXPECT_TRUE(again.opta(2).Value());
}

TEST_F(TablesWindowTest, ResetAsksFirstThenClearsEverything) {
    ScriptedDialogs dialogs;
    // The two counts lie in different arrays and different kinds, so a reset that cleared only the
    // table or the view on show would be caught.
    PlayCell(1, 0, 0) = 3;
    DrillCell(5, 9, 9) = 2;
    game.PlayDecisionCount = 10;
    game.PlayErrorCount = 3;
    game.BetDecisionCount = 4;
    game.DecisionCounts[2] = {5, 1};
    TablesWindow& w = Open(1);
    dialogs.Answer(vbNo, QStringLiteral("Reset"));
    EXPECT_FALSE(w.ResetClick());
    EXPECT_EQ(PlayCell(1, 0, 0), 3);
    EXPECT_EQ(game.PlayErrorCount, 3);

    dialogs.Answer(vbYes);
    EXPECT_TRUE(w.ResetClick());
    EXPECT_EQ(PlayCell(1, 0, 0), 0);
    EXPECT_EQ(DrillCell(5, 9, 9), 0);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_EQ(game.BetDecisionCount, 0);
    EXPECT_EQ(game.DecisionCounts[2][0], 0);
    // With no decisions left to count, the error panel reads as a perfect score.
    EXPECT_EQ(game.ErrorPanel.Caption, QStringLiteral("100%"));
    EXPECT_EQ(StoredPlayer().DecisionCount(2, 0), 0);
    // The file holds the cleared tables.
    game.PlayerErrorTables.PlayErrors.fill(9);
    // Memory has just been filled with 9, so a 0 can only come from the start of the session. Rule
    // 2 is chosen because it brings back saved counts; under rule 0 the cell would be 0 whatever
    // the file held.
    game.CurrentPlayer.ErrorResetRule = 2;
    ASSERT_TRUE(StartErrorTablesForSession());
    EXPECT_EQ(PlayCell(1, 0, 0), 0);
}

TEST_F(TablesWindowTest, ResetRulesDecideWhatARestartReads) {
    // rule, Reset clicked, the count a restart finds
    struct Case {
        // Rule 0 starts every session from zero even though a 4 was saved, while rules 1 and 2
        // bring the 4 back. A confirmed reset leaves nothing to bring back under either of those
        // two.
        int rule;
        bool reset;
        int found;
    } cases[] = {{0, false, 0}, {1, false, 4}, {2, false, 4}, {2, true, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        PlayCell(0, 3, 3) = 4;
        // The 4 is saved before the window opens, so that the file holds it whichever rule is then
        // picked.
        ASSERT_TRUE(SavePlayerErrorTables());
        TablesWindow& w = Open(0);
        w.opta(c.rule).SetValue(true);
        if (c.reset) {
            dialogs.Answer(vbYes);
            w.ResetClick();
        }
        TablesWindowRef().Unload();
        // A restart: the record as stored decides.
        game.CurrentPlayer = StoredPlayer();
        EXPECT_EQ(game.CurrentPlayer.ErrorResetRule, c.rule);
        ASSERT_TRUE(StartErrorTablesForSession());
        EXPECT_EQ(PlayCell(0, 3, 3), c.found) << "rule " << c.rule << " reset " << c.reset;
    }
}

TEST_F(TablesWindowTest, CountsPageShowsTagsStartingCountsAndInsurance) {
    auto& s = game.CurrentPlayStrategy;
    // Tags are kept in tenths and start at index 1, the ace: 5 is shown as "0.5" and -10 as "-1".
    // The value 10000 is shown as "*" in the first tag row and leaves the row below it empty.
    s.CountTags = {0, -10, 10, 10, 10, 10, 10, 10000, 0, 5, -10};
    s.RedTags = {0, -10, 10, 10, 10, 10, 10, 10, 0, 0, -10};
    s.UsesRedTags = 1;
    // Shown as whole numbers after division by ten, with halves going to the even neighbour: 14
    // gives 1, 25 gives 2, 35 gives 4 and -25 gives -2. Rounding halves away from zero would give
    // 3 and -3 instead.
    s.InsuranceByDecks = {14, 25, 35, -25, 0, 0, 0, 0};
    s.InsuranceByHand = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    s.InsuranceCode = 14;
    // With the ready mark at 0, opening the window has to work out the starting counts. Column i
    // stands for i + 1 decks and holds base plus i steps, so eight decks give 0 + 7 * -4 = -28.
    // The mark is then 1 in the live strategy, which s refers to.
    s.StartCountReady = 0;
    s.StartCountBase = 0;
    s.StartCountStep = -4;
    TablesWindow& w = Open(0);
    EXPECT_EQ(w.G10->Rows(), 4);
    EXPECT_EQ(w.G10->TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(w.G10->TextMatrix(2, 0), QStringLiteral("Red"));
    EXPECT_EQ(w.G10->TextMatrix(3, 0), QStringLiteral("Black"));
    EXPECT_EQ(w.G10->TextMatrix(2, 7), QStringLiteral("*"));
    EXPECT_EQ(w.G10->TextMatrix(3, 7), QString());
    EXPECT_EQ(w.G10->TextMatrix(2, 9), QStringLiteral("0.5"));
    EXPECT_EQ(w.G10->TextMatrix(2, 10), QStringLiteral("-1"));
    EXPECT_EQ(w.G12->TextMatrix(2, 0), QStringLiteral("1"));
    EXPECT_EQ(w.G12->TextMatrix(2, 1), QStringLiteral("2"));
    EXPECT_EQ(w.G12->TextMatrix(2, 2), QStringLiteral("4"));
    EXPECT_EQ(w.G12->TextMatrix(2, 3), QStringLiteral("-2"));
    EXPECT_EQ(w.G13->TextMatrix(1, 0), QStringLiteral("<13"));
    EXPECT_EQ(w.G13->TextMatrix(1, 9), QStringLiteral("BJ"));
    EXPECT_EQ(w.G13->TextMatrix(2, 9), QStringLiteral("10"));
    EXPECT_TRUE(w.opti(2).Value());
    EXPECT_EQ(w.G11->TextMatrix(1, 7), QStringLiteral("8"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.G11->TextMatrix(2, i), QString::number(-4 * i));
    EXPECT_EQ(s.StartCountReady, 1);
}

TEST_F(TablesWindowTest, InsuranceRuleButtons) {
    struct {
        int code, button;
        bool decks;
    } cases[] = {{9999, 0, false}, {-9999, 1, false}, {9998, 3, true}, {14, 2, true}, {10000, -1, false}};
    // A code with no button of its own, such as 10000, gives -1, so a caller must check before
    // using the result as an index. The figures by decks belong only to the codes that choose
    // buttons 2 and 3.
    for (const auto& c : cases) {
        EXPECT_EQ(InsuranceRuleButton(c.code), c.button) << c.code;
        EXPECT_EQ(InsuranceDecksShown(c.code), c.decks) << c.code;
    }
    game.CurrentPlayStrategy.InsuranceCode = 9999;
    // A 20 would be shown as "2", so the empty cell proves that code 9999 holds the figures back
    // and not that there were none.
    game.CurrentPlayStrategy.InsuranceByDecks.fill(20);
    TablesWindow& w = Open(0);
    EXPECT_TRUE(w.opti(0).Value());
    EXPECT_EQ(w.G12->TextMatrix(2, 0), QString());
}

TEST_F(TablesWindowTest, StartingCountsAreCompleteFromTheLoad) {
    StrategyBuilder s(StrategyCell::Never);
    s.Record().StartCountReady = 0;
    s.Record().StartCountBase = 0;
    s.Record().StartCountStep = -4;
    s.Write(5);
    ASSERT_TRUE(LoadPlayingStrategies());
    EXPECT_EQ(game.CurrentPlayStrategy.StartCountReady, 1);
    EXPECT_EQ(game.CurrentPlayStrategy.StartCountByDecks[5], -20);  // six decks
    // A strategy whose counts are ready keeps them.
    PlayStrategyRecord ready = s.Record();
    ready.StartCountReady = 1;
    ready.StartCountByDecks = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(CompleteStartingCounts(ready));
    EXPECT_EQ(ready.StartCountByDecks[7], 8);
    // Out of 16 bits: held at the limit.
    PlayStrategyRecord wide = s.Record();
    // Eight decks would need 32000 + 7 * 1000 = 39000, which a 16-bit field cannot hold.
    wide.StartCountBase = 32000;
    wide.StartCountStep = 1000;
    EXPECT_TRUE(CompleteStartingCounts(wide));
    EXPECT_EQ(wide.StartCountByDecks[7], 32767);
}

}  // namespace
}  // namespace dmbj::test
