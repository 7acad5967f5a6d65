/*
 * Shows how full the shoe and the discard tray are, choosing between level pictures, the Heads-Up
 * percentage and the classic stack and gauge. For Lifelike tables a card count becomes a picture
 * number, DrawLevelPicture loads and shifts that picture if the number changed, and
 * LayPictureOntoTable blends it in through two masks. LoadLifelikeMasks must therefore have run
 * for the table size first. TrayLevelShown and ShoeLevelShown remember which picture each holder
 * has.
 */
#include "geometry/ShoePictures.h"

#include <algorithm>

#include "geometry/DiscardTray.h"
#include "geometry/PictureFiles.h"
#include "geometry/TablePictures.h"
#include "platform/Currency.h"
#include "presentation/CardDrawing.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

int Nearest(double v) { return static_cast<int>(RoundHalfEven(v)); }

// Element index - 484 of an adjustment column (0 outside the column).
template <std::size_t N>
int ShiftOf(const std::array<std::int16_t, N>& column, int index) {
    const int i = index - 484;
    return i >= 0 && i < static_cast<int>(N) ? column[static_cast<std::size_t>(i)] : 0;
}

int TableSizeNumber() { return std::clamp<int>(game.CurrentPlayer.TableSize, 0, 5); }

// Loads, adjusts and lays one level picture. `shown` is the level last held in `holder`.
void DrawLevelPicture(bool tray, int index) {
    LifelikeHolders& p = LifelikePictures();
    const int size = TableSizeNumber();
    const QRect area = tray ? TrayPictureArea(size) : ShoePictureArea(size);
    if (area.isEmpty()) return;
    PictureSurface& holder = tray ? p.picDCP : p.picDCP2;
    int& shown = tray ? game.TrayLevelShown : game.ShoeLevelShown;
    bool held = true;
    // An unchanged level reuses the holder, whose picture is already shifted; shifting it again
    // would move it further at each drawing.
    if (index != shown) {
        const bool small = size == 1;
        // Level 490 is "xt490.bmp" for the tray and "xt1490.bmp" for the shoe at size 1, and
        // "st490.bmp" and "st1490.bmp" at the other sizes.
        const QString prefix = tray ? (small ? QStringLiteral("xt") : QStringLiteral("st"))
                                    : (small ? QStringLiteral("xt1") : QStringLiteral("st1"));
        held = LoadTablePicture(holder, game.AppFolder, prefix + QString::number(index) + QStringLiteral(".bmp"),
                                area.size());
        const PictureAdjustRecord& adj = game.PictureAdjust;
        int dx = 0, dy = 0;
        if (tray) {
            dx = small ? ShiftOf(adj.TrayShiftX800, index) : ShiftOf(adj.TrayShiftX, index);
            dy = small ? ShiftOf(adj.TrayShiftY800, index) : ShiftOf(adj.TrayShiftY, index);
        } else {
            // The shoe takes the 800 columns at sizes 4 and 5 too, the tray at size 1 only.
            const bool columns800 = size == 1 || size >= 4;
            dx = columns800 ? ShiftOf(adj.ShoeShiftX800, index) : ShiftOf(adj.ShoeShiftX, index);
            dy = columns800 ? ShiftOf(adj.ShoeShiftY800, index) : ShiftOf(adj.ShoeShiftY, index);
        }
        if (held) ShiftLevelPicture(holder, dx, dy);
    }
    LayPictureOntoTable(holder, tray ? p.PicDCP2dx : p.PicDCP2d, tray ? p.PicDCP2bx : p.picDCP2b, area);
    // A picture that failed to load is not recorded as held, so the next drawing tries the file again.
    shown = held ? index : -5;
}

void ReportHeadsUpShoe(int discards) {
    if (discards == 10000) discards = 0;
    const int shoe = game.DecksInPlay * game.CardsPerDeck;
    // Nothing is reported when exactly one card is missing from the discards. Otherwise 104
    // discards of 416 cards give 75 percent.
    if (shoe == discards + 1) return;
    const float percent = shoe > 0 ? 100.0f * static_cast<float>(shoe - discards) / static_cast<float>(shoe) : 100.0f;
    game.HeadsUpGaugeShown = percent;
    ShowHeadsUpShoeGauge(percent);
}

}  // namespace

LifelikeHolders& LifelikePictures() {
    static LifelikeHolders holders;
    return holders;
}

void LoadLifelikeMasks() {
    LifelikeHolders& p = LifelikePictures();
    const QString n = TableSizeNumber() == 1 ? QStringLiteral("3") : QStringLiteral("4");
    const QSize shoe = ShoePictureArea(TableSizeNumber()).size(), tray = TrayPictureArea(TableSizeNumber()).size();
    LoadTablePicture(p.picDCP2b, game.AppFolder, QStringLiteral("XTshoemask") + n + QStringLiteral(".bmp"), shoe);
    LoadTablePicture(p.PicDCP2d, game.AppFolder, QStringLiteral("XTshoemask") + n + QStringLiteral("b.bmp"), shoe);
    LoadTablePicture(p.PicDCP2bx, game.AppFolder, QStringLiteral("XTdiscmask") + n + QStringLiteral(".bmp"), tray);
    LoadTablePicture(p.PicDCP2dx, game.AppFolder, QStringLiteral("XTdiscmask") + n + QStringLiteral("b.bmp"), tray);
}

QRect TrayPictureArea(int tableSize) {
    switch (tableSize) {
        case 1: return {66, 2, 109, 151};
        case 4: return {105, 2, 140, 193};
        case 0: case 2: case 3: case 5: return {84, 2, 136, 193};
        default: return {};
    }
}

QRect ShoePictureArea(int tableSize) {
    switch (tableSize) {
        case 1: return {573, 8, 229, 144};
        case 2: return {734, 10, 293, 184};
        case 3: return {826, 11, 293, 184};
        case 4: return {918, 12, 366, 230};
        case 5: return {1147, 16, 458, 288};
        default: return {};
    }
}

int CountDiscards() {
    int discards = game.CardsDealt;
    for (int r = 0; r <= 7; ++r) {
        if (game.CardsDealt <= 1) break;
        // A first value of 9999 or more marks a region as cleared, so its cards stay counted as
        // discards. In the other regions each positive value in the first 40 of 60 slots is a card
        // still on the table: 30 dealt with 7 lying there leaves 23.
        if (game.SeatDirtyRect[static_cast<std::size_t>(r)][0] >= 9999) continue;
        for (int slot = 60 * r; slot <= 60 * r + 39; ++slot)
            if (slot < static_cast<int>(game.CardValues.size()) && game.CardValues[static_cast<std::size_t>(slot)] > 0)
                discards -= 1;
    }
    if (discards < 0) discards = 0;
    if (GetOption(OptHideTrayLevel)) discards = 0;
    return discards;
}

int TrayIndexFor(int discards) {
    if (discards == 10000) return 485;
    if (discards <= 0) return 485;
    if (discards <= 3) return 486;
    // Each picture stands for 6.5 cards: 26 discards give 486 + 4 = 490, and from 407 on the
    // number stays at 549.
    return std::min(549, 486 + Nearest(discards / 6.5));
}

int ShoeIndex() {
    int remaining = 52 * game.CurrentPlayer.Decks - game.CardsDealt;
    if (remaining < 0) remaining = 0;
    if (GetOption(OptHideShoeLevel)) remaining = 0;
    // The numbers run against the tray's: 416 cards left give 549 - 64 = 485, the fullest picture,
    // and 104 left give 533.
    int index = 549 - Nearest(remaining / 6.5);
    if (game.CardsDealt == 10000) index = 549;
    if (index < 485) index = 485;
    // One to three cards left would round to the empty shoe; 549 is kept for a count of zero.
    if (index == 549 && remaining > 0) index = 548;
    return index;
}

void ShiftLevelPicture(Picture& picture, int shiftX, int shiftY) {
    const int w = picture.Width(), h = picture.Height();
    if (w < 1 || h < 1) return;
    const GdiHandle dc = picture.hDC();
    // Past the picture's size a shift moves nothing more: it is held inside.
    shiftX = std::clamp(shiftX, -(w - 1), w - 1);
    shiftY = std::clamp(shiftY, -(h - 1), h - 1);
    // Each pass copies the picture onto itself one pixel over, and the sign of the shift lets only
    // one loop of a pair run. Columns a b c d e with shiftX 2 become c d e e e.
    for (int i = 0; i < shiftX; ++i) BitBlt(dc, 0, 0, w - 1, h, dc, 1, 0, SRCCOPY);
    for (int i = 0; i < -shiftX; ++i) BitBlt(dc, 1, 0, w - 1, h, dc, 0, 0, SRCCOPY);
    // The vertical copies leave the last column where it is and read no row past the picture.
    for (int i = 0; i < shiftY; ++i) BitBlt(dc, 0, 0, w - 1, h - 1, dc, 0, 1, SRCCOPY);
    for (int i = 0; i < -shiftY; ++i) BitBlt(dc, 0, 1, w - 1, h - 1, dc, 0, 0, SRCCOPY);
}

void LayPictureOntoTable(Picture& held, const Picture& pictureMask, const Picture& backgroundMask, const QRect& area) {
    const int x = area.x(), y = area.y(), w = area.width(), h = area.height();
    PictureSurface& work = LifelikePictures().PicDCP2c;
    // The work box serves both tray and shoe, so it grows to the larger need and is never shrunk.
    if (work.Width() < w || work.Height() < h) work.SetPixelSize(std::max(w, work.Width()), std::max(h, work.Height()));
    const TableDrawTargets& t = TableTargets();
    // The mask changes the held picture in place, which is harmless on a repeat because a second
    // AND with the same mask alters nothing.
    BitBlt(held.hDC(), 0, 0, w, h, pictureMask.hDC(), 0, 0, SRCAND);
    BitBlt(work.hDC(), 0, 0, w, h, t.Back, x, y, SRCCOPY);
    BitBlt(work.hDC(), 0, 0, w, h, backgroundMask.hDC(), 0, 0, SRCAND);
    // XOR merges the two only where one of them is black: a pixel blacked out in the background
    // takes the picture's colour, and one blacked out in the picture keeps the background. The
    // masks must therefore complement each other. The background comes from the back buffer, which
    // still holds the level laid before.
    BitBlt(work.hDC(), 0, 0, w, h, held.hDC(), 0, 0, SRCINVERT);
    BitBlt(t.Screen, x, y, w, h, work.hDC(), 0, 0, SRCCOPY);
    BitBlt(t.Back, x, y, w, h, work.hDC(), 0, 0, SRCCOPY);
}

void DrawDiscardTray(int mode) {
    if (game.TrayUpdateSuspended) return;
    const int discards = CountDiscards();
    // Lifelike is tested before Heads-Up, and only the classic stack below heeds the mode.
    if (GetOption(OptLifelike)) {
        DrawLevelPicture(true, TrayIndexFor(discards));
        return;
    }
    if (GetOption(OptHeadsUp)) {
        ReportHeadsUpShoe(discards);
        return;
    }
    DrawDiscardStack(discards, mode);
}

void DrawShoe() {
    // With just one card dealt and burn cards in the rules, the discard display is brought up to
    // date along with the shoe.
    if (game.CardsDealt == 1 && game.CurrentPlayer.BurnCards > 0) DrawDiscardTray(0);
    if (!GetOption(OptLifelike)) {
        DrawShoeGauge();
        return;
    }
    const int index = ShoeIndex();
    // Size 0 has no shoe area, so there the level is only recorded.
    if (!ShoePictureArea(TableSizeNumber()).isEmpty()) {
        DrawLevelPicture(false, index);
    } else {
        game.ShoeLevelShown = index;
    }
    // Cards lying over the shoe are drawn again on top of it.
    for (int slot : {186, 187, 188, 189, 124, 125, 126, 127, 128, 129})
        if (game.TableCards[static_cast<std::size_t>(slot)] != 0)
            DrawCardAtSlot(slot, game.TableCards[static_cast<std::size_t>(slot)], 1);
}

}  // namespace dmbj
