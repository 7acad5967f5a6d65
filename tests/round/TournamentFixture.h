#pragma once
// A tournament table with no window: seat 4 is the user, seats 1, 2, 3, 5 and 6 computer players; the data
// folder is a fresh temporary folder with the history open.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QCoreApplication>

#include "RoundFixture.h"
#include "geometry/TableFormats.h"
#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "round/Tournament.h"
#include "round/TournamentFiles.h"
#include "session/SessionFiles.h"
#include "strategy/ErrorTables.h"

namespace dmbj::test {

class TournamentTest : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        game.DataPath = dir_.path() + QLatin1Char('/');
        // A tournament builds its table: the shipped pictures are where the program finds them.
        const QDir share(dmbj::BuildShareFolder());
        game.AppFolder = share.path() + QLatin1Char('/');
        for (const QString& name : share.entryList({"*.bmp", "*.dib"}, QDir::Files))
            QFile::link(share.filePath(name), QDir(dir_.path()).filePath(name));
        game.CurrentPlayerNumber = 2;
        ASSERT_TRUE(OpenNamesFile());
        ASSERT_TRUE(OpenErrorTablesFile());
        auto& p = game.CurrentPlayer;
        p.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
        for (int seat = 1; seat <= 6; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            p.SeatKind[s] = seat == 4 ? 2 : 1;
            p.SeatInPlay[s] = -1;
            p.SeatBetStyle[s] = static_cast<std::int16_t>(seat % 3 + 1);
            p.SeatBetSize[s] = static_cast<std::int16_t>((seat + 1) % 3 + 1);
            p.SeatEndPlay[s] = static_cast<std::int16_t>(seat % 3 + 1);
            p.SeatPlayStyle[s] = 1;
        }
        game.SeatCount = 7;
        game.TableReady = 1;
        game.CurrentTournamentDef = Rounds({{500, 5, 250, 6, 2, 1}, {500, 10, 250, 5, 1, 0}, {800, 10, 400, 5, 1, 0},
                                            {1000, 25, 500, 4, 1, 0}});
    }
    void TearDown() override {
        CloseSessionFiles();
        CloseErrorTablesFile();
        StopTableTimers();
    }

    // The tournament table a player in normal play picked from the list of tables, built at a table size, on the
    // screen with its first activation run.
    static void OpenTournamentTable(int size) {
        auto& p = game.CurrentPlayer;
        p.QuickStartShown = 'Y';
        p.TableSize = static_cast<std::int16_t>(size);
        SetTableScale();
        game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
        game.TableHeight = game.TableScaleNum * 440 / game.TableScaleDen;
        p.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
        p.TableFormat = 7;
        TableWindow().Get();
        ASSERT_FALSE(game.BuildAborted);
        TableWindow()->Show();
        QCoreApplication::processEvents();
    }

    struct Round {
        int chips, min, max, length, kind, reentry;
    };
    static TournamentDefRecord Rounds(std::initializer_list<Round> rounds) {
        TournamentDefRecord def;
        for (const Round& r : rounds) {
            const auto i = static_cast<std::size_t>(def.Rounds++);
            def.RoundChips[i] = r.chips;
            def.RoundMinBets[i] = r.min;
            def.RoundMaxBets[i] = r.max;
            def.RoundLengths[i] = static_cast<std::int16_t>(r.length);
            def.RoundKind[i] = static_cast<std::int16_t>(r.kind);
            def.RoundOption145[i] = static_cast<std::int16_t>(r.reentry);
        }
        return def;
    }

    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Writes a settings file of the data folder.
    void WriteDef(const QString& name, const TournamentDefRecord& def) const {
        RecordFile f;
        ASSERT_TRUE(f.Open(Path(name), TournamentDefRecord::Size));
        ASSERT_TRUE(f.Write(1, EncodeRecord(def)));
    }

    static TournamentLogRecord HistoryRecord(int n) {
        return DecodeRecord<TournamentLogRecord>(TournamentLogFile().Read(n));
    }

    QTemporaryDir dir_;
};

}  // namespace dmbj::test
