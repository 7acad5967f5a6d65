#include "presentation/DepthPictures.h"

#include <algorithm>

#include "shared/GameState.h"

namespace dmbj {

namespace {

int PictureHeight() { return std::clamp(game.DecksInPlay, 1, 8) * 52 + 16; }

}  // namespace

PictureSurface& DepthPicture(int index) {
    static PictureSurface pictures[2] = {PictureSurface(17, PictureHeight()), PictureSurface(17, PictureHeight())};
    return pictures[index == 0 ? 0 : 1];
}

void ClearDepthPictures() {
    for (int i = 0; i < 2; ++i) {
        PictureSurface& p = DepthPicture(i);
        p.SetPixelSize(17, PictureHeight());
        p.SetBackColor(RGB(255, 255, 255));
        p.Cls();
    }
}

void DrawDepthTick() {
    PictureSurface& p = DepthPicture(1);
    if (p.Height() != PictureHeight()) ClearDepthPictures();
    const int right = game.CurrentPlayer.ShuffleTrackOptions[3] == 0 ? 16 : 14;
    const int y = p.Height() - 52 * std::clamp(game.DecksInPlay, 1, 8) + game.CardsDealt - 1;
    if (y < 0 || y >= p.Height()) return;
    p.Line(0, y, right, y, RGB(0, 0, 0));
}

}  // namespace dmbj
