/*
 * Carries out the table window's own commands and connects them to its toolbar, signs and buttons.
 * WireTableCommands installs the handlers; most commands look at the shared game state first and
 * stop, with or without a message, when the round or the kind of play does not allow them.
 * Shuffling, the markers window and a change of limits lead back into RunBettingPhase, so the
 * flags it starts from are set before that call. The window itself is looked up when needed and
 * may be absent.
 */
#include "input/WindowCommands.h"

#include <QDir>

#include "geometry/ControlStrip.h"
#include "geometry/ShoePictures.h"
#include "geometry/TableControls.h"
#include "geometry/TableWindow.h"
#include "input/CommandGuards.h"
#include "input/RightClickMenus.h"
#include "input/SessionCommands.h"
#include "input/ToolDispatch.h"
#include "platform/Currency.h"
#include "windows/LimitsWindow.h"
#include "windows/QuickStartWizard.h"
#include "windows/MarkersWindow.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"
#include "presentation/Chips.h"
#include "presentation/LimitSign.h"
#include "presentation/StatusLine.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/ProgramEnd.h"
#include "session/SetupWindow.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "statistics/PopupStats.h"
#include "strategy/PlayCheck.h"

namespace dmbj {

namespace {

const QString ErrorTitle = QStringLiteral("Error");

// Can be null, so code that reaches a control through it tests the pointer first.
TableForm* Window() { return TableWindow().Peek(); }

// The control strip's Insure tool: enabled with its caption while insurance is offered, else blank and off.
void SetInsureTool(TableForm& w, bool enabled, const QString& caption) {
    // A toolbar without this band or without the tool makes the call do nothing.
    Band* controls = w.BBar->FindBand(QStringLiteral("Controls"));
    Tool* tool = controls ? controls->FindTool(QStringLiteral("cmdinsure")) : nullptr;
    if (!tool) return;
    tool->SetCaption(caption);
    tool->SetEnabled(enabled);
}

// True means the caller must stop; the message has been shown by then, so callers just return.
bool RefuseWithoutLog() {
    if (GetOption(OptKeepLogs)) return false;
    MsgBox(QStringLiteral("Logging is disabled."), vbCritical, QStringLiteral("Disabled"));
    return true;
}

}  // namespace

void HideHoverPopups() { HidePopupPanels(); }

void SetMarkerSignVisible(bool visible) {
    // The flag is stored even when there is no window, so the wish is not lost with the control.
    game.MarkerButtonVisible = visible;
    if (TableForm* w = Window()) w->cmdmarker->SetVisible(visible);
}

void HidePeekAndStatus() {
    game.CountPeekShown = false;
    if (TableForm* w = Window()) w->pnlpeek->SetVisible(false);
    ShowStatusMessage(QString(), state::ColorWhite);
}

// Gives the text of the refusal, or an empty string when the action may go on. The action is a
// verb put into the sentence: "shuffle" gives "You cannot shuffle while a hand is in progress."
// The round is tested first, so its text wins when both reasons hold.
QString RoundBusyRefusal(const QString& action) {
    if (game.RoundInProgress || game.RoundEnding)
        return QStringLiteral("You cannot %1 while a hand is in progress.").arg(action);
    // Any one of these is enough. ShuffleOnRequest itself changes ContinueDepth and SilentDealing,
    // so it has to ask before it touches them.
    if (game.InputBusy || game.BetPlacingPause || game.ContinueDepth > 0 || game.SilentDealing)
        return QStringLiteral("You cannot %1 while the players are betting.").arg(action);
    return QString();
}

void ShuffleOnRequest() {
    if (!NormalPlay()) return;
    // A round on the table or a betting phase below on the stack is not wiped from inside its own wait.
    const QString refusal = RoundBusyRefusal(QStringLiteral("shuffle"));
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vbCritical, ErrorTitle);
        return;
    }
    // Raised just while DoEvents handles the waiting events. Left up, it would still be set when
    // the new betting phase starts below.
    game.AbortWait = true;
    DoEvents();
    game.AbortWait = false;
    // While this flag stays set, RoundBusyRefusal turns down a further shuffle.
    if (GetOption(OptTeamPlay) || GetOption(OptWonging)) game.SilentDealing = true;
    game.RoundCards.fill(0);
    game.TableCards.fill(0);
    // Above the 9000 at which DealCardToSlot takes the shoe as used up, whatever the number of
    // decks. ShuffleShoe thus starts from a spent shoe.
    game.CardsDealt = 10000;
    ShuffleShoe();
    // Both values must be in place before RunBettingPhase, which comes last; LimitSignClick
    // restarts the betting in the same way.
    game.ContinueDepth = 0;
    game.NewRoundPending = true;
    RunBettingPhase();
}

void OpenMarkersWindow() {
    if (!NormalPlay()) {
        MsgBox(QStringLiteral("Sorry, you cannot buy markers during a tournament."), vbCritical, ErrorTitle);
        return;
    }
    StopAutoDealTimer();
    ShowMarkersWindow();
    // The sign and the rack are refreshed after the window call has returned, so they show what
    // was done there.
    ShowMarkersButton();
    UpdateChipRack(-1, 0);
    // With a round on the table the betting is over, so the phase runs only between rounds.
    if (!game.RoundInProgress) RunBettingPhase();
}

void PauseGame() {
    // The pause lasts until the player deals: the round ends without the next one being dealt by itself. A deal
    // that the betting time asked for while the computer players still bet is held with it. The status box says
    // so meanwhile.
    PauseAutoDeal(true);
    StopAutoDealTimer();
    // In a tournament a deal already asked for stays asked for.
    if (NormalPlay()) game.DealRequested = false;
}

void OpenQuickStartWizard() {
    ShowQuickStartWizard();
    // No shoe has this level, so the remembered one is forgotten before DrawShoe runs.
    game.ShoeLevelShown = -999;
    DrawShoe();
    UpdateChipRack(-1, 0);
    // Zero or less means the user has no spot to redraw. Otherwise five spots in a row are drawn:
    // a first spot of 6 gives 6 to 10.
    if (game.UserSpot1 > 0)
        for (int h = game.UserSpot1; h <= game.UserSpot1 + 4; ++h) DrawSpotBets(h, 0);
}

void OpenPrinterSetup() { ShowPrinterSetup(Window()); }

void ExitTableWindow() {
    // Without a loaded window there is nothing to unload, so the resources are released directly.
    if (TableWindow().IsLoaded())
        TableWindow().Unload();
    else
        ReleaseProgramResources();
}

void SelectBonusSet(int choice) {
    const bool before = GetOption(OptSpanish21);
    SetOption(OptSpanish21, choice == 1);
    SetOption(OptSpanish21, before);
}

void OpenExpertiseSetup() {
    // Set before the window is opened, so that the mode is already there when it starts.
    game.UserSetupMode = 3;
    ShowSetupWindow();
}

void OpenGraphs(int which) {
    if (RefuseWithoutLog()) return;
    StopAutoDealTimer();
    if (which == 0 && game.CurrentPlayer.Block4478 == 100) game.CurrentPlayer.Block4478 = 0;
}

void OpenStatisticsTables() {
    // Stopped before the log test, so auto-deal is off even when the command is then refused;
    // OpenGraphs tests first and leaves the timer running on a refusal.
    StopAutoDealTimer();
    if (RefuseWithoutLog()) return;
    SetScreenMousePointer(MousePointer::Hourglass);
    if (game.CurrentPlayer.Block4478 == 100) game.CurrentPlayer.Block4478 = 0;
    SetScreenMousePointer(MousePointer::Default);
}

void OpenDoItYourselfStats() {
    if (RefuseWithoutLog()) return;
    // The rounds are in the play log, a database any SQLite tool reads.
    MsgBox(QStringLiteral("Your rounds are kept in the play log:\n%1\n\nOpen it with any SQLite tool to make "
                          "statistics of your own (table \"log\").")
               .arg(QDir::toNativeSeparators(game.DataPath + PlayLogFileName)),
           vbInformation, QStringLiteral("Do it Yourself Stats"));
}
void DisplayPlayingLogs() {}
void OpenOverUnderStrategy() {}
void MaintainLogs() {}

void RunHelpCommand(int code) {
    // Comes before the code is looked at, so even an unknown code stops auto-deal.
    StopAutoDealTimer();
    switch (code) {
        case 0: ShowHelpTopic(game.DataPath, 0); break;
        case 1: ShowHelpIndex(game.DataPath); break;
        case 6:
            // An enabled Hit button is taken as the sign that a hand waits for a play; without it
            // the request is ignored.
            if (game.PlayButtonEnabled[static_cast<int>(PlayButton::Hit)]) CheckPlayDecision(-1, 0);
            break;
        case 7: ShowCardNumbers(); break;
        default: break;
    }
}

void LimitSignClick() {
    FocusControlStrip();
    if (NormalPlay()) StopAutoDealTimer();
    // A table that is not ready ends the click silently, ahead of the two refusals that show a
    // message.
    if (game.TableReady == 0) return;
    if (game.RoundInProgress) {
        MsgBox(QStringLiteral("You cannot change the limit while a hand is in progress."), vbCritical, ErrorTitle);
        return;
    }
    if (!NormalPlay()) {
        MsgBox(QStringLiteral("You cannot change the limit during a tournament."), vbCritical, ErrorTitle);
        return;
    }
    ShowLimitsWindow();
    SavePlayerRecord();
    // LimitsChoice is read after the limits window, so a new choice counts at once. A choice of 2
    // takes entries 4 and 5 of TableLimits as minimum and maximum; in a tournament the round's own
    // limits would apply, but that case has returned above.
    ApplyTableLimits(game.CurrentPlayer.LimitsChoice);
    UpdateChipRack(-1, 0);
    game.NewRoundPending = true;
    game.ContinueDepth = 0;
    RunBettingPhase();
    // Reached once the betting phase has returned, so it wipes the message that phase left behind.
    ShowStatusMessage(QString(), state::ColorWhite);
}

void LimitSignMouseMove() {
    // Pointer moves come in quick succession; the flag lets the first one hide the popups and the
    // rest return at once.
    if (!game.HoverPopupShown) return;
    HideHoverPopups();
    game.HoverPopupShown = false;
}

void MarkerSignClick() {
    FocusControlStrip();
    OpenMarkersWindow();
    if (!game.RoundInProgress) RunBettingPhase();
}

void HideCustomizeClick() {
    HideCustomizeControls();
    ArmAutoDealTimer();
}

// The controls of w must exist by now, since their pointers are used without a test. A handler
// assigned here replaces the one the control had.
void WireTableCommands(TableForm& w) {
    Toolbar& bar = *w.BBar;
    bar.OnToolClick = [](const QString& name) { ToolClick(name); };
    bar.OnBandOpen = [](const QString&) { BandOpen(); };
    bar.OnToolEnter = [](const QString& name) { ToolHover(name); };
    bar.OnToolLeave = [](const QString& name) { ToolLeave(name); };
    // The hook does not capture w: it may be called after that window is gone, so it looks the
    // window up each time.
    SetInsureToolHook([](bool enabled, const QString& caption) {
        if (TableForm* t = Window()) SetInsureTool(*t, enabled, caption);
    });
    // The hook reports only later changes. The tool's first state is therefore read from the game,
    // as insurance may already be on offer when the window is wired.
    const bool offered = game.InsuranceOffered != 0;
    SetInsureTool(w, offered, offered ? QStringLiteral("&Insure") : QStringLiteral(" "));
    w.cmdlimit->OnClick = [] { LimitSignClick(); };
    w.cmdlimit->OnMouseMove = [](int, int, double, double) { LimitSignMouseMove(); };
    w.cmdmarker->OnClick = [] { MarkerSignClick(); };
    w.cmdhide->OnClick = [] { HideCustomizeClick(); };
    // The play buttons, the Foul button, the error details, the camouflage bet and insurance by the status box.
    // A play button's click counts only while its play is open and no pause holds the table: the buttons follow
    // the round when the window is idle, so one may still look enabled for a moment after its play has closed.
    struct PlayClick {
        Command3D* button;
        PlayButton play;
        void (*command)();
    };
    // The play and its command are captured by value because p refers to an entry of a temporary
    // list that ends with the loop, while the handlers live on in the buttons.
    for (const PlayClick& p : {PlayClick{w.cmdhit, PlayButton::Hit, CmdHitClick},
                               PlayClick{w.cmdstand, PlayButton::Stand, CmdStandClick},
                               PlayClick{w.cmddouble, PlayButton::Double, CmdDoubleClick},
                               PlayClick{w.cmdSplit, PlayButton::Split, CmdSplitClick},
                               PlayClick{w.cmdsurrender, PlayButton::Surrender, CmdSurrenderClick}})
        p.button->OnClick = [play = p.play, command = p.command] {
            if (PlayClickAccepted(play)) command();
        };
    // Foul has a flag of its own and does not go through PlayClickAccepted.
    w.cmderror->OnClick = [] {
        if (game.FoulEnabled) CmdErrorClick();
    };
    w.cmdq->OnClick = [] { ErrorDetailsClick(); };
    w.cmdCam->OnClick = [] { CamouflageClick(); };
    w.statbox->OnClick = [] { StatboxClick(); };
}

}  // namespace dmbj
