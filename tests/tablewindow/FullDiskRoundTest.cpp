// A stored player starts on a disk that has filled up since and plays his first rounds: the player record, the play
// log and the other files fail one after another. The full disk is told once for the files written again once there
// is room, not once for every file; the play log, whose hands played meanwhile are never logged, in a box of its own,
// once. Once there is room again and a file that failed is written, a disk that fills up again is told again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStorageInfo>
#include <sys/mount.h>
#include <unistd.h>

#include "geometry/TableWindow.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class FullDiskRound : public test::NewPlayerTest {
protected:
    void SetUp() override {
        test::NewPlayerTest::SetUp();
        mount_ = dir_.path() + QStringLiteral("/small");
        ASSERT_TRUE(QDir().mkpath(mount_));
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(mount_).constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "no small disk can be set up here";
        mounted_ = true;
        data_ = mount_ + QStringLiteral("/data/");
        ASSERT_TRUE(QDir().mkpath(data_));
        ASSERT_TRUE(test::InstallShippedFiles(data_).isEmpty());
    }
    void TearDown() override {
        test::NewPlayerTest::TearDown();
        if (mounted_) ::umount2(QFile::encodeName(mount_).constData(), MNT_DETACH);
    }
    // Fills the disk to its last byte; `MakeRoom` takes the filler away.
    void FillDisk() {
        QFile filler(mount_ + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        ASSERT_LT(QStorageInfo(data_).bytesAvailable(), 1024);
    }
    void MakeRoom() { ASSERT_TRUE(QFile::remove(mount_ + QStringLiteral("/filler"))); }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    // One round at the minimum bet: every seat with a bet gets 10 and 9 against the dealer's 10 and 8, and stands.
    static void PlayRound() {
        Key('b');
        int seats = 0;
        for (int h = 6; h <= 42; h += 6)
            seats += game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{};
        std::vector<int> codes(static_cast<std::size_t>(seats), 10);
        codes.push_back(10 + 13);
        codes.insert(codes.end(), static_cast<std::size_t>(seats), 9);
        codes.push_back(8 + 13);
        test::LayShoeInOrder(codes);
        Key('g');
        for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
    }

    QString mount_;
    bool mounted_ = false;
};

TEST_F(FullDiskRound, AFullDiskIsToldOnceUntilThereIsRoomAgain) {
    SeedRandom(20261216);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, 0, 1));
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(FillDisk());

    // The start writes the player record and the log's casino row; each deal the record, each hand a log row.
    const auto toldOnFullDisk = [](test::ScriptedDialogs& dialogs) {
        dialogs.Answer(vbOK, QStringLiteral("could not be written: the disk that holds your data folder"))
            .Answer(vbOK, QStringLiteral("could not be written: the disk that holds it is full.\n\nThe hands you play "
                                         "are not being logged."));
    };
    test::ScriptedDialogs dialogs;
    toldOnFullDisk(dialogs);
    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    game.CurrentPlayer.BurnCards = 0;
    for (int round = 0; round < 3; ++round) ASSERT_NO_FATAL_FAILURE(PlayRound());
    ASSERT_EQ(dialogs.Shown().size(), 2u) << dialogs.Texts().join("\n|\n").toStdString();
    for (const QString& text : dialogs.Texts()) EXPECT_TRUE(text.contains(QStringLiteral("Make room"))) << text.toStdString();

    // Room again: the next round's writes work. The disk fills once more, and that is told again, once for each.
    ASSERT_NO_FATAL_FAILURE(MakeRoom());
    ASSERT_NO_FATAL_FAILURE(PlayRound());
    EXPECT_EQ(dialogs.Shown().size(), 2u) << dialogs.Texts().join("\n|\n").toStdString();
    ASSERT_NO_FATAL_FAILURE(FillDisk());
    toldOnFullDisk(dialogs);
    for (int round = 0; round < 3; ++round) ASSERT_NO_FATAL_FAILURE(PlayRound());
    EXPECT_EQ(dialogs.Shown().size(), 4u) << dialogs.Texts().join("\n|\n").toStdString();
}

}  // namespace
}  // namespace dmbj
