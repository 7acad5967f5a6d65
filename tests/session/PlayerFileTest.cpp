/*
 * Checks how a player's record is written to the names file and how damaged values in it are
 * repaired. Records are 8780 bytes long and numbered from one, so player 2 starts at byte 8780,
 * behind the header's record. Saving takes its input from the global game state, so a test sets
 * the player number and the current player first. The session files are closed before the bytes on
 * disk are compared. The repair tests work on records in memory and need no file.
 */
#include "SessionFixture.h"
#include "support/Seams.h"
#include "session/PlayerFile.h"

namespace dmbj {
namespace {

class PlayerFileTest : public SessionFixture {};

// Record 1 belongs to the header and -1 means that no player is loaded, so numbers below 2 must be
// refused. A write for number 1 would replace the header's bytes.
TEST_F(PlayerFileTest, NoRecordIsWrittenWithoutALoadedPlayer) {
    WriteAll(Data("namesruxa.dat"), QByteArray(252, 'h'));
    for (int number : {-1, 0, 1}) {
        game.CurrentPlayerNumber = number;
        game.CurrentPlayer.Decks = 6;
        EXPECT_FALSE(SavePlayerRecord()) << number;
    }
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), QByteArray(252, 'h'));
}

TEST_F(PlayerFileTest, SavedRecordKeepsReservedBytesOfTheFile) {
    QByteArray stored(2 * 8780, '\0');
    stored[8780 + 33] = '\x7F';    // reserved bytes 32..35
    stored[8780 + 8779] = '\x11';  // reserved tail
    WriteAll(Data("namesruxa.dat"), stored);
    ASSERT_TRUE(OpenNamesFile());
    game.CurrentPlayerNumber = 2;
    // Decoding the stored record brings its reserved bytes into the current player, and encoding
    // puts them back on the save. A player made in memory would write zeros there.
    game.CurrentPlayer = DecodeRecord<PlayerRecord>(NamesFile().Read(2));
    game.CurrentPlayer.Decks = 6;
    ASSERT_TRUE(SavePlayerRecord());
    CloseSessionFiles();
    const QByteArray back = ReadAll(Data("namesruxa.dat"));
    EXPECT_EQ(back[8780 + 33], '\x7F');
    EXPECT_EQ(back[8780 + 8779], '\x11');
    EXPECT_EQ(back[8780 + 438], 6);
}

TEST_F(PlayerFileTest, AFailedWriteIsReported) {
    QDir(game.DataPath).mkpath("namesruxa.dat");  // a folder where the file should be
    game.CurrentPlayerNumber = 2;
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "The player record could not be written");
    EXPECT_FALSE(SavePlayerRecord());
    EXPECT_FALSE(SavePlayerRecord());  // the same failure is shown once
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(PlayerFileTest, DecisionCountersGoIntoKindsZeroToFifteenOnly) {
    WriteAll(Data("namesruxa.dat"), QByteArray(252, '\0'));
    game.CurrentPlayerNumber = 2;
    // The nines mark old counts, so that a kind the save overwrites can be told from one it leaves
    // alone.
    for (int k = 0; k <= 20; ++k) game.CurrentPlayer.DecisionCount(k, 0) = game.CurrentPlayer.DecisionCount(k, 1) = 9;
    game.DecisionCounts[3] = {40, 7};
    game.DecisionCounts[15] = {32767, 2};
    game.PlayDecisionCount = 100;
    game.PlayErrorCount = 5;
    game.BetDecisionCount = 12;
    game.BetErrorCount = 1;
    ASSERT_TRUE(SaveDecisionCounters());
    const PlayerRecord& r = game.CurrentPlayer;
    // The fresh game state has no decisions of kind 0, and its zero replaces the 9. Counts are
    // overwritten, not added: kind 3 ends at 40, not 49.
    EXPECT_EQ(r.DecisionCount(0, 0), 0);
    EXPECT_EQ(r.DecisionCount(3, 0), 40);
    EXPECT_EQ(r.DecisionCount(3, 1), 7);
    EXPECT_EQ(r.DecisionCount(15, 0), 32767);
    for (int k = 16; k <= 20; ++k) EXPECT_EQ(r.DecisionCount(k, 1), 9) << k;
    EXPECT_EQ(r.AccuracyCounts, (std::array<std::int32_t, 4>{100, 5, 12, 1}));
    CloseSessionFiles();
    // The file began with 252 bytes, yet record 2 lands at 8780 and not directly behind them. The
    // comparison runs to the end of the file, so nothing may follow the record.
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")).mid(8780), EncodeRecord(r));
}

TEST_F(PlayerFileTest, DamagedFieldsAreBroughtIntoRange) {
    PlayerRecord r;
    r.Decks = 0;
    r.Penetration = 900;
    r.BurnCards = -3;
    r.TableSize = 9;
    r.LimitsChoice = 77;
    r.TableFormat = 9;
    r.TournamentRounds = 500;
    r.TournamentRound = 400;
    r.CasinoNumber = -5;
    r.UserSpots = 40;
    r.DealerSpeed = 0;
    r.SeatKind[3] = 9;
    r.StartMoney = Currency(-20);
    // The second argument is the largest table size allowed, so size 9 becomes 2 here. The result
    // is above zero when something was changed and zero when the record was left as it was.
    EXPECT_GT(BringPlayerRecordIntoRange(r, 2), 0);
    EXPECT_EQ(r.Decks, 1);
    EXPECT_EQ(r.Penetration, 100);
    EXPECT_EQ(r.BurnCards, 0);
    EXPECT_EQ(r.TableSize, 2);
    EXPECT_EQ(r.LimitsChoice, 5);
    // A format is not simply cut to a maximum: 9 becomes 3, while the higher 12 is kept further
    // down.
    EXPECT_EQ(r.TableFormat, 3);
    EXPECT_EQ(r.TournamentRounds, 19);
    // The round may not pass the number of rounds, so 500 rounds cut to 19 leave 19 as the highest
    // round too.
    EXPECT_EQ(r.TournamentRound, 19);
    EXPECT_EQ(r.CasinoNumber, 9999);
    EXPECT_EQ(r.UserSpots, 3);
    EXPECT_EQ(r.DealerSpeed, 1);
    EXPECT_EQ(r.SeatKind[3], 2);
    EXPECT_EQ(r.StartMoney, Currency(10));

    // Values in range are left alone, and the zeros the start-up repairs stay for it.
    PlayerRecord ok;
    ok.Decks = 6;
    ok.Penetration = 75;
    ok.TableFormat = 12;
    ok.TournamentRounds = 4;
    ok.RoundLength = 60;
    ok.CasinoNumber = 3;
    ok.StartMoney = Currency(500);
    ok.SessionMinBet = ok.SessionMinBankroll = Currency(99999999);  // no round yet
    // A DealerSpeed of 0 is raised to 1, so without these values the record would count as
    // corrected and the result would not be 0.
    for (auto* s : {&ok.DealerSpeed, &ok.PlayersSpeed, &ok.BetInsureSpeed, &ok.PayoffSpeed}) *s = 50;
    EXPECT_EQ(BringPlayerRecordIntoRange(ok, 5), 0);
    EXPECT_EQ(ok.UserSpots, 0);
    EXPECT_EQ(ok.AnimationSpeed, 0);
}


TEST_F(PlayerFileTest, MoneyAndCountersOfADamagedRecordCannotOverflowArithmetic) {
    // A names file damaged by a shift: the letters of a seat name lie over the hand charge, and the accuracy
    // counters hold two billion errors and a negative count.
    QByteArray bytes = EncodeRecord(PlayerRecord{});
    bytes.replace(880, 8, QByteArray("Player 3"));
    const auto put32 = [&bytes](int at, std::int32_t v) {
        // Low byte first, as the record stores integers: -7 is 0xFFFFFFF9 and goes in as F9 FF FF
        // FF.
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    put32(4504, 10);           // plays checked
    put32(4508, 2000000000);   // play errors
    put32(4512, -7);           // bets checked
    put32(4516, 0);            // bet errors
    put32(1968, 2147483647);   // session number: the next session would overflow it
    put32(2850, -1);           // session rounds, a divisor
    PlayerRecord r = DecodeRecord<PlayerRecord>(bytes);
    // The last letter, '3', becomes the top byte 0x33. Its sign bit is clear, so the text reads as
    // a huge positive amount.
    ASSERT_GT(r.HandCharge, Currency(100'000'000'000'000LL));  // read as it stands: about 3.8e14
    // Adding more than five raw units to this sum would overflow 64 bits.
    r.SessionBankrollSum = Currency::FromRaw(INT64_MAX - 5);
    r.SessionMinBankroll = Currency::FromRaw(INT64_MIN);
    r.SessionStartMoney = -40;
    // Needed for the repair of the line above: the negative SessionStartMoney is replaced by this
    // 500.
    r.StartMoney = Currency(500);
    r.DecisionCount(4, 0) = -3;
    r.DecisionCount(4, 1) = 9;
    // These two lie 4294967294 apart, a difference that does not fit a signed 32-bit integer.
    r.PresetCountStart = 2147483647;
    r.PresetCount = -2147483647;
    EXPECT_GT(BringPlayerRecordIntoRange(r, 5), 0);

    EXPECT_EQ(r.HandCharge, Currency(0));
    // Ten plays checked would be plausible alone, but the four counters are cleared together.
    EXPECT_EQ(r.AccuracyCounts, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(r.SessionNumber, 0);
    EXPECT_EQ(r.SessionRounds, 0);
    EXPECT_EQ(r.SessionBankrollSum, Currency(0));
    // The minimum goes back to a high value, because a zero would stay the lowest bankroll
    // whatever positive amounts followed.
    EXPECT_EQ(r.SessionMinBankroll, Currency(99999999));  // "none yet"
    EXPECT_EQ(r.SessionStartMoney, 500);
    EXPECT_EQ(r.DecisionCount(4, 0), 0);
    // Decision counts are repaired singly: the -3 is cleared and the 9 beside it stays.
    EXPECT_EQ(r.DecisionCount(4, 1), 9);
    EXPECT_EQ(r.PresetCountStart, 0);
    EXPECT_EQ(r.PresetCount, 0);

    // Sound values of the same fields are kept.
    PlayerRecord ok;
    ok.Decks = 6;
    ok.Penetration = 75;
    ok.TableFormat = 3;
    ok.TournamentRounds = 4;
    ok.RoundLength = 60;
    ok.CasinoNumber = 3;
    ok.StartMoney = Currency(1000);
    for (auto* s : {&ok.DealerSpeed, &ok.PlayersSpeed, &ok.BetInsureSpeed, &ok.PayoffSpeed}) *s = 50;
    ok.HandCharge = Currency::FromDouble(2.5);
    // Errors may equal the number checked, as the 900 bets do here.
    ok.AccuracyCounts = {4000, 120, 900, 900};
    ok.SessionNumber = 41;
    ok.SessionRounds = 300;
    ok.SessionStartMoney = 1000;
    // A bankroll sum may be negative, so its sign alone is no damage.
    ok.SessionBankrollSum = Currency(-250000);
    ok.SessionMinBankroll = Currency(99999999);
    ok.SessionMinBet = Currency(5);
    // 32767 is the most a signed two-byte count can hold, and it is accepted.
    ok.DecisionCount(4, 0) = 32767;
    ok.DecisionCount(4, 1) = 32767;
    ok.PresetCountStart = 120;
    ok.PresetCountEnd = 180;
    ok.PresetCount = -6;
    EXPECT_EQ(BringPlayerRecordIntoRange(ok, 5), 0);
    EXPECT_EQ(ok.HandCharge, Currency::FromDouble(2.5));
}

}  // namespace
}  // namespace dmbj
