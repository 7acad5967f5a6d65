// Card drawing at 1600 x 1200: one frame of a card's flight (the previous frame's place restored on the screen,
// the card stretched onto it), laying a dealt card (face composed, ends masked, shown), and a full copy of the
// back buffer to the screen for comparison. Items per second are frames (cards) per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/CardFaces.h"
#include "shared/GameState.h"

namespace {

using namespace dmbj;

constexpr int TableW = 1600, TableH = 1200;
constexpr int CardW = 134, CardH = 184;  // a 67 x 92 card at the 1600 size

struct Table {
    PictureSurface back{TableW, TableH, RGB(0, 128, 0)};
    Picture screen{TableW, TableH, RGB(0, 0, 0)};
    Picture faces{CardW + 2, 6 * CardH, RGB(255, 255, 255)};
    Picture marks{400, 300, RGB(0, 0, 0)};
    Table() {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        game.TableWidth = TableW;
        game.TableHeight = TableH;
        game.CardWidth = CardW;
        game.CardHeight = CardH;
        AttachBackBuffer(&back);
        TableTargets().Screen = screen.hDC();
        game.CardFaceDC = faces.hDC();
        game.PipImageDC = marks.hDC();
        game.CourtImageDC = marks.hDC();
        CardArtHolders& h = CardArtPictures();
        h.cardarea.SetPixelSize(CardH, CardH);
        h.cardareah.SetPixelSize(CardW, 12);
        h.cardareav.SetPixelSize(12, CardW);
        ComputeFaceGeometry();
        game.CardPlace[60] = {700, 800};
    }
    ~Table() {
        TableTargets() = TableDrawTargets{};
        game = GameState{};
    }
};

void BM_CardFlightFrame(benchmark::State& state) {
    Table t;
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    int x = 100, px = 100;
    for (auto _ : state) {
        CopyRectToScreen(px, 300, CardW + 20, CardH);
        StretchBlt(t.screen.hDC(), x, 300, CardW - (x % 40), CardH, area, 0, 0, CardW, CardH, SRCCOPY);
        px = x;
        x = x >= TableW - 2 * CardW ? 100 : x + 9;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardFlightFrame)->Unit(benchmark::kMicrosecond);

void BM_LayDealtCard(benchmark::State& state) {
    Table t;
    int code = 1;
    for (auto _ : state) {
        game.TableCards[60] = static_cast<std::int16_t>(code);
        game.CardValues[60] = 5;
        game.CardCounted[60] = 'Y';
        DrawCardAtSlot(60, code, 1);
        code = code % 52 + 1;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayDealtCard)->Unit(benchmark::kMicrosecond);

void BM_WholeTableToScreen(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        CopyRectToScreen(0, 0, TableW, TableH);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeTableToScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
