// One whole card-image build at 1600 x 1200 (card set 3, 134 x 184 cards): every picture file read from disk,
// the six graphics slots made, the holders cut and every measure computed. Once over large synthetic bitmaps
// written into a temporary folder, once over the card-set pictures the build ships.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "geometry/CardImages.h"
#include "geometry/TableFormats.h"
#include "platform/Paths.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace {

using namespace dmbj;

void WriteBitmap(const QString& path, int width, int height, int seed) {
    QImage img(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < width * 3; ++x) row[x] = static_cast<uchar>((x * 7 + y * 13 + seed) & 0xFF);
    }
    img.save(path, "BMP");
}

void SetUpTable1600(const QString& folder) {
    game = GameState{};
    game.DataPath = folder;
    game.CurrentPlayer.TableSize = 5;
    game.CurrentPlayer.TableFormat = 3;
    SetTableScale();
    game.CardImageScaleNum = game.CardSizeScaleNum = 20;
    game.CardImageScaleDen = game.CardSizeScaleDen = 10;
    game.TableWidth = 1600;
    game.TableHeight = 1100;
    game.CardWidth = 134;
    game.CardHeight = 184;
}

void BM_CardImageBuild1600(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const struct {
        const char* name;
        int w, h;
    } files[] = {{"set3b.bmp", 860, 425},  {"set3ch.bmp", 880, 110}, {"set3am.bmp", 720, 640},
                 {"set3xx.bmp", 700, 200}, {"set3c1m.bmp", 1480, 560}, {"set3c2m.bmp", 1760, 760},
                 {"set2c3.bmp", 420, 60}};
    int seed = 0;
    for (const auto& f : files) WriteBitmap(folder + f.name, f.w, f.h, seed += 17);

    SetUpTable1600(folder);
    for (auto _ : state) {
        BuildCardImages();
        benchmark::ClobberMemory();
    }
    if (!game.PictureLoadFailures.isEmpty()) state.SkipWithError("a picture file was not loaded");
    ReleaseCardImages();
    UnloadCardSetWindow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardImageBuild1600)->Unit(benchmark::kMillisecond);

// The same over the card-set pictures the build ships.
void BM_CardImageBuild1600Shipped(benchmark::State& state) {
    SetUpTable1600(dmbj::BuildShareFolder() + "/");
    for (auto _ : state) {
        BuildCardImages();
        benchmark::ClobberMemory();
    }
    if (!game.PictureLoadFailures.isEmpty()) state.SkipWithError("a shipped picture file was not loaded");
    ReleaseCardImages();
    UnloadCardSetWindow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardImageBuild1600Shipped)->Unit(benchmark::kMillisecond);

}  // namespace
