// Whole hands and the whole table: taking a hand's cards off, turning a hand up, the dealer's hole card, the
// redraw of a user's spot and the clearing of the table at the end of a round.
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <vector>

#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/ErrorPanels.h"
#include "presentation/Chips.h"
#include "presentation/HandRemoval.h"
#include "presentation/OutcomeLabels.h"
#include "platform/PictureSurface.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

bool HandIndexValid(int hand) { return hand >= 0 && hand < state::HandCount; }

// Restores a region from the clean table and adds it to the dirty rectangle.
void RestoreRegionDeferred(int region) {
    const RegionRect r = RegionRectangle(region);
    if (r.X == 9999) return;
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    AddDirtyRect(r.X, r.Y, r.Width, r.Height);
}

// A region whose least y went above the table keeps its height and starts at the top edge.
void ClampRegionTop(int region) {
    auto& r = game.SeatDirtyRect[U(region)];
    if (r[1] < 0) {
        r[3] -= r[1];
        r[1] = 0;
    }
}

// Where a tossed hand's cards were laid down: a toss moves the pictures, not the cards' slots, so a later
// redraw of the spot must lay each at the place its picture went to. An entry counts while its slot still holds
// the card it was made for.
struct LaidAside {
    std::int16_t code = 0, shoeIndex = 0;
    QPoint at;
};
std::array<LaidAside, state::CardSlotCount> laidAside{};

void LayAside(int slot, QPoint at) {
    if (slot < 0 || slot >= state::CardSlotCount || game.CardValues[U(slot)] <= 0) return;
    laidAside[U(slot)] = {game.TableCards[U(slot)], game.SlotShoeIndex[U(slot)], at};
}

// Where a slot's picture lies: its place, or where a toss laid it. Until the dealer turns it, the hole card lies
// where the deal put it (the deal moves its place to where the turn will lay it).
QPoint PicturePlace(int slot) {
    if (slot == 1 && game.SlotFace[1] == 0 && !GetOption(OptSimpleDealerCards)) return game.CardPlace[31];
    const LaidAside& l = laidAside[U(slot)];
    const bool moved =
        l.code != 0 && l.code == game.TableCards[U(slot)] && l.shoeIndex == game.SlotShoeIndex[U(slot)];
    return moved ? l.at : game.CardPlace[U(slot)];
}

// Draws a slot's card the way it was last drawn, at the place its picture lies.
void RedrawSlotInPlace(int slot) {
    const QPoint own = game.CardPlace[U(slot)];
    game.CardPlace[U(slot)] = PicturePlace(slot);
    DrawCardAtSlot(slot, game.TableCards[U(slot)], game.SlotFace[U(slot)]);
    game.CardPlace[U(slot)] = own;
}

// A card lies on the table picture at the slot.
bool Lying(int slot) { return game.CardValues[U(slot)] > 0 && !SlotGoneFromTable(slot); }

// The slots of a hand in the order its cards were laid (the dealer's: DealerRedrawOrder).
std::vector<int> SlotsInLaidOrder(int hand) {
    if (hand == 0) {
        const std::array<int, 10> dealer = DealerRedrawOrder();
        return {dealer.begin(), dealer.end()};
    }
    std::vector<int> order;
    for (int s = hand * 10; s <= hand * 10 + 9; ++s) order.push_back(s);
    return order;
}

void RedrawSeatUnderCards(int region) {
    ClampRegionTop(region);
    RestoreRegionDeferred(region);
    DrawSpotBets(game.CurrentHand, 1);
    game.RackChipsShown[1] = -1;
    UpdateChipRack(1, 1);
}

void DrawSlot(int slot, int face) {
    if (slot < 0 || slot >= state::CardSlotCount || game.CardValues[U(slot)] <= 0) return;
    DrawCardAtSlot(slot, game.TableCards[U(slot)], face);
}

// The two face-down cards of a hand in a face-down game are taken up and laid down face up after the hand's
// other cards. The cards keep their slots; only their pictures are laid at the new places.
void TossHand(int first) {
    const int region = first / 60;
    const int hand = game.CurrentHand;
    const int room = HandIndexValid(hand) ? game.HandCardLimit[U(hand)] : 10;
    BeginDeferredRedraw();
    RedrawSeatUnderCards(region);
    for (int s = first + 2; s <= first + 9; ++s) DrawSlot(s, 1);
    FlushDeferredRedraw();
    WaitSeconds(0.2f);
    BeginDeferredRedraw();
    int j = first + 10;
    for (int s = first + 2; s <= first + 9; ++s)
        if (game.CardValues[U(s)] == 0) {
            j = s;
            break;
        }
    int p = j + 1;
    if (p - first + 2 > room) p = j;
    if (p - first + 2 > room) {
        // No room after the other cards: they move two places back and the turned cards take the last places.
        BeginDeferredRedraw();
        RedrawSeatUnderCards(region);
        QPoint saved[10];
        for (int k = 0; k < 10; ++k) saved[k] = game.CardPlace[U(first + k)];
        for (int q = first + 2; q <= first + 9; ++q) {
            game.CardPlace[U(q)] = saved[q - 2 - first];
            DrawSlot(q, 1);
            LayAside(q, saved[q - 2 - first]);
        }
        for (int k = 0; k < 10; ++k) game.CardPlace[U(first + k)] = saved[k];
        FlushDeferredRedraw();
        WaitSeconds(0.3f);
        p = room + first - 2;
    }
    const QPoint place0 = game.CardPlace[U(first)], place1 = game.CardPlace[U(first + 1)];
    if (p >= 0 && p + 1 < state::CardSlotCount) {
        game.CardPlace[U(first)] = game.CardPlace[U(p)];
        game.CardPlace[U(first + 1)] = game.CardPlace[U(p + 1)];
    }
    DrawSlot(first, 1);
    DrawSlot(first + 1, 1);
    LayAside(first, game.CardPlace[U(first)]);
    LayAside(first + 1, game.CardPlace[U(first + 1)]);
    game.CardPlace[U(first)] = place0;
    game.CardPlace[U(first + 1)] = place1;
    FlushDeferredRedraw();
    WaitSeconds(game.PlayerDelay);
}

}  // namespace

QRect HandCardRect(int hand) {
    if (hand < 6 || hand > 47) return {};
    const int seat = hand / 6, s0 = hand * 10;
    const int cw = game.CardWidth, ch = game.CardHeight, shift = game.CrosswiseShift;
    const QPoint p = game.CardPlace[U(s0)];
    const QPoint end = game.SeatEndPlace[U(seat)];
    const auto R = [](double v) { return static_cast<int>(RoundHalfEven(v)); };
    const double half = (ch - cw) / 2.0;
    const DealerSide side = game.CurrentDealerSide;
    int x = 0, y = 0, w = 0, h = 0;
    const int layout = game.SeatLayoutKind[U(seat)];
    switch (layout) {
    case 0:
        x = p.x(), y = end.y(), w = cw + (GetOption(OptHeadsUp) ? 7 : 3) * shift, h = p.y() + ch - y;
        break;
    case 3: x = p.x() - 3 * shift, y = p.y(), w = cw + 3 * shift, h = end.y() + ch - y; break;
    case 4: {
        const int last = std::clamp(s0 + game.HandCardLimit[U(hand)] - 1, s0, s0 + 9);
        x = p.x(), y = p.y(), w = game.CardPlace[U(last)].x() - x + cw, h = ch;
        break;
    }
    case 1:
        if (side != DealerSide::Left) x = R(p.x() - half), y = p.y() + ch - cw, w = end.x() - p.x() + ch, h = cw;
        else x = R(p.x() - half), y = end.y() + ch - cw, w = ch, h = p.y() + ch - y;
        break;
    case 2:
        if (side != DealerSide::Right) x = R(end.x() - half), y = p.y() + ch - cw, w = p.x() - end.x() + ch + 1, h = cw;
        else x = R(p.x() - half), y = end.y() + ch - cw, w = ch, h = p.y() + ch - y;
        break;
    default: return {};
    }
    if (game.HandDoubledSideways[U(hand)] == 1) {
        const int d = R((ch - cw + 1) / 2.0);
        if (layout == 0) x -= d, w += 2 * d;
        const bool firstRows = (layout == 1 && side != DealerSide::Left) || (layout == 2 && side != DealerSide::Right);
        if (firstRows) y -= d, h += 2 * d;
    }
    if (layout == 1 && side == DealerSide::Right) y -= 3 * shift, h += 3 * shift;
    if (layout == 2 && side == DealerSide::Left && game.SeatCount == 6)
        y = p.y() + ch - cw - 3 * shift, h = cw + 3 * shift;
    return {x, y, w, h};
}

QRect HandPicturesRect(int hand) {
    QRect all;
    if (hand < 0 || hand > 47 || !TableGraphicsAttached()) return all;
    for (int s = hand * 10; s <= hand * 10 + 9; ++s)
        if (Lying(s)) all |= CardPictureAt(s, PicturePlace(s)).Rect;
    return all;
}

void RedrawHandsReachedBy(const QRect& rect, int takenOff, bool dealerOnly) {
    if (!TableGraphicsAttached() || rect.isEmpty()) return;
    std::vector<int> hands;
    QRect around = rect;
    for (int hand = 0; hand <= (dealerOnly ? 0 : 47); ++hand) {
        if (hand == takenOff || (hand >= 1 && hand <= 5)) continue;  // hands 1..5 hold no cards (4, 5: burn cards)
        QRect pictures;
        bool reached = false;
        for (int s = hand * 10; s <= hand * 10 + 9; ++s) {
            if (!Lying(s)) continue;
            const QRect picture = CardPictureAt(s, PicturePlace(s)).Rect;
            pictures |= picture;
            reached = reached || picture.intersects(rect);
        }
        if (!reached) continue;
        hands.push_back(hand);
        around |= pictures;
    }
    if (hands.empty()) return;
    // The cards are drawn whole, in their hand's order, and then everything outside the rectangle is put back
    // as it was: what lay over those cards there (another hand's cards, chips, labels) stays on top.
    around &= QRect(0, 0, game.TableWidth, game.TableHeight);
    const GdiHandle back = TableTargets().Back;
    PictureSurface kept(std::max(1, around.width()), std::max(1, around.height()));
    BitBlt(kept.hDC(), 0, 0, around.width(), around.height(), back, around.x(), around.y(), SRCCOPY);
    const bool deferred = ScreenUpdates().DeferRedraw;
    if (!deferred) BeginDeferredRedraw();
    for (int hand : hands) {
        for (int s : SlotsInLaidOrder(hand))
            if (Lying(s)) RedrawSlotInPlace(s);
        RelayHandOutcomeLabel(hand);
    }
    const QRect inside = rect & around;
    const auto putBack = [&](const QRect& r) {
        if (r.width() > 0 && r.height() > 0)
            BitBlt(back, r.x(), r.y(), r.width(), r.height(), kept.hDC(), r.x() - around.x(), r.y() - around.y(), SRCCOPY);
    };
    putBack(QRect(around.left(), around.top(), around.width(), inside.top() - around.top()));
    putBack(QRect(around.left(), inside.bottom() + 1, around.width(), around.bottom() - inside.bottom()));
    putBack(QRect(around.left(), inside.top(), inside.left() - around.left(), inside.height()));
    putBack(QRect(inside.right() + 1, inside.top(), around.right() - inside.right(), inside.height()));
    AddDirtyRect(around.x(), around.y(), around.width(), around.height());
    if (!deferred) FlushDeferredRedraw();
}

void ClearHandCards(int hand) {
    if (!HandIndexValid(hand)) return;
    for (int s = hand * 10; s <= hand * 10 + 7; ++s) {
        if (game.RoundCards[U(s)] <= 0 && hand != 18) continue;
        game.CardValues[U(s)] = 0;
        game.TableCards[U(s)] = 0;
        laidAside[U(s)] = {};
        const QPoint at = game.CardPlace[U(s)];
        if (s == 182 && game.HandDoubledSideways[U(hand)] == 1 && game.RoundCards[183] == 0)
            EraseRect(at.x() + game.CardWidth - game.CardHeight - 5, at.y(), game.CardHeight + 9, game.CardWidth + 14);
        else
            EraseRect(at.x(), at.y(), game.CardWidth, game.CardHeight);
    }
}

void TurnUpHandCards(int first, const QString& how) {
    if (first < 0 || first + 9 >= state::CardSlotCount) return;
    if (game.CardValues[U(first)] == 0) return;
    const int seat = game.CurrentSeat;
    if (seat >= 0 && seat < static_cast<int>(game.SeatSplitCount.size()) && game.SeatSplitCount[U(seat)] > 0) return;
    const bool up = how.startsWith(QLatin1Char('U'), Qt::CaseInsensitive);
    const int hand = game.CurrentHand;
    const bool doubledSideways = HandIndexValid(hand) && game.HandDoubledSideways[U(hand)] == 1;
    if (!GetOption(OptCardsFaceDown)) {
        // Face-up game: only a double card laid crosswise (dealt face down) is turned up.
        if (up && doubledSideways)
            for (int s = first + 2; s <= first + 9; ++s) DrawSlot(s, 1);
        return;
    }
    if (how.compare(QStringLiteral("UO"), Qt::CaseInsensitive) == 0 && game.SlotFace[U(first)] == 0 &&
        !doubledSideways && !GetOption(OptFlipCardsInPlace) && TableGraphicsAttached()) {
        TossHand(first);
        return;
    }
    const int face = up ? 1 : 0;
    BeginDeferredRedraw();
    DrawSlot(first, face);
    DrawSlot(first + 1, face);
    for (int s = first + 2; s <= first + 9; ++s) DrawSlot(s, 1);
    FlushDeferredRedraw();
}

void RevealDealerHoleCard() {
    game.ErrorText.clear();
    HideErrorDetails();
    if (GetOption(OptNoHoleCard) || GetOption(OptDealerCardsBothUp)) return;
    if (game.CardValues[1] == 0) return;
    if (GetOption(OptSimpleDealerCards)) {
        DrawSlot(1, 1);
        return;
    }
    const bool multiAction = GetOption(OptMultiAction);
    if (!multiAction && GetOption(OptAnimateDealerCards) && game.CurrentDealerSide == DealerSide::Top) {
        RestoreRegion(0);
        DrawSlot(0, 1);
        game.CardMotion = 2;
        DrawSlot(1, 1);
        game.CardMotion = 0;
        return;
    }
    if (multiAction) {
        game.CardPlace[0] = game.CardPlace[11];
        game.CardPlace[1] = game.CardPlace[10];
    }
    BeginDeferredRedraw();
    RestoreRegionDeferred(0);
    DrawSlot(1, 1);
    DrawSlot(0, 1);
    FlushDeferredRedraw();
}

void RedrawHand(int spot) {
    if (spot < 6 || spot > 47) return;
    BeginDeferredRedraw();
    const int seat = spot / 6;
    const int top = SeatStackTopY()[U(seat)];
    if (top != 0) AddDirtyRect(game.CardPlace[U(spot * 10)].x(), top - 2 * game.ChipHeight, game.CardWidth, 1);
    DrawSpotBets(spot, 3);
    for (int s = spot * 10; s <= spot * 10 + 49 && s < state::CardSlotCount; ++s)
        if (game.CardValues[U(s)] > 0) RedrawSlotInPlace(s);
    DrawSpotBets(spot, 3);
    FlushDeferredRedraw();
}

void ClearRoundFromTable() {
    if (!TableGraphicsAttached()) {
        // Without table graphics the bets are accounted for and the cards leave the table.
        DrawSpotBets(-1, 0);
        game.CardValues.fill(0);
        laidAside.fill({});
        ClearGoneSlots();
        ForgetOutcomeLabel(-1);
        return;
    }
    const bool headsUp = GetOption(OptHeadsUp);
    if (headsUp)
        for (int hand = 18; hand <= 22; ++hand) ClearHandCards(hand);
    for (int i = 0; i <= 8; ++i) {
        auto& r = game.SeatDirtyRect[U(i)];
        if (r[1] < 0) r[1] = 0;
        if (r[3] < 0) r[3] = 0;
        const bool dirty = r[0] < 9999;
        if (dirty && (i == 0 || i == 8 || !headsUp)) RestoreRegion(i);
        if (i >= 1 && i <= 7)
            for (int hand = i * 6; hand <= i * 6 + 4; ++hand)
                if (game.HandOwner[U(hand)] != SpotState::Empty) DrawSpotBets(hand, 3);
        if (i == 1 || (i == 8 && game.CurrentDealerSide != DealerSide::Top)) {
            DrawDiscardTrayFrame(3);
            DrawDiscardTray(3);
        }
        if (dirty) {
            CopyRectToScreen(r[0], r[1], r[2] - r[0], r[3] - r[1]);
            r[0] = 9999;
        }
    }
    // The round's cards are off the table: a shuffle from here on builds a whole shoe and counts none of them.
    // RoundCards keeps them for the last-hand display.
    game.CardValues.fill(0);
    laidAside.fill({});
    ClearGoneSlots();
    ForgetOutcomeLabel(-1);
}

}  // namespace dmbj
