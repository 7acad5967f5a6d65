// Putting one card on the table: the bookkeeping of its face and count, its flight from the shoe on Lifelike
// tables, the turning and sliding of the dealer's cards, and laying the composed card into the back buffer.
#include "presentation/CardDrawing.h"

#include <algorithm>
#include <vector>
#include <cmath>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardFaces.h"
#include "presentation/Chips.h"
#include "presentation/HandRemoval.h"
#include "presentation/OutcomeLabels.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

int R(double v) { return static_cast<int>(RoundHalfEven(v)); }
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

// A bent card corner laid over some of the dealer's face-down cards on the small Heads-Up table.
PictureSurface& WarpPicture() {
    static PictureSurface p(14, 12, RGB(255, 255, 255));
    static bool drawn = false;
    if (!drawn) {
        for (int i = 0; i < 12; ++i) p.Line(0, i, 13 - i, i, RGB(160 + i * 6, 160 + i * 6, 170 + i * 6));
        drawn = true;
    }
    return p;
}

// True while the hands of a seat are laid again over a card drawn under them.
bool layingHandsOver = false;

// A seat's hands lie side by side once it has split, each hand's cards climbing to the right over the first cards
// of the hand to its right; a card drawn at an upright seat goes under the seat's hands further right, which are
// drawn again over it, each with the outcome label it showed. Every hand then lies on its left neighbour, and the
// strip it leaves of it in sight is the one with the corner indices.
void LayHandsToTheRightOver(int slot) {
    const int hand = slot / 10, seat = hand / 6;
    if (layingHandsOver || seat < 1 || seat > 7 || hand > 6 * seat + 4) return;
    const int kind = game.SeatLayoutKind[static_cast<std::size_t>(seat)];
    if (kind != 0 && kind != 3 && kind != 4) return;
    const auto firstX = [](int h) { return game.CardPlace[static_cast<std::size_t>(h * 10)].x(); };
    const int x = firstX(hand), reach = game.CardWidth + 3 * game.CrosswiseShift;
    std::vector<int> right;
    for (int h = 6 * seat; h <= 6 * seat + 4; ++h)
        if (h != hand && game.CardValues[static_cast<std::size_t>(h * 10)] != 0 && firstX(h) > x && firstX(h) < x + reach)
            right.push_back(h);
    if (right.empty()) return;
    std::sort(right.begin(), right.end(), [&](int a, int b) { return firstX(a) < firstX(b); });
    layingHandsOver = true;
    for (int h : right)
        for (int s = h * 10; s < h * 10 + 10; ++s) {
            const auto at = static_cast<std::size_t>(s);
            if (game.CardValues[at] != 0) DrawCardAtSlot(s, game.TableCards[at], game.SlotFace[at] != 0 ? 1 : 0);
        }
    // A label lies on top of the cards, as when the hand was settled.
    for (int h : right) RelayHandOutcomeLabel(h);
    layingHandsOver = false;
}

// Step i of m from a to b, rounded.
int Step(int a, int b, int i, int m) { return R(a + (b - a) / (static_cast<double>(m) / i)); }

// The animation measures of one call.
struct Animation {
    int as = 2;         // animation speed setting
    int asf = 2;        // step factor
    int n = 36;         // flight steps
    double d = 0;       // frame delay, seconds
    int q = 9;          // frames of the flight's first phase
    double f = 1.0;     // sprite scale
};

Animation AnimationNow() {
    Animation a;
    a.as = std::clamp<int>(game.CurrentPlayer.AnimationSpeed, 2, 23);
    a.asf = std::clamp(game.AnimStepFactor, 1, 3);
    if (a.as < 5) a.n = 36, a.d = 0;
    else if (a.as <= 7) a.n = 36, a.d = 0.002;
    else if (a.as <= 15) a.n = 54, a.d = 0.0034;
    else a.n = 54, a.d = 0.008;
    a.q = R(a.n / 4.0);
    const bool realistic = game.TableFormat >= 11 && game.TableFormat <= 13;
    if (realistic) a.f = game.CurrentPlayer.TableSize < 4 ? 0.782 : 1.0;
    else if (game.CardSetNumber > 3) a.f = 1.25;
    else if (game.CardSetNumber == 1) a.f = 0.782;
    return a;
}

void ScreenRestore(int x, int y, int w, int h) { CopyRectToScreen(x, y, w, h); }

struct ShoePlaces {
    QPoint start, sprite1, sprite2;
};

ShoePlaces ShoePlacesFor(int size, bool dealerCard) {
    static const ShoePlaces table[6] = {
        {{730, 140}, {725, 144}, {703, 144}},  {{577, 110}, {572, 114}, {550, 114}},
        {{730, 140}, {725, 144}, {703, 144}},  {{822, 140}, {817, 144}, {794, 146}},
        {{915, 140}, {910, 144}, {885, 146}},  {{1142, 140}, {1137, 144}, {1107, 146}}};
    const int s = std::clamp(size, 0, 5);
    ShoePlaces p = table[s];
    if (dealerCard) {
        if (s == 0 || s == 2 || s == 3) p.start.setY(155);
        else if (s >= 4) p.start.setY(180);
    }
    return p;
}

// The card's flight from the shoe up to the moment its face is composed (screen only).
struct Flight {
    int x0 = 0, y0 = 0;
    int px = 0, py = 0, lastHeight = 0;
    bool shown = false;
};

void ShowShoeSprite(const Animation& a, QPoint at, int w, int h, int sy) {
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const GdiHandle screen = TableTargets().Screen;
    BitBlt(area, 0, 0, w, h, TableTargets().Back, at.x(), at.y(), SRCCOPY);
    BitBlt(area, 0, 0, w, h, game.XxImageDC, R(88 * a.f), sy, SRCAND);
    BitBlt(area, 0, 0, w, h, game.XxImageDC, 0, sy, SRCINVERT);
    BitBlt(screen, at.x(), at.y(), w, h, area, 0, 0, SRCCOPY);
    WaitAnimationStep(static_cast<float>(4 * a.d));
    ScreenRestore(at.x(), at.y(), game.CardWidth, game.CardHeight);
}

void FlyFromShoe(const Animation& a, int x, int y, int face, bool dealerCard, Flight& fl) {
    const ShoePlaces sp = ShoePlacesFor(game.CurrentPlayer.TableSize, dealerCard);
    const double f = a.f;
    ShowShoeSprite(a, sp.sprite1, R(65 * f), R(58 * f), 0);
    ShowShoeSprite(a, sp.sprite2, R(86 * f), R(76 * f), R(60 * f));
    const GdiHandle screen = TableTargets().Screen;
    const int bw = R(86 * f), bh = R(90 * f), by = R(138 * f);
    const int x0 = sp.start.x(), y0 = sp.start.y();
    fl.x0 = x0, fl.y0 = y0, fl.px = x0, fl.py = y0;
    if (face == 1) {
        const bool tall = game.CardSetNumber == 1 || (game.TableFormat >= 11 && game.TableFormat <= 13);
        for (int i = 2; i <= a.q + 2; ++i) {
            const int cx = Step(x0, x, i, a.n), cy = Step(y0, y, i, a.n);
            const int w = R(86 * f - 86 * f / (a.q + 1) * (i - 1));
            const int h = tall ? R(90 * f + (9.0 * i - 9) / a.q) : R(90 * f + 2 * i - 2);
            if (fl.shown) {
                ScreenRestore(fl.px, fl.py, bw, cy - fl.py);
                if (fl.px < cx) {
                    ScreenRestore(fl.px, fl.py, cx - fl.px, h);
                    ScreenRestore(cx + w, fl.py, R(game.CardWidth / 2.0), h);
                } else {
                    ScreenRestore(cx + w, fl.py, bw, h);
                }
            }
            StretchBlt(screen, cx, cy, w, h, game.XxImageDC, 0, by, bw, bh, SRCCOPY);
            fl.px = cx, fl.py = cy, fl.lastHeight = h, fl.shown = true;
            WaitAnimationStep(static_cast<float>(a.d));
        }
        ScreenRestore(fl.px, fl.py, bw, R(116 * f));
        return;
    }
    const int m = R(a.n / 2.0);
    for (int i = 7; i <= m; i += 2) {
        const int cx = Step(x0, x, i, m), cy = Step(y0, y, i, m);
        BitBlt(screen, cx, cy, bw, bh, game.XxImageDC, 0, by, SRCCOPY);
        WaitAnimationStep(static_cast<float>(2 * a.d));
        ScreenRestore(cx, cy, bw, R(116 * f));
    }
}

// The second phase of the flight: the composed face widens as it lands.
void LandFace(const Animation& a, int x, int y, int w0, int h0, const Flight& fl) {
    const GdiHandle screen = TableTargets().Screen;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    int px = fl.px, py = fl.py, pw = 0;
    bool first = true;
    const int bw = R(86 * a.f);
    const int denom = a.n - a.q - 4;
    for (int i = a.q + 3; i <= a.n - 1; ++i) {
        const int cx = Step(fl.x0, x, i, a.n), cy = Step(fl.y0, y, i, a.n);
        const int w = denom > 0 ? R(static_cast<double>(w0) * (i - a.q - 2) / denom) : w0;
        pw = std::min(pw, w);
        if (!first) {
            ScreenRestore(px, py, w0, cy - py);
            if (px < cx) ScreenRestore(px, py, cx - px, fl.lastHeight);
            ScreenRestore(cx + pw, py, bw, h0);
        }
        StretchBlt(screen, cx, cy, w, h0, area, 0, 0, w0, h0, SRCCOPY);
        px = cx, py = cy, pw = w;
        first = false;
        WaitAnimationStep(static_cast<float>(a.d));
    }
    ScreenRestore(px, py, R(1.2 * w0), h0);
}

// Shows a card laid into the back buffer.
void ShowCard(int x, int y, int w, int h) {
    if (ScreenUpdates().DeferRedraw || game.SkipBackBufferBlits)
        AddDirtyRect(x, y, w, h);
    else
        CopyRectToScreen(x, y, w, h);
}

void LayUpright(int x, int y, bool lifelike, bool dealerCard, int face, int v) {
    const int w = game.CardWidth, h = game.CardHeight;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const GdiHandle ends = CardArtPictures().cardareah.hDC();
    if (lifelike && !dealerCard) {
        BlitToBackBuffer(x, y, w, h, ends, 0, 0, SRCAND);
        BlitToBackBuffer(x, y, w, h, area, 0, 0, SRCINVERT);
    } else if (lifelike) {
        BlitToBackBuffer(x, y, w, h, game.CardFaceDC, 1, 4 * v + 5, SRCAND);
        if (face != 0)
            BlitToBackBuffer(x, y, w, h, area, 0, 0, SRCINVERT);
        else
            BlitToBackBuffer(x, y, w, h, game.CardFaceDC, 1, 6 * v + 8, SRCINVERT);
    } else {
        BlitToBackBuffer(x, y, w, 6, ends, 0, 0, SRCAND);
        BlitToBackBuffer(x, y + h - 6, w, 6, ends, 0, 6, SRCAND);
        BlitToBackBuffer(x, y, w, 6, area, 0, 0, SRCINVERT);
        BlitToBackBuffer(x, y + h - 6, w, 6, area, 0, h - 6, SRCINVERT);
        BlitToBackBuffer(x, y + 6, w, h - 12, area, 0, 6, SRCCOPY);
    }
}

void LayCrosswise(int x, int y) {
    const int w = game.CardWidth, h = game.CardHeight;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const GdiHandle ends = CardArtPictures().cardareav.hDC();
    BlitToBackBuffer(x, y, 6, w, ends, 0, 0, SRCAND);
    BlitToBackBuffer(x + h - 6, y, 6, w, ends, 6, 0, SRCAND);
    BlitToBackBuffer(x, y, 6, w, area, 0, 0, SRCINVERT);
    BlitToBackBuffer(x + h - 6, y, 6, w, area, h - 6, 0, SRCINVERT);
    BlitToBackBuffer(x + 6, y, h - 12, w, area, 6, 0, SRCCOPY);
}

// Motion 1, first half: the back lying on the neighbour place turns away. The deal laid it `offset` to the right
// of the card's place (where the deal laid it, see DrawCard).
void TurnAwayFromNeighbour(const Animation& a, int x, int y, int offset) {
    const int w = game.CardWidth, h = game.CardHeight;
    PictureSurface& flip = FlipArea();
    flip.SetPixelSize(w, h);
    x += offset - w;
    RestoreBackgroundRect(x + w, y, w, h);
    if (!GetOption(OptDealerExposesSecondCard)) {
        const int n = 3 * a.as * a.asf;
        for (int i = 1; i <= n - 1; ++i) {
            const int shown = R(w - (i - 1) * static_cast<double>(w) / n);
            BitBlt(flip.hDC(), 0, 0, shown, h, TableTargets().Back, x + w, y, SRCCOPY);
            StretchBlt(flip.hDC(), 0, 0, R(w - i * static_cast<double>(w) / n), h, CardArtPictures().cardarea.hDC(),
                       0, 0, w, h, SRCCOPY);
            BitBlt(TableTargets().Screen, x + w, y, shown, h, flip.hDC(), 0, 0, SRCCOPY);
        }
    }
    RestoreBackgroundRect(x + w, y, w, h);
    ScreenRestore(x + w, y, w, h);
}

// Motion 2, first half: the hole card slides out left of the dealer's first card and turns away.
void SlideOutHoleCard(const Animation& a, int y) {
    const int w = game.CardWidth, h = game.CardHeight;
    const int x0 = game.CardPlace[0].x();
    const GdiHandle screen = TableTargets().Screen;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const int n = 10 * a.as * a.asf;
    for (int k = R(n / 3.0); k <= n; ++k) {
        const double part = static_cast<double>(k) * w / n;
        BitBlt(screen, Trunc(x0 - part), y, Trunc(part), h, area, 0, 0, SRCCOPY);
    }
    WaitSeconds(0.1f);
    RestoreBackgroundRect(x0 - w, y, w, h);
    PictureSurface& flip = FlipArea();
    flip.SetPixelSize(w, h);
    const int m = a.as * a.asf;
    for (int j = 1; j <= m - 1; ++j) {
        BitBlt(flip.hDC(), 0, 0, w, h, TableTargets().Back, x0 - w, y, SRCCOPY);
        StretchBlt(flip.hDC(), R(j * static_cast<double>(w) / m / 2), 0, R(w - j * static_cast<double>(w) / m), h,
                   area, 0, 0, w, h, SRCCOPY);
        BitBlt(screen, x0 - w, y, w, h, flip.hDC(), 0, 0, SRCCOPY);
    }
    ScreenRestore(x0 - w, y, w, h);
}

// Motion 2, second half: the face turns up left of the dealer's first card and slides to its place.
void TurnUpAndSlideHoleCard(const Animation& a, int x, int y) {
    const int w = game.CardWidth, h = game.CardHeight;
    const int x0 = game.CardPlace[0].x();
    const GdiHandle screen = TableTargets().Screen;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const int m = 2 * a.as * a.asf;
    for (int k = m - 1; k >= 1; --k)
        StretchBlt(screen, R(k * static_cast<double>(w) / m / 2 + x0 - w), y, R((m - k) * static_cast<double>(w) / m),
                   h, area, 0, 0, w, h, SRCCOPY);
    const int y1 = game.CardPlace[0].y();
    const int n = a.as * a.asf;
    int p = -1;
    for (int l = 1; l <= n; ++l) {
        const int cx = Step(x0 - w, x, l, n);
        BitBlt(screen, cx, y1, w, h, area, 0, 0, SRCCOPY);
        ScreenRestore(p, y1, cx - p, h);
        p = cx;
        WaitSeconds(0.002f);
    }
}

// Motion 3: a dealer card slides along its row from its former place.
void SlideDealerCard(const Animation& a, int slot, int x, int y) {
    const int w = game.CardWidth, h = game.CardHeight;
    const QPoint former = slot + 10 < state::CardSlotCount ? game.CardPlace[static_cast<std::size_t>(slot + 10)]
                                                           : QPoint(x, y);
    RestoreBackgroundRect(former.x(), former.y(), w, h);
    const GdiHandle screen = TableTargets().Screen;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    const int y1 = game.CardPlace[0].y();
    const int n = 8 * a.as * a.asf;
    int p = former.x();
    for (int i = 1; i <= n; ++i) {
        const int cx = Step(former.x(), x, i, n);
        BitBlt(screen, cx, y, w, h, area, 0, 0, SRCCOPY);
        ScreenRestore(p, y1, cx - p, h);
        p = cx;
    }
}

bool WarpedCorner(int slot) {
    if (game.LifelikeActive) return false;
    const float r = Rnd();
    if (!(r > 0.75f)) return false;
    if (!GetOption(OptWarpedCards) || !GetOption(OptHeadsUp) || game.TableWidth != 1024) return false;
    if (slot != 0 && slot != 1) return false;
    const int v = game.CardValues[static_cast<std::size_t>(slot)];
    return (GetOption(OptDealerPeeksOnAce) && v == 1) || (GetOption(OptDealerPeeksOnTen) && v == 10);
}

}  // namespace

CardPicture CardPictureAt(int slot, QPoint at) {
    const int hand = slot / 10, seat = hand / 6;
    const int kind = seat >= 0 && seat <= 7 ? game.SeatLayoutKind[static_cast<std::size_t>(seat)] : 0;
    const int w = game.CardWidth, h = game.CardHeight;
    const bool normalPlay = game.CurrentPlayer.PlayMode == static_cast<std::int16_t>(GameMode::Normal);
    // A hand's third card laid across the hand as its double card.
    const bool doubled = slot % 10 == 2 && hand < state::HandCount &&
                         game.HandDoubledSideways[static_cast<std::size_t>(hand)] == 1 &&
                         game.CardValues[static_cast<std::size_t>(hand * 10 + 3)] == 0 &&
                         !(!normalPlay && (seat == 2 || seat == 6)) && !game.LifelikeActive;
    const bool uprightKind = kind == 0 || kind == 3 || kind == 4;
    int x = at.x(), y = at.y();
    if ((uprightKind && !doubled) || (!uprightKind && doubled)) {
        if (doubled && game.CurrentDealerSide != DealerSide::Top) y = R(y + (h - w + 1) / 2.0);
        return {QRect(x, y, w, h), true};
    }
    x = R(x - (h - w) / 2.0);
    y = y + h - w;
    if (doubled) {
        x -= game.CrosswiseShift;
        y = R(y - 0.3 * w);
    }
    return {QRect(x, y, h, w), false};
}

namespace {

// Draws a recorded card; the table graphics are attached.
void DrawCard(int slot, int card, int face, int motion) {
    const bool lifelike = game.LifelikeActive;
    const bool dealerCard = lifelike && slot < 11;
    // Where the deal laid the up card face down before it turns: with the dealer at the top one card spacing to
    // the right of its place (on a realistic table wider than the players' cards); elsewhere one card width as it
    // stood outside this drawing.
    const int neighbourOffset = game.CurrentDealerSide == DealerSide::Top ? game.CardSpacing : game.CardWidth;
    const int v = lifelike ? SetLifelikeCardSize(dealerCard) : 0;
    const Animation a = AnimationNow();
    const int hand = slot / 10, seat = hand / 6;
    int x = game.CardPlace[static_cast<std::size_t>(slot)].x();
    int y = game.CardPlace[static_cast<std::size_t>(slot)].y();
    const int w = game.CardWidth, h = game.CardHeight;
    const bool burn = slot >= 40 && slot <= 59;

    Flight flight;
    if (motion == 45) FlyFromShoe(a, x, y, face, dealerCard, flight);

    const CardPicture picture = CardPictureAt(slot, game.CardPlace[static_cast<std::size_t>(slot)]);
    x = picture.Rect.x();
    y = picture.Rect.y();
    if (picture.Upright) {
        if (!burn) ExtendRegionRect(seat, x, y, w, h);
        if (face != 0) {
            if (motion == 1 || motion == 2) {
                if (GetOption(OptWaveSounds)) PlaySoundFile(QStringLiteral("fl4.wav"), false);
                ComposeBackBeforeTurn(dealerCard, v);
            }
            if (motion == 1) TurnAwayFromNeighbour(a, x, y, neighbourOffset);
            if (motion == 2) SlideOutHoleCard(a, y);
            ComposeUprightFace(slot, card, dealerCard, v);
            if (motion == 1) {
                const int m = 2 * a.as * a.asf;
                for (int i = m - 1; i >= 1; --i) {
                    if (GetOption(OptDealerExposesSecondCard) && i != 1) continue;
                    StretchBlt(TableTargets().Screen, R(i * static_cast<double>(w) / m + x - 1), y,
                               R((m - i) * static_cast<double>(w) / m), h, CardArtPictures().cardarea.hDC(), 0, 0, w,
                               h, SRCCOPY);
                }
            }
            if (motion == 2) TurnUpAndSlideHoleCard(a, x, y);
            if (motion == 3) SlideDealerCard(a, slot, x, y);
            if (motion == 45) LandFace(a, x, y, w, h, flight);
            LayUpright(x, y, lifelike, dealerCard, face, v);
        } else {
            if (!(lifelike && dealerCard)) ComposeUprightBack();
            LayUpright(x, y, lifelike, dealerCard, face, v);
            if (WarpedCorner(slot)) {
                const PictureSurface& warp = WarpPicture();
                BitBlt(TableTargets().Back, x, y, warp.Width() - 1, warp.Height(), warp.hDC(), 0, 0, SRCCOPY);
            }
        }
        ShowCard(x, y, w, h);
        return;
    }
    if (!burn) ExtendRegionRect(seat, x, y, h, w);
    if (face == 0) {
        ComposeCrosswiseBack();
    } else {
        ComposeCrosswiseFace(slot, card);
        if (motion == 45) LandFace(a, x, y, h, w, flight);
    }
    LayCrosswise(x, y);
    ShowCard(x, y, h, w);
}

}  // namespace

// The turning picture `fliparea` of the table window.
PictureSurface& FlipArea() {
    static PictureSurface p(1, 1);
    return p;
}

void DrawCardAtSlot(int slot, int card, int face) {
    int motion = game.CardMotion;
    game.CardMotion = 0;
    if (slot < 0 || slot >= state::CardSlotCount) return;
    // A card from the shoe lies on the table again where a gathered hand was taken off.
    if (motion == 45) ClearSlotGone(slot);
    if (motion == 45 && (!GetOption(OptLifelike) || !GetOption(OptAnimateDealerCards))) motion = 0;
    if (game.CardValues[slot] == 0) return;
    game.SlotFace[slot] = static_cast<std::int8_t>(face);
    const int value = game.CardValues[slot];
    if (face == 1 && game.CardCounted[slot] == 'N' && value >= 1 && value <= 10) {
        game.CardCounted[slot] = 'Y';
        CountCard(card);
    }
    if (game.SilentDealing) return;
    // Without table graphics only the bookkeeping above runs.
    if (TableTargets().Back == 0 || TableTargets().Screen == 0) return;
    if (card < 1 || card > 52) return;
    if (SlotGoneFromTable(slot)) return;
    const bool realistic = game.TableFormat >= 11 && game.TableFormat <= 13;
    game.CardSetNumber = std::max(0, game.CurrentPlayer.TableSize - (realistic ? 1 : 0));
    const bool dealerCard = game.LifelikeActive && slot < 11;
    DrawCard(slot, card, face, motion);
    if (dealerCard) SetLifelikeCardSize(false);
    game.CardMotion = 0;
    LayHandsToTheRightOver(slot);
    // A player's card (the seats' slots begin at 60) leaves the insurance chips it reaches on top of it.
    if (slot >= 60) LayInsuranceChipsOver(CardPictureAt(slot, game.CardPlace[slot]).Rect);
}

std::array<int, 10> DealerRedrawOrder() {
    // As the row was laid: the hole card under the up card, unless the row is laid from the up card on.
    std::array<int, 10> order = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
    if (!game.LifelikeActive && (GetOption(OptNoHoleCard) || GetOption(OptMultiAction)))
        order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (game.LifelikeActive)
        std::stable_sort(order.begin(), order.end(), [](int a, int b) {
            return game.CardPlace[static_cast<std::size_t>(a)].x() < game.CardPlace[static_cast<std::size_t>(b)].x();
        });
    return order;
}

void RedrawDealerRow() {
    if (!TableGraphicsAttached()) return;
    BeginDeferredRedraw();
    for (int slot : DealerRedrawOrder()) {
        const auto s = static_cast<std::size_t>(slot);
        if (game.CardValues[s] != 0) DrawCardAtSlot(slot, game.TableCards[s], game.SlotFace[s] != 0 ? 1 : 0);
    }
    FlushDeferredRedraw();
}

}  // namespace dmbj
