#pragma once
// A 640 x 440 table with the dealer at the top for the drawing tests: a back buffer and a screen attached, two
// clean pieces whose pixels tell where they came from (red = x & 255, green = y & 255, blue = the piece's tag),
// and small synthetic card art: white blank faces, a blue back, black masks and a mark picture whose pixels
// also tell their place, with marks of 3 x 3 pixels so that no two pips of a face overlap.
#include <gtest/gtest.h>

#include <memory>

#include "builder/TablePainting.h"
#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardFaces.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj::test {

constexpr int FirstPieceTag = 1, SecondPieceTag = 2, MarkTag = 3, CourtTag = 4;
constexpr ColorRef Felt = RGB(0, 0, 0);
const ColorRef BackDesign = RGB(10, 20, 200);
const ColorRef White = RGB(255, 255, 255);

inline QRgb Tagged(int x, int y, int tag) { return qRgb(x & 255, y & 255, tag); }

inline void FillPattern(GdiHandle dc, int tag) {
    QImage* img = DcImage(dc);
    for (int y = 0; y < img->height(); ++y)
        for (int x = 0; x < img->width(); ++x) img->setPixel(x, y, Tagged(x, y, tag));
}

inline void FillRect(GdiHandle dc, int x, int y, int w, int h, ColorRef c) {
    QImage* img = DcImage(dc);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (img->valid(i, j)) img->setPixel(i, j, ToQRgb(c));
}

inline QRgb Px(GdiHandle dc, int x, int y) {
    const QImage* img = DcImage(dc);
    if (!img || !img->valid(x, y)) return 0;
    return img->pixel(x, y) | 0xFF000000u;
}
inline QRgb Rgb(ColorRef c) { return ToQRgb(c) | 0xFF000000u; }

class TableDrawTest : public ::testing::Test {
protected:
    static constexpr int W = 67, H = 92, Split = 200;

    void SetUp() override {
        game = GameState{};
        ResetScreenUpdates();
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        game.CurrentPlayer.AnimationSpeed = 2;
        game.TableWidth = 640;
        game.TableHeight = 440;
        game.CardWidth = W;
        game.CardHeight = H;
        game.CurrentDealerSide = DealerSide::Top;
        for (auto& r : game.SeatDirtyRect) r = {9999, 9999, 0, 0};
        // The clean table: both pieces as large as the table, so every cut reads inside them.
        first_ = std::make_unique<Picture>(640, 440, RGB(0, 0, 0));
        FillPattern(first_->hDC(), FirstPieceTag);
        game.TableBackgroundDC = first_->hDC();
        TablePaint().BackgroundSplit = Split;
        TablePaint().thetable.SetPixelSize(640, 440);
        FillPattern(TablePaint().thetable.hDC(), SecondPieceTag);
        back_.SetPixelSize(640, 480);  // taller than the table, to see what runs past its bottom edge
        back_.SetBackColor(Felt);
        AttachBackBuffer(&back_);
        screen_ = std::make_unique<Picture>(640, 480, RGB(0, 0, 0));
        TableTargets().Screen = screen_->hDC();
        MakeCardArt();
    }

    void TearDown() override {
        TableTargets() = TableDrawTargets{};
        ResetScreenUpdates();
        TablePaint().BackgroundSplit = 0;
        TablePaint().thetable.SetPixelSize(1, 1);
        game = GameState{};
    }

    // Card art of a 67 x 92 card with marks of 3 x 3 pixels.
    void MakeCardArt() {
        game.PipWidth = 4;
        game.PipHeight = 4;
        game.CornerSuitWidth = 4;
        game.CornerSuitHeight = 4;
        game.RankGlyphWidth = 5;
        game.RankGlyphHeight = 4;
        game.RankStripTop = 20;
        game.TurnedMarksLeft = 60;
        game.CourtArtWidth = 5;
        game.CourtArtHeight = 5;
        game.CourtArtX = 30;
        game.CourtArtY = 40;
        game.CardBackTop = 1;
        ComputeFaceGeometry();
        faces_ = std::make_unique<Picture>(W + 2, 6 * H, White);
        FillRect(faces_->hDC(), 1, 1, W, H, BackDesign);  // the back design; the blank face below stays white
        game.CardFaceDC = faces_->hDC();
        sideways_ = std::make_unique<Picture>(H + 2, 6 * W, White);
        FillRect(sideways_->hDC(), 1, 1, H, W, BackDesign);
        game.CardFaceSidewaysDC = sideways_->hDC();
        marks_ = std::make_unique<Picture>(200, 100, White);
        FillPattern(marks_->hDC(), MarkTag);
        game.PipImageDC = marks_->hDC();
        courts_ = std::make_unique<Picture>(100, 100, White);
        FillPattern(courts_->hDC(), CourtTag);
        game.CourtImageDC = courts_->hDC();
        game.CourtImageSidewaysDC = courts_->hDC();
        CardArtHolders& h = CardArtPictures();
        h.cardarea.SetPixelSize(H, H);
        h.cardarea.SetBackColor(White);
        h.cardareah.SetPixelSize(W, 12);
        h.cardareah.SetBackColor(RGB(0, 0, 0));
        h.cardareav.SetPixelSize(12, W);
        h.cardareav.SetBackColor(RGB(0, 0, 0));
    }

    static void Lay(int slot, int code) {
        const auto s = static_cast<std::size_t>(slot);
        game.TableCards[s] = static_cast<std::int16_t>(code);
        game.RoundCards[s] = static_cast<std::int16_t>(code);
        const int rank = (code - 1) % 13 + 1;
        game.CardValues[s] = static_cast<std::int16_t>(rank > 10 ? 10 : rank);
    }

    GdiHandle Back() const { return back_.hDC(); }
    GdiHandle Screen() const { return screen_->hDC(); }
    // The clean table's pixel at a place, as the dealer-at-top cut gives it.
    static QRgb Clean(int x, int y) {
        return y < Split ? Tagged(x, y, FirstPieceTag) | 0xFF000000u : Tagged(x, y - Split, SecondPieceTag) | 0xFF000000u;
    }

    InstantClockScope clock;
    RecordingSoundSink sound;
    PictureSurface back_;
    std::unique_ptr<Picture> first_, screen_, faces_, sideways_, marks_, courts_;
};

}  // namespace dmbj::test
