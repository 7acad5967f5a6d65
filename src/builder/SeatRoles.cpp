// Seat roles, the user's spots, the card limits of each seat and the bet places every dealer side shares.
#include <QPoint>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "geometry/LifelikeLayout.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::S;

// Card limits of the dealer (hand 0) and of each seat's first hand (6s), by dealer side and seat count; -1 = not set.
constexpr int CardLimits[3][2][8] = {
    {{10, 5, 6, 9, 9, 6, 5, -1}, {10, 5, 6, 9, 10, 9, 6, 5}},  // top: six, seven seats
    {{10, 4, 4, 4, 4, 9, 9, -1}, {10, 4, 4, 5, 6, 5, 9, 9}},   // left
    {{10, 9, 9, 5, 4, 4, 4, -1}, {10, 9, 9, 5, 6, 5, 4, 4}},   // right
};

void SetUserSpot(int& spot, int hand) {
    spot = hand;
    game.HandOwner[hand] = SpotState::Human;
}

void ApplyCardLimits(int side) {
    const auto& row = CardLimits[side][game.SeatCount == 7 ? 1 : 0];
    for (int s = 0; s <= 7; ++s)
        if (row[s] >= 0) game.HandCardLimit[s * 6] = row[s];
}

void ClearSeatHands() {
    for (int h = 6; h <= 47; ++h) game.HandOwner[h] = SpotState::Empty;
}

void SeatRolesTop() {
    const int sc = game.SeatCount;
    auto& kind = game.SeatLayoutKind;
    kind[0] = 4;
    kind[1] = 2;
    kind[sc] = 1;
    game.SeatSplitsAcesEights[2] = game.SeatSplitsAcesEights[5] = true;
    if (GetOption(OptLifelike)) kind[0] = kind[sc] = 0;
    game.SeatDoublesTenEleven[sc - 2] = true;
    ClearSeatHands();
    if (!GetOption(OptOneSeatOnly)) {
        SetUserSpot(game.UserSpot1, 18);
        SetUserSpot(game.UserSpot2, 24);
        if (game.CurrentPlayer.UserSpots == 3) SetUserSpot(game.UserSpot3, 30);
    } else {
        SetUserSpot(game.UserSpot1, 18);
    }
    ApplyCardLimits(0);
    if (game.LifelikeActive) {
        for (int h : {12, 18, 24}) game.HandCardLimit[h] = 8;
        if (sc == 7) game.HandCardLimit[30] = 8;
    }
    if (GetOption(OptMultiAction)) {
        game.HandOwner[game.UserSpot1] = SpotState::Empty;
        game.UserSpot1 = 24;
        game.UserSpot2 = 0;
        game.HandOwner[24] = SpotState::Human;
        game.HandCardLimit[12] = 7;
        game.HandCardLimit[36] = 7;
    }
    if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal)) {
        game.HandOwner[game.UserSpot2] = SpotState::Empty;
        game.SeatDoublesTenEleven.fill(false);
        game.SeatSplitsAcesEights.fill(false);
        for (int s : {3, 4, 5}) game.SeatSplitsAcesEights[s] = true;
        for (int s = 2; s <= 6; ++s) game.SeatDoublesTenEleven[s] = true;
        game.HandOwner[game.UserSpot1] = SpotState::Empty;
        game.UserSpot1 = 24;
        game.UserSpot2 = 0;
        game.HandOwner[24] = SpotState::Human;
        game.HandCardLimit[12] = 6;
        game.HandCardLimit[36] = 7;
    }
}

void SeatRolesLeft() {
    const int sc = game.SeatCount;
    auto& kind = game.SeatLayoutKind;
    kind[0] = 1;
    kind[1] = kind[2] = 3;
    kind[3] = kind[4] = 2;
    kind[sc - 2] = 2;
    game.SeatSplitsAcesEights[2] = true;
    for (int s : {3, 4, 5}) game.SeatDoublesTenEleven[s] = true;
    ClearSeatHands();
    if (!GetOption(OptOneSeatOnly)) {
        SetUserSpot(game.UserSpot1, 6 * (sc - 1));
        SetUserSpot(game.UserSpot2, 6 * sc);
    } else {
        SetUserSpot(game.UserSpot1, 6 * sc);
    }
    ApplyCardLimits(1);
}

void SeatRolesRight() {
    const int sc = game.SeatCount;
    auto& kind = game.SeatLayoutKind;
    kind[0] = 2;
    kind[6] = kind[7] = 3;
    kind[3] = kind[4] = 1;
    kind[sc - 2] = 1;
    kind[sc - 1] = 3;
    game.SeatSplitsAcesEights[sc] = true;
    game.SeatDoublesTenEleven[3] = game.SeatDoublesTenEleven[4] = true;
    ClearSeatHands();
    SetUserSpot(game.UserSpot1, 6);
    if (!GetOption(OptOneSeatOnly)) SetUserSpot(game.UserSpot2, 12);
    ApplyCardLimits(2);
}

// The seats whose betting place the felt shows: the Head-On table shows its one circle, a Multi-Action table its
// boxes at seats 2 to 6, a Lifelike felt on a standard table its four circles; the others every seat they have.
bool TableShowsSeat(int seat) {
    if (seat < 1 || seat > game.SeatCount) return false;
    if (GetOption(OptHeadsUp)) return seat == 3;
    if (GetOption(OptMultiAction)) return seat >= 2 && seat <= 6;
    if (game.LifelikeOnStandard) return seat >= LifelikeFirstSpotSeat && seat <= LifelikeLastSpotSeat;
    return true;
}

}  // namespace

void KeepUserSpotsTheTableShows() {
    int* spots[7] = {&game.UserSpot1, &game.UserSpot2, &game.UserSpot3, &game.UserSpot4,
                     &game.UserSpot5, &game.UserSpot6, &game.UserSpot7};
    // A Multi-Action player bets the boxes of one spot, and a tournament seats its players itself.
    const bool oneSpot = GetOption(OptMultiAction) || game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal);
    int kept = 0;
    for (int* spot : spots) {
        const int h = *spot;
        *spot = 0;
        if (h <= 0) continue;
        if (TableShowsSeat(h / 6) && (kept == 0 || !oneSpot)) {
            *spots[kept++] = h;
        } else if (game.HandOwner[static_cast<std::size_t>(h)] == SpotState::Human) {
            game.HandOwner[static_cast<std::size_t>(h)] = SpotState::Empty;
        }
    }
}

void AssignSeatRoles() {
    switch (game.CurrentDealerSide) {
        case DealerSide::Top: SeatRolesTop(); break;
        case DealerSide::Left: SeatRolesLeft(); break;
        case DealerSide::Right: SeatRolesRight(); break;
    }
}

// Chip places of a seat's split hands: hands 2 to 4 (and 5) in a row to the left of the spot's chips, hand 1 under the
// first card of split hand 1.
void PlaceSplitBets(int h) {
    auto& bet = game.BetPlace;
    const int y = bet[h].y();
    bet[h + 1].setY(y);
    for (int k = 2; k <= 5 && h + k <= 48; ++k) bet[h + k] = QPoint(bet[h].x() - (k - 1) * game.ChipWidth, y);
    bet[h + 1].setX(game.CardPlace[10 * (h + 1)].x());
}

void PlaceSharedBets() {
    const int sc = game.SeatCount;
    const bool top = game.CurrentDealerSide == DealerSide::Top;
    auto& bet = game.BetPlace;
    int y = S(288);
    for (int h = 12; h <= 6 * (sc - 1); h += 6) {
        const int s = h / 6;
        bet[h] = QPoint(game.CardPlace[10 * h].x(), y);
        if (h == 12 && sc == 6 && top) bet[h].setX(bet[h].x() + game.ChipWidth);
        if (game.SeatSplitsAcesEights[s] || game.HandOwner[h] == SpotState::Human) PlaceSplitBets(h);
        if (sc == 7) {
            const int d = (s == 2 || s == 5) ? S(70) : S(14);
            if (s == 2 || s == 3) y += d;
            else y -= d;
        } else {
            const int d = (s == 2 || s == 4) ? S(77) : (s == 3 ? 0 : S(14));
            if (s == 2) y += d;
            else y -= d;
        }
    }
    bet[6 * sc] = QPoint(1 - game.ChipWidth, S(56));
    bet[6] = QPoint(game.TableWidth - 2 * game.ChipWidth - 1, S(56));
    if (GetOption(OptHeadsUp)) {
        const int hy = game.TableWidth < 1024 ? S(340) : S(355);
        for (int h = 18; h <= 22; ++h) bet[h].setY(hy);
    }
    auto& spot = game.SeatSpotY;
    if (sc == 7) {
        spot[2] = S(110), spot[3] = S(180), spot[4] = S(200), spot[5] = S(180), spot[6] = S(165);
    } else {
        spot[2] = S(125), spot[3] = S(190), spot[4] = S(190), spot[5] = S(175);
    }
    if (GetOption(OptHeadsUp)) spot[3] = S(120);
}

}  // namespace dmbj::build
