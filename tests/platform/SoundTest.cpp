/*
 * Checks sound requests at both ends: that they reach the installed sink unchanged, and that the
 * real output copes with missing files and plays a small generated one. The sink and the search
 * folders are process-wide, so the two tests that use the real output clear the folders and
 * install the test defaults again before they end. Time limits stand in for listening: a play that
 * hangs fails the test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

TEST(Sound, TheRecordingSinkGetsEveryNameAsAsked) {
    // Building the sink is enough to install it, so it must exist before the first request.
    test::RecordingSoundSink sink;
    PlaySoundFile("cl1.wav", false);
    PlaySoundFile("shuf.wav", true);
    SetSoundVolume(0x0500'0500u);
    StopSound();
    EXPECT_EQ(sink.Names(), (QStringList{"cl1.wav", "shuf.wav"}));
    EXPECT_FALSE(sink.played[0].synchronous);
    EXPECT_TRUE(sink.played[1].synchronous);
    EXPECT_EQ(sink.volumes, (std::vector<quint32>{0x0500'0500u}));
    EXPECT_EQ(sink.stops, 1);
}

TEST(Sound, AMissingFilePlaysNothingAndReturnsAtOnceEvenSynchronously) {
    SetSoundSink(nullptr);  // the real output
    QTemporaryDir dir;
    SetSoundFolders({dir.path()});
    // Synchronous requests would wait for a sound to end; with no file there is nothing to wait
    // for, so all the calls together must stay under a second.
    const qint64 start = NowNs();
    PlaySoundFile("nothere.wav", true);
    PlaySoundFile("", false);
    PlaySoundFile("/no/such/folder/x.wav", true);
    SetSoundVolume(0);
    StopSound();
    EXPECT_LT(NowNs() - start, 1'000'000'000LL);
    SetSoundFolders({});
    test::InstallTestDefaults();
}

// A short silent PCM wave file.
QByteArray SilentWave(int ms) {
    // One byte per sample: 20 ms at 8000 samples a second gives 160 bytes.
    const quint32 rate = 8000, bytes = rate * static_cast<quint32>(ms) / 1000;
    QByteArray w;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) w.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { w.append(static_cast<char>(v & 0xFF)); w.append(static_cast<char>(v >> 8)); };
    w.append("RIFF");
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header, then the samples. For 160 samples that is 196.
    u32(36 + bytes);
    w.append("WAVEfmt ");
    u32(16);
    u16(1);      // PCM
    u16(1);      // mono
    u32(rate);
    u32(rate);   // bytes per second
    u16(1);
    u16(8);
    w.append("data");
    u32(bytes);
    // 8-bit samples are unsigned, so silence is the midpoint 0x80 and not 0.
    w.append(QByteArray(static_cast<int>(bytes), static_cast<char>(0x80)));
    return w;
}

TEST(Sound, ARealFileFoundCaseInsensitivelyPlaysAndASynchronousPlayEnds) {
    SetSoundSink(nullptr);
    QTemporaryDir dir;
    QFile f(dir.filePath("Shuf.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SilentWave(20));
    f.close();
    // The folder is given with a trailing slash here and without one in the test above; both forms
    // must work.
    SetSoundFolders({dir.path() + "/"});
    const qint64 start = NowNs();
    PlaySoundFile("shuf.wav", false);
    PlaySoundFile("SHUF.WAV", true);  // with no audio device: at once; with one: when the 20 ms have played
    SetSoundVolume(0xFFFF'FFFFu);
    StopSound();
    EXPECT_LT(NowNs() - start, 3'000'000'000LL);
    SetSoundFolders({});
    test::InstallTestDefaults();
}

}  // namespace
}  // namespace dmbj
