// Every fuzz target of fuzz/ over its seed file, every truncation of it, a fixed set of mutations and every
// crash input kept under fuzz/crashes/<target>/: each run returns, and the target's own checks hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "platform/Clock.h"
#include "presentation/StatusLine.h"
#include "support/Seams.h"

#define DMBJ_FUZZ_TARGETS(X) \
    X(names) X(strategy) X(bet_strategy) X(error_tables) X(play_masks) X(over_under) X(bonuses) X(casinos) \
    X(stats) X(tournament) X(records) X(picture)

#define DMBJ_DECLARE(name) extern "C" int FuzzTarget_##name(const std::uint8_t*, std::size_t);
DMBJ_FUZZ_TARGETS(DMBJ_DECLARE)
#undef DMBJ_DECLARE

namespace dmbj {
namespace {

using TargetFn = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    std::string name;
    TargetFn run = nullptr;
    QString seedName;
    int recordLength = 0;
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

std::vector<Target> Targets() {
    std::vector<Target> out;
#define DMBJ_ENTRY(name) out.push_back({#name, FuzzTarget_##name, {}, 0});
    DMBJ_FUZZ_TARGETS(DMBJ_ENTRY)
#undef DMBJ_ENTRY
    QFile list(QStringLiteral(DMBJ_FUZZ_DIR "/targets.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().simplified().split(QLatin1Char(' '));
        if (parts.size() != 3 || parts[0].startsWith(QLatin1Char('#'))) continue;
        for (Target& t : out)
            if (parts[0] == QString::fromStdString(t.name)) {
                t.seedName = parts[1];
                t.recordLength = parts[2].toInt();
            }
    }
    return out;
}

QByteArray SeedOf(const Target& t) {
    for (const QString& folder : {fuzz::SeedFolder(QString::fromStdString(t.name)), fuzz::ShareFolder()}) {
        QFile f(folder + QLatin1Char('/') + t.seedName);
        if (f.open(QIODevice::ReadOnly)) return f.readAll();
    }
    return {};
}

// The lengths a seed is cut to: every length of a file up to 1 KB; of a larger one about 256 spread over it,
// plus the first 24 and the record boundaries with a byte either side of each.
std::vector<int> CutLengths(int size, int recordLength) {
    std::set<int> lengths;
    const int step = size <= 1024 ? 1 : size / 256;
    for (int n = 0; n <= size; n += step) lengths.insert(n);
    for (int n = 0; n <= 24 && n <= size; ++n) lengths.insert(n);
    if (recordLength > 0)
        for (int b = recordLength; b <= size + recordLength; b += recordLength)
            for (int n : {b - 1, b, b + 1})
                if (n >= 0 && n <= size) lengths.insert(n);
    lengths.insert(size);
    return {lengths.begin(), lengths.end()};
}

// One mutation of the seed from the generator: one to four edits, each a bit flip, a new byte, a 16-bit
// extreme written over two bytes, or a cut or repeat of a stretch.
QByteArray Mutate(const QByteArray& seed, std::mt19937& rng) {
    QByteArray b = seed;
    if (b.isEmpty()) b = QByteArray(16, '\0');
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !b.isEmpty(); ++e) {
        const auto at = static_cast<qsizetype>(rng() % static_cast<std::uint32_t>(b.size()));
        switch (rng() % 5) {
            case 0: b[at] = static_cast<char>(b[at] ^ (1 << (rng() % 8))); break;
            case 1: b[at] = static_cast<char>(rng() & 0xFF); break;
            case 2: {
                static constexpr std::uint16_t extremes[] = {0x7FFF, 0x8000, 0xFFFF, 0x0000, 0x0100, 0x270F, 0xD8F1};
                const std::uint16_t v = extremes[rng() % std::size(extremes)];
                b[at] = static_cast<char>(v & 0xFF);
                if (at + 1 < b.size()) b[at + 1] = static_cast<char>(v >> 8);
                break;
            }
            case 3: b.remove(at, static_cast<qsizetype>(rng() % 64)); break;
            default: b.insert(at, b.mid(at, static_cast<qsizetype>(rng() % 64))); break;
        }
    }
    return b;
}

void RunTarget(const Target& t, const QByteArray& bytes) {
    t.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

class LoaderFuzz : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        fuzz::SetFailureHandler([this](const std::string& what) { ADD_FAILURE() << input_ << ": " << what; });
        seed_ = SeedOf(GetParam());
        ASSERT_FALSE(seed_.isEmpty()) << "no seed " << GetParam().seedName.toStdString() << " for "
                                      << GetParam().name;
    }
    // Each run puts the harness's own seams in (answers for every box, a silent clock, its settings file): the
    // test's defaults go back in their place, so that a later test meets a box it did not script as a failure.
    void TearDown() override {
        fuzz::SetFailureHandler(nullptr);
        SetMessageWindowHook(nullptr);
        SetClock(nullptr);
        test::InstallTestDefaults();
    }
    // Runs one input; a failed check names it.
    void Try(const std::string& what, const QByteArray& bytes) {
        input_ = what;
        RunTarget(GetParam(), bytes);
    }
    QByteArray seed_;
    std::string input_;
};

TEST_P(LoaderFuzz, SeedAndEveryTruncation) {
    for (int n : CutLengths(static_cast<int>(seed_.size()), GetParam().recordLength)) {
        Try("seed cut to " + std::to_string(n) + " bytes", seed_.left(n));
        if (HasFailure()) return;
    }
}

TEST_P(LoaderFuzz, FixedMutations) {
    std::mt19937 rng(20261214u);
    for (int i = 0; i < 200; ++i) {
        Try("mutation " + std::to_string(i), Mutate(seed_, rng));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Loaders, LoaderFuzz, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

QDir KeptInputs(const Target& t) {
    return QDir(QStringLiteral(DMBJ_FUZZ_DIR "/crashes/") + QString::fromStdString(t.name), QString(), QDir::Name,
                QDir::Files);
}

std::vector<Target> TargetsWithKeptInputs() {
    std::vector<Target> out;
    for (const Target& t : Targets())
        if (!KeptInputs(t).entryList().isEmpty()) out.push_back(t);
    return out;
}

using LoaderKeptInputs = LoaderFuzz;

TEST_P(LoaderKeptInputs, EveryCrashInputKept) {
    const QDir dir = KeptInputs(GetParam());
    for (const QString& name : dir.entryList()) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        Try("kept input " + name.toStdString(), f.readAll());
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LoaderKeptInputs);
INSTANTIATE_TEST_SUITE_P(Loaders, LoaderKeptInputs, ::testing::ValuesIn(TargetsWithKeptInputs()),
                         [](const ::testing::TestParamInfo<Target>& info) { return info.param.name; });

}  // namespace
}  // namespace dmbj
