/*
 * Holds a fixed list of wave files in the share folder to one format, a length range and a
 * loudness range. The reader walks the RIFF chunks itself and hands back the samples or a text
 * saying what is wrong, and the test stops at that text before it judges any sample.
 */
#include <gtest/gtest.h>
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace dmbj {
namespace {

// What a shipped wave file holds, read from its chunks; `error` says what is wrong with it.
struct Wave {
    QString error;
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int> samples;
    // Counts samples, not frames, so the length is right for one channel only; a zero rate gives 0
    // instead of a division by zero.
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

Wave Bad(const QString& error) {
    Wave w;
    w.error = error;
    return w;
}

// Chunks start at offset 12, each with a four-byte id and a little-endian size; ids other than
// "fmt " and "data" are stepped over.
Wave ReadWave(const QString& path) {
    Wave w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return Bad(QStringLiteral("missing"));
    const QByteArray b = f.readAll();
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return Bad(QStringLiteral("not RIFF/WAVE"));
    // The RIFF size leaves out the first eight bytes: a file of 1044 bytes must state 1036.
    if (u32(4) != static_cast<quint32>(b.size() - 8))
        return Bad(QStringLiteral("RIFF size differs from the file"));
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(at + 4);
        // Checked before the body is read, so the reads below stay inside the buffer; the loop
        // condition keeps the subtraction from going negative.
        if (size > static_cast<quint32>(b.size() - at - 8))
            return Bad(QStringLiteral("chunk runs past the end"));
        if (id == "fmt " && size >= 16) {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = static_cast<int>(u32(at + 12));
            w.bits = u16(at + 22);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Bad(QStringLiteral("data before fmt"));
            // Takes the data as 16-bit samples whatever the fmt chunk says, and drops an odd last
            // byte.
            for (quint32 i = 0; i + 1 < size; i += 2)
                w.samples.push_back(qFromLittleEndian<qint16>(b.constData() + at + 8 + i));
        }
        // RIFF pads chunks to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) w.error = QStringLiteral("no fmt chunk");
    return w;
}

QStringList ShippedSounds() {
    QStringList names = {"cl1",     "shuf", "chips2", "drip2",   "buzz", "push2", "chipin2",
                         "stupid2", "fl4",  "bust",   "over",    "toomuch", "or", "thats"};
    for (int n = 2; n <= 21; ++n) names << QString::number(n);
    for (int n = 13; n <= 20; ++n) names << QString::number(n) + "b";
    for (QString& n : names) n += ".wav";
    return names;
}

TEST(SoundFilesTest, EveryShippedSoundIsAShortCleanMonoWave) {
    const QDir share(dmbj::BuildShareFolder());
    const QStringList names = ShippedSounds();
    // 14 words and effects, 20 totals from 2 to 21 and 8 second readings from 13b to 20b make 42.
    ASSERT_EQ(names.size(), 9 + 33);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const Wave w = ReadWave(share.filePath(name));
        ASSERT_TRUE(w.error.isEmpty()) << w.error.toStdString();
        EXPECT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 16000 || w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_GE(w.Seconds(), 0.1);
        EXPECT_LE(w.Seconds(), 1.0) << "a synchronous sound holds the program for its length";
        int peak = 0, atFullScale = 0;
        for (int s : w.samples) {
            peak = std::max(peak, std::abs(s));
            // Both -32767 and -32768 count as full scale.
            if (s >= 32767 || s <= -32767) ++atFullScale;
        }
        EXPECT_EQ(atFullScale, 0) << "clipped";
        EXPECT_GT(peak, 32768 / 4) << "too quiet";
        ASSERT_FALSE(w.samples.empty());
        EXPECT_LT(std::abs(w.samples.front()), 1000) << "starts with a click";
        EXPECT_LT(std::abs(w.samples.back()), 1000) << "ends with a click";
    }
}

}  // namespace
}  // namespace dmbj
