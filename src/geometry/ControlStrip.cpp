/*
 * Repaints the deal strip from the card-art slots: the background first, then either the card
 * symbol or, at the cut depth, a filled mark. The slots and `ChipArtRow2` come from the card-image
 * build, which therefore has to run first. Reaching the cut depth is also reported to the rest of
 * the game through `NewShoeDue`.
 */
#include "geometry/ControlStrip.h"

#include "geometry/CardImages.h"
#include "geometry/DesignUnits.h"
#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

StripSymbol ControlStripSymbol(int tableSize, bool dealerLeft) {
    struct Row {
        int sourceX, w, h;
        QPoint left, top;          // the symbol's place, dealer at the left / at the top or right
        QPoint leftEnd, topEnd;    // the mark's far corners
    };
    static const Row rows[3] = {
        {211, 9, 13, {148, 8}, {2, 8}, {157, 21}, {11, 21}},
        {265, 11, 16, {185, 10}, {3, 10}, {195, 25}, {13, 26}},
        {338, 14, 21, {238, 12}, {3, 12}, {251, 32}, {16, 33}},
    };
    if (tableSize < 0 || tableSize > 2) return {};
    const Row& r = rows[tableSize];
    const QPoint at = dealerLeft ? r.left : r.top;
    // A rectangle made from two corners includes both, so the mark for size 0 with the dealer at
    // the left, 148 to 157 by 8 to 21, is 10 x 14 and covers the 9 x 13 symbol.
    return {r.sourceX, QRect(at, QSize(r.w, r.h)), QRect(at, dealerLeft ? r.leftEnd : r.topEnd)};
}

// Six decks of 52 cards at a penetration of 75 give 312 x 75 / 100 = 234.
int CutCardDepth() {
    return geo::Round(static_cast<double>(game.CardsPerDeck) * game.DecksInPlay * game.Penetration / 100.0);
}

void FocusControlStrip() {
    TableForm* w = TableWindow().Peek();
    if (!w) return;
    try {
        w->cmdcont->SetFocus();
    } catch (const ControlError&) {
    }
}

void DrawControlStrip() {
    const TableDrawTargets& t = TableTargets();
    const int W = static_cast<int>(t.StripScaleWidth);
    const int H = static_cast<int>(t.StripScaleHeight);
    const bool dealerLeft = game.CurrentDealerSide == DealerSide::Left;
    const bool headsUp = GetOption(OptHeadsUp);
    const int size = game.CurrentPlayer.TableSize;

    // With the dealer at the left the background lies one strip height and two rows further down,
    // and comes from the pip picture even in Heads-Up.
    if (dealerLeft)
        BitBlt(t.Strip, 0, 0, W, H, game.PipImageDC, 2, game.ChipArtRow2 + H + 2, SRCCOPY);
    else
        BitBlt(t.Strip, 0, 0, W, H, headsUp ? game.HeadOnMarksDC : game.PipImageDC, 1, game.ChipArtRow2, SRCCOPY);

    const StripSymbol symbol = ControlStripSymbol(size, dealerLeft);
    // The count must equal the depth exactly: with a depth of 234, a repaint at 233 or 235 draws
    // the ordinary symbol.
    const bool cutNow = game.CardsDealt == CutCardDepth() && !GetOption(OptNoCutCardWarning) &&
                        game.CutCardOut == 0 && game.CurrentPlayer.RoundsPerShoe == 0 && !game.ShuffleRequested;
    if (cutNow) {
        // Sizes without a mark skip the fill but still set `NewShoeDue` below.
        if (!symbol.Mark.isEmpty()) {
            const ColorRef before = SetBrushColor(t.Strip, static_cast<ColorRef>(game.CurrentPlayer.MarkColor));
            // PATCOPY paints with the brush alone, so no source is needed; the earlier brush
            // colour is put back afterwards.
            BitBlt(t.Strip, symbol.Mark.left(), symbol.Mark.top(), symbol.Mark.width(), symbol.Mark.height(), 0, 0,
                   0, PATCOPY);
            SetBrushColor(t.Strip, before);
        }
        game.NewShoeDue = true;
        if (t.RefreshStrip) t.RefreshStrip();
        return;
    }

    PictureSurface& cardarea = CardArtPictures().cardarea;
    if (!symbol.Place.isEmpty()) {
        // Set before the copy, since GDI colours a monochrome source with the text and background
        // colours of the destination.
        cardarea.SetForeColor(static_cast<ColorRef>(game.CurrentPlayer.CardAreaColor));
        // The Heads-Up art is used only at sizes 1 and 2 with the dealer not at the left;
        // otherwise the symbol comes from the pip picture.
        const GdiHandle art =
            (!dealerLeft && headsUp && (size == 1 || size == 2)) ? game.HeadOnMarksDC : game.PipImageDC;
        const int w = symbol.Place.width(), h = symbol.Place.height();
        BitBlt(cardarea.hDC(), 0, 0, w, h, art, symbol.SourceX, 0, SRCCOPY);
        BitBlt(t.Strip, symbol.Place.left(), symbol.Place.top(), w, h, cardarea.hDC(), 0, 0, SRCCOPY);
    }
    cardarea.SetBackColor(RGB(255, 255, 255));
    if (TableForm* w = TableWindow().Peek()) w->cmdcont->SetForeColor(static_cast<ColorRef>(game.CurrentPlayer.BarTextColor));
    if (t.RefreshStrip) t.RefreshStrip();
}

}  // namespace dmbj
