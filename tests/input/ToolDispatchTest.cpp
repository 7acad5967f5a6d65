// Every tool of every band of the table window's toolbar, clicked on the real window, reaches its command.
#include <gtest/gtest.h>

#include <QAction>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "input/ToolDispatch.h"
#include "platform/Form.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include <QTextBrowser>
#include "session/SessionFiles.h"
#include "shared/state/PresentationState.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

// Fixture for walking the toolbar on the real table window. The printer handler and the modal
// scripts write into its two record fields while a click runs, and the checks in the test's table
// read them afterwards. The members are public because those checks are plain lambdas that reach
// the fixture through a reference.
class ToolDispatch : public TableWindowTest {
public:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(3, 0));
        W().Show();
        game.CurrentPlayerNumber = 2;
        ASSERT_TRUE(OpenErrorTablesFile());
        // Stands in for the printer dialog and only counts its calls. It captures this fixture, so
        // TearDown has to unhook it before the fixture goes away.
        SetPrinterSetupHandler([this](QWidget*) {
            ++printerDialogs;
            return true;
        });
    }
    // The handler and the modal scripts both hold a pointer to this fixture, so they are dropped
    // before the base class takes the window down. By then the "exit" tool, clicked last, has
    // normally unloaded the window already.
    void TearDown() override {
        SetPrinterSetupHandler(nullptr);
        CloseSessionFiles();
        ClearModalScripts();
        CloseHelpWindow();
        TableWindowTest::TearDown();
    }

    // The table between rounds of normal play, with the user at seat 1 and 100 in the rack.
    static void BetweenRounds() {
        // Runs before every tool, because clicks and set-up steps leave traces: a refused table
        // change leaves RoundInProgress true, a deal tool leaves DealRequested true, and a bet
        // tool leaves 5 on hand 6. State not listed here, such as TableFormat or LastBets, must be
        // put back by the entry that changes it.
        game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        game.RoundInProgress = false;
        game.InputBusy = false;
        game.TableInPlay = false;
        game.TableReady = 1;
        game.NewRoundPending = true;
        game.DealRequested = false;
        // The bet checks read MoneyTable[6], so this index and theirs must change together.
        game.UserSpot1 = 6;
        // The rebet entry counts on this amount: 100 less a rebet of 25 must leave 75.
        game.Bankroll = Currency(100);
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        for (auto& hand : game.MoneyTable) hand.fill(Currency{});
        // The first caption goes with the "cmdhit" entry, which expects a deal. The "cmdstand"
        // entry overwrites the second one with "&Rebet" after this reset.
        game.PlayToolCaption = {QStringLiteral("&Deal"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" ")};
        // Several entries that expect nothing to happen, such as "cmddouble" and "suggestion
        // play", depend on the play buttons being off.
        game.PlayButtonEnabled.fill(false);
        game.MenuDispatchDepth = 0;
        PauseAutoDeal(false);  // the pause tool's pause ends with its own check
    }

    // Modal windows record their names and close.
    void RecordModal(const char* name) {
        // The script notes the name the form itself reports, not the name it was registered under,
        // so a check sees which window really opened. Hiding the form lets the click return
        // without a user.
        SetModalScript(QString::fromLatin1(name), [this](Form& f) {
            modals.push_back(f.Name());
            f.Hide();
        });
    }

    // A hidden tool (shown in other modes) is shown for its click and hidden again.
    static void Click(Tool& tool) {
        // The visibility is read before it is forced on, so that it can be put back. The enabled
        // state is not put back. It has to be forced because Qt ignores trigger() on a disabled
        // action.
        const bool visible = tool.Visible();
        tool.SetVisible(true);
        tool.SetEnabled(true);
        tool.Action()->trigger();
        // Lets work that the command queued run now, so that the check sees its result and nothing
        // spills over into the next tool.
        QCoreApplication::processEvents();
        // After "exit" the window is unloaded, so the tool is left alone then.
        if (TableWindow().IsLoaded()) tool.SetVisible(visible);
    }

    // Names in the order the windows opened. The walk clears the list before each tool, so an
    // empty list means that this click opened none.
    std::vector<QString> modals;
    // Counts over the whole test and is not cleared between tools, so the "printsetup" entry's 1
    // means one dialog in the walk up to that point.
    int printerDialogs = 0;
};

// What one tool needs and what it must cause. The first function runs after the common reset, so
// it can override it; the second runs after the click and is called without a test for emptiness,
// so it must always be set.
struct Expect {
    std::function<void(ToolDispatch&)> before;  // may be empty
    std::function<void(ToolDispatch&)> check;
};

// The table of expectations and the toolbar's real layout are compared both ways: a tool without
// an entry fails, and so does an entry without a tool. A new tool therefore needs a line here,
// even if that line is only "nothing".
TEST_F(ToolDispatch, EveryToolOfEveryBandReachesItsCommand) {
    RecordingUrlOpener urls;
    for (const char* f : {"frmmarkers", "frmquick", "frmlimits", "frmKeys", "frmabout", "frmCustStat", "frmtabhn",
                          "frmpause", "frmenvopt", "frmwho"})
        RecordModal(f);

    // Builds a check that the last window opened is the given one. A failed ASSERT inside such a
    // lambda leaves only the lambda, so the walk goes on to the next tool.
    const auto modal = [](const char* form) {
        return [form](ToolDispatch& t) {
            ASSERT_FALSE(t.modals.empty()) << form;
            EXPECT_EQ(t.modals.back(), QString::fromLatin1(form));
        };
    };
    // For tools whose click has no result to check. The entry still demands that the name exists
    // in the layout and that the click returns.
    const auto nothing = Expect{nullptr, [](ToolDispatch&) {}};
    // The list of opened addresses is not cleared between tools, but the paths in the table all
    // differ, so an address left by another entry does not match. The list is captured by
    // reference and has to outlive the table.
    const auto url = [&urls](const char* path) {
        return Expect{nullptr, [&urls, path](ToolDispatch&) {
                          ASSERT_FALSE(urls.opened.empty());
                          EXPECT_EQ(urls.opened.back(), QUrl(QLatin1String(kWebHost) + QLatin1String(path)));
                      }};
    };
    // The round flag is raised after the reset and lowered again by the next reset. The last
    // message is cleared before each click, so the text must come from this one.
    const auto refusedDuringRound = Expect{[](ToolDispatch&) { game.RoundInProgress = true; },
                                           [](ToolDispatch&) {
                                               EXPECT_EQ(game.MessageWindowLastText,
                                                         QStringLiteral("The table can be changed between rounds "
                                                                        "only. Finish this round first."));
                                           }};
    // The answer is registered before the click because the dialog comes up while the click is
    // still running.
    const auto noLog = Expect{[](ToolDispatch& t) { t.dialogs.Answer(vbOK, QStringLiteral("Logging is disabled.")); },
                              [](ToolDispatch&) {}};
    // An empty anchor asks only that the help browser exists; otherwise the fragment of the page's
    // address must match too.
    const auto helpOpened = [](const char* anchor) {
        return Expect{nullptr, [anchor](ToolDispatch&) {
                          ASSERT_NE(HelpBrowser(), nullptr);
                          if (*anchor) {
                              EXPECT_EQ(HelpBrowser()->source().fragment(), QString::fromLatin1(anchor));
                          }
                      }};
    };
    const auto dealAsked = Expect{nullptr, [](ToolDispatch&) { EXPECT_TRUE(game.DealRequested); }};
    // The settings pass runs (with the settings window or without): the rules' interlocks act (a seven-and-a-half
    // table takes no insurance and offers late surrender). The player's record is put back afterwards, so that
    // the tools after it see the rules they had.
    const auto saved = std::make_shared<PlayerRecord>();
    // A null window name means that the pass must run without opening any modal window. All
    // entries made here share one saved record, which works because each fills it before its click
    // and restores it in its check.
    const auto settingsPass = [saved, modal](const char* window) {
        return Expect{[saved](ToolDispatch&) {
                          *saved = game.CurrentPlayer;
                          // The options start opposite to the expected result: insurance on must
                          // end off, and late surrender off must end on. A click that skipped the
                          // pass would fail both checks.
                          SetOption(OptSevenAndAHalf, true);
                          SetOption(OptInsurance, true);
                          SetOption(OptLateSurrender, false);
                      },
                      [saved, modal, window](ToolDispatch& t) {
                          if (window) modal(window)(t);
                          else EXPECT_TRUE(t.modals.empty());
                          EXPECT_FALSE(GetOption(OptInsurance));
                          EXPECT_TRUE(GetOption(OptLateSurrender));
                          game.CurrentPlayer = *saved;
                      }};
    };

    // The casino maps run the settings pass (which clears the casino edit mode first) and build the card images
    // afresh: the card faces' picture, painted over before the click, is whole again.
    const auto casinoMaps = [](int kind) {
        return Expect{[](ToolDispatch&) {
                          game.CasinoEditMode = true;
                          // Starts at a kind that no entry expects, so the 2 or 3 found afterwards
                          // was set by the click.
                          game.CasinoMapKind = 0;
                          QImage* faces = DcImage(game.CardFaceDC);
                          ASSERT_NE(faces, nullptr);
                          faces->fill(Qt::magenta);
                      },
                      [kind](ToolDispatch&) {
                          EXPECT_FALSE(game.CasinoEditMode);
                          EXPECT_EQ(game.CasinoMapKind, kind);
                          // The image is fetched again because the rebuild may have replaced it.
                          // One pixel at the centre is enough, as the whole picture was magenta
                          // before the click.
                          const QImage* faces = DcImage(game.CardFaceDC);
                          ASSERT_NE(faces, nullptr);
                          EXPECT_NE(faces->pixel(faces->width() / 2, faces->height() / 2), QColor(Qt::magenta).rgb());
                      }};
    };

    // Keys are in lower case because the walk lowers each tool's name before looking it up. If a
    // key is given twice, the map silently keeps the first entry.
    std::map<QString, Expect> expected{
        {"shuffle", {[](ToolDispatch&) { game.RoundCards[100] = 7; }, [](ToolDispatch&) {
                         EXPECT_EQ(game.RoundCards[100], 0);
                         EXPECT_LT(game.CardsDealt, 10000);
                     }}},
        {"last hand", {[](ToolDispatch&) { game.RoundCards[60] = 5; }, modal("frmpause")}},
        {"new session", {[](ToolDispatch&) { game.PlayErrorCount = 3; },
                         [](ToolDispatch&) { EXPECT_EQ(game.PlayErrorCount, 0); }}},
        {"reset stats", {[](ToolDispatch&) { game.BetErrorCount = 3; },
                         [](ToolDispatch&) { EXPECT_EQ(game.BetErrorCount, 0); }}},
        {"markers", {nullptr, modal("frmmarkers")}},
        {"pause", {nullptr, [](ToolDispatch&) { EXPECT_EQ(game.StatusText, QStringLiteral(" Game Paused ")); }}},
        {"quick start wizard", {nullptr, modal("frmquick")}},
        {"printsetup", {nullptr, [](ToolDispatch& t) { EXPECT_EQ(t.printerDialogs, 1); }}},
        {"exit", {nullptr, [](ToolDispatch&) { EXPECT_FALSE(TableWindow().IsLoaded()); }}},
        {"settings", settingsPass("frmenvopt")},
        {"normal bonuses", {[](ToolDispatch&) { SetOption(OptSpanish21, true); },
                            [](ToolDispatch&) { EXPECT_TRUE(GetOption(OptSpanish21)); }}},
        {"spanish 21 bonuses", {[](ToolDispatch&) { SetOption(OptSpanish21, false); },
                                [](ToolDispatch&) { EXPECT_FALSE(GetOption(OptSpanish21)); }}},
        {"table format", refusedDuringRound},
        {"seat selection", {[](ToolDispatch&) { game.TableFormat = 1; }, [](ToolDispatch&) {
                                EXPECT_EQ(game.MessageWindowLastText,
                                          QStringLiteral("Only allowed with table formats with the dealer in the center."));
                                // The reset does not touch the table format, so the later tools
                                // would otherwise run with format 1.
                                game.TableFormat = 3;
                            }}},
        {"640x480", refusedDuringRound},
        {"800x600", refusedDuringRound},
        {"1024x768", refusedDuringRound},
        {"1152x864", refusedDuringRound},
        {"1280x1024", refusedDuringRound},
        {"1600x1200", refusedDuringRound},
        {"keyboard", {nullptr, modal("frmKeys")}},
        {"expertise", {nullptr, modal("frmwho")}},
        {"deck edit", nothing},
        {"limits", {nullptr, modal("frmlimits")}},
        {"select casino", settingsPass(nullptr)},
        {"city maps", casinoMaps(2)},
        {"state maps", casinoMaps(3)},
        {"view casino data base", nothing},
        {"edit casino", settingsPass(nullptr)},  // a casino record in use: not refused
        {"search casino data base", settingsPass(nullptr)},
        {"graphs", noLog},
        {"statistics tables", noLog},
        {"do it yourself stats", noLog},
        {"display playing logs", nothing},
        {"maintain logs", nothing},
        {"customize popup stats", {nullptr, modal("frmCustStat")}},
        {"error tables", {[](ToolDispatch&) { game.CurrentPlayer.ErrorDisplay = 1; }, [modal](ToolDispatch& t) {
                              modal("frmtabhn")(t);
                              EXPECT_EQ(game.ErrorTablesMode, 3);
                              EXPECT_FALSE(game.TablesShowErrors);
                          }}},
        {"playing strategy", nothing},
        {"playing strategy2", nothing},
        {"playing strategies (complex)", nothing},
        {"betting strategies (complex)", nothing},
        {"betting strategy", {[](ToolDispatch&) { SetOption(OptCamouflageButton, true); }, [](ToolDispatch& t) {
                                  EXPECT_TRUE(t.W().cmdCam->Visible());
                                  // Switched off here for the same reason: the reset leaves this
                                  // option alone.
                                  SetOption(OptCamouflageButton, false);
                              }}},
        {"over/under strategy", nothing},
        {"drills", {[](ToolDispatch&) { game.TableWidth = 1; }, [](ToolDispatch&) { EXPECT_EQ(game.TableWidth, 640); }}},
        {"suggestion play", nothing},  // the hit button is off: no advice
        {"show numbers", {[](ToolDispatch&) { ShowStatusMessage(QStringLiteral(" Hi "), 0); },
                          [](ToolDispatch&) { EXPECT_FALSE(game.StatusVisible); }}},
        {"cmddouble", nothing},  // the play buttons are off between rounds
        {"cmdhit", dealAsked},
        {"cmdstand", {[](ToolDispatch&) {
                          game.PlayToolCaption[1] = QStringLiteral("&Rebet");
                          game.LastBets[0] = Currency(25);
                      },
                      [](ToolDispatch&) {
                          EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(25));
                          EXPECT_EQ(game.Bankroll, Currency(75));
                          // Clears the remembered bet so that no later tool can rebet it.
                          game.LastBets[0] = Currency{};
                      }}},
        {"cmdsurrender", nothing},
        {"cmdsplit", nothing},
        {"foul", {[](ToolDispatch&) { game.FoulEnabled = true; },
                  [](ToolDispatch&) { EXPECT_FALSE(game.FoulEnabled); }}},  // called: no dealer error pending
        {"tray", {nullptr, [](ToolDispatch&) { EXPECT_TRUE(game.ToolHoverShown); }}},
        {"bankroll", {nullptr, [](ToolDispatch&) { EXPECT_TRUE(game.ToolHoverShown); }}},
        {"errors", {nullptr, [](ToolDispatch&) { EXPECT_TRUE(game.ToolHoverShown); }}},
        {"shoe", {nullptr, [](ToolDispatch&) { EXPECT_TRUE(game.ToolHoverShown); }}},
        {"dm what's new", url("/")},
        {"dm latest update", url("/downloads.htm#free")},
        {"ruxa updates", url("/ruxaupdates.htm")},
        {"dm updates", url("/dmupdates.htm")},
        {"tablescout stats", url("/links/statistics.htm")},
        {"player site signup", url("/links/signup.htm")},
        {"tablescout load rules", settingsPass(nullptr)},
        {"tablescout signup", nothing},
        {"cmdinsure", nothing},  // no insurance offered: the insure key does nothing
        {"pass", nothing},
        {"play for me", nothing},  // no decision is awaited
        {"mihabout", {nullptr, modal("frmabout")}},
        {"mihcontents", helpOpened("")},
        {"mihsearch", {nullptr, [](ToolDispatch&) {
                           ASSERT_NE(HelpBrowser(), nullptr);
                           EXPECT_EQ(HelpBrowser()->source().fileName(), QLatin1String(kHelpIndexPage));
                       }}},
        {"help", helpOpened("")},
        {"suggest", nothing},
        {"mark", {[](ToolDispatch&) { game.MarkedCardSlot = 61; }, [](ToolDispatch&) {
                      EXPECT_EQ(game.CardMark[61], 1);
                      game.CardMark[61] = 0;
                  }}},
        {"deal", dealAsked},
        {"new features", helpOpened("ctx213")},
        {"other products", helpOpened("ctx197")},
        // Tools that name nothing the table runs.
        {"menu", nothing}, {"dummy", nothing}, {"dummy2", nothing}, {"dummy3", nothing}, {"cards", nothing},
        {"tournaments", nothing}, {"file", nothing}, {"options", nothing}, {"casino db", nothing},
        {"strategies", nothing}, {"history", nothing}, {"tools", nothing}, {"web", nothing},
        {"custom bonuses", nothing}, {"table size", nothing}, {"maps", nothing}, {"tutor", nothing},
        {"dmjournal", nothing}, {"simulator", nothing}, {"risk of ruin calculator", nothing},
        {"dealer probabilities", nothing}, {"true count calculator", nothing}, {"advantage calculator", nothing},
        {"marked", nothing}, {"keycard", nothing},
    };
    // Tool names count from 1 and the amounts from 0, so "bet1" uses slot 0 and "bet15" slot 14.
    // The number is captured by value because the lambda runs long after this loop has ended.
    for (int i = 1; i <= 15; ++i)
        expected.emplace(QStringLiteral("bet%1").arg(i),
                         Expect{[i](ToolDispatch&) { game.BetMenuAmounts[static_cast<std::size_t>(i - 1)] = 5; },
                                [](ToolDispatch&) {
                                    // The reset empties the hand first, so the 5 is this click's
                                    // bet alone and not a sum over several bet tools.
                                    EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(5));
                                    EXPECT_TRUE(game.DealRequested);
                                }});

    // Set before the walk, so the player records saved and restored by the settings entries carry
    // it too. The bet entries expect an amount of 5 to be staked as 5.
    game.CurrentPlayer.BettingUnit = 1;
    // The program's own files (help) come from the build; the player's files go to the test's own folder.
    game.AppFolder = dmbj::BuildShareFolder() + QLatin1Char('/');
    game.DataPath = test::TableWindowTest::PictureFolder();
    std::set<QString> seen;
    // The names are gathered before anything is clicked, so a command that changes the toolbar
    // cannot disturb the loop over its actions.
    std::vector<std::pair<QString, QString>> tools;  // band, tool; "exit" last
    for (const char* band : {"Controls", "Menu", "Menu2", "File", "Options", "Bonuses", "size", "Casino", "Maps", "Strategies",
                             "History", "Tools", "Help", "WebM", "Pop", "PopI", "PopB", "PopM"}) {
        Band& bd = W().BBar->Bands(QString::fromLatin1(band));
        for (QAction* a : bd.Widget()->actions()) {
            const QString name = a->objectName();
            // Left out in whichever band it appears and added once after the loop, since it
            // unloads the window that every other tool needs.
            if (name.compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0) continue;
            tools.emplace_back(QString::fromLatin1(band), name);
        }
    }
    // "MenuPop" shows the tools of "Menu" itself.
    EXPECT_EQ(W().BBar->BandCount(), 19) << "a band the test does not walk";
    tools.emplace_back(QStringLiteral("File"), QStringLiteral("exit"));

    for (const auto& [band, name] : tools) {
        SCOPED_TRACE((band + QLatin1Char('/') + name).toStdString());
        auto it = expected.find(name.toLower());
        // Ends the whole test, unlike the asserts inside the entries, because the iterator is used
        // on the next line.
        ASSERT_NE(it, expected.end()) << "no expectation for this tool";
        seen.insert(it->first);
        // The order matters: common reset, cleared records, the entry's own preparation, click,
        // check. Preparing before the reset would lose settings such as a round in progress.
        BetweenRounds();
        modals.clear();
        game.MessageWindowLastText.clear();
        game.MessageWindowLastClose = -1.0e9;
        // Four entries check only this flag, so it must be down before each click.
        game.ToolHoverShown = false;
        if (it->second.before) it->second.before(*this);
        Click(W().BBar->Bands(band).Tools(name));
        it->second.check(*this);
    }
    // The reverse check: an entry whose tool was renamed or removed from the layout shows up here.
    for (const auto& [name, expect] : expected)
        EXPECT_TRUE(seen.count(name)) << name.toStdString() << " is no tool of the layout";
}

}  // namespace
}  // namespace dmbj::test
