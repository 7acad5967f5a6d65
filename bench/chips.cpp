// Cost of one frame of a chip glide at 1600 x 1200 (the strip under the last frame restored, the new one saved, a
// stack of six chips drawn and both strips copied to the visible table), beside one whole rack redraw. Items per
// second are frames per second.
#include <benchmark/benchmark.h>

#include "geometry/TablePictures.h"
#include "platform/PictureSurface.h"
#include "presentation/ChipDrag.h"
#include "presentation/Chips.h"
#include "shared/GameState.h"

namespace {

using namespace dmbj;

struct Table {
    PictureSurface back{1600, 1100, RGB(0, 128, 0)};
    PictureSurface screen{1600, 1100, RGB(128, 0, 0)};
    PictureSurface art;
    Table() {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        game.TableSize = 5;
        game.ChipWidth = 83;  // 33 x 25 at the 1600 size
        game.ChipHeight = 63;
        game.ChipStep = 8;
        game.ChipEdgeHeight = 28;
        art.SetPixelSize(13 * 84 + 2, 2 * 63 + 8);
        for (int n = 0; n <= 12; ++n)
            art.Line(1 + n * 84, 0, n * 84 + 83, 2 * 63 + 7, n == 7 || n == 8 ? RGB(0, 0, 0) : RGB(20 * n, 100, 200 - 9 * n),
                     LineForm::FilledBox);
        game.ChipImageDC = art.hDC();
        AttachBackBuffer(&back);
        TableTargets().Screen = screen.hDC();
    }
    ~Table() {
        AttachBackBuffer(nullptr);
        TableTargets().Screen = 0;
    }
};

void BM_ChipGlideFrame(benchmark::State& state) {
    Table t;
    game.DragSource = -2;
    game.DragAmount = Currency(1136);  // six chips
    game.DragChipCount = CountChipsForAmount(game.DragAmount);
    float x = 100;
    for (auto _ : state) {
        DrawCarriedChips(x, 600);
        x = x > 1400 ? 100 : x + 17;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChipGlideFrame)->Unit(benchmark::kMicrosecond);

void BM_RackRedraw(benchmark::State& state) {
    Table t;
    for (int k = 0; k < 7; ++k) game.RackStackPos[static_cast<std::size_t>(k)] = QPoint(1000 + 90 * k, 1000 - (k < 2 ? 100 : 0));
    game.TableMinBet = Currency(5);
    game.Bankroll = Currency(1000);
    for (auto _ : state) {
        game.RackChipsShown.fill(-1);
        UpdateChipRack(-1, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
