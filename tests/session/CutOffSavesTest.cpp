// Saves cut off at any point by the end of the process (a crash, a kill, a power cut seen by the program):
// every file left holds the old record or the new one whole.
#include <QDir>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SessionFixture.h"
#include "platform/Random.h"
#include "session/NamesFileCheck.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "strategy/ErrorTables.h"

namespace dmbj {
namespace {

class CutOffSavesTest : public SessionFixture {};

// A record whose every byte is `fill`, so that a mix of two versions shows in any page of it.
template <class R>
R Filled(char fill) {
    return DecodeRecord<R>(QByteArray(R::Size, fill));
}

TEST_F(CutOffSavesTest, AKilledSaveLeavesTheOldOrTheNewRecordWhole) {
    // In memory when the system offers it: what a kill leaves does not depend on the disk, and the disk's
    // flushes would make the many rounds slow.
    QTemporaryDir memory(QStringLiteral("/dev/shm/dmbj-cut-off-XXXXXX"));
    if (memory.isValid()) game.DataPath = memory.path() + "/";
    // One player, Kim, saved over and over: the header names her as the last player in both of its versions.
    const auto named = [](auto record) {
        if constexpr (requires { record.LastPlayer; }) record.LastPlayer = QStringLiteral("Kim");
        else record.Name = QStringLiteral("Kim");
        return record;
    };
    const PlayerRecord players[2] = {named(Filled<PlayerRecord>('a')), named(Filled<PlayerRecord>('b'))};
    const NamesHeaderRecord headers[2] = {named(Filled<NamesHeaderRecord>('h')), named(Filled<NamesHeaderRecord>('H'))};
    const ErrorTablesRecord tables[2] = {Filled<ErrorTablesRecord>('e'), Filled<ErrorTablesRecord>('E')};
    const QByteArray recordOne(8780 - 252, '\0');
    WriteAll(Data("namesruxa.dat"), EncodeRecord(headers[0]).left(252) + recordOne + EncodeRecord(players[0]));
    WriteAll(Data("errs.dat"), QByteArray(2800, '\0') + EncodeRecord(tables[0]));
    game.CurrentPlayerNumber = 2;
    SeedRandom(18);

    auto oneOf = [](const QByteArray& got, const auto& versions, int length) {
        return got == EncodeRecord(versions[0]).left(length) || got == EncodeRecord(versions[1]).left(length);
    };
    for (int round = 0; round < 60; ++round) {
        CloseSessionFiles();
        int progress[2];
        ASSERT_EQ(::pipe(progress), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The saver: the player record, the names header and the error tables, in turn, until it is killed.
            ::close(progress[0]);
            if (!OpenNamesFile() || !OpenErrorTablesFile()) ::_exit(3);
            for (int i = 0;; ++i) {
                game.CurrentPlayer = players[(i + 1) % 2];
                game.NamesHeader = headers[i % 2];
                game.PlayerErrorTables = tables[(i + 1) % 2];
                const bool saved = (i % 3 == 0)   ? SavePlayerRecord()
                                   : (i % 3 == 1) ? SaveNamesHeader()
                                                  : SavePlayerErrorTables();
                if (!saved) ::_exit(4);
                const char tick = 't';
                if (::write(progress[1], &tick, 1) != 1) ::_exit(5);
            }
        }
        ::close(progress[1]);
        // Let it run through a few saves, then kill it wherever it is.
        const int ticks = RandomBelow(5);
        bool alive = true;
        for (int t = 0; t < ticks && alive; ++t) {
            pollfd p{progress[0], POLLIN, 0};
            char tick;
            alive = ::poll(&p, 1, 10000) == 1 && ::read(progress[0], &tick, 1) == 1;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);

        const QByteArray names = ReadAll(Data("namesruxa.dat"));
        const QByteArray errs = ReadAll(Data("errs.dat"));
        ASSERT_EQ(names.size(), 2 * 8780) << "round " << round;
        ASSERT_TRUE(oneOf(names.left(252), headers, 252)) << "round " << round;
        ASSERT_EQ(names.mid(252, 8780 - 252), recordOne) << "round " << round;
        ASSERT_TRUE(oneOf(names.mid(8780), players, 8780)) << "round " << round;
        ASSERT_EQ(errs.size(), 2 * 2800) << "round " << round;
        ASSERT_TRUE(oneOf(errs.mid(2800), tables, 2800)) << "round " << round;
        ASSERT_EQ(CheckNamesFile(nullptr), NamesFileState::Sound) << "round " << round;
    }
}

}  // namespace
}  // namespace dmbj
