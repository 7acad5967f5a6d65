// The cut card: when it comes out of the shoe the dealer slides a card-sized plate in the mark colour to its
// resting place beside the shoe side of the table, where it stays in the back buffer until the table is redrawn.
#include "presentation/CutCard.h"

#include <QPoint>
#include <vector>

#include "geometry/CardImages.h"
#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "platform/Clock.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

int R(double v) { return static_cast<int>(RoundHalfEven(v)); }

}  // namespace

CutCardPlacement CutCardPlace() {
    CutCardPlacement p;
    const int cw = game.CardWidth, ch = game.CardHeight;
    const double five = 5.0 * game.TableScaleNum / std::max(1, game.TableScaleDen);
    switch (game.CurrentDealerSide) {
    case DealerSide::Top: {
        p.Upright = true;
        if (GetOption(OptHeadsUp)) {
            p.X = 144;
            p.Y = ch + 10;
        } else {
            const int hand = (game.SeatCount - 2) * 6;
            const int limit = hand >= 0 && hand < state::HandCount ? game.HandCardLimit[static_cast<std::size_t>(hand)] : 1;
            const int slot = std::clamp((hand + 1) * 10 + limit - 1, 0, state::CardSlotCount - 1);
            p.X = game.CardPlace[static_cast<std::size_t>(slot)].x();
            p.Y = game.CardPlace[static_cast<std::size_t>(slot)].y();
        }
        p.Width = cw;
        p.Height = ch;
        p.Path.push_back({p.X + 24 * cw / 4, p.Y});
        for (int n = 23; n >= 3; --n) p.Path.push_back({p.X + n * cw / 4, p.Y});
        break;
    }
    case DealerSide::Left:
    case DealerSide::Right:
        p.Upright = false;
        p.X = game.CurrentDealerSide == DealerSide::Left ? R(five) : R(game.TableWidth - ch - five);
        p.Y = game.TableHeight - ch;
        p.Width = ch;
        p.Height = cw;
        p.Path.push_back({p.X, p.Y - 21 * cw / 4});
        for (int n = 19; n >= 3; --n) p.Path.push_back({p.X, p.Y - n * cw / 4});
        break;
    }
    return p;
}

void ShowCutCard() {
    const CutCardPlacement place = CutCardPlace();
    if (!TableGraphicsAttached()) return;
    const int cw = game.CardWidth, ch = game.CardHeight;
    const int x = place.X, y = place.Y, w = place.Width, h = place.Height;
    PictureSurface& area = CardArtPictures().cardarea;
    const GdiHandle back = TableTargets().Back, screen = TableTargets().Screen;
    const bool keep = !(game.TableFormat == 1 && game.MoneyTable[37][BetKind::MainBet] > Currency{});

    // 1. The rounded ends: the card mask's top and bottom 4 rows, ANDed onto the resting place.
    const GdiHandle art = place.Upright ? game.CardFaceDC : game.CardFaceSidewaysDC;
    const int pieceHeight = place.Upright ? ch : cw;
    const int maskY = 2 * (pieceHeight + 1) + 1;
    area.SetPixelSize(std::max(area.Width(), w), std::max(area.Height(), h));
    BitBlt(area.hDC(), 0, 0, w, 4, art, 1, maskY, SRCCOPY);
    BitBlt(area.hDC(), 0, h - 4, w, 4, art, 1, maskY + pieceHeight - 4, SRCCOPY);
    if (keep) {
        BitBlt(back, x, y, w, 4, area.hDC(), 0, 0, SRCAND);
        BitBlt(back, x, y + h - 4, w, 4, area.hDC(), 0, h - 4, SRCAND);
    }
    // 2.-4. The plate in the mark colour with the card's outline and, where the set has one, its face.
    area.SetPixelSize(w, h);
    area.SetBackColor(static_cast<ColorRef>(game.CurrentPlayer.MarkColor));
    BitBlt(area.hDC(), 0, 0, ch, cw, game.CardFaceSidewaysDC, 1, 2 * (cw + 1) + 1, SRCAND);
    if (place.Upright) {
        const int size = game.CurrentPlayer.TableSize;
        int faceY = -1;
        if (game.LifelikeActive) faceY = 5 * ch + 7;
        else if (size >= 0 && size <= 3) faceY = 4 * ch + (size == 0 ? 13 : size == 1 ? 15 : size == 2 ? 18 : 20);
        if (faceY >= 0) BitBlt(area.hDC(), 0, 0, cw, ch, game.CardFaceDC, 1, faceY, SRCCOPY);
    } else {
        BitBlt(area.hDC(), 0, 0, ch, cw, game.CardFaceSidewaysDC, 0, 4 * cw + 5, SRCCOPY);
    }
    // 5. The slide, drawn on the screen only.
    bool shown = false;
    QPoint last;
    for (const QPoint& at : place.Path) {
        if (shown) CopyRectToScreen(last.x(), last.y(), w, h);
        BitBlt(screen, at.x(), at.y(), w, h, area.hDC(), 0, 0, SRCCOPY);
        last = at;
        shown = true;
    }
    if (shown) CopyRectToScreen(last.x(), last.y(), w, h);
    if (keep) {
        // 6. Left lying in the back buffer with its corners showing the felt.
        BitBlt(back, x, y + 4, w, h - 8, area.hDC(), 0, 4, SRCCOPY);
        BitBlt(back, x, y, w, 4, area.hDC(), 0, 0, SRCINVERT);
        BitBlt(back, x, y + h - 4, w, 4, area.hDC(), 0, h - 4, SRCINVERT);
        if (!place.Upright) {
            DrawDiscardTrayFrame(3);
            DrawDiscardTray(3);
        }
        // 7. Shown, and remembered for the end of the round.
        if (place.Upright)
            CopyRectToScreen(x, y, cw, ch);
        else
            CopyRectToScreen(x, y, ch, ch);
        DoEvents();
        ExtendRegionRect(8, x, y, w, h);
    } else {
        DoEvents();
    }
    // 9. The work picture is white again.
    area.SetBackColor(RGB(255, 255, 255));
}

}  // namespace dmbj
