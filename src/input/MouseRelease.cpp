// The mouse release on the table: one action per release, tested in a fixed order.
#include "input/MouseRelease.h"

#include "geometry/TablePictures.h"
#include "input/ChipDrops.h"
#include "input/MouseCommon.h"
#include "shared/Codes.h"
#include "input/KeyCommands.h"
#include "input/RightClickMenus.h"
#include "platform/Gdi.h"
#include "platform/Pointer.h"
#include "play/PlayActions.h"
#include "presentation/ChipDrag.h"
#include "round/DealTriggers.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj {

using namespace mouse;

namespace {

// The character code of a key of the player's key map; a blank slot gives the space bar.
int KeyCharacter(KeySlot slot) {
    const auto c = static_cast<unsigned char>(game.CurrentPlayer.KeyMap[At(static_cast<int>(slot))]);
    return c == 0 ? 32 : c;
}

// Hit, stand, insure or pass by the gesture box; true when the gesture fired.
bool PlayGesture(int carried) {
    const int width = game.GestureRight - game.GestureLeft, height = game.GestureBottom - game.GestureTop;
    if (carried != -1 || game.GestureLeft <= 0 || width + height <= 10) return false;
    if (Enabled(PlayButton::Stand) && !InsuranceOpen()) {
        if (height >= width) {
            if (Enabled(PlayButton::Hit)) CmdHitClick();
        } else {
            CmdStandClick();
        }
        game.GestureLeft = 0;
        return true;
    }
    if (InsuranceOpen()) {
        int key = KeyCharacter(height >= width ? KeySlot::Insure : KeySlot::Pass);
        TableKeyPress(key);
        game.GestureLeft = 0;
        return true;
    }
    return false;
}

}  // namespace

int EndChipCarry() {
    const int carried = game.DragSource;
    game.DragSource = -1;
    // Show the pointer, and keep its display count at 0: a release without carried chips must not leave the
    // count raised, or after enough of them the next carry's hiding would no longer reach below 0.
    int count = ShowCursor(true);
    for (int guard = 0; count < 0 && guard < 1000; ++guard) count = ShowCursor(true);
    for (int guard = 0; count > 0 && guard < 1000; ++guard) count = ShowCursor(false);
    ReleaseCapture();
    ClipCursor(std::nullopt);
    if (game.DragSaveX > 0) {
        const TableDrawTargets& t = TableTargets();
        for (GdiHandle target : {t.Back, t.Screen})
            if (target != 0)
                BitBlt(target, game.DragSaveX, game.DragSaveY, game.ChipWidth, game.DragSaveHeight, ChipSaveArea().hDC(),
                       0, 0, SRCCOPY);
        game.DragSaveX = 0;
    }
    return carried;
}

void TableMouseUp(int button, int shift, float x, float y) {
    if (button == 2) {
        // Chips in the hand keep the pointer captured and hidden: no menu opens over them.
        if (game.DragSource != -1) return;
        RightClickMenu(x, y);
        return;
    }
    const double scale = static_cast<double>(game.TableScaleNum) / std::max(1, game.TableScaleDen);
    if (GetOption(OptLifelike) && !game.RoundInProgress && x > Scaled(734 * scale / 1.6) &&
        y < Scaled(194 * scale / 1.6)) {
        ClickControlStrip();
        return;
    }
    if (button == 4 && game.DragSource == -1) {
        RunMouseButtonAction(4);
        return;
    }
    if (game.InputBusy) return;
    const int carried = EndChipCarry();
    if (!game.RoundInProgress && F(game.PressX - 5) < x && x < F(game.PressX + 5) && F(game.PressY - 5) < y &&
        y < F(game.PressY + 5)) {
        ReturnChipsToRack(carried, button, shift, x, y);
        return;
    }
    if (PlayGesture(carried)) return;
    if (DropCarriedChips(carried, button, shift, x, y)) return;
    ReturnChipsToRack(carried, button, shift, x, y);
}

}  // namespace dmbj
