// Pointer moves over the table, and the table picture's handlers that pass its mouse events to the table's.
#include "input/PointerTracking.h"

#include <QPoint>
#include <array>

#include "builder/PopupPanelControls.h"
#include "statistics/PopupStats.h"
#include "geometry/TableWindow.h"
#include "input/MouseCommon.h"
#include "input/MousePress.h"
#include "input/MenuBand.h"
#include "input/MouseRelease.h"
#include "geometry/TableControls.h"
#include "statistics/PopupStats.h"
#include "platform/Pointer.h"
#include "play/PlayActions.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "round/DealTriggers.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/Options.h"

namespace dmbj {

using namespace mouse;

namespace {

bool InHoverArea(int area, float x, float y, int margin) {
    const auto& r = game.HoverRect[At(area)];
    return F(r[0]) < x && x < F(r[1]) && F(r[2]) < y && y < F(r[3] - margin);
}

// Hover areas 1, 2 and 4 never open a popup from a pointer move; the player's own popup switches stay as they
// are (the move does not switch them off in the record).
bool HoverPopupAllowed(int area) {
    if (area == 1 || area == 2 || area == 4) return false;
    return game.CurrentPlayer.PopupOff[At(area)] == 0;
}

void FollowHoverPopups(float x, float y) {
    int margin = 3;
    if (game.TableSize == 2) margin = 49;
    if (game.TableSize == 3) margin = 54;
    for (int i = 0; i <= 4; ++i) {
        if (!HoverPopupAllowed(i) || !InHoverArea(i, x, y, margin)) continue;
        if ((i == 0 || i == 3) && !GetOption(OptLifelike)) return;
        ShowStatsPopup(i);
        return;
    }
    const auto& track = game.CurrentPlayer.ShuffleTrackOptions;
    // The popup panels, and the depth pictures unless they stay visible.
    if (game.HoverPopupShown && !game.BetPlacingPause) HidePopupPanels();
    for (int j = 6; j <= 7; ++j)
        if (InHoverArea(j, x, y, margin) && track[5] != 0 && game.CurrentPlayer.ShuffleTrackingOn != 0) {
            if (TableForm* w = TableWindow().Peek()) {
                w->PicST(j - 6).ZOrder(0);
                w->PicST(j - 6).SetVisible(true);
            }
            game.HoverPopupShown = true;
        }
}

// The mouse-over peek at the user's face-down cards.
void PeekUnderCards(float x, float y) {
    if (!Enabled(PlayButton::Hit) || !GetOption(OptMousePeek)) return;
    for (int h = 6; h <= 42; h += 6) {
        const int first = h * 10;
        if (game.CardValues[At(first)] <= 0) continue;
        for (int s = first; s <= first + 2; ++s) {
            const QPoint p = game.CardPlace[At(s)];
            if (!(F(p.x()) < x && x < F(p.x() + game.CardWidth) && F(p.y()) < y && y < F(p.y() + game.CardHeight)))
                continue;
            if (game.CardValues[At(s)] <= 0 || game.CardCounted[At(s)] != 'N') continue;
            std::array<bool, 10> counted{};
            for (int j = 0; j < 10; ++j) counted[At(j)] = game.CardCounted[At(first + j)] == 'Y';
            for (int j = 0; j <= 2; ++j) DrawCardAtSlot(first + j, game.TableCards[At(first + j)], 1);
            WaitSeconds(0.6f);
            for (int j = 0; j < 10; ++j)
                DrawCardAtSlot(first + j, game.TableCards[At(first + j)], counted[At(j)] ? 1 : 0);
            break;
        }
    }
}

// A place handed to the table's handlers lies inside the pointer's clip rectangle while one is set.
QPointF Clipped(QWidget* picture, float x, float y) {
    if (!CursorClip()) return {x, y};
    const QPoint local(Round(x), Round(y));
    const QPoint clamped = picture->mapFromGlobal(ClampToCursorClip(picture->mapToGlobal(local)));
    if (clamped == local) return {x, y};
    return QPointF(clamped);
}

}  // namespace

void TableMouseMove(int button, int shift, float x, float y) {
    if (MenuBandFollowsPointer()) FollowMenuBand(y);
    TrackChipDrag(button, shift, x, y);
    // The gesture box grows with every move while no chips are carried and a decision is awaited.
    if (game.DragSource == -1 && game.TableInPlay && !game.InputBusy && game.GestureLeft > 0 &&
        (Enabled(PlayButton::Hit) || Enabled(PlayButton::Stand) || InsuranceOpen())) {
        const int rx = Round(x), ry = Round(y);
        if (x < F(game.GestureLeft)) game.GestureLeft = rx;
        if (x > F(game.GestureRight)) game.GestureRight = rx;
        if (y < F(game.GestureTop)) game.GestureTop = ry;
        if (y > F(game.GestureBottom)) game.GestureBottom = ry;
    }
    if (game.DragSource == -1) FollowHoverPopups(x, y);
}

void TablePictureMouseMove(int button, int shift, float x, float y) {
    if (game.TableMouseMoveBusy) return;
    game.TableMouseMoveBusy = true;
    if (game.ToolHoverShown) {
        if (TableForm* w = TableWindow().Peek()) {
            w->BBar->SetForeColor(0xC0C0FF);
            w->BBar->Refresh();
        }
        game.ToolHoverShown = false;
    }
    PeekUnderCards(x, y);
    TableMouseMove(button, shift, x, y);
    game.TableMouseMoveBusy = false;
}

void WireMouseInput(TableForm& w) {
    TableScreen* picture = w.frmtableX;
    picture->MouseDown = [picture](int button, int shift, float x, float y) {
        if (game.ChipsMoving) return;
        const QPointF p = Clipped(picture, x, y);
        TableMouseDown(button, shift, static_cast<float>(p.x()), static_cast<float>(p.y()));
    };
    picture->MouseMove = [picture](int button, int shift, float x, float y) {
        const QPointF p = Clipped(picture, x, y);
        TablePictureMouseMove(button, shift, static_cast<float>(p.x()), static_cast<float>(p.y()));
    };
    picture->MouseUp = [picture](int button, int shift, float x, float y) {
        if (game.ChipsMoving) return;
        const QPointF p = Clipped(picture, x, y);
        TableMouseUp(button, shift, static_cast<float>(p.x()), static_cast<float>(p.y()));
        // A left press and release on the table is also a click on it.
        if (button == 1) TableClick();
    };
    // The double-click is judged where it is made: the pointer may not have moved over the table since it opened
    // under it, or since a window over it closed.
    picture->DblClick = [picture](float x, float y) {
        const QPointF p = Clipped(picture, x, y);
        game.PointerX = Round(static_cast<float>(p.x()));
        game.PointerY = Round(static_cast<float>(p.y()));
        TableDoubleClick();
    };
    w.statbox->OnMouseUp = [](int button, int shift, double x, double y) {
        StatboxMouseUp(button, shift, Round(x), Round(y));
    };
    w.cmdcont->OnMouseMove = [](int button, int shift, double x, double y) {
        DealStripMouseMove(button, shift, static_cast<float>(x), static_cast<float>(y));
    };
    w.cmdcont->OnMouseUp = [](int button, int shift, double x, double y) {
        DealStripMouseUp(button, shift, static_cast<float>(x), static_cast<float>(y));
    };
}

}  // namespace dmbj
