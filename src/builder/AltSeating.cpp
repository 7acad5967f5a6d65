// The player's own seating plan: who sits at each seat, the circle centres of the user's spots and the chip places
// of their split hands.
#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::U;

int* UserSpotRef(int n) {
    int* spots[8] = {nullptr, &game.UserSpot1, &game.UserSpot2, &game.UserSpot3, &game.UserSpot4,
                     &game.UserSpot5, &game.UserSpot6, &game.UserSpot7};
    return spots[n];
}

}  // namespace

void ApplyAlternativeSeating() {
    const auto& plan = game.CurrentPlayer.Block4484;
    for (int n = 1; n <= 7; ++n) *UserSpotRef(n) = 0;
    game.HandOwner.fill(SpotState::Empty);
    // Only the seats the table has are read: a plan made for a seven-seat table seats nobody at seat 7 of a
    // six-seat one.
    int n = 0;
    for (int seat = 1; seat <= game.SeatCount; ++seat) {
        if (plan[seat] == 0) {
            ++n;
            *UserSpotRef(n) = 6 * seat;
            game.HandOwner[6 * seat] = SpotState::Human;
        } else if (plan[seat] == 2) {
            game.HandOwner[6 * seat] = SpotState::Computer;
        }
    }

    const int r = game.BetCircleRadius;
    // Circle centres of the covered spots; a spot the user does not have keeps its centre.
    const auto centre = [&](int spot, int firstSeat, int lastSeat, auto rowOf) {
        const int h = *UserSpotRef(spot);
        if (h == 0) return;
        game.SideCircleX[spot] = game.BetPlace[h].x() + game.ChipWidth;
        const int seat = h / 6;
        if (seat >= firstSeat && seat <= lastSeat) game.SideCircleY[spot] = rowOf(seat);
    };
    const auto pixelRow = [&](int seat) { return Round(game.BetPlace[6 * seat].y() - U(22)) + r; };
    if (game.RealisticTable) {
        for (int spot = 1; spot <= 6; ++spot) centre(spot, spot, 6, pixelRow);
    } else if (game.LifelikeOnStandard) {
        for (int spot = 1; spot <= 4; ++spot) centre(spot, spot + 1, 5, pixelRow);
    } else {
        // Seat rows in design units; the six-seat table's arc is symmetric, so seat 5 stands as high as seat 2.
        const int rows7[6] = {0, 0, 272, 336, 356, 336};
        const int rows6[6] = {0, 0, 272, 348, 348, 272};
        const int* rows = game.SeatCount == 7 ? rows7 : rows6;
        for (int spot = 1; spot <= 3; ++spot)
            centre(spot, spot + 1, 5, [&](int seat) { return Round(U(rows[seat]) + r); });
        if (game.UserSpot1 == 12) game.SideCircleX[1] = Round(game.SideCircleX[1] + U(4));
    }

    for (int spot = 1; spot <= 7; ++spot) {
        const int h = *UserSpotRef(spot);
        if (h != 0) PlaceSplitBets(h);
    }
}

}  // namespace dmbj::build
