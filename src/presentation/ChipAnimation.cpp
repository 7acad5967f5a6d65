// Chips gliding across the table: winnings from the house, lost bets to the house, the user's chips from the
// rack to a doubled or split hand or the insurance line.
#include <algorithm>
#include <cmath>

#include "geometry/TablePictures.h"
#include "presentation/BackBuffer.h"
#include "presentation/ChipDrag.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
std::size_t At(int i) { return static_cast<std::size_t>(i); }

struct Point {
    double x = 0, y = 0;
};

// The start or end point of a place code (a hand 1..48, 0 the insurance line, -1 the house, -2 the rack).
Point PlacePoint(int code, bool start) {
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    if (code >= 1 && code <= 48) {
        const QPoint bet = game.BetPlace[At(code)];
        if (start) return {static_cast<double>(bet.x() + cw), static_cast<double>(bet.y())};
        double x = bet.x();
        // Hands 2 to 5 of a seat end one chip width further right: hand 9 is seat 1, position 3,
        // and is shifted.
        if (code % 6 >= 2) x += cw;
        if (game.SeatLayoutKind[At(std::min(code / 6, 7))] == 1) x += 2 * cw;
        return {x, static_cast<double>(bet.y())};
    }
    if (code == 0) {
        // The insurance line has no hand of its own, so its place follows `CurrentHand`; a start
        // uses the seat's first hand, an end the current one.
        const int hand = std::clamp(game.CurrentHand, 0, 48);
        const int s = std::min(hand / 6, 7);
        if (start)
            return {static_cast<double>(game.BetPlace[At(6 * s)].x() + cw),
                    static_cast<double>(Round(game.SeatSpotY[At(s)] + 1.5 * ch + game.ChipStep))};
        return {static_cast<double>(Round(game.BetPlace[At(hand)].x() + cw / 2.0)),
                static_cast<double>(Round(game.SeatSpotY[At(s)] + ch / 2.0))};
    }
    if (code == -1) {
        switch (game.CurrentDealerSide) {
            case DealerSide::Top:
                return {static_cast<double>(start ? Round(game.TableWidth / 2.0 - cw / 2.0) : Round(game.TableWidth / 2.0)),
                        static_cast<double>(-ch)};
            case DealerSide::Left: return {1.0, static_cast<double>(Round(game.TableHeight / 2.0))};
            case DealerSide::Right:
                return {static_cast<double>(game.TableWidth + cw), static_cast<double>(Round(game.TableHeight / 2.0))};
        }
    }
    const QPoint rack = game.RackStackPos[3];
    return {static_cast<double>(rack.x()), static_cast<double>(rack.y())};
}

// Source -2 makes DrawCarriedChips draw `DragAmount` as a stack, after putting back the strip
// saved under the previous frame.
void Frame(float x, float y) {
    game.DragSource = -2;
    DrawCarriedChips(static_cast<float>(RoundHalfEven(x)), static_cast<float>(RoundHalfEven(y)));
    game.ChipMoveFrames += 1;
    WaitSeconds(0.007f);
}

}  // namespace

void AnimateChipMove(int fromPlace, int toPlace, Currency amount, int xOffset, int yOffset) {
    if (!GetOption(OptAnimateChips)) return;
    game.ChipMoveFrames = 0;
    // Without a table there is nothing to show and nothing to wait for.
    if (TableTargets().Back == 0 || fromPlace < -2 || fromPlace > 48 || toPlace < -2 || toPlace > 48) return;
    // While this is set, TrackChipDrag leaves the carried chips alone, so pointer movement cannot
    // draw extra frames into the glide.
    game.ChipsMoving = true;
    game.DragAmount = amount;
    game.DragChipCount = CountChipsForAmount(amount);

    Point from = PlacePoint(fromPlace, true), to = PlacePoint(toPlace, false);
    if (toPlace >= 0 && game.CurrentDealerSide == DealerSide::Top) {
        const int seat = toPlace > 0 ? toPlace / 6 : std::clamp(game.CurrentHand, 0, 48) / 6;
        if (game.SeatLayoutKind[At(std::min(seat, 7))] == 1) {
            from.x += 2 * game.ChipWidth;
            to.x += 2 * game.ChipWidth;
        }
    }
    to.x += xOffset;
    to.y += yOffset;
    game.DragOffsetX = game.DragOffsetY = 0;

    const auto dx = static_cast<float>(to.x - from.x), dy = static_cast<float>(to.y - from.y);
    // A stored speed outside 2..23 (0 in a record that never had one) takes the usual 10.
    int speed = game.CurrentPlayer.AnimationSpeed;
    if (speed < 2 || speed > 23) speed = 10;
    // The number of steps: speed 10 with a factor of 1 gives 9, four chips cut that to 6, and six
    // chips to 2.4, as both divisions then apply. The lower limit of 1 keeps a step from exceeding
    // the whole way.
    float n = static_cast<float>(speed * 1.5 * game.AnimStepFactor * 0.6);
    if (game.DragChipCount > 3) n /= 1.5f;
    if (game.DragChipCount > 5) n /= 2.5f;
    n = std::max(n, 1.0f);

    const int hand = std::clamp(game.CurrentHand, 0, 48);
    const int seat = std::min(hand / 6, 7);
    if (fromPlace == 0) {
        const int top = Round(from.y - 2 * game.ChipHeight);
        CopyRectToScreen(Round(from.x), top, game.ChipWidth, game.CardPlace[At(60 * seat)].y() - top);
    }
    if ((fromPlace == -1 || fromPlace == 0) && game.CutCardOut > 0 && game.CurrentHand == game.UserSpot2 &&
        game.CurrentDealerSide == DealerSide::Top) {
        // This has to happen before the first frame, which saves the back buffer under the chips;
        // otherwise the old picture could be put back with the strip. An X of 9999 means there is
        // nothing to erase.
        const RegionRect r = RegionRectangle(8);
        if (r.X != 9999) {
            RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
            CopyRectToScreen(r.X, r.Y, r.Width, r.Height);
        }
        game.SeatDirtyRect[8][0] = 9999;
    }

    const auto fromX = static_cast<float>(from.x), fromY = static_cast<float>(from.y);
    const auto toX = static_cast<float>(to.x), toY = static_cast<float>(to.y);
    if (dx != 0.0f) {
        const float stepX = dx / n, stepY = dy / n;
        float y = fromY;
        for (float x = fromX; stepX > 0 ? x <= toX : x >= toX; x += stepX) {
            Frame(x, y);
            y += stepY;
        }
        // The steps rarely meet the end exactly: from 0 to 100 in 2.4 steps they draw 0, 41.7 and
        // 83.3, and this frame adds 100.
        Frame(toX, toY);
    } else if (dy != 0.0f) {
        // A vertical move needs its own loop, since a zero x step would never end the one above.
        // The limit lies half a step past the end, so that rounding cannot drop the last frame: 90
        // pixels in 9 steps run to 95.
        const float stepY = dy / n, last = toY + dy / (2 * n);
        for (float y = fromY; stepY > 0 ? y <= last : y >= last; y += stepY) Frame(fromX, y);
    }

    // Takes the chips out of the back buffer again. The screen is updated only for the house or
    // the rack; at a hand or the insurance line the last frame stays visible until that area is
    // next copied.
    if (game.DragSaveX > 0) {
        BitBlt(TableTargets().Back, game.DragSaveX, game.DragSaveY, game.ChipWidth, game.DragSaveHeight,
               ChipSaveArea().hDC(), 0, 0, SRCCOPY);
        if (toPlace < 0) CopyRectToScreen(game.DragSaveX, game.DragSaveY, game.ChipWidth, game.DragSaveHeight);
    }
    game.DragSource = -1;
    // Zero means that no strip is saved; a leftover value would make the next move restore an
    // outdated strip.
    game.DragSaveX = 0;
    game.DragAmount = Currency{};
    game.ChipsMoving = false;
}

}  // namespace dmbj
