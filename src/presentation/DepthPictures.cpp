/*
 * Keeps two narrow pictures that record how deep the shoe has been dealt. Drawing goes through
 * DepthPicture, which picks the window's control or a static stand-alone surface, so callers need
 * not know whether a window exists. ClearDepthPictures sets size and colour, and DrawDepthTick
 * calls it when the height no longer fits the decks in play.
 */
#include "presentation/DepthPictures.h"

#include <algorithm>

#include "geometry/TableWindow.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

int PictureHeight() { return std::clamp(game.DecksInPlay, 1, 8) * 52 + 16; }

// The table window's depth picture, when the window is loaded.
PictureBox* DepthControl(int index) {
    TableForm* w = TableWindow().Peek();
    return w && w->PicST.Exists(index) ? &w->PicST(index) : nullptr;
}

}  // namespace

PictureSurface& DepthPicture(int index) {
    const int i = index == 0 ? 0 : 1;
    if (PictureBox* control = DepthControl(i)) return control->Surface();
    // Without the table window (a round played headless) the drawings go to pictures of their own.
    static PictureSurface pictures[2] = {PictureSurface(17, PictureHeight()), PictureSurface(17, PictureHeight())};
    return pictures[i];
}

void ClearDepthPictures() {
    for (int i = 0; i < 2; ++i) {
        if (PictureBox* control = DepthControl(i)) {
            control->Move(control->Left(), control->Top(), 17, PictureHeight());
            control->SetBackColor(RGB(255, 255, 255));
            control->Cls();
            continue;
        }
        PictureSurface& p = DepthPicture(i);
        p.SetPixelSize(17, PictureHeight());
        p.SetBackColor(RGB(255, 255, 255));
        p.Cls();
    }
}

void DrawDepthTick() {
    PictureSurface& p = DepthPicture(1);
    // A changed deck count clears both pictures, so earlier ticks are lost.
    if (p.Height() != PictureHeight()) ClearDepthPictures();
    const int right = game.CurrentPlayer.ShuffleTrackOptions[3] == 0 ? 16 : 14;
    // With matching height this is 15 + CardsDealt: the first card lands on row 15, and the last
    // of 6 decks (311 dealt before it) on row 326 of 328.
    const int y = p.Height() - 52 * std::clamp(game.DecksInPlay, 1, 8) + game.CardsDealt - 1;
    if (y < 0 || y >= p.Height()) return;
    p.Line(0, y, right, y, RGB(0, 0, 0));
    if (PictureBox* control = DepthControl(1)) control->Refresh();
}

}  // namespace dmbj
