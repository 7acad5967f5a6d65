/*
 * Turns the stored table size and format into the shared game state the rest of the table code
 * works from. The size selects scale fractions, while the format yields a seat count and a dealer
 * side, both set before the table is built. Once the build succeeds, depth panels, control strip,
 * limits and buttons are fitted to the new table. SetTableSize applies the scale first and then
 * reaches the format step through ChangeTableFormat.
 */
#include "geometry/TableFormats.h"

#include "builder/TableBuilder.h"
#include "builder/WindowPlace.h"
#include "geometry/DesignUnits.h"
#include "geometry/TableGraphics.h"
#include "geometry/TableWindow.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "shared/Codes.h"
#include "presentation/LimitSign.h"
#include "geometry/ControlStrip.h"
#include "round/Tournament.h"
#include "presentation/BackBuffer.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/StartUpMenus.h"
#include "shared/Options.h"

namespace dmbj {

void SetTableScale() {
    // Scales are kept as fractions, indexed by size. Cards have their own pair because they don't
    // always follow the table: size 3 draws the table at 18/10 but its cards at 16/10.
    static constexpr int num[6] = {20, 25, 16, 18, 20, 25};
    static constexpr int den[6] = {20, 20, 10, 10, 10, 10};
    static constexpr int cardNum[6] = {20, 25, 16, 16, 20, 20};
    static constexpr int cardDen[6] = {20, 20, 10, 10, 10, 10};
    int s = game.CurrentPlayer.TableSize;
    if (s < 0 || s > 5) return;
    game.TableSize = s;
    game.TableScaleNum = num[s];
    game.TableScaleDen = den[s];
    game.CardImageScaleNum = game.CardSizeScaleNum = cardNum[s];
    game.CardImageScaleDen = game.CardSizeScaleDen = cardDen[s];
}

int SeatCountOfFormat(int format) {
    // Tested first, since 11 to 13 would otherwise pass the test below and get seven seats.
    if (format >= 11 && format <= 13) return 6;
    return format >= 3 ? 7 : 6;
}

int DealerSideOfFormat(int format) {
    switch (format) {
        case 0: case 3: case 11: case 12: case 13: return static_cast<int>(DealerSide::Top);
        case 1: case 4: return static_cast<int>(DealerSide::Left);
        // Formats 2 and 5 land here, and so would 6, which is why SetTableFormat turns 6 into 3
        // before asking.
        default: return static_cast<int>(DealerSide::Right);
    }
}

bool SetTableFormat(std::int16_t& format) {
    // The table is rebuilt in a window of normal size, without the count peek over it.
    if (TableForm* w = TableWindow().Peek()) {
        if (w->WindowState() != 0) w->SetWindowState(0);
        game.CountPeekShown = false;
        w->pnlpeek->SetVisible(false);
        w->pnlpeek->Refresh();
    }
    // The 3 is written through the reference, so a stored 6 does not survive the call. A later
    // call with 3 switches Multi-Action off, hence callers put 6 back first while the option is
    // on.
    if (format == 6) {
        format = 3;
        SetOption(OptMultiAction, true);
    } else {
        SetOption(OptMultiAction, false);
    }
    if (format == 7) {
        StartTournament();
        return !game.BuildAborted;
    }
    game.TableFormat = format;
    game.SeatCount = SeatCountOfFormat(format);
    game.CurrentDealerSide = static_cast<DealerSide>(DealerSideOfFormat(format));

    // The spot marker's timer stops with the old table (it would place the window by the old size).
    MarkerTimer().SetEnabled(false);
    game.MarkerTimerArmed = false;
    ShrinkPictureBuffers();
    if (!BuildTable()) return false;

    // The two shuffle-tracking depth panels at the table's sides, and their hover areas.
    const int w = game.TableClientWidth;
    const int h = game.TableClientHeight;
    // The height follows the decks in play: six decks give 6 * 52 + 16 = 328 pixels, centred
    // vertically in the client area.
    const int panelHeight = game.DecksInPlay * 52 + 16;
    const int top = geo::Round((h - panelHeight) / 2.0);
    game.DepthPanelHeight = panelHeight;
    game.DepthPanelPlace = {QPoint(0, top), QPoint(w - 17, top)};
    game.DepthPanelsVisible = game.CurrentPlayer.ShuffleTrackOptions[4] != 0;
    TableForm* window = TableWindow().Peek();
    for (int i = 0; i < 2; ++i) {
        const QPoint p = game.DepthPanelPlace[i];
        // The order is left, right, top, bottom; the two panels use entries 6 and 7.
        game.HoverRect[6 + i] = {p.x(), p.x() + 17, p.y(), p.y() + panelHeight};
        if (window && window->PicST.Exists(i)) {
            PictureBox& depth = window->PicST(i);
            depth.Move(p.x(), p.y(), 17, panelHeight);
            depth.ZOrder(0);
            depth.SetVisible(game.DepthPanelsVisible);
        }
    }

    StretchHalfSizeBuffer(TableTargets().Back);
    // The new table shows at once.
    ShowBuiltTable();
    game.RackChipsShown.fill(-1);
    DrawControlStrip();
    ApplyTableLimits(game.CurrentPlayer.LimitsChoice);
    // One surrender rule is enough to show the button, but the discard tray option hides it
    // regardless.
    game.SurrenderButtonVisible =
        (GetOption(OptSurrenderAfterHits) || GetOption(OptFiveCardSurrender) ||
         GetOption(OptEarlySurrenderAgainstTen) || GetOption(OptLateSurrender)) &&
        !GetOption(OptDiscardTray);
    if (TableForm* window = TableWindow().Peek()) {
        window->cmdsurrender->SetVisible(game.SurrenderButtonVisible);
        EnableTableSizeTools(*window->BBar);  // the sizes the new table takes
    }
    return true;
}

}  // namespace dmbj
