#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "round/TournamentFiles.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"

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

// The tournament history of a four-round tournament in a data folder of its own, open as at a tournament's start.
class TournamentHistory {
public:
    TournamentHistory() {
        using namespace dmbj;
        game = GameState{};
        game.DataPath = dir_.path() + QLatin1Char('/');
        game.CurrentTournamentDef.Rounds = 4;
        OpenTournamentLogFile();
    }
    ~TournamentHistory() { dmbj::CloseSessionFiles(); }

private:
    QTemporaryDir dir_;
};

// The Start button of a tournament: every record its rounds can use blanked, the window waiting meanwhile.
void BM_TournamentHistoryBlanking(benchmark::State& state) {
    TournamentHistory history;
    for (auto _ : state) {
        if (!dmbj::OpenTournamentHistoryAfresh()) {
            state.SkipWithError("the history could not be written");
            break;
        }
    }
}
BENCHMARK(BM_TournamentHistoryBlanking)->Unit(benchmark::kMillisecond);

// One hand's record written into that history, the cost each hand of a tournament adds.
void BM_TournamentHandRecordWrite(benchmark::State& state) {
    TournamentHistory history;
    dmbj::OpenTournamentHistoryAfresh();
    const QByteArray record(dmbj::TournamentLogRecord::Size, '\1');
    int n = 0;
    for (auto _ : state) {
        if (!dmbj::TournamentLogFile().Write(250 + n++ % 1000, record)) {
            state.SkipWithError("the record could not be written");
            break;
        }
    }
}
BENCHMARK(BM_TournamentHandRecordWrite)->Unit(benchmark::kMillisecond);

}  // namespace
