/*
 * Draws the shoe's remaining cards as a bar in the control strip, with a thin mark for the cut
 * card. Two lengths are worked out from the cards dealt, the strip is repainted if the cut card
 * calls for it, and the bar is laid from the right or left end by the dealer's side.
 * GaugeValueShown and GaugeWidthShown carry the last drawing over to the next call.
 */
#include <algorithm>

#include "geometry/DiscardTray.h"
#include "geometry/TablePictures.h"
#include "shared/Codes.h"
#include "geometry/ControlStrip.h"
#include "platform/Currency.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

int Nearest(double v) { return static_cast<int>(RoundHalfEven(v)); }

}  // namespace

void DrawShoeGauge() {
    if (GetOption(OptHideShoeLevel)) return;
    const bool noCutWarning = GetOption(OptNoCutCardWarning);
    const bool dealerLeft = game.CurrentDealerSide == DealerSide::Left;
    const int roundsPerShoe = game.CurrentPlayer.RoundsPerShoe;
    const int shoeCards = game.CardsPerDeck * game.DecksInPlay;

    const double p = (noCutWarning || roundsPerShoe > 0) ? (dealerLeft ? 101 : 120) : game.Penetration;
    const double cut = shoeCards * p / 100;
    // w measures the cards up to the cut and x all the cards left, both in even pixels on a scale
    // where 416 cards fill GaugeMaxLength. With 416 cards, p = 75, 104 dealt, no cut card out and
    // a length of 200, cut is 312, w is 2 * 50 = 100 and x is 2 * 75 = 150.
    const int w = 2 * Nearest((cut - game.CardsDealt - game.CutCardOut) * game.GaugeMaxLength / 416 / 2);
    const int x = 2 * std::max(1, Nearest(static_cast<double>(shoeCards - game.CardsDealt - game.CutCardOut) *
                                          game.GaugeMaxLength / 52 / 8 / 2));

    // The strip is painted again when the cut card is due or out.
    const int cutAt = Nearest(static_cast<double>(shoeCards) * game.Penetration / 100);
    const bool cutDue = game.CardsDealt == cutAt && !noCutWarning && game.CutCardInShoe && !game.ShuffleRequested;
    bool stripRedrawn = false;
    if (dealerLeft ? ((cutDue && roundsPerShoe == 0) || game.CutCardOut > 0)
                   : (cutDue || (game.CutCardOut > 0 && roundsPerShoe == 0))) {
        DrawControlStrip();
        stripRedrawn = true;
    }
    if (w == game.GaugeValueShown && game.CutCardOut == 0 && !stripRedrawn) return;

    int drawn = x;
    // A drop of less than 10 shortens the bar by the same amount, so rounding cannot make bar and
    // mark drift apart: from 100 and 150, a new w of 98 gives a bar of 148.
    if (w < game.GaugeValueShown && game.GaugeValueShown < w + 10 && game.CutCardOut == 0)
        drawn = game.GaugeWidthShown - (game.GaugeValueShown - w);
    game.GaugeValueShown = w;
    game.GaugeWidthShown = drawn;

    const TableDrawTargets& t = TableTargets();
    const int top = game.GaugeTop, height = game.GaugeHeight, right = game.GaugeRight, inset = game.GaugeInset;
    const double scale = game.TableScaleDen != 0 ? static_cast<double>(game.TableScaleNum) / game.TableScaleDen : 1.0;
    int markX = 0;
    if (dealerLeft) {
        BitBlt(t.Strip, right - drawn - 1, top, drawn + 1, height, t.Back, 0, 0, SRCCOPY);
        if (drawn + 1 > 20) BitBlt(t.Strip, right - drawn + 19, top, drawn - 19, height, t.Back, 0, 0, SRCCOPY);
        const int dealt = right - top - drawn;
        BitBlt(t.Strip, top, top, dealt, height, game.PipImageDC, (game.ChipWidth + 1) * 9 - dealt,
               Nearest(game.ChipArtRow2 + t.StripScaleHeight + 2), SRCCOPY);
        markX = right - 1 - w;
    } else {
        BitBlt(t.Strip, inset - 1, top, drawn + 1, height, t.Back, Nearest(t.StripLeft), 0, SRCCOPY);
        BitBlt(t.Strip, inset + drawn, top, Nearest(11 * scale), height,
               GetOption(OptHeadsUp) ? game.HeadOnMarksDC : game.PipImageDC, Nearest(t.StripScaleWidth + 2),
               game.ChipArtRow2 + 1, SRCCOPY);
        markX = inset - 1 + w;
    }
    if (!noCutWarning && game.CutCardOut == 0 && roundsPerShoe == 0) {
        const ColorRef before = SetBrushColor(t.Strip, game.CurrentPlayer.MarkColor);
        BitBlt(t.Strip, markX, top, 1, height + 1, 0, 0, 0, PATCOPY);
        SetBrushColor(t.Strip, before);
    }
    if (t.RefreshStrip) t.RefreshStrip();
}

}  // namespace dmbj
