/*
 * Turns toolbar events into commands by the tool's name. A click passes through ToolClick, which
 * drops it while the table is held or another click is still being taken in, hides the popup
 * statistics, and looks the lower-case name up in a table of handlers built once; a name that is
 * not in the table does nothing. Hovering takes a shorter path that shows or hides the popups
 * directly, and the clicks of the popup tools join it. Most handlers that act on the round let
 * waiting events run first and test the table's state afterwards.
 */
#include "input/ToolDispatch.h"

#include <functional>
#include <map>

#include "geometry/TableCommands.h"
#include "geometry/TableWindow.h"
#include "input/CommandGuards.h"
#include "input/SessionCommands.h"
#include "input/WindowCommands.h"
#include "input/KeyCommands.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "geometry/TableControls.h"
#include "windows/AboutWindow.h"
#include "windows/KeyboardWindow.h"
#include "platform/Clock.h"
#include "platform/Gdi.h"
#include "platform/Help.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/DealTriggers.h"
#include "round/Rebet.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/ApplySettings.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "shared/UserSpots.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/PopupStats.h"
#include "statistics/TablesWindow.h"
#include "strategy/BetStrategy.h"
#include "strategy/PlayCheck.h"

namespace dmbj {

namespace {

using Command = std::function<void(const QString& name)>;

bool Enabled(PlayButton b) { return IsPlayButtonEnabled(b); }

// The hit and stand tools serve two purposes, and the caption tells which one holds now: "&Deal"
// on hit and "&Rebet" on stand turn them into betting tools.
QString ControlsCaption(PlayButton b) { return game.PlayToolCaption[static_cast<int>(b)]; }

// The play buttons' clicks run only while the button is enabled and no pause holds the table.
void ClickIfEnabled(PlayButton b) {
    // Callers run DoEvents before coming here, so the button is tested as those events left it; a
    // hand that ended meanwhile gets no click.
    if (!PlayClickAccepted(b)) return;
    switch (b) {
        case PlayButton::Hit: CmdHitClick(); break;
        case PlayButton::Stand: CmdStandClick(); break;
        case PlayButton::Double: CmdDoubleClick(); break;
        case PlayButton::Split: CmdSplitClick(); break;
        case PlayButton::Surrender: CmdSurrenderClick(); break;
    }
}

// The insure and pass tools go through the table's key handler with the player's key for them.
void PressMappedKey(KeySlot slot) {
    DoEvents();
    int keyAscii = KeyMapChar(slot);
    TableKeyPress(keyAscii);
}

// Formats 0, 3, 11, 12 and 13 count as centred. Multi-action play is refused even on those, with
// the same message: format 3 alone passes this check, format 3 with multi-action does not.
void SeatSelection() {
    const int format = game.TableFormat;
    const bool centred = format == 0 || format == 3 || format == 11 || format == 12 || format == 13;
    if (!centred || GetOption(OptMultiAction)) {
        ShowMessageWindow(QStringLiteral("Only allowed with table formats with the dealer in the center."));
        return;
    }
    if (GetOption(OptHeadsUp)) {
        ShowMessageWindow(QStringLiteral("Only one seat with Heads-Up mode."));
        return;
    }
    ApplySettings(20);
}

void BettingStrategyRefresh() {
    if (TableForm* w = TableWindow().Peek()) w->cmdCam->SetVisible(GetOption(OptCamouflageButton));
    if (!GetOption(OptShowPercentCorrect) && !GetOption(OptWarningOnStrategyError)) {
        game.ErrorPanel.Visible = false;
        game.ErrorPanel.DetailsVisible = false;
        if (TableForm* w = TableWindow().Peek()) {
            w->pnlerr->SetVisible(false);
            w->cmdq->SetVisible(false);
            // The panel's place is painted over with the same area of the background picture,
            // starting one pixel further left and up. With Left 100 and Width 50 the copy starts
            // at 99 and is 51 wide, so it ends on the panel's last column, 149.
            const int l = static_cast<int>(w->pnlerr->Left()) - 1, t = static_cast<int>(w->pnlerr->Top()) - 1;
            BitBlt(w->frmtableX->hDC(), l, t, static_cast<int>(w->pnlerr->Width()) + 1,
                   static_cast<int>(w->pnlerr->Height()) + 1, w->theback->hDC(), l, t, SRCCOPY);
        }
    }
    SavePlayerRecord();
    LoadBettingStrategy();
}

// One advised play per request: the advice is read once.
void PlayForMe() {
    DoEvents();
    if (!NormalPlay()) {
        ShowMessageWindow(QStringLiteral("This feature is not valid in tournament play."));
        return;
    }
    if (!Enabled(PlayButton::Hit)) return;  // no decision of the user is awaited
    CheckPlayDecision(-2, 0);
    // CheckPlayDecision leaves its answer in game.CorrectPlay. Values from 0 to 4 are cast
    // straight to a PlayButton, so the enum's numbers have to agree with the advice codes; any
    // other value makes no play, and neither does advice for a button that is not enabled.
    const int advice = game.CorrectPlay;
    if (advice >= 0 && advice <= 4) ClickIfEnabled(static_cast<PlayButton>(advice));
}

void Mark() {
    const int slot = game.MarkedCardSlot;
    if (slot >= 0 && slot < static_cast<int>(game.CardMark.size())) game.CardMark[static_cast<std::size_t>(slot)] = 1;
}

void BetPreset(const QString& name) {
    bool ok = false;
    // The number follows the three letters of "bet" and is one-based: "bet7" reads entry 6 of
    // BetMenuAmounts.
    const int n = name.mid(3).toInt(&ok);
    if (!ok || n < 1 || n > 15) return;
    const int code = game.BetMenuAmounts[static_cast<std::size_t>(n - 1)];
    if (code <= 0) return;
    const auto spots = UserSpotList();
    const int handCount = static_cast<int>(game.MoneyTable.size());
    // The bet kinds that go back to the rack. Kinds 5 and 7 are left out, so money there is
    // neither counted nor moved. The cost check and the take-back must use the same list, or the
    // check would promise money that never returns.
    static constexpr int returned[] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

    // What the preset costs, against the rack once the bets on the table are back in it.
    const int spotCount = code / 1000 + 1;
    // The code packs two numbers: the thousands hold the spots beyond the first, the rest the
    // betting units for each bet. Code 2005 means three spots at 5 units, which is 50 each with a
    // betting unit of 10.
    const Currency amount = Currency(code % 1000) * game.CurrentPlayer.BettingUnit;
    Currency back{};
    for (int spot : spots)
        if (spot > 0)
            for (int h = spot; h <= spot + 5 && h < handCount; ++h)
                for (int k : returned) back += game.MoneyTable[h][k];
    const int boxes = BoxesPerSeat();
    // The first spot pays for each of its boxes, a further spot for one bet, and only if the user
    // has that spot. Code 2005 at 50 a bet with one box costs 150, or 100 when the third spot is
    // not taken.
    Currency cost = amount * static_cast<double>(boxes);
    for (int k = 2; k <= 7; ++k)
        if (spots[k - 1] > 0 && spotCount > k - 1) cost += amount;
    // Nothing has moved up to here, so a refused preset leaves the bets and the bankroll as they
    // were.
    if (cost > game.Bankroll + back) {
        ShowMessageWindow(QStringLiteral("Not enough money"));
        return;
    }

    for (int spot : spots)
        if (spot > 0)
            for (int h = spot; h <= spot + 5 && h < handCount; ++h)
                for (int k : returned) {
                    game.Bankroll += game.MoneyTable[h][k];
                    game.MoneyTable[h][k] = Currency(0);
                }
    if (game.UserSpot1 > 0 && game.UserSpot1 < handCount) {
        auto& hand = game.MoneyTable[game.UserSpot1];
        // Each box has its own base among the bet kinds, and the stake lies 2 above it. The
        // bankroll pays box by box, which matches the multiplication in the cost above.
        for (int box = 0; box < boxes; ++box) {
            hand[static_cast<std::size_t>(BoxKindBases[static_cast<std::size_t>(box)] + 2)] = amount;
            game.Bankroll -= amount;
        }
    }
    for (int k = 2; k <= 7; ++k) {
        const int spot = spots[k - 1];
        if (spot > 0 && spot < handCount && spotCount > k - 1) {
            game.MoneyTable[spot][BetKind::MainBet] = amount;
            game.Bankroll -= amount;
        }
    }
    for (int spot : spots) DrawSpotBets(spot, 0);
    UpdateChipRack(-1, 0);
    DoEvents();
    // Clicks the control strip just as the "deal" tool does, so one preset click both places the
    // bets and goes on from there.
    ClickControlStrip();
}

void OpenHelpFinder() { ShowHelpTopic(game.AppFolder, 0); }

// The tool name must be in lower case, because a clicked name is lowered before it is compared.
// The path needs its leading slash, since kWebHost ends without one.
struct WebLink {
    const char* tool;
    const char* path;
};
// The web tools and the pages they open under the program's host.
constexpr WebLink WebLinks[] = {
    {"dm what's new", "/"},
    {"dm latest update", "/downloads.htm#free"},
    {"ruxa updates", "/ruxaupdates.htm"},
    {"dm updates", "/dmupdates.htm"},
    {"tablescout stats", "/links/statistics.htm"},
    {"player site signup", "/links/signup.htm"},
};

// The table is filled on the first call and shared by later ones. Keys must be in lower case to be
// found, and emplace keeps the first handler if a name is added twice.
const std::map<QString, Command>& Commands() {
    static const std::map<QString, Command> table = [] {
        std::map<QString, Command> t;
        const auto add = [&t](std::initializer_list<const char*> names, Command c) {
            for (const char* n : names) t.emplace(QString::fromLatin1(n), c);
        };
        const auto nothing = [](const QString&) {};
        add({"shuffle"}, [](const QString&) { ShuffleOnRequest(); });
        add({"last hand"}, [](const QString&) { ShowLastHand(); });
        add({"new session", "reset stats"}, [](const QString&) { StartNewSession(); });
        add({"markers"}, [](const QString&) { OpenMarkersWindow(); });
        add({"pause"}, [](const QString&) { PauseGame(); });
        add({"quick start wizard"}, [](const QString&) { OpenQuickStartWizard(); });
        add({"printsetup"}, [](const QString&) { OpenPrinterSetup(); });
        add({"exit"}, [](const QString&) { ExitTableWindow(); });
        add({"settings"}, [](const QString&) { OpenSettings(); });
        add({"normal bonuses"}, [](const QString&) { SelectBonusSet(0); });
        add({"spanish 21 bonuses"}, [](const QString&) { SelectBonusSet(1); });
        add({"table format"}, [](const QString&) { ChangeTableFormat(); });
        add({"seat selection"}, [](const QString&) { SeatSelection(); });
        const char* sizes[] = {"640x480", "800x600", "1024x768", "1152x864", "1280x1024", "1600x1200"};
        // The index is captured by value because the handler runs long after the loop has ended;
        // "1024x768" passes 2.
        for (int i = 0; i < 6; ++i) add({sizes[i]}, [i](const QString&) { SetTableSize(i); });
        add({"keyboard"}, [](const QString&) { ShowKeyboardWindow(); });
        add({"expertise"}, [](const QString&) { OpenExpertiseSetup(); });
        add({"deck edit"}, nothing);
        add({"limits"}, [](const QString&) { LimitSignClick(); });
        add({"select casino"}, [](const QString&) { SelectCasino(); });
        add({"city maps"}, [](const QString&) { ShowCasinoMaps(2); });
        add({"state maps"}, [](const QString&) { ShowCasinoMaps(3); });
        add({"view casino data base"}, nothing);
        add({"edit casino"}, [](const QString&) { EditCasino(); });
        add({"search casino data base"}, [](const QString&) { SearchCasinoDatabase(); });
        add({"graphs"}, [](const QString&) { OpenGraphs(0); });
        add({"graphs drills"}, [](const QString&) { OpenGraphs(1); });
        add({"statistics tables"}, [](const QString&) { OpenStatisticsTables(); });
        add({"do it yourself stats"}, [](const QString&) { OpenDoItYourselfStats(); });
        add({"display playing logs"}, [](const QString&) { DisplayPlayingLogs(); });
        add({"maintain logs"}, [](const QString&) { MaintainLogs(); });
        add({"customize popup stats"}, [](const QString&) { OpenCustomizePopupStats(); });
        add({"error tables"}, [](const QString&) { OpenErrorTables(); });
        add({"playing strategy", "playing strategy2", "define playing strategy"}, nothing);
        add({"playing strategies (complex)"}, [](const QString&) { ApplyStrategyChanges(); });
        add({"betting strategies (complex)"}, nothing);
        add({"betting strategy"}, [](const QString&) { BettingStrategyRefresh(); });
        add({"over/under strategy"}, [](const QString&) { OpenOverUnderStrategy(); });
        add({"drills"}, [](const QString&) { OpenDrills(); });
        add({"contents"}, [](const QString&) { RunHelpCommand(0); });
        add({"index"}, [](const QString&) { RunHelpCommand(1); });
        add({"suggestion play"}, [](const QString&) { RunHelpCommand(6); });
        add({"show numbers"}, [](const QString&) { RunHelpCommand(7); });
        // The flag makes ToolClick drop other clicks, except "exit", that arrive while DoEvents
        // runs. It is lowered before the double itself, so it does not block the tools during the
        // play.
        add({"cmddouble"}, [](const QString&) {
            game.DoubleToolBusy = true;
            DoEvents();
            game.DoubleToolBusy = false;
            ClickIfEnabled(PlayButton::Double);
        });
        add({"cmdhit"}, [](const QString&) {
            if (ControlsCaption(PlayButton::Hit) == QStringLiteral("&Deal")) {
                ClickControlStrip();
                return;
            }
            DoEvents();
            ClickIfEnabled(PlayButton::Hit);
        });
        // Under the "&Rebet" caption the click never becomes a stand: during a round it simply
        // ends here.
        add({"cmdstand"}, [](const QString&) {
            if (ControlsCaption(PlayButton::Stand) == QStringLiteral("&Rebet")) {
                if (!game.RoundInProgress) RepeatLastBets();
                return;
            }
            DoEvents();
            ClickIfEnabled(PlayButton::Stand);
        });
        add({"cmdsurrender"}, [](const QString&) {
            DoEvents();
            ClickIfEnabled(PlayButton::Surrender);
        });
        add({"cmdsplit"}, [](const QString&) {
            DoEvents();
            ClickIfEnabled(PlayButton::Split);
        });
        add({"foul"}, [](const QString&) {
            if (game.FoulEnabled) CmdErrorClick();
        });
        add({"tray", "bankroll", "errors", "shoe"}, [](const QString& name) { ToolHover(name); });
        // The tools share one handler body, and the clicked name picks the address. The page is
        // opened even without a table window, with a null owner.
        for (const WebLink& link : WebLinks)
            add({link.tool}, [](const QString& name) {
                if (TableForm* w = TableWindow().Peek())
                    OpenWebPage(WebToolAddress(name), w);
                else
                    OpenWebPage(WebToolAddress(name), nullptr);
            });
        add({"tablescout load rules"}, [](const QString&) { ApplySettings(16); });
        add({"cmdinsure"}, [](const QString&) { PressMappedKey(KeySlot::Insure); });
        add({"pass"}, [](const QString&) { PressMappedKey(KeySlot::Pass); });
        add({"play for me"}, [](const QString&) { PlayForMe(); });
        add({"mihabout"}, [](const QString&) { ShowAboutWindow(); });
        add({"mihcontents", "help"}, [](const QString&) { OpenHelpFinder(); });
        add({"mihsearch"}, [](const QString&) { ShowHelpIndex(game.AppFolder); });
        add({"suggest"}, [](const QString&) { CheckPlayDecision(-1, 0); });
        add({"mark"}, [](const QString&) { Mark(); });
        add({"deal"}, [](const QString&) {
            DoEvents();
            ClickControlStrip();
        });
        for (int i = 1; i <= 15; ++i) t.emplace(QStringLiteral("bet%1").arg(i), BetPreset);
        add({"new features"}, [](const QString&) { ShowHelpTopic(game.AppFolder, 213); });
        add({"other products"}, [](const QString&) { ShowHelpTopic(game.AppFolder, 197); });
        return t;
    }();
    return table;
}

}  // namespace

QString WebToolAddress(const QString& toolName) {
    const QString name = toolName.toLower();
    for (const WebLink& link : WebLinks)
        if (name == QLatin1String(link.tool)) return QLatin1String(kWebHost) + QLatin1String(link.path);
    return QString();
}

void ToolClick(const QString& toolName) {
    // Leaving the program is never dropped: not while a pause holds the table, nor when it comes during another
    // command's pass of events. Nothing is left to save then; every change was written when it was made.
    if (toolName.compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0) {
        ExitTableWindow();
        return;
    }
    if (game.ErrorPauseBusy || game.DoubleToolBusy) return;
    // A first click raises the depth from 0 to 1 and lets events run. A second click arriving then
    // raises it to 2, sees that after its own pass of events, puts it back to 1 and leaves; the
    // first click finds 1 and carries on.
    game.MenuDispatchDepth += 1;
    DoEvents();
    if (game.MenuDispatchDepth == 2) {
        // A second click arrived while the first one let events run: it is dropped.
        game.MenuDispatchDepth = 1;
        return;
    }
    // The depth is cleared before the command runs, because a command may stay active for long:
    // StartNewSession ends inside the betting phase, and clicks made there must count as first
    // clicks.
    game.MenuDispatchDepth = 0;
    const QString name = toolName.toLower();
    // A command from a menu or tool takes the popup statistics away first, so that none stays over the table
    // with old numbers while the command's window is up or after it; the popups' own tools show theirs again.
    if (game.StatPopupShown || game.HoverPopupShown) {
        HideHoverPopups();
        game.StatPopupShown = false;
        game.HoverPopupShown = false;
    }
    const auto& commands = Commands();
    auto it = commands.find(name);
    if (it != commands.end()) it->second(name);
}

void BandOpen() { StopAutoDealTimer(); }

void ToolHover(const QString& toolName) {
    StopAutoDealTimer();
    game.ToolHoverShown = true;
    if (TableForm* w = TableWindow().Peek()) {
        w->BBar->SetForeColor(RGB(255, 255, 255));
        w->BBar->Refresh();
    }
    const QString name = toolName.toLower();
    static const std::map<QString, int> popups{{QStringLiteral("tray"), 13},
                                               {QStringLiteral("errors"), 12},
                                               {QStringLiteral("bankroll"), 11},
                                               {QStringLiteral("shoe"), 10}};
    if (auto it = popups.find(name); it != popups.end()) {
        ShowStatsPopup(it->second);
        return;
    }
    // A tool without a popup of its own takes down the one left by the tool before it; moving from
    // "shoe" to "pause" closes the shoe's figures.
    if (!game.StatPopupShown && !game.HoverPopupShown) return;
    HideHoverPopups();
    game.StatPopupShown = false;
    game.HoverPopupShown = false;
}

// Since leaving does nothing, a popup outlasts the pointer's move off its tool, until a tool
// without a popup is entered or a command is clicked.
void ToolLeave(const QString&) {}

}  // namespace dmbj
