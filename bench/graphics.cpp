// Frame costs of the table drawing at 1600 x 1200: a full copy of the back buffer, a masked card (AND, then XOR),
// and the same copy onto the visible table with its repaint. Items per second are frames per second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/Gdi.h"
#include "platform/Picture.h"
#include "platform/TableScreen.h"

namespace {

using namespace dmbj;

constexpr int TableW = 1600, TableH = 1200;
// Both sides are the 67 x 92 card times 2.5: 167.5 rounded up to 168, and 230 exactly.
constexpr int CardW = 168, CardH = 230;  // a 67 x 92 card at the 1600 size

// Writes whole 32-bit words, so the picture must hold four bytes per pixel. Alpha is set to 0xFF
// and the seed is XORed into the colour bits, which makes pictures with different seeds differ at
// each pixel. With seed 0x123456, the pixel at x = 1, y = 1 has 7 + 13 = 0x14 and becomes
// 0xFF123442.
void FillPattern(Picture& p, std::uint32_t seed) {
    QImage& img = p.Image();
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) row[x] = 0xFF000000u | ((static_cast<std::uint32_t>(x * 7 + y * 13) ^ seed) & 0xFFFFFF);
    }
}

void BM_FullTableCopy(benchmark::State& state) {
    Picture back(TableW, TableH), screen(TableW, TableH);
    FillPattern(back, 0x123456);
    for (auto _ : state) {
        BitBlt(screen.hDC(), 0, 0, TableW, TableH, back.hDC(), 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullTableCopy)->Unit(benchmark::kMillisecond);

void BM_MaskedCardBlit(benchmark::State& state) {
    Picture back(TableW, TableH), mask(CardW, CardH), card(CardW, CardH);
    FillPattern(back, 0x0A0B0C);
    FillPattern(mask, 0x00FF00);
    FillPattern(card, 0x334455);
    int x = 0;
    for (auto _ : state) {
        // The AND must come first: it keeps the table's bits where the mask has ones and clears
        // the rest, and the XOR then puts the card's bits into what is left.
        BitBlt(back.hDC(), x, 500, CardW, CardH, mask.hDC(), 0, 0, SRCAND);
        BitBlt(back.hDC(), x, 500, CardW, CardH, card.hDC(), 0, 0, SRCINVERT);
        // The remainder keeps x below 1432, so the 168 wide card ends inside the 1600 wide table:
        // after 1428 comes 1435 % 1432 = 3.
        x = (x + 7) % (TableW - CardW);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MaskedCardBlit)->Unit(benchmark::kMicrosecond);

void BM_MirroredStretch(benchmark::State& state) {
    Picture back(TableW, TableH), edge(800, 300);
    FillPattern(edge, 0x445566);
    for (auto _ : state) {
        // The negative width makes the stretch run leftwards from x = 1600 to 800, which mirrors
        // the picture into the lower right quarter. Taking 798 source columns for 800 on the table
        // forces real scaling instead of a plain copy.
        StretchBlt(back.hDC(), TableW, TableH - 300, -TableW / 2, 300, edge.hDC(), 0, 0, 798, 300, SRCINVERT);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MirroredStretch)->Unit(benchmark::kMillisecond);

void BM_FullCopyToVisibleTable(benchmark::State& state) {
    TableScreen screen;
    screen.resize(TableW, TableH);
    screen.show();
    // Handles the events of showing the window before the clock starts, so the first iteration
    // doesn't pay for them.
    QCoreApplication::processEvents();
    Picture back(TableW, TableH);
    FillPattern(back, 0x654321);
    for (auto _ : state) {
        // No events are processed inside the loop, so painting that waits for the event loop is
        // not part of the measured time.
        BitBlt(screen.hDC(), 0, 0, TableW, TableH, back.hDC(), 0, 0, SRCCOPY);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullCopyToVisibleTable)->Unit(benchmark::kMillisecond);

void BM_CardCopyToVisibleTable(benchmark::State& state) {
    TableScreen screen;
    screen.resize(TableW, TableH);
    screen.show();
    QCoreApplication::processEvents();
    Picture back(TableW, TableH);
    FillPattern(back, 0x654321);
    int x = 0;
    for (auto _ : state) {
        // Source and destination use the same x and y, as when one card's place is brought up to
        // date from the back buffer.
        BitBlt(screen.hDC(), x, 500, CardW, CardH, back.hDC(), x, 500, SRCCOPY);
        x = (x + 7) % (TableW - CardW);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CardCopyToVisibleTable)->Unit(benchmark::kMicrosecond);

}  // namespace
