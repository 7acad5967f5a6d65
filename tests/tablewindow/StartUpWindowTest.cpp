// The start on the table window: the menu and toolbar, the window colours, the count panels, the first
// activation, and settings applied to the running table.
#include "TableWindowFixture.h"
#include "builder/PopupPanelControls.h"
#include "platform/Timer.h"
#include "platform/Toolbar.h"
#include "presentation/CountDisplay.h"
#include "session/ApplySettings.h"
#include "session/ColorScheme.h"
#include "platform/IndexTab.h"
#include "platform/PictureButton.h"
#include "platform/Spinner.h"
#include "session/StartUpMenus.h"
#include "geometry/TableCommands.h"
#include "session/SessionStart.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace {

// Loads the table window through Build and checks what the player then meets: menu and toolbar
// entries, colours, count panels, the start of betting and the caption. Each test first puts
// values into the shared `game` state, since the load reads them, then builds the window and
// drives it through toolbar actions, ApplySettings or a scripted settings window. The tests
// without this fixture reset `game` themselves and call the count panel and colour scheme
// functions directly. Tests that loop over cases call TearDown and SetUp before each one, so no
// option or window carries over from the case before.
class StartUpWindow : public TableWindowTest {
protected:
    // The flag goes in before a test calls Build, so the load already finds it set.
    void SetUp() override {
        TableWindowTest::SetUp();
        game.UserSetupShown = true;  // the window loads as the start of the program loads it
    }
    // Looks the tool up through the window's toolbar, so a test calls it only after Build has made
    // the window.
    static Tool& ToolOf(const char* band, const char* tool) {
        return W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool));
    }
};

TEST_F(StartUpWindow, TheLoadSetsTheMenusThePlayToolsAndTheSizeTools) {
    // The screen limit and the player's size are set apart on purpose: with limit 2 and size 1,
    // the loop at the end expects sizes 0, 1 and 2 enabled, 3 to 5 grey, and the mark on 1 alone.
    game.MaxTableSize = 2;
    game.CurrentPlayer.TableSize = 1;
    ASSERT_TRUE(Build(3, 1));
    EXPECT_TRUE(ToolOf("Strategies", "Drills").Visible());
    EXPECT_FALSE(ToolOf("Tools", "Drills").Visible());
    EXPECT_FALSE(ToolOf("Menu", "Strategies").Visible());
    EXPECT_FALSE(ToolOf("Menu", "Tools").Visible());
    for (const char* entry : {"Strategies", "Tools", "Casino DB"}) EXPECT_FALSE(ToolOf("Menu2", entry).Visible());
    EXPECT_TRUE(ToolOf("Menu2", "File").Visible());
    // A band and its tools have separate visible flags: the File entry of this band reads as
    // visible although the band itself is hidden.
    EXPECT_FALSE(W().BBar->Bands(QStringLiteral("Menu2")).Visible());
    EXPECT_TRUE(ToolOf("File", "Reset Stats").Visible());
    EXPECT_FALSE(ToolOf("WebM", "Tablescout signup").Visible());
    EXPECT_EQ(ToolOf("Strategies", "Betting Strategy").Caption(), "&Betting Strategy");
    EXPECT_EQ(ToolOf("Help", "miHAbout").Caption(), "&About DM-Rozar Blackjack Trainer");
    EXPECT_EQ(ToolOf("Controls", "cmdhit").Caption(), "&Deal");
    EXPECT_EQ(ToolOf("Controls", "cmdsplit").Caption(), " ");
    EXPECT_EQ(W().BBar->ForeColor(), 12632319u);
    for (int size = 0; size <= 5; ++size) {
        EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Enabled(), size <= 2) << size;
        EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Checked(), size == 1) << size;
    }
}

TEST_F(StartUpWindow, OnlyTheCurrentSizeKeepsItsCheckMark) {
    ASSERT_TRUE(Build(0, 0));
    Toolbar& bar = *W().BBar;
    CheckTableSizeTool(bar, 4, false);
    CheckTableSizeTool(bar, 0, false);
    EXPECT_TRUE(ToolOf("size", "1280x1024").Checked());
    // A call with true must also take the mark off the other sizes: 1280x1024 was still checked
    // just before, and the loop expects size 0 to be the only one left.
    CheckTableSizeTool(bar, 0, true);
    for (int size = 0; size <= 5; ++size) EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Checked(), size == 0);
}

TEST_F(StartUpWindow, ChoosingASizeFromTheMenuMovesItsCheckMark) {
    game.MaxTableSize = 5;
    ASSERT_TRUE(Build(0, 0));
    // Set by hand after Build, as in the other tests here that pick a size from the menu or
    // confirm the settings window. A new test of those paths needs the same step.
    game.TableReady = 1;
    // Goes up from 0 to 2 and then down to 1. The first pass moves the mark the load had set, the
    // second moves one that a menu choice had set.
    for (const int size : {2, 1}) {
        ToolOf("size", TableSizeToolName(size)).Action()->trigger();
        // Lets work queued by the trigger run before the checks; without it they could read the
        // state from before the size change.
        QCoreApplication::processEvents();
        ASSERT_EQ(game.CurrentPlayer.TableSize, size);
        for (int s = 0; s <= 5; ++s) {
            const QAction& entry = *ToolOf("size", TableSizeToolName(s)).Action();
            EXPECT_EQ(entry.isChecked(), s == size) << size << s;
            // The entry that lost its mark looks as the entries never checked: no empty box beside it.
            EXPECT_EQ(entry.isCheckable(), s == size) << size << s;
        }
    }
}

// Options > Table Size: the sizes the screen holds and the table's mode takes are offered; choosing one draws the
// table at that size, and a size the mode does not take changes nothing.
TEST_F(StartUpWindow, TheTableSizeMenuOffersTheSizesTheTableTakes) {
    // One table mode with the sizes it should offer, both before and after a change of size.
    struct Case {
        const char* mode;
        int format, size, maxSize;
        int option;             // the mode's option (-1: none)
        const char* offered;    // by size 0..5: 'y' offered, '-' grey
        // A refused size lies within maxSize, so it is the mode and not the screen that turns it
        // down. It is -1 where each size the screen holds is offered and nothing is left to
        // refuse.
        int choose, refused;    // a size offered and one not
    };
    // The fourth and last rows share format 3 and the Lifelike option and differ in the screen:
    // limit 5 offers all six sizes, limit 2 cuts that to "yyy---". The fourth row chooses 4 and
    // not 0, because 640 would change the mode and fail the check that the table keeps it.
    const Case cases[] = {
        {"seven seats", 3, 2, 5, -1, "yyy---", 1, 5},
        {"Multi-Action", 6, 2, 5, -1, "yyy---", 1, 4},
        {"Head-On", 0, 1, 5, OptHeadsUp, "-yy---", 2, 0},
        {"Lifelike", 3, 2, 5, OptLifelike, "yyyyyy", 4, -1},  // at 640 the Lifelike table becomes a classic one
        {"Lifelike seven-seat", 11, 2, 5, -1, "--yyyy", 3, 1},
        {"smaller screen", 3, 1, 2, OptLifelike, "yyy---", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Calling the pair in this order keeps it balanced: the first TearDown closes the SetUp
        // that gtest ran, and the last SetUp is closed by gtest's own TearDown.
        TearDown();
        SetUp();
        game.MaxTableSize = c.maxSize;
        // The option has to be on before Build, which settles the table's mode.
        if (c.option >= 0) Set(c.option);
        ASSERT_TRUE(Build(c.format, c.size));
        game.TableReady = 1;
        Tool& entry = ToolOf("Options", "Table Size");
        EXPECT_TRUE(entry.Visible());
        EXPECT_EQ(entry.SubBand(), "size");
        for (int size = 0; size <= 5; ++size)
            EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Enabled(), c.offered[size] == 'y') << size;
        if (c.refused >= 0) {
            // An unchanged build count shows that the refused size did not even redraw the table;
            // checking the size alone would miss a needless rebuild.
            const int builds = game.BuildCount;
            // Calls the command directly, since the menu entry for this size is grey and cannot be
            // picked.
            SetTableSize(c.refused);
            EXPECT_EQ(game.CurrentPlayer.TableSize, c.size);
            EXPECT_EQ(game.BuildCount, builds);
        }
        // Read before the trigger, so that the mode after the change is compared with the one the
        // player had.
        const int mode = TableModeOfPlayer();
        ToolOf("size", TableSizeToolName(c.choose)).Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(TableModeOfPlayer(), mode) << "the table keeps its mode";
        static constexpr int widths[6] = {640, 800, 1024, 1152, 1280, 1600};
        EXPECT_EQ(game.CurrentPlayer.TableSize, c.choose);
        // The width of the drawn surface proves that the table was really built at the new size
        // and not just recorded so: choosing 3 must give 1152 pixels.
        EXPECT_EQ(W().theback->Surface().Width(), widths[c.choose]);
        EXPECT_TRUE(ToolOf("size", TableSizeToolName(c.choose)).Checked());
        // The same mode takes the same sizes at its new size.
        for (int size = 0; size <= 5; ++size)
            EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Enabled(), c.offered[size] == 'y') << "after " << size;
    }
}

// 640x480 is offered on the Lifelike six- and seven-seat tables: chosen from the menu it draws the classic table of
// the same seats at 640, whose own sizes are offered from then on, so the player can go back up.
TEST_F(StartUpWindow, On640TheLifelikeTableBecomesTheClassicTableOfItsSeats) {
    // A Lifelike table to be taken down to 640 and back up; `seats` must hold at both stops.
    struct Case {
        const char* mode;
        int format, size, maxSize, seats;
        const char* offeredAfter;  // by size 0..5 on the classic table
    };
    // The second row starts at size 4, drops to 640 with seven seats, is then offered sizes 0 to 2
    // and goes up to 2, which is 1024 wide. The third row has limit 1, so it is offered only 0 and
    // 1 and goes up to 800.
    const Case cases[] = {
        {"Lifelike six seats", 0, 2, 5, 6, "yyy---"},
        {"Lifelike seven seats", 3, 4, 5, 7, "yyy---"},
        {"smaller screen", 3, 1, 1, 7, "yy----"},
    };
    static constexpr int widths[6] = {640, 800, 1024, 1152, 1280, 1600};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TearDown();
        SetUp();
        game.MaxTableSize = c.maxSize;
        Set(OptLifelike);
        ASSERT_TRUE(Build(c.format, c.size));
        game.TableReady = 1;
        ASSERT_TRUE(game.LifelikeActive);
        // This reference is used again after the size change, to read the check mark, so the
        // toolbar's tools must outlive a rebuild of the table.
        Tool& small = ToolOf("size", "640x480");
        ASSERT_TRUE(small.Enabled());
        small.Action()->trigger();
        QCoreApplication::processEvents();
        // Both the player's option and the running state must drop Lifelike. The option is checked
        // once more after going back up, where the table has to stay classic.
        EXPECT_FALSE(GetOption(OptLifelike));
        EXPECT_FALSE(game.LifelikeActive);
        EXPECT_EQ(game.CurrentPlayer.TableSize, 0);
        EXPECT_EQ(W().theback->Surface().Width(), 640);
        EXPECT_EQ(game.SeatCount, c.seats);
        EXPECT_TRUE(small.Checked());
        for (int size = 0; size <= 5; ++size)
            EXPECT_EQ(ToolOf("size", TableSizeToolName(size)).Enabled(), c.offeredAfter[size] == 'y') << size;
        // Back up to the largest size offered: the classic table at that size.
        const int up = c.maxSize < 2 ? c.maxSize : 2;
        ToolOf("size", TableSizeToolName(up)).Action()->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(game.CurrentPlayer.TableSize, up);
        EXPECT_EQ(W().theback->Surface().Width(), widths[up]);
        EXPECT_FALSE(GetOption(OptLifelike));
        EXPECT_EQ(game.SeatCount, c.seats);
    }
}

TEST_F(StartUpWindow, TheWindowTakesThePlayersTableColours) {
    // Four different colours, so that a mix-up between felt, text and bar shows in the checks.
    // They are set before Build because the window takes them while loading.
    game.CurrentPlayer.FeltColor = RGB(0, 128, 0);
    game.CurrentPlayer.TableForeColor = RGB(0, 255, 0);
    game.CurrentPlayer.BarTextColor = RGB(0, 0, 255);
    game.CurrentPlayer.BarBackColor = RGB(0, 255, 255);
    ASSERT_TRUE(Build(3, 1));
    EXPECT_EQ(W().theback->BackColor(), RGB(0, 128, 0));
    EXPECT_EQ(W().theback->ForeColor(), RGB(0, 255, 0));
    EXPECT_EQ(W().cmdcont->ForeColor(), RGB(0, 0, 255));
    EXPECT_EQ(W().cmdcont->BackColor(), RGB(0, 255, 255));
    // This panel and the next one expect colours that are none of the player's four: they do not
    // follow the player's choice.
    EXPECT_EQ(W().Panel3D1(6).BackColor(), RGB(128, 0, 0));
    EXPECT_EQ(W().pnltour(0).BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(game.FeltColor, RGB(0, 128, 0));
}

TEST_F(StartUpWindow, TheCountPanelsShowTheCountsAndFeedTheCountsGrid) {
    ASSERT_TRUE(Build(3, 1));
    game.CardsDealt = 10000;  // no shoe in play: the decks in play are left
    game.DecksInPlay = 6;
    game.DeckPrecision = 1;
    game.RunningCount = 2.5f;
    game.TrueCountMethod = 2;
    // Started first so that the check below means something: UpdateCountDisplay has to stop a
    // timer that was armed.
    ArmAutoDealTimer();
    UpdateCountDisplay();
    EXPECT_FALSE(AutoDealTimer().Enabled());
    EXPECT_TRUE(game.CountPeekShown);
    // Grid rows run one ahead of the count panels: panel 0, the remaining decks, is row 1, and
    // panel 2, the true count, is row 3.
    Grid& grid = PopupPanelsOf(&W())->GN(3);
    EXPECT_EQ(grid.TextMatrix(1, 0), "Remaining Decks");
    EXPECT_EQ(grid.TextMatrix(1, 1), " 6");
    EXPECT_EQ(grid.TextMatrix(2, 1), " 2.5");
    EXPECT_EQ(grid.TextMatrix(3, 0), "True count");
    EXPECT_EQ(grid.TextMatrix(3, 1), "-");  // the running count is the true count: no value
    // The same index as the true count's panel: with no value to show it is disabled, while its
    // grid row reads "-".
    const Control* trueCount = W().pnlpeek->OwnerForm()->FindControl(QStringLiteral("pnlPeekA"), 2);
    ASSERT_NE(trueCount, nullptr);
    EXPECT_FALSE(trueCount->Enabled());
}

TEST(CountPanelLinesTest, EachCountReadsAsItsLabelAndValue) {
    // `set` changes the global game state just before the lines are made, and `panel` is the index
    // of the line to look at. The other lines are not checked.
    struct Case {
        const char* name;
        std::function<void()> set;
        int panel;
        const char* caption;
        bool enabled;
    };
    // A count that is not kept still gives its label, with nothing after the colon and the panel
    // disabled, as in "Ten count: " without a value.
    const Case cases[] = {
        {"fractional running count", [] { game.RunningCount = 2.5f; }, 1, "Running Count: 2.5", true},
        {"whole running count", [] { game.RunningCount = 3.0f; }, 1, "Running Count: 3", true},
        {"small negative count", [] { game.RunningCount = -0.5f; }, 1, "Running Count: -0.5", true},
        {"undivided true count", [] { game.TrueCountMethod = 2; }, 2, "True count: ", false},
        {"true count", [] { game.TrueCount = -3; }, 2, "True count: -3", true},
        {"no shoe: decks in play", [] { game.DecksInPlay = 2; }, 0, "Remaining Decks: 2", true},
        {"zero ace tag: bet count",
         [] {
             game.CurrentPlayer.BetCountOn = 1;
             game.BetCount = 4;
         },
         4, "Bet count: 4", true},
        {"ace tag: play count",
         [] {
             game.CurrentPlayer.BetCountOn = 1;
             // A nonzero ace tag switches panel 4 from the bet count to the play count. The case
             // before leaves the tag at zero and so reads "Bet count: 4"; here the same panel
             // reads "Play count: 7".
             game.CountTags[1] = -10;
             game.PlayCount = 7;
         },
         4, "Play count: 7", true},
        {"no ace count kept", [] {}, 4, "Bet count: ", false},
        {"ace surplus",
         [] {
             game.CurrentPlayer.BetCountOn = 1;
             game.AcesSeen = 3;
             game.CardsDealt = 10000;
         },
         3, "Ace count: 3, -3", true},
        {"over/under count needs both options",
         [] {
             // One option alone is not enough: the value 5 is there, yet the line stays blank and
             // disabled. The next case adds the second option and gets "O/U count: 5".
             SetOption(OptOverUnder13, true);
             game.OverUnderTrueCount = 5;
         },
         7, "O/U count: ", false},
        {"over/under count",
         [] {
             SetOption(OptOverUnder13, true);
             SetOption(OptOverUnderCount, true);
             game.OverUnderTrueCount = 5;
         },
         7, "O/U count: 5", true},
        {"ten count", [] { game.CurrentPlayer.TenCountOn = 1, game.TenCount = -4; }, 6, "Ten count: -4", true},
    };
    for (const Case& c : cases) {
        // `game` is global and this test has no fixture, so each case starts from a default state.
        // The no-shoe value comes before `set`, which may replace it.
        game = GameState{};
        game.CardsDealt = 10000;
        c.set();
        const auto lines = CountPanelLines({});
        EXPECT_EQ(lines[static_cast<std::size_t>(c.panel)].caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(lines[static_cast<std::size_t>(c.panel)].enabled, c.enabled) << c.name;
    }
}

TEST(CountPanelLinesTest, RemainingDecksInQuarterDecksUseTheFractionSigns) {
    game = GameState{};
    game.DecksInPlay = 3;
    game.CardsDealt = 10000;
    game.DeckPrecision = 2;
    EXPECT_EQ(CountPanelLines({})[0].caption, "Remaining Decks: 3");
    game.DeckPrecision = 7;  // no form of its own: the caption stays
    // The argument holds the captions shown so far. They are the fallback when a line cannot be
    // formed, so the 5 stays although three decks are in play.
    EXPECT_EQ(CountPanelLines({QStringLiteral("Remaining Decks: 5")})[0].caption, "Remaining Decks: 5");
    // The value cell is the text after the colon with its leading space, which is why the grid
    // shows " 2¾" and " 6". Blank text after the colon, or no colon at all, gives "-".
    EXPECT_EQ(CountGridRow(QStringLiteral("Remaining Decks: 2\u00BE"))[1], QString::fromUtf8(" 2\u00BE"));
    EXPECT_EQ(CountGridRow(QStringLiteral("Ten count: "))[1], "-");
    EXPECT_EQ(CountGridRow(QStringLiteral("no colon"))[1], "-");
}

TEST_F(StartUpWindow, TheFirstActivationStartsTheBettingPhase) {
    game.CurrentPlayer.QuickStartShown = 'Y';
    game.CurrentPlayer.ComputerPlayers = 2;
    ASSERT_TRUE(Build(3, 1));
    W().Show();
    EXPECT_FALSE(game.TableInPlay);  // play starts once the code that showed the window has finished
    // Delivers the queued events, the start of play among them, so the state can be checked on
    // both sides of that moment.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(game.TableInPlay);
    EXPECT_EQ(game.StatusText, " Place your bets ");
    EXPECT_LT(game.CardsDealt, 10000);  // a shoe is in play
}

TEST_F(StartUpWindow, SettingsShowTheFoulButtonByTheDealerErrorChoicesJustMade) {
    ASSERT_TRUE(Build(3, 1));
    game.RoundInProgress = true;  // no betting phase restarts in the middle of a round
    // The general switch is derived from the single error choices: put to the wrong value here, it
    // must come back true because one choice is on, and go false once that choice is cleared.
    Set(OptDealerErrorsOn, false);
    Set(OptDealerErrorBlackjack, true);
    ApplySettings(4);
    EXPECT_TRUE(GetOption(OptDealerErrorsOn));
    EXPECT_TRUE(W().cmderror->Visible());
    // In this state the button is shown but greyed; the second half of the test expects it hidden
    // altogether.
    EXPECT_FALSE(W().cmderror->Enabled());
    Set(OptDealerErrorBlackjack, false);
    ApplySettings(4);
    EXPECT_FALSE(GetOption(OptDealerErrorsOn));
    EXPECT_FALSE(W().cmderror->Visible());
    EXPECT_FALSE(W().BBar->Bands("Controls").Tools("Foul").Enabled());
}

// The Lifelike felt prints the dealer's rule on soft 17: settings confirmed at the table paint it again when that
// rule changed, and leave the table (and its shoe) alone when nothing that shapes it changed.
TEST_F(StartUpWindow, ALifelikeFeltIsPaintedAgainWhenTheRuleItPrintsChanges) {
    // `hitsSoft17` is the rule before the settings window opens, `tick` whether the player
    // switches it there, and `painted` whether the table must be built again.
    struct Case {
        const char* name;
        bool hitsSoft17;
        bool tick;  // the soft 17 box is switched in the settings window
        bool painted;
    };
    const Case cases[] = {
        {"nothing changed, dealer hits soft 17", true, false, false},
        {"nothing changed, dealer stands", false, false, false},
        {"soft 17 rule switched on", false, true, true},
        {"soft 17 rule switched off", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Set(OptLifelike);
        Set(OptDealerHitsSoft17, c.hitsSoft17);
        game.CurrentPlayer.Block774 = 5;  // the seat defaults every player has from the session start
        ASSERT_TRUE(Build(3, 1));
        game.TableReady = 1;
        const int builds = game.BuildCount;
        // Registered before OpenSettings, because the window is modal: the script has to be
        // waiting to press OK, or the call would not come back.
        SetModalScript("frmenvopt", [&c](Form& f) {
            auto& w = static_cast<SettingsForm&>(f);
            if (c.tick) w.optx(OptDealerHitsSoft17).SetValue(!c.hitsSoft17);
            w.cmdOptOK->Press();
        });
        OpenSettings();
        // The script holds a reference to the current case, so it must not stay registered beyond
        // this pass of the loop.
        ClearModalScripts();
        // The rule ends up changed exactly when it was ticked: false with a tick gives true, true
        // with a tick gives false, and without a tick it stays.
        EXPECT_EQ(GetOption(OptDealerHitsSoft17), c.hitsSoft17 != c.tick);
        // Asks only whether the count rose, so the test does not depend on how many builds one
        // repaint takes.
        EXPECT_EQ(game.BuildCount > builds, c.painted);
    }
}

TEST_F(StartUpWindow, SevenAndAHalfBringsItsOwnRules) {
    ASSERT_TRUE(Build(3, 1));
    game.RoundInProgress = true;
    // Insurance and the card animation are switched on first, so that finding them off afterwards
    // shows the game's own rules took them away.
    Set(OptInsurance, true);
    Set(OptAnimateDealerCards, true);
    Set(OptSevenAndAHalf, true);
    ApplySettings(4);
    EXPECT_FALSE(GetOption(OptInsurance));
    EXPECT_TRUE(GetOption(OptLateSurrender));
    EXPECT_TRUE(GetOption(OptTiesLose));
    EXPECT_FALSE(GetOption(OptAnimateDealerCards));
}

TEST_F(StartUpWindow, HeadsUpOnTheSmallerTableDealsFromSixDecksAtMost) {
    ASSERT_TRUE(Build(3, 1));
    game.RoundInProgress = true;
    Set(OptHeadsUp, true);
    game.CurrentPlayer.Decks = 8;
    // The answer is queued ahead because ApplySettings shows the message while it runs. Eight
    // decks are over the limit, so both the player's setting and the decks in play come down to
    // six.
    dialogs.Answer(vbOK, QStringLiteral("Reduced to six decks."));
    ApplySettings(4);
    EXPECT_EQ(game.CurrentPlayer.Decks, 6);
    EXPECT_EQ(game.DecksInPlay, 6);
    EXPECT_EQ(game.CardsDealt, 10000);  // fewer decks: a new shoe at the next deal
}

TEST_F(StartUpWindow, EditingTheCasinoWithoutACasinoRecordIsRefused) {
    ASSERT_TRUE(Build(3, 1));
    game.CurrentPlayer.CasinoNumber = -1;
    game.CurrentPlayer.LimitsChoice = 3;
    ApplySettings(SettingsCodeEditCasino);
    EXPECT_TRUE(game.MessageWindowLastText.contains("cannnot update the Tablescout database"));
}

TEST_F(StartUpWindow, TheCaptionNamesTheCasinoAndTheStrategies) {
    ASSERT_TRUE(Build(3, 1));
    game.CurrentPlayer.CasinoNumber = -1;
    game.CasinoName = QStringLiteral("Desert Palm");
    game.StrategyName = QStringLiteral("Basic");
    // The stored text is padded to 40 characters, here nine letters and blanks followed by 31
    // blanks. The caption must end at "Flat bets" without them.
    game.CurrentPlayer.CaptionSuffix = QStringLiteral("Flat bets").leftJustified(40, QLatin1Char(' '));
    SetTableCaption();
    EXPECT_EQ(W().Caption(), "Dalmora BJ, Casino: Desert Palm, Playing Strategy: Basic, Betting Strategy: Flat bets");
}

TEST(ColorSchemeWindowTest, EachKindOfControlTakesItsSchemeColour) {
    game = GameState{};
    game.TwipsPerPixel = 12;  // large fonts
    // The colours have to be picked before ApplyColorScheme hands them out, and the state that
    // decides the scheme has to be set before that.
    PickColorScheme();
    Form window(QStringLiteral("frmlimits"));
    auto* button = new Command3D(&window, QStringLiteral("cmdOK"));
    auto* panel = new Panel3D(&window, QStringLiteral("pnlInfo"));
    auto* flat = new Panel3D(&window, QStringLiteral("pnlFlat"));
    // These two bevels are what sets this panel apart from pnlInfo: it takes the window's colour
    // and loses its bevel width, where the ordinary panel gets the lighter panel colour.
    flat->SetBevelOuter(BevelRaised);
    flat->SetBevelInner(BevelInset);
    auto* label = new Label(&window, QStringLiteral("lblName"));
    auto* combo = new ComboBox(&window, QStringLiteral("cboCasino"));
    // The same class as pnlInfo with no other property set, so its different colour comes from its
    // name.
    auto* bar = new Panel3D(&window, QStringLiteral("WebBar"));
    auto* picture = new PictureButton(&window, QStringLiteral("cmdBalloon"));
    picture->SetBackColor(RGB(1, 2, 3));
    auto* tabs = new IndexTab(&window, QStringLiteral("TabPages"));
    auto* spinner = new Spinner(&window, QStringLiteral("optdecks"));
    ApplyColorScheme(window);
    EXPECT_EQ(window.BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(button->BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(button->FontSize(), 6);
    EXPECT_EQ(panel->BackColor(), RGB(255, 224, 192));
    EXPECT_EQ(flat->BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(flat->BevelWidth(), 0);
    EXPECT_EQ(label->BackColor(), RGB(255, 224, 192));
    EXPECT_TRUE(label->FontBold());
    EXPECT_EQ(combo->BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(bar->BackColor(), RGB(184, 48, 56));
    EXPECT_EQ(picture->BackColor(), RGB(1, 2, 3));  // picture buttons keep their own colours
    EXPECT_EQ(tabs->BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(tabs->FrontTabColor(), RGB(240, 232, 208));
    EXPECT_EQ(tabs->TabOutlineColor(), RGB(240, 232, 208));
    EXPECT_EQ(tabs->BackTabColor(), RGB(224, 216, 192));
    EXPECT_EQ(spinner->BackColor(), RGB(240, 232, 208));
    EXPECT_EQ(spinner->ArrowColor(), RGB(64, 0, 0));
    EXPECT_EQ(spinner->ShadeColor(), RGB(191, 160, 128));
    // The tabs are painted in those colours: the tab behind in the darker one.
    tabs->SetCaption(QStringLiteral("One|Two"));
    // Given a fixed size before the grab, so that the tab rectangles and the picture agree.
    tabs->Widget()->resize(200, 100);
    const QImage shot = tabs->Widget()->grab().toImage();
    // Index 1 is the second tab, "Two", which lies behind the front one and so must show the back
    // tab colour.
    const QRect behind = tabs->TabRect(1);
    EXPECT_EQ(QColor(shot.pixel(behind.center().x(), behind.bottom() - 2)), QColor(224, 216, 192));
}

TEST(ColorSchemeWindowTest, ThePlainSchemeLeavesTheSpinnersArrowsAlone) {
    game = GameState{};
    // A display with few colours gets the plain grey scheme instead of the tinted one.
    game.LowColorDisplay = true;
    PickColorScheme();
    Form window(QStringLiteral("frmenvopt"));
    auto* spinner = new Spinner(&window, QStringLiteral("optdecks"));
    // Read before the scheme is applied, so the test compares with the spinner's own colour and
    // needs no fixed value.
    const ColorRef arrows = spinner->ArrowColor();
    ApplyColorScheme(window);
    EXPECT_EQ(spinner->BackColor(), RGB(192, 192, 192));
    EXPECT_EQ(spinner->ArrowColor(), arrows);
}

TEST(ColorSchemeWindowTest, TwoClicksOnABalloonButtonLeaveTheSwitchAsItWas) {
    game = GameState{};
    Form window(QStringLiteral("frmenvopt"));
    auto* button = new PictureButton(&window, QStringLiteral("cmdBalloon"));
    // The option is stored in the negative, true meaning no balloons. It starts false in a fresh
    // state, so the first click sets it and greys the button, and the second clears it and brings
    // back blue and cyan.
    ToggleHelpBalloons(*button);
    EXPECT_TRUE(GetOption(OptBalloonsOff));
    EXPECT_EQ(button->FaceColor1(), RGB(192, 192, 192));
    ToggleHelpBalloons(*button);
    EXPECT_FALSE(GetOption(OptBalloonsOff));
    EXPECT_EQ(button->FaceColor1(), RGB(0, 0, 255));
    EXPECT_EQ(button->FaceColor2(), RGB(0, 255, 255));
}

}  // namespace
}  // namespace dmbj::test
