#pragma once
// A table of 640 x 480 with the dealer at the top, built into a back buffer and a screen picture of its own, with
// chip art whose columns are plain blocks of known colours: a chip drawn whole fills its rectangle with its face's
// colour, a stacked chip only the strip of its edge.
#include <memory>

#include "builder/BuilderFixture.h"
#include "geometry/TablePictures.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"

namespace dmbj::test {

class ChipTable : public BuilderTest {
public:
    void SetUp() override {
        BuilderTest::SetUp();
        ResetScreenUpdates();
        back = std::make_unique<PictureSurface>(640, 440, RGB(255, 255, 255));
        screen = std::make_unique<PictureSurface>(640, 440, RGB(128, 0, 0));
        AttachBackBuffer(back.get());
        TableTargets().Screen = screen->hDC();
        ASSERT_TRUE(Build(3, 0));
        MakeChipArt();
        game.CurrentPlayer.ChipTextColor = 0xFFFFFF;
        BitBlt(screen->hDC(), 0, 0, 640, 440, back->hDC(), 0, 0, SRCCOPY);
    }
    void TearDown() override {
        AttachBackBuffer(nullptr);
        TableTargets().Screen = 0;
        game.ChipImageDC = 0;
        ResetScreenUpdates();
    }

    // Face n of the chip art (0..6, 10..12) and the marker button (9).
    static ColorRef Face(int n) { return RGB(30 + 17 * n, 200 - 11 * n, 60 + 13 * n); }

    void MakeChipArt() {
        const int cw = game.ChipWidth, ch = game.ChipHeight;
        art = std::make_unique<PictureSurface>(game.ChipArtLeft + 13 * (cw + 1), 2 * ch + 8, RGB(255, 255, 255));
        for (int n = 0; n <= 12; ++n) {
            const ColorRef c = n == 7 || n == 8 ? RGB(0, 0, 0) : Face(n);
            art->Line(game.ChipArtLeft + n * (cw + 1), 0, game.ChipArtLeft + n * (cw + 1) + cw - 1, 2 * ch + 7, c,
                      LineForm::FilledBox);
        }
        game.ChipImageDC = art->hDC();
    }

    static void Dot(PictureSurface& s, int x, int y, ColorRef c) { s.Image().setPixel(x, y, ToQRgb(c)); }
    ColorRef At(int x, int y) const { return back->Pixel(x, y); }
    ColorRef OnScreen(int x, int y) const { return screen->Pixel(x, y); }
    // The clean table at a point.
    ColorRef Clean(int x, int y) {
        if (!clean) {
            clean = std::make_unique<PictureSurface>(640, 440);
            const GdiHandle held = TableTargets().Back;
            TableTargets().Back = clean->hDC();
            RestoreBackgroundRect(0, 0, 640, 440);
            TableTargets().Back = held;
        }
        return clean->Pixel(x, y);
    }

    std::unique_ptr<PictureSurface> back, screen, art, clean;
};

}  // namespace dmbj::test
