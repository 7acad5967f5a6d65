// The chips carried at the pointer, the chip count beside the rack and the pointer's shape over the table.
#include <algorithm>
#include <cmath>

#include "geometry/TablePictures.h"
#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/ChipDrag.h"
#include "presentation/Chips.h"
#include "presentation/TableControls.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

TablePresentationControls& TableControls() {
    static TablePresentationControls controls;
    return controls;
}

PictureSurface& ChipSaveArea() {
    static PictureSurface savearea(1, 1);
    return savearea;
}

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
// A threshold that scales a chip measure, computed in double and compared in single precision.
float Scaled(double v) { return static_cast<float>(v); }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

void HideChipCount() {
    if (!game.ChipCountShown) return;
    if (Panel3D* p = TableControls().pnlnum) p->SetVisible(false);
    game.ChipCountShown = false;
    game.ChipCountValue = game.ChipCountStack = -1;
}

// The rack stack under the pointer as a press there finds it; -1 when the pointer is over none.
int RackStackAt(float x, float y) {
    const auto& pos = game.RackStackPos;
    const int ch = game.ChipHeight, cw = game.ChipWidth;
    int index = 0;
    switch (game.CurrentDealerSide) {
        case DealerSide::Top: {
            if (x < static_cast<float>(pos[2].x())) return -1;
            const bool lower = y > static_cast<float>(pos[0].y() + ch + 2);
            const int pitch = pos[1].x() - pos[0].x();
            if (pitch <= 0) return -1;
            // The columns from stack 2's; the tall stack 6 reaches into the upper row.
            int column = 0;
            for (int t = pos[3].x(); static_cast<float>(t) < x && column <= 5; t += pitch) ++column;
            if (lower) return column <= 4 ? 2 + column : -1;
            return UpperRackStackInColumn(column);
        }
        case DealerSide::Left:
        case DealerSide::Right: {
            if (game.CurrentDealerSide == DealerSide::Left ? x < static_cast<float>(pos[1].x())
                                                           : x > static_cast<float>(pos[1].x() + cw))
                return -1;
            const int pitch = pos[1].y() - pos[2].y();
            if (pitch <= 0) return -1;
            for (int t = pos[1].y() + ch + 2; static_cast<float>(t) > y && index <= 7; t -= pitch) ++index;
            if (index == 7) index = 6;
            return index <= 6 ? index : -1;
        }
    }
    return -1;
}

bool InRackZone(float x, float y, bool forPointer) {
    const auto& pos = game.RackStackPos;
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    switch (game.CurrentDealerSide) {
        case DealerSide::Top: {
            const bool upper = (x < static_cast<float>(pos[1].x()) || InUpperRackGapRight(x)) &&
                               y < Scaled(pos[2].y() - 0.6 * ch);
            const bool base = x >= static_cast<float>(pos[2].x()) && y >= Scaled(pos[0].y() - 1.2 * ch);
            return forPointer ? (!upper || (x >= static_cast<float>(pos[1].x()) && !InUpperRackGapRight(x))) && base
                              : base && !upper;
        }
        case DealerSide::Left:
            return x >= static_cast<float>(pos[6].x()) && y >= Scaled(pos[6].y() - 3 * ch);
        case DealerSide::Right:
            return x <= Scaled(pos[6].x() + cw) && y >= Scaled(pos[6].y() - 3 * ch);
    }
    return false;
}

// Restores the strip saved under the carried chips into the back buffer.
void RestoreSavedStrip() {
    if (game.DragSaveX <= 0) return;
    BitBlt(TableTargets().Back, game.DragSaveX, game.DragSaveY, game.ChipWidth, game.DragSaveHeight,
           ChipSaveArea().hDC(), 0, 0, SRCCOPY);
}

void SaveStrip(int x, int y, int height) {
    PictureSurface& save = ChipSaveArea();
    if (save.Height() < height || save.Width() < game.ChipWidth)
        save.SetPixelSize(std::max(save.Width(), game.ChipWidth), std::max(save.Height(), height));
    BitBlt(save.hDC(), 0, 0, game.ChipWidth, height, TableTargets().Back, x, y, SRCCOPY);
}

// Draws an amount as a stack from (x, y) up; returns the y above the top chip. `quarter` lowers x.25 and x.75.
int DrawAmountStack(Currency a, int x, int y, bool quarter) {
    constexpr std::int64_t one = Currency(1).Raw();
    if (quarter && a > Currency{}) {
        const std::int64_t nearest = RoundHalfEven(a.ToDouble()) * one;
        if (a.Raw() - nearest == one / 4 || nearest - a.Raw() == one / 4) a -= Currency::FromRaw(one / 4);
    }
    const Currency half = Currency::FromRaw(5000);
    const int most = std::max(1, (y + game.ChipHeight) / std::max(1, game.ChipStep) + 1);
    for (int i = NextChipIndex(a), n = 0; i >= 0 && n < most; i = NextChipIndex(a), ++n) {
        a -= game.ChipValues[At(i)];
        DrawChipInStack(x, y, 6 - i, a > half ? 1 : 0);
        y -= game.ChipStep;
    }
    return y;
}

// Whether a rectangle of the table covers a seat's money label, its chips or its first two cards.
bool CoversASeat(const QRect& r) {
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    for (int s = 1; s <= 7; ++s) {
        const QPoint bet = game.BetPlace[At(6 * s)];
        if (bet.isNull()) continue;
        if (r.intersects(SeatLabelBox(s))) return true;
        if (r.intersects(QRect(bet.x(), bet.y(), 2 * cw, ch))) return true;
        for (int card = 0; card < 2; ++card) {
            const QPoint at = game.CardPlace[At(60 * s + card)];
            if (!at.isNull() && r.intersects(QRect(at, QSize(game.CardWidth, game.CardHeight)))) return true;
        }
    }
    return false;
}

// The chip count stands over its stack; where it would cover a seat there, it stands just above the stack's top
// chip, or else beside the stack at the first height, right of it or else left of it: never under the pointer that
// rests on the stack.
QPoint ChipCountPlace(int s, const Panel3D* panel) {
    const auto& pos = game.RackStackPos[At(s)];
    const int cw = game.ChipWidth;
    const QPoint above(Round(pos.x() + cw / 6.0), Round(pos.y() - (s == 6 ? 2.8 : 1.8) * game.ChipHeight));
    if (panel == nullptr) return above;
    const QSize size(std::max(1, Round(panel->Width())), std::max(1, Round(panel->Height())));
    const QRect table(0, 0, game.TableWidth, game.TableHeight);
    const int topChip = pos.y() - std::max(0, game.RackChips[At(s)] - 1) * game.ChipStep;
    const QPoint places[] = {above, QPoint(above.x(), topChip - size.height() - 2), QPoint(pos.x() + cw + 2, above.y()),
                             QPoint(pos.x() - size.width() - 2, above.y())};
    for (const QPoint at : places) {
        const QRect box(at, size);
        if (table.contains(box) && !CoversASeat(box)) return at;
    }
    return above;
}

}  // namespace

void DrawCarriedChips(float px, float py) {
    const int cw = game.ChipWidth, ch = game.ChipHeight, step = game.ChipStep;
    const int n = game.DragChipCount;
    int h = (n - 1) * step + ch;
    int top = Round(py - game.DragOffsetY - n * step);
    int t1 = 0, t2 = 0;
    const bool extra1 = game.DragExtra1 > Currency{}, extra2 = game.DragExtra2 > Currency{};
    if (extra1) {
        const int hand = std::clamp(game.CurrentHand, 0, 48);
        const int seat = hand / 6;
        double d1 = game.SeatSpotY[At(std::min(seat, 7))] - game.BetPlace[At(hand)].y() + 1.6 * ch;
        if (GetOption(OptMultiAction))
            d1 = game.SeatBetStackY[At(std::clamp(game.UserSpot1 / 6, 0, 7))][1] - game.BetPlace[At(hand)].y();
        t1 = Round(py - game.DragOffsetY - game.DragExtraChips1 * step + d1);
        top = t1;
    }
    if (extra2) {
        const int hand = std::clamp(game.CurrentHand, 0, 48);
        t2 = Round(py - game.DragOffsetY - game.DragExtraChips2 * step +
                   game.SeatBetStackY[At(std::clamp(game.UserSpot1 / 6, 0, 7))][2] - game.BetPlace[At(hand)].y());
        top = t2;
    }
    if (extra1 || extra2) h = Round(py - game.DragOffsetY + ch - top);
    if (h < 1 || TableTargets().Back == 0) return;
    // The chips never start left of the table's first column; the strip is saved where they are drawn, so that
    // the next frame restores it at the same place.
    const int x = std::max(1, Round(px - game.DragOffsetX));
    if (game.DragSource == -2 || game.DragSource == 999) {
        const int yS = top + step;
        RestoreSavedStrip();
        SaveStrip(x, yS, h);
        int y = Round(py - game.DragOffsetY);
        y = DrawAmountStack(game.DragAmount, x, y, true);
        if (extra1) DrawAmountStack(game.DragExtra1, x, game.DragExtraChips1 * step + t1, false);
        if (extra2) DrawAmountStack(game.DragExtra2, x, game.DragExtraChips2 * step + t2, false);
        const int y1 = y + step;
        if (game.DragSaveX > 0)
            CopyRectToScreen(std::min(game.DragSaveX, x), std::min(game.DragSaveY, y1), std::abs(game.DragSaveX - x) + cw,
                             std::abs(game.DragSaveY - y1) + h);
        game.DragSaveX = x;
        game.DragSaveY = yS;
        game.DragSaveHeight = h;
        return;
    }
    if (game.DragSource < 0 || game.DragSource > 6) return;
    RestoreSavedStrip();
    SaveStrip(x, top, h);
    int y = Round(py - game.DragOffsetY - step);
    for (int i = 1; i <= n; ++i) {
        DrawChipInStack(x, y, game.DragSource, n - i);
        y -= step;
    }
    const int y1 = y + step;
    if (game.DragSaveX > 0)
        CopyRectToScreen(std::min(game.DragSaveX, x), std::min(game.DragSaveY, y1), std::abs(game.DragSaveX - x) + cw,
                         std::abs(game.DragSaveY - y1) + h);
    else
        CopyRectToScreen(x, y1, cw, h);
    game.DragSaveX = x;
    game.DragSaveY = top;
    game.DragSaveHeight = h;
}

void SetTablePointer(int shape) {
    game.TablePointerShape = shape;
    if (Form* f = TableControls().frmtable) f->SetMousePointer(static_cast<MousePointer>(shape));
}

void TrackChipDrag(int /*button*/, int /*shift*/, float x, float y) {
    if (game.InputBusy) return;
    bool counted = false;
    if (game.RackHoverOn) {
        SetTablePointer(InRackZone(x, y, true) ? 1 : 5);
    } else if (game.DragAmount <= Currency{} && game.DragSource == -1 && GetOption(OptShowChipCount) &&
               InRackZone(x, y, false)) {
        const int s = RackStackAt(x, y);
        if (s < 0) return;
        const int chips = game.RackChips[At(s)];
        if (chips > 0) {
            const auto& pos = game.RackStackPos[At(s)];
            const double raw = chips - ((pos.y() + game.ChipHeight - y) / std::max(1, game.ChipStep) - 1);
            const int count = std::clamp(Round(raw), 1, chips);
            Panel3D* panel = TableControls().pnlnum;
            if (count != game.ChipCountValue) {
                if (panel) panel->SetCaption(QString::number(count));
                game.ChipCountValue = count;
            }
            if (s != game.ChipCountStack) {
                const QPoint at = ChipCountPlace(s, panel);
                game.ChipCountLeft = at.x();
                game.ChipCountTop = at.y();
                if (panel) {
                    panel->SetLeft(game.ChipCountLeft);
                    panel->SetTop(game.ChipCountTop);
                }
                game.ChipCountStack = s;
            }
            if (!game.ChipCountShown) {
                game.ChipCountShown = true;
                if (panel) {
                    panel->SetVisible(true);
                    panel->Refresh();
                }
            }
            counted = true;
        }
    }
    if (!counted) HideChipCount();
    game.PointerX = Round(x);
    game.PointerY = Round(y);
    // Chips gliding across the table draw their own frames: the pointer moving meanwhile carries none of
    // them, or they would be left standing where it stopped.
    if (game.ChipsMoving) return;
    if (game.DragSource == -2 || game.DragSource == 999 || (game.TableInPlay && game.DragSource >= 0))
        DrawCarriedChips(x, y);
}

bool ChipsInHand() { return game.DragSource != -1 && !game.ChipsMoving; }

void ReturnCarriedChipsToRack() {
    if (game.DragSource == -1) return;
    game.Bankroll += game.LiftedAmount;
    game.LiftedAmount = Currency{};
    game.DragSource = -1;
    game.DragAmount = Currency{};
    game.DragChipCount = 0;
    UpdateChipRack(-1, 0);
}

}  // namespace dmbj
