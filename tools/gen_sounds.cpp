// Writes the table's sound effects, synthesised here, and copies the dealer's voice files from the assets
// folder (assets/voice, made by tools/make_voice.sh) beside them. All are 16-bit PCM mono wave files.
//   gen_sounds <assets folder> <output folder>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = std::numbers::pi;

using Samples = std::vector<double>;

// A small repeatable noise source, so that every build writes the same files.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next() {  // -1 to 1
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

  private:
    std::uint32_t state_;
};

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * Rate), 0.0);
}

// Adds `part` into `into` from `at` seconds on, growing `into` as needed.
void MixAt(Samples& into, const Samples& part, double at, double gain = 1.0) {
    const auto start = static_cast<std::size_t>(at * Rate);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

// One-pole filters: a low pass with its corner at `hz`, and the high pass that is its complement.
Samples LowPass(const Samples& in, double hz) {
    const double a = 1.0 - std::exp(-2.0 * Pi * hz / Rate);
    Samples out(in.size());
    double y = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = y += a * (in[i] - y);
    return out;
}

Samples HighPass(const Samples& in, double hz) {
    Samples low = LowPass(in, hz), out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = in[i] - low[i];
    return out;
}

Samples BandPass(const Samples& in, double lowHz, double highHz) {
    return LowPass(HighPass(in, lowHz), highHz);
}

// Noise shaped by an envelope of the time in seconds.
Samples ShapedNoise(double seconds, std::uint32_t seed, const std::function<double(double)>& envelope) {
    Noise noise(seed);
    Samples s = Silence(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = noise.Next() * envelope(static_cast<double>(i) / Rate);
    return s;
}

// A struck piece of clay or metal: a few inharmonic partials that die away fast.
Samples Clink(double baseHz, double seconds, double decay) {
    const double partials[][2] = {{1.0, 1.0}, {2.32, 0.6}, {3.71, 0.35}, {5.12, 0.2}};
    Samples s = Silence(seconds);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double v = 0.0;
        for (const auto& p : partials)
            v += p[1] * std::sin(2.0 * Pi * baseHz * p[0] * t) * std::exp(-t * decay * p[0]);
        s[i] = v * std::min(1.0, t / 0.0008);
    }
    return s;
}

// A tone gliding from one pitch to another, with a few harmonics of given weights.
Samples Glide(double fromHz, double toHz, double seconds, const std::vector<double>& harmonics) {
    Samples s = Silence(seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double f = fromHz + (toHz - fromHz) * static_cast<double>(i) / static_cast<double>(s.size());
        phase += 2.0 * Pi * f / Rate;
        double v = 0.0;
        for (std::size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        s[i] = v;
    }
    return s;
}

// Multiplies by an envelope of the time in seconds.
void Shape(Samples& s, const std::function<double(double)>& envelope) {
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= envelope(static_cast<double>(i) / Rate);
}

// Attack and release ramps of the given lengths, so that no sound starts or ends with a click.
std::function<double(double)> Ramps(double total, double attack, double release) {
    return [=](double t) { return std::clamp(std::min(t / attack, (total - t) / release), 0.0, 1.0); };
}

// ---- the effects ----

Samples CardSlide() {  // a card sliding off the shoe onto the felt
    const double len = 0.13;
    Samples s = BandPass(
        ShapedNoise(len, 11, [](double t) { return std::min(1.0, t / 0.012) * std::exp(-t * 28.0); }), 1800.0,
        6500.0);
    MixAt(s, LowPass(ShapedNoise(0.03, 12, [](double t) { return std::exp(-t * 150.0); }), 400.0), 0.09, 1.5);
    return s;
}

Samples CardTurn() {  // a card turned over on the felt: a short flick of the edge, then the face slapped down
    Samples s = BandPass(
        ShapedNoise(0.05, 51, [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t * 70.0); }), 2500.0,
        8000.0);
    MixAt(s, LowPass(ShapedNoise(0.04, 52, [](double t) { return std::exp(-t * 120.0); }), 700.0), 0.07, 1.8);
    MixAt(s, Silence(0.12), 0.0);
    return s;
}

Samples Shuffle() {  // a riffle: many cards falling together quickly, loudest in the middle
    const double len = 0.85;
    Samples s = Silence(len);
    Noise jitter(21);
    for (int i = 0; i < 52; ++i) {
        const double at = 0.03 + 0.74 * i / 52.0 + 0.004 * jitter.Next();
        const double gain = 0.5 + 0.5 * std::sin(Pi * at / len);
        MixAt(s,
              BandPass(ShapedNoise(0.012, 100 + i, [](double t) { return std::exp(-t * 400.0); }), 1200.0,
                       7000.0),
              at, gain);
    }
    MixAt(s,
          BandPass(ShapedNoise(len, 22, [len](double t) { return 0.12 * std::sin(Pi * t / len); }), 800.0,
                   5000.0),
          0.0);
    return s;
}

Samples Chips() {  // chips put down one after another on a stack
    Samples s = Silence(0.05);
    const double times[] = {0.0, 0.06, 0.11, 0.17, 0.21, 0.26};
    const double pitch[] = {2900.0, 3150.0, 2750.0, 3300.0, 3000.0, 3200.0};
    for (int i = 0; i < 6; ++i) MixAt(s, Clink(pitch[i], 0.12, 55.0), times[i], 1.0 - 0.08 * i);
    return s;
}

Samples Drip() {  // a drop falling into water: a short rising whistle
    const double len = 0.16;
    Samples s = Glide(500.0, 1500.0, len, {1.0, 0.15});
    Shape(s, [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t * 30.0); });
    return s;
}

Samples Buzz() {  // the buzzer of a wrong play
    const double len = 0.4;
    std::vector<double> harmonics;
    for (int h = 1; h <= 15; ++h) harmonics.push_back((h % 2 ? 1.0 : 0.5) / h);
    Samples s = Glide(120.0, 116.0, len, harmonics);
    s = LowPass(s, 2500.0);
    Shape(s, Ramps(len, 0.01, 0.04));
    return s;
}

Samples Push() {  // a bet left standing: the chips are tapped once, a low neutral knock
    Samples s = LowPass(ShapedNoise(0.05, 31, [](double t) { return std::exp(-t * 90.0); }), 900.0);
    MixAt(s, Clink(1900.0, 0.18, 30.0), 0.005, 0.5);
    MixAt(s, Clink(1900.0, 0.18, 30.0), 0.11, 0.4);
    return s;
}

Samples ChipIn() {  // the dealer rakes a lost bet in: a slide, then the chips drop into the tray
    const double len = 0.2;
    Samples s = BandPass(ShapedNoise(len, 41, [len](double t) { return 0.6 * std::sin(Pi * t / len); }),
                         700.0, 4000.0);
    MixAt(s, Clink(2600.0, 0.12, 60.0), 0.17, 0.9);
    MixAt(s, Clink(2400.0, 0.12, 60.0), 0.22, 0.7);
    return s;
}

Samples OddPlay() {  // a doubtful "uh-oh": two falling notes
    std::vector<double> voice = {1.0, 0.5, 0.25, 0.12};
    Samples first = Glide(440.0, 430.0, 0.2, voice), second = Glide(370.0, 330.0, 0.32, voice);
    Shape(first, Ramps(0.2, 0.015, 0.04));
    Shape(second, Ramps(0.32, 0.015, 0.12));
    Samples s;
    MixAt(s, first, 0.0);
    MixAt(s, second, 0.22);
    return LowPass(s, 3000.0);
}

// ---- output ----

// Scales so that the loudest sample is `peak` of full scale, fades the first and last few milliseconds in and
// out and writes a 16-bit PCM mono wave file.
bool WriteWave(const QString& path, Samples s, double peak) {
    double loudest = 0.0;
    for (double v : s) loudest = std::max(loudest, std::abs(v));
    if (loudest <= 0.0 || peak <= 0.0 || peak > 1.0) return false;
    const std::size_t fade = std::min<std::size_t>(s.size(), Rate / 200);
    for (std::size_t i = 0; i < fade; ++i) {
        s[i] *= static_cast<double>(i) / static_cast<double>(fade);
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }

    QByteArray bytes;
    auto u16 = [&](std::uint32_t v) {
        bytes.append(static_cast<char>(v & 0xFF));
        bytes.append(static_cast<char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const auto dataSize = static_cast<std::uint32_t>(s.size() * 2);
    bytes.append("RIFF");
    u32(36 + dataSize);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    u32(Rate * 2);  // bytes a second
    u16(2);         // bytes a sample
    u16(16);        // bits a sample
    bytes.append("data");
    u32(dataSize);
    for (double v : s) {
        const auto sample = static_cast<std::int16_t>(std::lround(v / loudest * peak * 32767.0));
        u16(static_cast<std::uint16_t>(sample));
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_sounds <assets folder> <output folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1])), out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) return 1;

    struct Effect {
        const char* file;
        Samples (*make)();
        double peak;  // the dense tones peak lower, so that all sound about as loud
    };
    const Effect effects[] = {{"cl1.wav", CardSlide, 0.7},  {"shuf.wav", Shuffle, 0.7},
                              {"chips2.wav", Chips, 0.7},   {"drip2.wav", Drip, 0.6},
                              {"buzz.wav", Buzz, 0.4},      {"push2.wav", Push, 0.7},
                              {"chipin2.wav", ChipIn, 0.7}, {"stupid2.wav", OddPlay, 0.45},
                              {"fl4.wav", CardTurn, 0.7}};
    for (const Effect& e : effects) {
        if (!WriteWave(out.filePath(QString::fromLatin1(e.file)), e.make(), e.peak)) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", e.file);
            return 1;
        }
    }

    const QDir voice(assets.filePath(QStringLiteral("voice")));
    const QStringList words = voice.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    if (words.isEmpty()) {
        std::fprintf(stderr, "gen_sounds: no voice files in %s\n", qPrintable(voice.path()));
        return 1;
    }
    for (const QString& word : words) {
        const QString target = out.filePath(word);
        QFile::remove(target);
        if (!QFile::copy(voice.filePath(word), target)) {
            std::fprintf(stderr, "gen_sounds: cannot copy %s\n", qPrintable(word));
            return 1;
        }
    }
    return 0;
}
