#include "geometry/TableCommands.h"

#include "builder/WindowPlace.h"
#include "geometry/DesignUnits.h"
#include "geometry/TableFormats.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "geometry/CardImages.h"
#include "geometry/TableGraphics.h"
#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/GraphicsSlots.h"
#include "session/ApplySettings.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "session/StartUpMenus.h"
#include "shared/Options.h"
#include "windows/HelpBalloons.h"

namespace dmbj {

namespace {

bool RefusedDuringRound() {
    // A deal under way counts as the round: its bets are being judged before its cards come.
    if (!game.RoundInProgress && !DealOpening()) return false;
    ShowMessageWindow(TableChangeRefusedText());
    return true;
}

void ComputeTableSize() {
    game.TableWidth = geo::S(640);
    game.TableHeight = geo::S(440);
}

void RedrawRackAndSpots() {
    UpdateChipRack(-1, 0);
    for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5, game.UserSpot6,
                     game.UserSpot7})
        DrawSpotBets(spot, 1);
}

}  // namespace

QString TableChangeRefusedText() {
    return QStringLiteral("The table can be changed between rounds only. Finish this round first.");
}

QString TournamentSmallSizeRefusedText() {
    return QStringLiteral(
        "The tournament is played at a table of 800x600 or larger: its table is not drawn at 640x480. The tournament "
        "goes on at this size.");
}

void ReturnUserMoney() {
    for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5, game.UserSpot6,
                     game.UserSpot7}) {
        if (spot < 6 || spot > 42) continue;
        for (int h = spot; h <= spot + 5; ++h) {
            for (auto& amount : game.MoneyTable[h]) {
                game.Bankroll += amount;
                amount = Currency{};
            }
        }
    }
}

void SetTableSize(int size) {
    // Once the round's end has gathered the cards, the table is between rounds: the size is taken as soon as that
    // end is over (the computer players' bets for the next round are placed within it).
    if (size != 20 && game.RoundInProgress && game.RoundEnding) {
        game.DeferredTableSize = size;
        return;
    }
    if (size != 20 && RefusedDuringRound()) return;
    const bool rebuild = size != 20;
    if (size == 20) size = 2;
    if (size < 0 || size > 5) return;
    // The tournament's table is a Lifelike table, which is not drawn at 640x480: the player is told of the tournament.
    if (rebuild && size == 0 && TableModeOfPlayer() == 7) {
        ShowMessageWindow(TournamentSmallSizeRefusedText());
        return;
    }
    // Only a size the table takes (the menu offers no other): the Lifelike tables need room, the others fit 1024.
    // At 640x480 a Lifelike six- or seven-seat table is drawn as the classic table of its seats.
    if (rebuild && size != game.CurrentPlayer.TableSize && !TableCanTakeSize(size)) return;
    // The rebuild keeps a Multi-Action table one (its stored format reads as the plain seven-seat table).
    if (rebuild && GetOption(OptMultiAction)) game.CurrentPlayer.TableFormat = 6;
    if (size == 0) SetOption(OptLifelike, false);
    game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
    // The size menu's check mark moves to the new size.
    if (TableForm* w = TableWindow().Peek()) CheckTableSizeTool(*w->BBar, size, true);
    SetTableScale();
    ComputeTableSize();
    if (rebuild) ChangeTableFormat();
    MaximizeTableOnSmallScreen();
}

void ApplyDeferredTableSize() {
    const int size = game.DeferredTableSize;
    if (size < 0 || game.RoundInProgress) return;
    game.DeferredTableSize = -1;
    // A deal asked for before the change would deal the bets the new table has given back to the rack.
    game.DealRequested = false;
    SetTableSize(size);
}

void ChangeTableFormat() {
    AttachHelpBalloonToTable();  // the balloons explain the table window's controls
    if (RefusedDuringRound()) return;
    SavePlayerRecord();
    if (game.CurrentPlayer.TableFormat == 7) {
        OpenSettings();
        return;
    }
    FreeGraphicsSlot(game.DCBitmaps, game.SavedObjects, 6, game.TableBackgroundDC);
    ReleaseCardImages();
    ShrinkPictureBuffers();
    // Even the pause's text goes: it comes back with the call for bets below, placed and sized on the new table.
    HideStatusBox();
    ReturnUserMoney();
    // The computer players' main bets leave the table with their seats.
    for (int h = 6; h <= 42; h += 6) {
        game.MoneyTable[h][BetKind::MainBet] = Currency{};
        game.MoneyTable[h][BetKind::Box2MainBet] = Currency{};
        game.MoneyTable[h][BetKind::Box3MainBet] = Currency{};
    }
    auto& cp = game.CurrentPlayer.ComputerPlayers;
    if (cp == game.SeatCount - 2) cp = static_cast<std::int16_t>(game.SeatCount - 1);
    if (GetOption(OptHeadsUp) && game.TableWidth < 1024 && game.CurrentPlayer.Decks > 6) {
        game.CurrentPlayer.Decks = 6;
        game.DecksInPlay = 6;
        MsgBox(QStringLiteral("Eight decks not supported in Heads-Up mode with 800x600 table size. Reduced to six decks."),
               vbOKOnly);
    }
    if (!SetTableFormat(game.CurrentPlayer.TableFormat)) return;
    SavePlayerRecord();
    RedrawRackAndSpots();
    CenterTableWindow();
    if (game.TableReady == 0) {
        game.TableReady = 1;
        return;
    }
    game.CardsDealt = 10000;
    ShuffleShoe();
    CallForBets();  // a pause holds the new table's first deal as it held the old one's
    game.ContinueDepth = 0;
    game.ReseatPlayersPending = true;
    game.NewRoundPending = true;
    RunBettingPhase();
    DoEvents();
}

void RebuildTable() {
    ReturnUserMoney();
    if (GetOption(OptMultiAction)) game.CurrentPlayer.TableFormat = 6;
    if (!SetTableFormat(game.CurrentPlayer.TableFormat)) return;
    if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal)) return;
    RedrawRackAndSpots();
    if (game.TableReady == 0) {
        game.TableReady = 1;
        return;
    }
    if (!GetOption(OptTeamPlay) && !GetOption(OptWonging)) {
        game.CardsDealt = 10000;
        ShuffleShoe();
        if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal)) return;
        CallForBets();
        game.TableRebuilt = true;
        DoEvents();
    }
    game.ReseatPlayersPending = true;
    game.NewRoundPending = true;
    DrawDiscardTrayFrame(0);
    DrawDiscardTray(0);
}

void OpenDrills() { ComputeTableSize(); }

}  // namespace dmbj
