/*
 * Draws the discard tray and the stack of used cards in it, both cut from one picture that is
 * loaded on first need. `SetDiscardTrayGeometry` fixes the width and side, the frame drawing
 * derives the height and top edge from them, and `DrawDiscardStack` builds on those, so they run
 * in that order. Mode 3 paints the back buffer alone. In Heads-Up the frame calls only reset the
 * shoe gauge.
 */
#include "geometry/DiscardTray.h"

#include <algorithm>

#include "geometry/CardImages.h"
#include "geometry/PictureFiles.h"
#include "geometry/TablePictures.h"
#include "platform/Currency.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

int Nearest(double v) { return static_cast<int>(RoundHalfEven(v)); }

// An unset scale counts as 1, which avoids a division by zero.
double TableScale() {
    return game.TableScaleDen != 0 ? static_cast<double>(game.TableScaleNum) / game.TableScaleDen : 1.0;
}

// Loads the tray picture into `set0bmpd` when none is held. A picture that cannot be loaded leaves a placeholder
// there and the flag clear, so that the next drawing tries the file again.
void LoadTrayPicture() {
    if (game.TrayPictureLoaded) return;
    CardArtHolders& h = CardArtPictures();
    const QString name = QStringLiteral("set") + QString::number(TrayPictureNumber()) + QStringLiteral("d.bmp");
    // The placeholder reaches the last row the frame reads: its foot starts at 2 x top - 10 and is
    // 12 rows high.
    const bool loaded = LoadTablePicture(h.set0bmpx, game.DataPath, name,
                                         QSize(std::max(game.ShoeArtWidth, 1), 2 * game.ShoeArtTop + 2));
    // `set0bmpx` is shared with the card-image build, so the picture is copied out and the loading
    // holder emptied again.
    h.set0bmpd.SetPixelSize(h.set0bmpx.Width(), h.set0bmpx.Height());
    BitBlt(h.set0bmpd.hDC(), 0, 0, h.set0bmpx.Width(), h.set0bmpx.Height(), h.set0bmpx.hDC(), 0, 0, SRCCOPY);
    h.set0bmpx.ClearPicture();
    h.set0bmpx.Resize(0, 0, h.set0bmpx.BackColor());
    game.TrayPictureLoaded = loaded;
}

void DrawFrame(int mode) {
    if (GetOption(OptHeadsUp)) {
        // The gauge goes back to full only at these two counts; other calls leave it as it stands.
        if (game.CardsDealt == 0 || game.CardsDealt == 10000) {
            game.HeadsUpGaugeShown = 100.0f;
            ShowHeadsUpShoeGauge(100.0f);
        }
        return;
    }
    if (!GetOption(OptDiscardTray)) return;
    LoadTrayPicture();
    if (GetOption(OptLifelike)) return;

    const double s = TableScale();
    const int cardsPerDeck = game.CardsPerDeck > 0 ? game.CardsPerDeck : 52;
    // Ten design units for each deck of 52 cards plus seven for the rim: at scale 1 six decks give
    // 67, while eight give 87 and are cut to 84 - 2 = 82.
    const int h = Nearest(game.CurrentPlayer.Decks * 10 * s * cardsPerDeck / 52 + 7 * s);
    game.ShoeArtHeight = std::min(h, game.ShoeArtTop - 2);
    game.ShoeArtY = game.TableHeight - game.ShoeArtHeight - 2;

    const GdiHandle tray = CardArtPictures().set0bmpd.hDC();
    const TableDrawTargets& t = TableTargets();
    const int x = game.ShoeArtX, y = game.ShoeArtY, w = game.ShoeArtWidth, top = game.ShoeArtTop;
    // The body stops 10 rows short and the 12-row foot follows it, so the tray ends two rows below
    // `ShoeArtHeight`, exactly at the table's bottom edge.
    BitBlt(t.Back, x, y, w, game.ShoeArtHeight - 10, tray, 0, top, SRCCOPY);
    if (mode != 3) BitBlt(t.Screen, x, y, w, game.ShoeArtHeight - 10, tray, 0, top, SRCCOPY);
    BitBlt(t.Back, x, y + game.ShoeArtHeight - 10, w, 12, tray, 0, 2 * top - 10, SRCCOPY);
    if (mode != 3) BitBlt(t.Screen, x, y + game.ShoeArtHeight - 10, w, 12, tray, 0, 2 * top - 10, SRCCOPY);
}

}  // namespace

void SetDiscardTrayGeometry() {
    const double s = TableScale();
    // At a scale of 2.5 these are 210 and 175 pixels.
    game.ShoeArtTop = Nearest(84 * s);
    game.ShoeArtWidth = Nearest(70 * s);
    game.ShoeArtX = game.CurrentDealerSide == DealerSide::Right ? game.TableWidth - game.ShoeArtWidth : 0;
}

int TrayPictureNumber() {
    // Files exist for 0, 1 and 2; the larger tables use set 2 (with its variants by table width).
    return std::clamp<int>(game.CurrentPlayer.TableSize, 0, 2);
}

void DrawDiscardTrayFrame(int mode) { DrawFrame(mode); }

void RedrawDiscardTrayFrame(int mode) { DrawFrame(mode); }

void DrawDiscardStack(int discards, int mode) {
    // Counts above 9000 include the 10000 that the frame drawing tests for; neither they nor an
    // undealt shoe show a stack.
    if (!GetOption(OptDiscardTray) || game.CardsDealt > 9000 || game.CardsDealt == 0) return;
    LoadTrayPicture();
    if (discards < 1) return;

    const double s = TableScale();
    const int cardsPerDeck = game.CardsPerDeck > 0 ? game.CardsPerDeck : 52;
    // Grows by the same ten units a deck as the frame: 104 discards at 52 cards a deck and scale 1
    // give 20 + 9 = 29. The limit is applied before the extra pixel for widths other than 1024.
    int u = Nearest(discards * 10 * s / cardsPerDeck + (7 * s + 2));
    if (u > game.ShoeArtTop - 2) u = game.ShoeArtTop - 2;
    if (game.TableWidth != 1024) u += 1;

    CardArtHolders& h = CardArtPictures();
    const TableDrawTargets& t = TableTargets();
    // With u - 3 rows drawn from here, the stack always ends at `ShoeArtY` + `ShoeArtHeight`, and
    // only its top edge rises as u grows.
    const int x = game.ShoeArtX + 2, y = game.ShoeArtY + game.ShoeArtHeight - u + 3, w = game.ShoeArtWidth - 4;
    BitBlt(t.Back, x, y, w, u - 3, h.set0bmpd.hDC(), 2, 0, SRCCOPY);

    h.cardarea.SetForeColor(game.CurrentPlayer.CardAreaColor);
    h.cardarea.SetBackColor(16777215);

    const int size = game.CurrentPlayer.TableSize;
    if (size < 0 || size > 2) return;  // the larger tables show no top card
    // The strip's width and source column change together, so at each size it ends at column
    // `CardWidth` of the card-face picture.
    const int stripW = size == 2 ? game.CardWidth - 3 : game.CardWidth - 4;
    const int stripH = size == 0 ? 5 : (size == 1 ? 7 : 9);
    const int srcX = size == 2 ? 3 : 4;
    BitBlt(h.cardarea.hDC(), 0, 0, stripW, stripH, game.CardFaceDC, srcX, 4 * game.CardHeight + 7, SRCCOPY);
    BitBlt(t.Back, game.ShoeArtX + 4, y + 1, stripW, stripH, h.cardarea.hDC(), 0, 0, SRCCOPY);
    // The screen is copied from the finished back buffer, so the stack and its top card appear in
    // one step.
    if (mode != 3) BitBlt(t.Screen, x, y, w, u - 3, t.Back, x, y, SRCCOPY);
}

}  // namespace dmbj
