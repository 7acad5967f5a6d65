/*
 * Builds the picture of one card in the work picture `cardarea` by laying pieces of the card art
 * over one another: base, court picture, pips, corner indices, then label. The composing functions
 * read the card size and mark places from `game`, so SetLifelikeCardSize, or ComputeFaceGeometry
 * after a change of size, has to run first. MarksFor turns a card code into source rectangles, and
 * the mark helpers take the blit as a parameter, so upright and crosswise faces share one layout.
 * Each composition overwrites the last one, so a result must be used before the next call.
 */
#include "presentation/CardFaces.h"

#include <QString>

#include "geometry/CardArtMetrics.h"
#include "geometry/CardImages.h"
#include "platform/Currency.h"
#include "play/PlayButtons.h"
#include "presentation/BackBuffer.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

int R(double v) { return static_cast<int>(RoundHalfEven(v)); }

bool RealisticFormat() { return game.TableFormat >= 11 && game.TableFormat <= 13; }

// Sizes and sources of the marks of one face.
struct Marks {
    int suit = 0, rank = 1;
    int pipW = 0, pipH = 0, pipSx = 0, pipUpY = 0, pipDownY = 0;
    int cornerW = 0, cornerH = 0, cornerSx = 0, cornerUpY = 0, cornerDownY = 0;
    int glyphW = 0, glyphH = 0, glyphUpSx = 0, glyphUpY = 0, glyphDownSx = 0, glyphDownY = 0;
};

// Codes run from 1 to 52 in blocks of thirteen per suit: 27 gives suit 2, rank 1, and 52 gives
// suit 3, rank 13. Callers check the range first, as other codes would point outside the suit and
// rank cells.
Marks MarksFor(int code) {
    Marks m;
    m.suit = (code - 1) / 13;
    m.rank = (code - 1) % 13 + 1;
    // Source cells have a one-pixel margin at the left and top, hence the sizes one below the
    // pitch and the starts at + 1.
    m.pipW = game.PipWidth - 1;
    m.pipH = game.PipHeight - 1;
    m.pipSx = m.suit * game.PipWidth + 1;
    m.pipUpY = 1;
    m.pipDownY = game.PipHeight + game.CornerSuitHeight + 1;
    m.cornerW = game.CornerSuitWidth - 1;
    if (game.LifelikeActive && game.CardSetNumber != 1) m.cornerW -= 1;
    if (game.LifelikeActive) m.cornerW -= 2;
    m.cornerH = game.CornerSuitHeight - 1;
    m.cornerSx = m.suit * game.CornerSuitWidth + 1;
    m.cornerUpY = game.PipHeight + 1;
    m.cornerDownY = 2 * game.PipHeight + game.CornerSuitHeight + 1;
    m.glyphW = game.RankGlyphWidth - 1;
    m.glyphH = game.RankGlyphHeight - 1 - (game.LifelikeActive ? 4 : 0);
    // The glyph rows are upright black, upright red, upside-down red, upside-down black. The
    // upside-down rows run backwards, like a strip turned by half a circle: rank 1 is in column 0
    // upright and in column 12 upside down.
    const bool black = m.suit <= 1;
    m.glyphUpY = game.RankStripTop + (black ? 0 : game.RankGlyphHeight);
    m.glyphDownY = game.RankStripTop + (black ? 3 : 2) * game.RankGlyphHeight;
    m.glyphUpSx = (m.rank - 1) * game.RankGlyphWidth + 1;
    m.glyphDownSx = (13 - m.rank) * game.RankGlyphWidth + 1;
    return m;
}

using Blit = void (*)(int, int, int, int, GdiHandle, int, int, RasterOp);

// A pip at an upright card position, upright or upside down.
void Pip(Blit blit, const Marks& m, int x, int y, bool up, RasterOp rop) {
    blit(x, y, m.pipW, m.pipH, game.PipImageDC, m.pipSx, up ? m.pipUpY : m.pipDownY, rop);
}

// The pips of ranks 1 to 10 by the layout of the design card.
void DrawPips(Blit blit, const Marks& m, int code) {
    const int r = m.rank;
    const int x13 = game.PipX13, x26 = game.PipX26, x39 = game.PipX39;
    auto up = [&](int x, int y) { Pip(blit, m, x, y, true, SRCAND); };
    auto down = [&](int x, int y) { Pip(blit, m, x, y, false, SRCAND); };
    if (r == 1) {
        // Code 1 gets its pip here only on a Lifelike table; elsewhere the composing functions
        // paste a separate picture for it, which this pip would overprint.
        const bool centre = code == 14 || code == 27 || code == 40 || (code == 1 && game.LifelikeActive);
        if (centre) up(x26, game.PipY38);
        return;
    }
    if (r == 2 || r == 3) {
        up(x26, game.PipY10);
        if (r == 3) up(x26, game.PipY38);
        down(x26, game.PipY67);
        return;
    }
    if (r < 4 || r > 10) return;
    // The two top pips come first and are copied; all others are laid over with AND.
    Pip(blit, m, x13, game.PipY10, true, SRCCOPY);
    Pip(blit, m, x39, game.PipY10, true, SRCCOPY);
    down(x13, game.PipY67);
    down(x39, game.PipY67);
    switch (r) {
    case 5: up(x26, game.PipY38); break;
    case 6:
    case 7:
    case 8:
        up(x13, game.PipY38);
        up(x39, game.PipY38);
        if (r >= 7) up(x26, game.PipY25);
        if (r == 8) down(x26, game.PipY51);
        break;
    case 9:
        up(x13, game.PipY29);
        up(x39, game.PipY29);
        down(x13, game.PipY48);
        down(x39, game.PipY48);
        up(x26, game.PipY38);
        break;
    case 10:
        up(x26, game.PipY19);
        up(x13, game.PipY29);
        up(x39, game.PipY29);
        down(x13, game.PipY48);
        down(x39, game.PipY48);
        down(x26, game.PipY57);
        break;
    default: break;
    }
}

// The suit marks of a court card; `upRowShift` moves the upright mark (the crosswise face's one pixel higher).
void DrawCourtMarks(Blit blit, const Marks& m, int upRowShift) {
    // The upper mark is upright and the lower one upside down in both branches. Only the sides
    // change: off a Lifelike table, rank 12 has its upright mark on the right.
    const bool queen = m.rank == 12;
    if (game.LifelikeActive || !queen) {
        Pip(blit, m, game.CourtPipX37, game.CourtPipY64, false, SRCAND);
        Pip(blit, m, game.CourtPipX14, game.CourtPipY12 + upRowShift, true, SRCAND);
    } else {
        Pip(blit, m, game.CourtPipX37, game.CourtPipY12 + upRowShift, true, SRCAND);
        Pip(blit, m, game.CourtPipX14, game.CourtPipY64, false, SRCAND);
    }
}

// With the option set, slots below 10 keep their indices, while other slots show them only as long
// as Stand is enabled. The same card can therefore compose differently within one round.
bool CornerIndicesShown(int slot) {
    return !GetOption(OptNoCardIndices) || slot < 10 || IsPlayButtonEnabled(PlayButton::Stand);
}

// The label of the card, centred across `width` at the top of the composed card.
void DrawLabel(const Marks& m, int width) {
    if (game.CurrentPlayer.CardLabelsOn == 0) return;
    const QString text = game.CurrentPlayer.CardLabel(m.suit, m.rank - 1).trimmed();
    if (text.isEmpty()) return;
    PictureSurface& area = CardArtPictures().cardarea;
    const double textWidth = area.ToPixels(area.TextWidth(text));
    // Ties round to the even number: a text 41 pixels wide on a width of 100 starts at 29.5, so at
    // 30. A text wider than the card gets a negative start.
    const int x = R((width - textWidth) / 2.0);
    TextOutA(area.hDC(), x, 0, text, static_cast<int>(text.size()));
}

void SetAreaColor(int code) {
    CardArtPictures().cardarea.SetForeColor(code > 26 ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

}  // namespace

// The copy must come first, since it replaces what the previous card left; the AND pass can then
// only darken it. The second cell, h + 1 rows further down, is also the blank face used by
// ComposeUprightFace.
void ComposeUprightBack() {
    const int w = game.CardWidth, h = game.CardHeight;
    BlitToCardArea(0, 0, w, h, game.CardFaceDC, 1, 1, SRCCOPY);
    BlitToCardArea(0, 0, w, h, game.CardFaceDC, 1, h + 2, SRCAND);
}

void ComposeBackBeforeTurn(bool lifelikeDealerCard, int rowUnit) {
    if (!lifelikeDealerCard) {
        ComposeUprightBack();
        return;
    }
    const int v = rowUnit;
    BlitToCardArea(0, 0, game.CardWidth, game.CardHeight, game.CardFaceDC, 1, 6 * v + 8, SRCCOPY);
}

void ComposeCrosswiseBack() {
    const int w = game.CardWidth, h = game.CardHeight;
    BlitToCardArea(0, 0, h, w, game.CardFaceSidewaysDC, game.CardBackTop, 1, SRCCOPY);
    BlitToCardArea(0, 0, h, w, game.CardFaceSidewaysDC, game.CardBackTop, w + 2, SRCAND);
}

// A code outside 1 to 52 returns before the area is touched, so the previous composition stays in
// it. With `Block6810` at -1 only the base and the label are drawn.
void ComposeUprightFace(int slot, int code, bool lifelikeDealerCard, int rowUnit) {
    if (code < 1 || code > 52) return;
    const int w = game.CardWidth, h = game.CardHeight;
    PictureSurface& area = CardArtPictures().cardarea;
    area.SetForeColor(RGB(0, 0, 0));
    const bool blankFaces = game.CurrentPlayer.Block6810 == -1;
    // The base.
    if (lifelikeDealerCard) {
        BlitToCardArea(0, 0, w, h, game.CardFaceDC, 1, 3 * rowUnit + 4, SRCCOPY);
    } else {
        BlitToCardArea(0, 0, w, h, game.CardFaceDC, 1, h + 2, SRCCOPY);
        if (!blankFaces && code == 1 && !game.LifelikeActive)
            BlitToCardArea(0, 6, w, h - 14, game.CardFaceDC, 1, 3 * (h + 1) + 9, SRCCOPY);
    }
    const Marks m = MarksFor(code);
    // The court picture.
    if (m.rank >= 11 && !blankFaces) {
        // A player card takes the court picture at column 0; a Lifelike dealer card takes a
        // smaller one further right, by card set and format. Set 2 uses column 67 up to format 9
        // and 52 from format 10 on; set 4 uses 84 and 67.
        int sx = 0;
        int x = game.CourtArtX;
        if (lifelikeDealerCard) {
            const int set = game.CardSetNumber;
            const bool wideFormat = game.TableFormat > 9;
            if (set == 1) sx = 52;
            else if (set == 3) sx = (game.TableWidth == 1152 || wideFormat) ? 67 : 84;
            else if (set == 2 && wideFormat) sx = 52;
            else if (set == 2 || wideFormat) sx = 67;
            else sx = 84;
        } else if (game.LifelikeActive && game.CardSetNumber == 1) {
            x -= 1;
        }
        BlitToCardArea(x, game.CourtArtY, game.CourtArtWidth + 1, game.CourtArtHeight + 1, game.CourtImageDC, sx,
                       (m.rank - 11) * (game.CourtArtHeight + 1) + game.CourtArtTop, SRCAND);
    }
    SetAreaColor(code);
    if (!blankFaces) {
        DrawPips(&BlitToCardArea, m, code);
        if (m.rank >= 11) DrawCourtMarks(&BlitToCardArea, m, 0);
        if (CornerIndicesShown(slot)) {
            const bool court = m.rank >= 11;
            // The top left pieces are copied and blot out what lies beneath, so on Lifelike court
            // cards they are one pixel narrower and leave one more column of the court picture in
            // sight.
            const int glyphTopLeft = m.glyphW - (game.LifelikeActive && court ? 1 : 0);
            const int cornerTopLeft = m.cornerW - (game.LifelikeActive && court ? 1 : 0);
            const int glyphBottomRight = m.glyphW - (lifelikeDealerCard ? 1 : 0);
            BlitToCardArea(game.CornerSuitX2, game.CornerSuitY2, m.cornerW, m.cornerH, game.PipImageDC, m.cornerSx,
                           m.cornerDownY, SRCAND);
            BlitToCardArea(game.CornerRankX1, game.CornerRankY1, glyphTopLeft, m.glyphH, game.PipImageDC, m.glyphUpSx,
                           m.glyphUpY, SRCCOPY);
            BlitToCardArea(game.CornerSuitX1, game.CornerSuitY1, cornerTopLeft, m.cornerH, game.PipImageDC,
                           m.cornerSx, m.cornerUpY, SRCCOPY);
            BlitToCardArea(game.CornerRankX2, game.CornerRankY2, glyphBottomRight, m.glyphH, game.PipImageDC,
                           m.glyphDownSx, m.glyphDownY, SRCCOPY);
        }
    }
    DrawLabel(m, w);
}

// Base and court art come from sideways pictures, so their coordinates and sizes are exchanged
// here. Pips and marks keep their upright coordinates and are turned by BlitToCardAreaRotated.
void ComposeCrosswiseFace(int slot, int code) {
    if (code < 1 || code > 52) return;
    const int w = game.CardWidth, h = game.CardHeight;
    PictureSurface& area = CardArtPictures().cardarea;
    area.SetForeColor(RGB(0, 0, 0));
    BlitToCardArea(0, 0, h, w, game.CardFaceSidewaysDC, game.CardBackTop, w + 2, SRCCOPY);
    const bool blankFaces = game.CurrentPlayer.Block6810 == -1;
    Marks m = MarksFor(code);
    if (!blankFaces) {
        if (code == 1 && !game.LifelikeActive)
            BlitToCardArea(4, 2, h - 8, w - 4, game.CardFaceSidewaysDC, game.CardBackTop + 4, 3 * (w + 1) + 3,
                           SRCCOPY);
        if (m.rank >= 11)
            BlitToCardArea(game.CourtArtY, game.CourtArtX, game.CourtArtHeight + 1, game.CourtArtWidth + 1,
                           game.CourtImageSidewaysDC,
                           (m.rank - 11) * (game.CourtArtHeight + 1) + game.CourtArtTurnedLeft,
                           game.CourtArtTurnedTop, SRCAND);
    }
    // The crosswise marks: no card-set narrowing of the corner mark, narrower glyphs, and the two corners take
    // each other's glyph.
    m.cornerW = game.CornerSuitWidth - 1 - (game.LifelikeActive ? 2 : 0);
    m.glyphW = game.RankGlyphWidth - 2;
    m.glyphH = game.RankGlyphHeight - 1;
    const int topLeftGlyphSx = (13 - m.rank) * game.RankGlyphWidth + 1;
    const int bottomRightGlyphSx = (m.rank - 1) * game.RankGlyphWidth + 1;
    SetAreaColor(code);
    if (!blankFaces) {
        DrawPips(&BlitToCardAreaRotated, m, code);
        if (m.rank >= 11) DrawCourtMarks(&BlitToCardAreaRotated, m, -1);
        if (CornerIndicesShown(slot)) {
            BlitToCardAreaRotated(game.CornerSuitX1, game.CornerSuitY1, m.cornerW, m.cornerH, game.PipImageDC,
                                  m.cornerSx, m.cornerUpY, SRCCOPY);
            BlitToCardAreaRotated(game.CornerSuitX2, game.CornerSuitY2, m.cornerW, m.cornerH, game.PipImageDC,
                                  m.cornerSx, m.cornerDownY, SRCCOPY);
            BlitToCardAreaRotated(game.CornerRankX1, game.CornerRankY1, m.glyphW, m.glyphH, game.PipImageDC,
                                  topLeftGlyphSx, m.glyphUpY, SRCCOPY);
            BlitToCardAreaRotated(game.CornerRankX2, game.CornerRankY2, m.glyphW, m.glyphH, game.PipImageDC,
                                  bottomRightGlyphSx, m.glyphDownY, SRCCOPY);
        }
    }
    DrawLabel(m, h);
}

void ComputeFaceGeometry() { ComputeFaceMarkPlaces(); }

LifelikeCardMeasures LifelikeCardSize(bool dealerCard) {
    const int set = game.CardSetNumber;
    // Dealer cards are drawn smaller than the players' cards.
    enum Kind { Small, Middle, Large };
    // In table formats 11 to 13 the table size alone decides and the card set is ignored.
    // Otherwise set 1 is small, sets above 3 are large and the rest stay Middle.
    Kind kind = Middle;
    if (RealisticFormat())
        kind = game.CurrentPlayer.TableSize <= 3 ? Small : Middle;
    else if (set == 1)
        kind = Small;
    else if (set > 3)
        kind = Large;
    // The dealer's row unit equals the height of the player card of the same kind (80, 103 or
    // 129). With 80, ComposeUprightFace finds the dealer's base at row 3 * 80 + 4 = 244, and the
    // dealer's back lies at 6 * 80 + 8 = 488.
    switch (kind) {
    case Small: return dealerCard ? LifelikeCardMeasures{73, 75, 80} : LifelikeCardMeasures{78, 80, 0};
    case Middle: return dealerCard ? LifelikeCardMeasures{93, 96, 103} : LifelikeCardMeasures{100, 103, 0};
    case Large: break;
    }
    return dealerCard ? LifelikeCardMeasures{118, 122, 129} : LifelikeCardMeasures{125, 129, 0};
}

// The size and mark places set here stay in force until they are set again. Pass the returned unit
// on to the composing call for the same kind of card, as it locates the dealer's art.
int SetLifelikeCardSize(bool dealerCard) {
    const int set = game.CardSetNumber;
    const auto [w, h, v] = LifelikeCardSize(dealerCard);
    game.CardWidth = w;
    game.CardHeight = h;
    // The places must be worked out for the new size before the corrections, because several of
    // those only add to or subtract from the current value.
    ComputeFaceGeometry();
    const double wd = w, hd = h;
    // The fractions refer to a design card 67 wide and 92 high. For a dealer card 96 high, 96 * 4
    // / 92 + 1 = 5.17 gives 5, which the dealer's correction below lowers to 4.
    game.CornerRankY1 = R(hd * 4 / 92 + 1);
    game.CornerRankY2 = R(hd * 76 / 92 - 3);
    game.CornerRankX1 -= 2;
    game.CornerRankX2 += 1;
    if (dealerCard) {
        game.CornerRankX2 += 1;
        game.CornerRankY1 -= 1;
        if (set == 3) {
            game.CornerSuitX1 -= 1;
            game.CornerSuitX2 += 1;
        }
    }
    game.CourtPipX14 = R(wd * 14 / 67 - 4);
    game.CourtPipX37 = R(wd * 37 / 67 + 5);
    if (set == 1) {
        game.CourtPipX14 += 2;
        game.CourtPipX37 -= 1;
    }
    game.CourtPipY12 = R(hd * 12 / 92 + 1);
    game.PipY38 -= 1;
    game.CourtPipY64 = R(hd * 64 / 92 - 1);
    return v;
}

}  // namespace dmbj
