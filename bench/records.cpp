#include <benchmark/benchmark.h>

#include "platform/RecordCodec.h"

namespace {

struct Rec {
    static constexpr int Size = 8780;
    QByteArray Raw;
    std::array<std::int16_t, 1000> Values{};
    template <class Self, class IO>
    static void Fields(Self& r, IO& io) { io.I16Array(100, r.Values); }
};

void BM_DecodeEncodeRecord(benchmark::State& state) {
    QByteArray bytes(Rec::Size, '\1');
    for (auto _ : state) {
        auto r = dmbj::DecodeRecord<Rec>(bytes);
        benchmark::DoNotOptimize(dmbj::EncodeRecord(r));
    }
}
BENCHMARK(BM_DecodeEncodeRecord);

}  // namespace
