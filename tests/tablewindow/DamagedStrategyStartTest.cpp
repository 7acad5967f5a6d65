// A player's strategy files damaged between two starts of the program: the start tells it once for each file,
// keeps the damaged file, puts the copy that came with the program in its place, and the table plays, judges and
// names the shipped strategies. The start after that says nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "presentation/StatusLine.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/records/BetStrategyRecord.h"
#include "shared/records/PlayStrategyRecord.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"

namespace dmbj {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DamagedStrategyStart : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 800, 600, 3, 1));
        test::EndProgram();
    }
    // A later start of the stored player, up to the table.
    void StartAgain() {
        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 800, 600));
        ASSERT_EQ(game.CurrentPlayerNumber, 2);
    }
    QStringList Kept(const QString& name) const { return QDir(data_).entryList({name + ".damaged-*"}, QDir::Files); }
};

TEST_F(DamagedStrategyStart, RandomBytesAndAnEmptyFileAreToldOnceKeptAndTheShippedStrategiesPlay) {
    const QString share = WithTrailingSeparator(BuildShareFolder());
    const auto shippedPlay = DecodeRecord<PlayStrategyRecord>(FileBytes(share + "USp5.dat"));
    const auto shippedBets = DecodeRecord<BetStrategyRecord>(FileBytes(share + "sambet0.dm"));
    QByteArray noise(PlayStrategyRecord::Size, '\0');
    quint32 x = 15223;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    QFile::remove(data_ + "USp5.dat");
    QFile::remove(data_ + "sambet0.dm");
    {
        QFile f(data_ + "USp5.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(noise);
    }
    QFile(data_ + "sambet0.dm").open(QIODevice::WriteOnly);  // empty

    {
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, "USp5.dat is damaged").Answer(vbOK, "sambet0.dm is damaged: it is empty");
        messages_.clear();
        ASSERT_NO_FATAL_FAILURE(StartAgain());
        EXPECT_EQ(dialogs.Shown().size(), 2u) << dialogs.Texts().join("|").toStdString();
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
        for (const QString& text : dialogs.Texts()) EXPECT_TRUE(text.contains("came with the program"));
    }
    ASSERT_EQ(Kept("USp5.dat").size(), 1);
    EXPECT_EQ(FileBytes(data_ + Kept("USp5.dat")[0]), noise);
    ASSERT_EQ(Kept("sambet0.dm").size(), 1);
    EXPECT_EQ(FileBytes(data_ + Kept("sambet0.dm")[0]), QByteArray());
    EXPECT_EQ(FileBytes(data_ + "USp5.dat"), FileBytes(share + "USp5.dat"));
    EXPECT_EQ(FileBytes(data_ + "sambet0.dm"), FileBytes(share + "sambet0.dm"));
    // The window's caption names the shipped strategies, whose tables judge the plays and the bets.
    const QString caption = TableWindow().Peek()->Caption();
    EXPECT_TRUE(caption.contains("Playing Strategy: " + shippedPlay.Name.trimmed())) << caption.toStdString();
    EXPECT_TRUE(caption.contains("Betting Strategy: " + shippedBets.Name.trimmed())) << caption.toStdString();
    EXPECT_EQ(game.CurrentPlayStrategy.IndexTables, shippedPlay.IndexTables);
    EXPECT_EQ(game.CountTags, shippedPlay.CountTags);
    EXPECT_EQ(game.BetRamp[4][1], shippedBets.Ramp1[static_cast<std::size_t>(BetStrategyRecord::RampIndex(4, 1))]);

    // Mended for good: the next start says nothing.
    test::EndProgram();
    messages_.clear();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    EXPECT_EQ(Kept("USp5.dat").size(), 1);
}

}  // namespace
}  // namespace dmbj
