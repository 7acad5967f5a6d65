/*
 * Checks how tournament settings are read from record files and how the hand history is numbered,
 * blanked and written. The settings tests write definitions with WriteDef, call
 * ReadTournamentSettings and look at the global game state, where the chosen rounds and the last
 * message end up. The history tests open the log before they touch its records, then read them
 * back by number. That number comes from the round and the progress within it, so a round's length
 * has to fit the stretch of records the round owns.
 */
#include <QDir>
#include <QFile>
#include "platform/Paths.h"

#include "TournamentFixture.h"

namespace dmbj::test {
namespace {

using Files = TournamentTest;

TEST_F(Files, TheShippedTournamentHasFourRoundsThatCanBePlayed) {
    RecordFile f;
    ASSERT_TRUE(f.Open(dmbj::BuildShareFolder() + QStringLiteral("/CurrentDef.tmx"), TournamentDefRecord::Size));
    const auto def = DecodeRecord<TournamentDefRecord>(f.Read(1));
    EXPECT_EQ(def.Rounds, 4);
    EXPECT_EQ(CheckTournamentDef(def), QString());
    // RoundChips and RoundMinBets count from 0, so index r holds round r + 1: r = 1 compares the
    // second round with the first.
    for (int r = 1; r < 4; ++r) {  // the stakes rise from round to round
        EXPECT_GT(def.RoundChips[static_cast<std::size_t>(r)], def.RoundChips[static_cast<std::size_t>(r - 1)]);
        EXPECT_GT(def.RoundMinBets[static_cast<std::size_t>(r)], def.RoundMinBets[static_cast<std::size_t>(r - 1)]);
    }
    EXPECT_EQ(def.RoundChips[4], 0);  // elements past the last round stay empty
}

TEST_F(Files, ThePlayersOwnRoundsComeFirstAndTheDefaultStandsIn) {
    game.CurrentPlayerNumber = 2;
    WriteDef(TournamentDefaultFileName, Rounds({{500, 5, 100, 20, 1, 0}}));
    // No Current2.tmx exists yet, so the default's single round replaces the four rounds the
    // fixture set up.
    ReadTournamentSettings();
    EXPECT_EQ(game.CurrentTournamentDef.Rounds, 1);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Current2.tmx"))));  // opening the player's file made it

    WriteDef(QStringLiteral("Current2.tmx"), Rounds({{700, 5, 100, 20, 1, 0}, {900, 5, 100, 20, 1, 0}}));
    ReadTournamentSettings();
    EXPECT_EQ(game.CurrentTournamentDef.Rounds, 2);
    EXPECT_EQ(game.CurrentTournamentDef.RoundChips[1], 900);
    EXPECT_EQ(game.MessageWindowCount, 0);
}

TEST_F(Files, ADamagedSettingsFileIsRefusedWithAMessage) {
    // Each case breaks one field of an otherwise valid two-round definition, so a refusal can be
    // put down to that field. For example, a maximum bet of 2 falls below the minimum of 5.
    struct Case {
        const char* name;
        std::function<void(TournamentDefRecord&)> damage;
    } const cases[] = {
        {"more rounds than the history keeps", [](auto& d) { d.Rounds = 21; }},
        {"a negative round count", [](auto& d) { d.Rounds = -3; }},
        {"a round without chips", [](auto& d) { d.RoundChips[1] = 0; }},
        {"chips beyond the player record's field", [](auto& d) { d.RoundChips[0] = 40000; }},
        {"limits the wrong way round", [](auto& d) { d.RoundMaxBets[0] = 2; }},
        {"a round longer than its history", [](auto& d) { d.RoundLengths[1] = 300; }},
        {"a round of no length", [](auto& d) { d.RoundLengths[0] = 0; }},
    };
    game.CurrentPlayerNumber = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bad = Rounds({{500, 5, 100, 20, 1, 0}, {600, 5, 100, 20, 1, 0}});
        c.damage(bad);
        EXPECT_NE(CheckTournamentDef(bad), QString());
        // The player's damaged file gives way to the default; a damaged default leaves no rounds.
        WriteDef(QStringLiteral("Current2.tmx"), bad);
        // The default has to be written anew in every pass, because the case before left a damaged
        // one behind.
        WriteDef(TournamentDefaultFileName, Rounds({{500, 5, 100, 20, 1, 0}}));
        // The message count runs on across the cases, so the check compares it with its value just
        // before the read.
        const int shown = game.MessageWindowCount;
        ReadTournamentSettings();
        EXPECT_EQ(game.CurrentTournamentDef.Rounds, 1);
        EXPECT_EQ(game.MessageWindowCount, shown + 1);
        EXPECT_TRUE(game.MessageWindowLastText.contains(QStringLiteral("Current2.tmx")));

        WriteDef(TournamentDefaultFileName, bad);
        // Puts the last message's close far in the past, so the second read does not come moments
        // after a closed message.
        game.MessageWindowLastClose = -1.0e9;
        ReadTournamentSettings();
        EXPECT_EQ(game.CurrentTournamentDef.Rounds, 0);
        EXPECT_TRUE(game.MessageWindowLastText.contains(TournamentDefaultFileName));
        game.MessageWindowLastClose = -1.0e9;
    }
}

TEST_F(Files, HistoryRecordsOfARoundStayInsideItsStretch) {
    // A record number is round * 250 + progress, with progress held to 0 to 249: round 4 at 7
    // gives 1007, round 1 at 4000 stops at 499, and round 2 at -5 gives 500. Without the limits a
    // hand could overwrite another round's records.
    const struct {
        int round, progress, record;
    } table[] = {{1, 0, 250}, {1, 1, 251}, {1, 249, 499}, {1, 250, 499}, {1, 4000, 499}, {4, 7, 1007}, {2, -5, 500}};
    for (const auto& row : table)
        EXPECT_EQ(TournamentHistoryRecordNumber(row.round, row.progress), row.record) << row.round << " " << row.progress;
}

TEST_F(Files, ATournamentStartBlanksEveryRecordItsRoundsCanUse) {
    ASSERT_TRUE(OpenTournamentLogFile());
    // A filler other than zero, so that a blanked record can be told from one left alone.
    const QByteArray stale(TournamentLogRecord::Size, '\x7f');
    // The last record of round 4 is 4 * 250 + 249 = 1249; 1250 is the first one past it.
    for (int n : {1, 1000, 1249, 1250}) ASSERT_TRUE(TournamentLogFile().Write(n, stale));
    game.CurrentPlayer.LogMaxRound = 3;
    game.CurrentPlayer.LogHandsPerRound[2] = 40;
    // Four rounds: records 1 to 1249, blanked in one write of the file. The Start button waits for it; a write
    // per record copied the whole file each time (1249 copies of the 750 kB file, nearly a gigabyte
    // written: seconds of a window that did not answer).
    const FileWriteTally before = WholeFileWriteTally();
    ASSERT_TRUE(OpenTournamentHistoryAfresh());
    const FileWriteTally after = WholeFileWriteTally();
    EXPECT_EQ(after.files - before.files, 1) << "writes of the whole history";
    EXPECT_EQ(after.bytes - before.bytes, TournamentLogFile().SizeInBytes()) << "bytes written";
    for (int n : {1, 1000, 1249}) EXPECT_EQ(TournamentLogFile().Read(n), QByteArray(TournamentLogRecord::Size, '\0')) << n;
    EXPECT_EQ(TournamentLogFile().Read(1250), stale);  // beyond the tournament
    EXPECT_EQ(game.CurrentPlayer.LogMaxRound, 0);
    EXPECT_EQ(game.CurrentPlayer.LogHandsPerRound[2], 0);
}

TEST_F(Files, AHandRecordHoldsTheSeatsAndGoesToItsRoundAndProgress) {
    ASSERT_TRUE(OpenTournamentHistoryAfresh());
    auto& p = game.CurrentPlayer;
    p.TournamentRound = 2;
    p.RoundProgress = 7;
    // Each field gets a value of its own, so a value stored in the wrong field shows up below.
    game.SeatChips[3] = Currency::FromDouble(612.5);
    game.SeatLastBet[5] = Currency(35);
    p.SeatSatOut[2] = -1;
    game.FirstBetSpot = 18;
    game.FirstDealSpot = 30;
    game.DealCardNumber = 41;
    game.CardValues[7] = 10;
    game.CardValues[416] = 3;
    game.CardValues[417] = 9;  // burn and spare slots past 416 are not kept
    SaveTournamentHandRecord();
    // Round 2 at progress 7 is record 2 * 250 + 7 = 507.
    const auto r = HistoryRecord(507);
    EXPECT_FLOAT_EQ(r.SeatChips[3], 612.5f);
    EXPECT_EQ(r.SeatLastBets[5], Currency(35));
    EXPECT_EQ(r.SeatSatOut[2], -1);
    EXPECT_EQ(r.FirstBetSeat, 18);
    EXPECT_EQ(r.FirstDealSeat, 30);
    EXPECT_EQ(r.NextCard, 41);
    EXPECT_EQ(r.SlotCards[7], 10);
    EXPECT_EQ(r.SlotCards[416], 3);
    EXPECT_EQ(r.SlotCards[417], 0);
    // The log counters are indexed by the round number itself, unlike RoundChips, and take the
    // progress reached: 7, though one hand was saved here.
    EXPECT_EQ(p.LogHandsPerRound[2], 7);
    EXPECT_EQ(p.LogMaxRound, 2);
    // The neighbouring record is still blank, so the save did not spill into it.
    EXPECT_EQ(HistoryRecord(506).SeatChips[3], 0.0f);
}

// A history that cannot be written (a folder stands in its place) is told once however many hands fail, and again
// only after a hand's record was written.
TEST_F(Files, AHandRecordThatCannotBeWrittenIsToldOnceUntilOneIsWritten) {
    ASSERT_TRUE(OpenTournamentHistoryAfresh());
    game.CurrentPlayer.TournamentRound = 1;
    game.CurrentPlayer.RoundProgress = 1;
    const QString history = Path(TournamentLogFileName);
    // A failed ASSERT leaves only this lambda, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const auto block = [&history] {
        ASSERT_TRUE(QFile::remove(history));
        ASSERT_TRUE(QDir().mkpath(history));
    };
    ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, TournamentLogFileName + " could not be written");
    ASSERT_NO_FATAL_FAILURE(block());
    SaveTournamentHandRecord();
    SaveTournamentHandRecord();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    // With the folder gone the path is free, and the next save can create the file again.
    ASSERT_TRUE(QDir().rmdir(history));
    game.DealCardNumber = 41;
    SaveTournamentHandRecord();
    // Round 1 at progress 1 is record 251. This successful write is what lets the next failure be
    // told again.
    EXPECT_EQ(HistoryRecord(251).NextCard, game.DealCardNumber);
    ASSERT_NO_FATAL_FAILURE(block());
    dialogs.Answer(vbOK, TournamentLogFileName + " could not be written");
    SaveTournamentHandRecord();
    // Three failed saves gave two messages, one for each spell of failure.
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

}  // namespace
}  // namespace dmbj::test
