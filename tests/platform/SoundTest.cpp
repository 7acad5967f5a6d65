#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

TEST(Sound, TheRecordingSinkGetsEveryNameAsAsked) {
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

}  // namespace
}  // namespace dmbj
