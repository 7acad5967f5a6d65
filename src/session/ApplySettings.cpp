#include "session/ApplySettings.h"

#include <array>

#include <QDateTime>

#include "geometry/CardImages.h"
#include "geometry/TableCommands.h"
#include "geometry/TableFormats.h"
#include "geometry/TableGraphics.h"
#include "geometry/TableWindow.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "round/Shoe.h"
#include "geometry/TableControls.h"
#include "windows/SettingsWindow.h"
#include "input/WindowCommands.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/Pointer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/ErrorPanels.h"
#include "presentation/LimitSign.h"
#include "presentation/StatusLine.h"
#include "presentation/TableLifecycle.h"
#include "round/BettingPhase.h"
#include "round/Timers.h"
#include "round/Tournament.h"
#include "session/Environment.h"
#include "session/NewSession.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "strategy/StrategyFile.h"

namespace dmbj {

namespace {

// The settings that shape the table, as they stood when the settings were opened.
struct Snapshot {
    int casino = 0;
    int decksNewShoe = 0;
    int decksRebuild = 0;
    int decksTray = 0;
    int playMode = 0;
    int block774 = 0;
    std::array<bool, 200> option{};

    bool Changed(int n) const { return option[static_cast<std::size_t>(n)] != GetOption(n); }
    bool Was(int n) const { return option[static_cast<std::size_t>(n)]; }
};

Snapshot TakeSnapshot() {
    const PlayerRecord& r = game.CurrentPlayer;
    Snapshot s;
    s.casino = r.CasinoNumber;
    s.decksNewShoe = s.decksRebuild = s.decksTray = r.Decks;
    s.playMode = r.PlayMode;
    s.block774 = r.Block774;
    for (int n : {197, 106, 11, 110, 38, 20, 55, 39, 97, 56, 101, 54, 123, 128, 130, 64, 149, 66, 124})
        s.option[static_cast<std::size_t>(n)] = GetOption(n);
    // The house rules the Lifelike felt prints.
    for (int n : {static_cast<int>(OptDealerHitsSoft17), static_cast<int>(OptBlackjackPays6To5)})
        s.option[static_cast<std::size_t>(n)] = GetOption(n);
    return s;
}

// The rules that Multi-Action play and seven-and-a-half leave out.
void SwitchOffMultiActionRules() {
    for (int n : {106, 111, 7, 17, 18, 108, 14, 63, 11, 39, 97, 55, 56, 54, 136}) SetOption(n, false);
    if (game.CurrentPlayer.ComputerPlayers > 4) game.CurrentPlayer.ComputerPlayers = 4;
}

bool NormalPlay() { return game.CurrentPlayer.PlayMode == static_cast<int>(GameMode::Normal); }

TableForm* Table() { return TableWindow().Peek(); }

void LogCasinoRow() {
    const PlayerRecord& r = game.CurrentPlayer;
    // With the player's money, from which the rows after it follow.
    AddPlayLogRow({{"logcasnam", static_cast<int>(r.CasinoNumber)},
                   {"currentmoney", OwnMoneyForLog()},
                   {"logmarkers", 0},
                   {"logbj", "C"},
                   {"loguser", game.CurrentPlayerNumber},
                   {"logsession", r.SessionNumber},
                   {"trip", r.TripNumber},
                   {"LogDate", QDate::currentDate().toString(Qt::ISODate)}});
}

// The play buttons, the Foul button and the toolbar's Foul tools as the options now ask.
void ShowPlayAndFoulButtons() {
    TableForm* w = Table();
    if (!w) return;
    const bool play = GetOption(OptPlayButtons);
    for (Command3D* b : {w->cmdstand, w->cmdhit, w->cmdSplit, w->cmddouble}) b->SetVisible(play);
    const bool foul = GetOption(OptDealerErrorsOn);
    w->cmderror->SetVisible(foul);
    w->cmderror->SetEnabled(false);
    if (Band* controls = w->BBar->FindBand(QStringLiteral("Controls")))
        if (Tool* t = controls->FindTool(QStringLiteral("Foul"))) {
            t->SetEnabled(false);
            t->SetCaption(QStringLiteral(" "));
        }
    if (Band* popB = w->BBar->FindBand(QStringLiteral("PopB")))
        if (Tool* t = popB->FindTool(QStringLiteral("Foul"))) t->SetEnabled(false);
    w->BBar->Refresh();
}

void HideErrorPanels() {
    game.ErrorPanel.Visible = game.ErrorPanel.DetailsVisible = game.BetPanel.Visible = false;
    TableForm* w = Table();
    if (!w) return;
    for (Panel3D* p : {w->pnlerr, w->cmdq, w->PnlErrB}) {
        p->SetVisible(false);
        p->Refresh();
    }
    const QRect r = w->pnlerr->PixelRect();
    BitBlt(w->frmtableX->hDC(), r.left() - 1, r.top() - 1, r.width() + 1, r.height() + 1, w->theback->hDC(),
           r.left() - 1, r.top() - 1, SRCCOPY);
}

void ShowSurrenderButton() {
    TableForm* w = Table();
    if (!w) return;
    const bool surrender = GetOption(OptLateSurrender) || GetOption(OptSurrenderAfterHits) ||
                           GetOption(OptEarlySurrender) || GetOption(OptEarlySurrenderAgainstTen) ||
                           GetOption(OptFiveCardSurrender);
    w->cmdsurrender->SetVisible(surrender && !GetOption(OptDiscardTray));
}

void RedrawLimitsCaptionAndRack() {
    SetTableCaption();
    ApplyTableLimits(game.CurrentPlayer.LimitsChoice);
    game.RackChipsShown.fill(-1);
    UpdateChipRack(-1, 0);
}

}  // namespace

QString TableCaption() {
    // The player's own text after "Betting Strategy: ", or, while that is blank, the name of the betting strategy
    // in force.
    QString betting = RecordText(game.CurrentPlayer.CaptionSuffix).trimmed();
    if (betting.isEmpty()) betting = RecordText(game.CurrentBetStrategy.Name).trimmed();
    return QStringLiteral("Dalmora BJ, Casino: ") + game.CasinoName + QStringLiteral(", Playing Strategy: ") +
           game.StrategyName + QStringLiteral(", Betting Strategy: ") + betting;
}

void SetTableCaption() {
    if (game.CurrentPlayer.CasinoNumber != -1) game.CasinoName = RecordText(game.CurrentCasino.Name).trimmed();
    if (TableForm* w = Table()) w->SetCaption(TableCaption());
}

void ApplyCasinoRules() {
    const int n = game.CurrentPlayer.CasinoNumber;
    if (n < 1 || n >= 9999) return;
    // Only the flags the casino states: a record read beyond the file's end holds zero bytes, which state
    // nothing and leave the player's rules as they were.
    for (int option = 0; option <= 99; ++option) {
        // Multi-Action play is the table mode the player chose, not a house rule to take over.
        if (option == OptMultiAction) continue;
        const char flag = game.CurrentCasino.RuleFlags[static_cast<std::size_t>(option)];
        if (flag == 'Y') SetOption(option, true);
        else if (flag == 'N') SetOption(option, false);
    }
    // The house's shoe, when the casino states one.
    const int decks = game.CurrentCasino.Decks;
    if (decks >= 1 && decks <= 8) {
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(decks);
        game.DecksInPlay = decks;
    }
}

void ApplySettings(int code) {
    PlayerRecord& r = game.CurrentPlayer;
    TableForm* w = Table();
    // 1-2. Heads-Up panels, the auto-deal timer and the snapshot.
    if (!GetOption(OptHeadsUp) && w)
        for (Control* c : std::initializer_list<Control*>{w->destpic, w->picBox, w->cmdhide, w->cmdcust})
            c->SetVisible(false);
    StopAutoDealTimer();
    Snapshot snap = TakeSnapshot();
    // 3. Multi-Action leaves out a set of rules.
    if (GetOption(OptMultiAction)) SwitchOffMultiActionRules();
    // 4.
    game.CasinoEditMode = false;
    game.TableRebuilt = false;
    if (code != 3 && code != 5 && code != 6 && code != 7 && code != 8)
        ShowWaitMessage(QStringLiteral(" Please wait for screen build "));
    SetScreenMousePointer(MousePointer::Hourglass);
    // 5. The settings window.
    if (code == SettingsCodeOpenWindow) {
        game.SettingsViewOnly = false;
        ShowSettingsWindow();
        if (w) {
            if (GetOption(OptWarningOnStrategyError) || GetOption(OptShowPercentCorrect)) {
                game.ErrorPanel.Visible = true;
                game.ErrorPanel.DetailsVisible = true;
                game.ErrorPanel.BackColor = game.ErrorBoxBackColor;
                ShowErrorPanels();
            }
            MaximizeTableOnSmallScreen();
            if (w->WindowState() != 0 && !GetOption(OptHideTaskBar)) w->SetWindowState(0);
        }
    }
    // 6-7.
    if (code == SettingsCodeCasinoMaps) RegenerateCardImages();
    if (code == SettingsCodeDrillStart || code == SettingsCodeDecksChanged) {
        game.AbortWait = false;
        snap.decksRebuild = -1;
    }
    // 8. Editing the casino needs a casino record.
    if (code == SettingsCodeEditCasino && r.CasinoNumber == -1) {
        SetScreenMousePointer(MousePointer::Default);
        ShowMessageWindow(QStringLiteral(
            "You are currently using a Tablescout casino and cannnot update the Tablescout database from DM."));
        return;
    }
    // 9. The drill start only frees the table's pictures and sizes the table.
    if (code == SettingsCodeDrillStart) {
        ReleaseTableGraphics();
        game.HelpFormName = QStringLiteral("frmtable");
        const double scale = game.TableScaleDen > 0 ? static_cast<double>(game.TableScaleNum) / game.TableScaleDen : 1;
        game.TableWidth = static_cast<int>(RoundHalfEven(640 * scale));
        game.TableHeight = static_cast<int>(RoundHalfEven(440 * scale));
        if (game.DrillMode) {
            SetScreenMousePointer(MousePointer::Default);
            return;
        }
    }
    // 10. Heads-Up deals from six decks at most on the smaller tables.
    if (GetOption(OptHeadsUp) && game.TableWidth != 1024 && r.Decks > 6) {
        r.Decks = 6;
        game.DecksInPlay = 6;
        MsgBox(QStringLiteral("Eight decks not supported in Heads-Up mode with 800x600 table size. Reduced to six decks."),
               vbOKOnly);
    }
    // 11. A new casino opens a stretch of the play log.
    game.FormatChanged = false;
    if (GetOption(OptKeepLogs) && r.CasinoNumber != snap.casino) LogCasinoRow();
    // A casino just chosen brings its house rules, before the interlocks below act on them.
    if (r.CasinoNumber != snap.casino && r.CasinoNumber != -1) {
        game.CasinoFileName = CasinoFileNameFor(r.CasinoFileChoice);
        if (LoadCasinoRecord(r.CasinoNumber)) ApplyCasinoRules();
    }
    // 12.
    if (GetOption(OptWarpedCards) && GetOption(OptHeadsUp)) {
        r.CardAreaColor = RGB(255, 0, 0);
        r.FeltColor = RGB(0, 128, 0);
    }
    if (GetOption(OptSevenAndAHalf)) SetOption(OptAnimateDealerCards, false);
    // 13.
    ApplyTableLimits(r.LimitsChoice);
    game.Penetration = r.Penetration;
    if (GetOption(OptAnimateDealerCards)) FlipArea().SetPixelSize(game.CardWidth, game.CardHeight);
    game.CardMotion = 0;
    game.ChipValues[6] = GetOption(OptTwoFiftyChips) ? Currency::FromDouble(2.5) : Currency::FromDouble(0.5);
    LoadPlayingStrategies();
    // 14.
    if (GetOption(OptDealerCardsBothUp)) {
        SetOption(OptDealerPeeksOnTen, true);
        SetOption(OptDealerPeeksOnAce, true);
    }
    if (w && game.TableScaleDen > 0) w->pnlpeek->SetHeight(146.0 * game.TableScaleNum / game.TableScaleDen);
    SetScreenMousePointer(MousePointer::Default);
    SetTableCaption();
    // 15-16. A tournament mode chosen starts the tournament.
    SeatTournamentPlayers();
    if (r.PlayMode != snap.playMode && r.PlayMode != static_cast<int>(GameMode::Normal)) {
        StartTournament();
        return;
    }
    // 17-19. Rule interlocks.
    if (GetOption(OptSevenAndAHalf) || GetOption(OptMultiAction)) SwitchOffMultiActionRules();
    if (GetOption(OptMultiAction)) {
        SetOption(OptLifelike, false);
        if (r.TableSize == 3) SetTableSize(20);
    }
    if (GetOption(OptSevenAndAHalf)) {
        SetOption(OptInsurance, false);
        SetOption(OptLateSurrender, true);
        SetOption(OptTiesLose, true);
    } else if (snap.Was(OptSevenAndAHalf)) {
        SetOption(OptInsurance, true);
        SetOption(OptTiesLose, false);
    }
    if (GetOption(OptSevensSideBet)) {
        SetOption(OptDealerPeeksOnTen, false);
        SetOption(OptDealerPeeksOnAce, false);
    }
    if (GetOption(OptDealerCardsBothUp)) {
        SetOption(OptInsurance, false);
        SetOption(OptInsureBlackjackOnly, false);
    }
    // 20. Logging switched on starts a log session at once.
    if (GetOption(OptKeepLogs) && !snap.Was(OptKeepLogs)) BeginPlayLogSession();
    // 21. Team play and Wonging belong to normal play.
    if (!NormalPlay()) {
        SetOption(OptTeamPlay, false);
        SetOption(OptWonging, false);
    }
    game.SilentDealing = GetOption(OptTeamPlay) || GetOption(OptWonging);
    // 22. The computer players' main bets leave the table.
    for (int hand = 6; hand <= 42; hand += 6) {
        const auto owner = game.HandOwner[static_cast<std::size_t>(hand)];
        if (owner == SpotState::Computer || owner == SpotState::ComputerSplit) {
            auto& money = game.MoneyTable[static_cast<std::size_t>(hand)];
            money[MainBet] = Currency{};
            money[static_cast<std::size_t>(Box2KindBase + 2)] = Currency{};
            money[static_cast<std::size_t>(Box3KindBase + 2)] = Currency{};
        }
    }
    // 23. First rebuild test.
    bool rebuild = GetOption(OptLifelike) && GetOption(OptDiscardTray) && r.Decks < snap.decksTray;
    rebuild = rebuild || (GetOption(OptMultiAction) && snap.Changed(OptMultiActionTwoBets));
    for (int n : {128, 124, 197, 130, 123, 149, 38, 54, 20}) rebuild = rebuild || snap.Changed(n);
    // The Lifelike felt prints the dealer's rule on soft 17 and the blackjack payout: a changed rule paints it again.
    rebuild = rebuild || ((GetOption(OptLifelike) || game.RealisticTable) &&
                          (snap.Changed(OptDealerHitsSoft17) || snap.Changed(OptBlackjackPays6To5)));
    rebuild = rebuild || r.Decks != snap.decksRebuild || r.Block774 != snap.block774 || !NormalPlay();
    if (rebuild) {
        if (snap.Was(OptMultiAction) && !GetOption(OptMultiAction)) r.TableFormat = 0;
        RebuildTable();
    }
    // 24.
    for (int n : {56, 97, 39, 55, 11, 38})
        if (GetOption(n)) SetOption(OptCardsFaceDown, false);
    // 25. Second rebuild test.
    if (!rebuild) {
        bool again = code == SettingsCodeSeatSelection;
        for (int n : {97, 106, 56, 39, 55, 11}) again = again || snap.Changed(n);
        if (again) RebuildTable();
    }
    // 26. The Foul button follows the dealer-error choices, worked out before the button is set and the record
    // is written, so that both show the choices just made.
    SetOption(OptDealerErrorsOn, GetOption(OptDealerErrorInsurance) || GetOption(OptDealerErrorBlackjack) ||
                                     GetOption(OptDealerErrorWinNotPaid) || GetOption(OptDealerErrorBustsGoodHand));
    ShowPlayAndFoulButtons();
    // 27-28.
    if (r.Decks != snap.decksNewShoe) {
        game.CardsDealt = 10000;
        game.CutCardInShoe = false;
    }
    if (!game.RoundInProgress) {
        game.ReseatPlayersPending = true;
        game.NewRoundPending = true;
        game.TableRebuilt = true;
    }
    // 29.
    if (!GetOption(OptWarningOnStrategyError) && !GetOption(OptShowPercentCorrect)) HideErrorPanels();
    // 30-31.
    if (GetOption(OptDealerDoesntWait) && !snap.Was(OptDealerDoesntWait)) game.TableRebuilt = true;
    ShowSurrenderButton();
    // 32. The betting phase starts again, or a new shoe with team play or Wonging.
    game.ContinueDepth = 0;
    const bool teamOrWong = GetOption(OptTeamPlay) || GetOption(OptWonging);
    if (game.TableRebuilt && !teamOrWong) RunBettingPhase();
    if (teamOrWong) ShuffleOnRequest();
    // 33-34.
    RedrawLimitsCaptionAndRack();
    SavePlayerRecord();
}

void OpenSettings() {
    SetScreenMousePointer(MousePointer::Hourglass);
    ApplySettings(SettingsCodeOpenWindow);
}

void SelectCasino() { ApplySettings(4); }

void EditCasino() { ApplySettings(SettingsCodeEditCasino); }

void SearchCasinoDatabase() {
    SetScreenMousePointer(MousePointer::Hourglass);
    ApplySettings(6);
}

void ShowCasinoMaps(int kind) {
    SetScreenMousePointer(MousePointer::Hourglass);
    game.CasinoMapKind = kind;
    ApplySettings(SettingsCodeCasinoMaps);
    SetScreenMousePointer(MousePointer::Default);
}

void ApplyStrategyChanges() {
    const PlayerRecord& r = game.CurrentPlayer;
    const int strategy = r.PlayStrategyNumber, decks = r.Decks, second = r.SecondStrategyNumber;
    const auto block3250 = r.Block3250;
    UnloadSettingsWindow();
    SetTableCaption();
    if (r.Decks < decks && GetOption(OptDiscardTray)) RebuildTable();
    if (TableForm* w = Table()) w->pnlpeek->SetVisible(false);
    if (r.PlayStrategyNumber == strategy && r.Decks == decks && r.Block3250 == block3250 &&
        r.SecondStrategyNumber == second)
        return;
    game.CardsDealt = 10000;
    if (TableForm* w = Table()) w->Refresh();
    ShuffleShoe();
}

}  // namespace dmbj
