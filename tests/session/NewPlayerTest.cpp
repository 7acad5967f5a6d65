/*
 * Checks the record and the files that a new player starts with. NewPlayerBytes builds the
 * expected record by hand at fixed byte offsets, without using the program's own encoder, and
 * FirstDifference compares it with what ApplyNewUserDefaults or CreateNewUser produced. The other
 * tests vary one input, such as the audio devices, the length of the player file or the table
 * size, and read the result from the global game state. That state and the open session files
 * outlast a single call, so loops reset or close them where a previous pass would show through.
 */
#include <QtEndian>

#include "SessionFixture.h"
#include "session/NewPlayer.h"
#include "session/Options.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

// The bytes of a new player's record, built from the layout's new-player column.
class GoldenRecord {
public:
    // Bytes that no later call sets stay zero, so the comparison also covers each field that a new
    // player has empty.
    GoldenRecord() : b_(PlayerRecord::Size, '\0') {}
    void I16(int off, int v) { qToLittleEndian<qint16>(static_cast<qint16>(v), b_.data() + off); }
    void I32(int off, qint32 v) { qToLittleEndian<qint32>(v, b_.data() + off); }
    void I64(int off, qint64 v) { qToLittleEndian<qint64>(v, b_.data() + off); }
    // Copies just the bytes given, with no padding or terminator; the caller keeps offset plus
    // length inside the record.
    void Text(int off, const QByteArray& t) { std::copy(t.begin(), t.end(), b_.begin() + off); }
    void Fill(int off, int n, char c) { std::fill(b_.begin() + off, b_.begin() + off + n, c); }
    const QByteArray& Bytes() const { return b_; }

private:
    QByteArray b_;
};

// Builds the expected record for a table size; the other values are fixed. It has no name, which
// CreateNewUser adds.
GoldenRecord NewPlayerBytes(int tableSize) {
    GoldenRecord g;
    struct Field {
        const char* name;
        int offset, width, value;
    };
    // Money in eight-byte fields is scaled by 10000, so a StartMoney of 1000 is 10000000, while
    // the four-byte SessionStartMoney holds plain 1000.
    const Field fields[] = {
        {"CasinoNumber", 30, 2, 9999},     {"Decks", 438, 2, 4},
        {"Penetration", 440, 2, 66},       {"DealerSpeed", 442, 2, 60},
        {"PlayersSpeed", 444, 2, 60},      {"BetInsureSpeed", 446, 2, 50},
        {"PayoffSpeed", 448, 2, 60},       {"ComputerPlayers", 450, 2, 5},
        {"TableFormat", 452, 2, 3},        {"BurnCards", 454, 2, 2},
        {"TableSize", 458, 2, tableSize},  {"StartMoney", 460, 8, 1000 * 10000},
        {"TournamentRounds", 500, 2, 4},   {"RoundLength", 502, 2, 60},
        {"TournamentChips", 504, 2, 600},  {"PlayMode", 506, 2, 2},
        {"PlayStrategyNumber", 512, 2, 5}, // the strategy every start plays
        {"IndexLimit", 514, 2, 99},        {"SessionStartMoney", 520, 4, 1000},
        {"Block774", 774, 2, 5},           {"Block820", 820, 2, 40},
        {"AnimationSpeed", 872, 2, 10},    {"HopEntryCount", 890, 2, 4},
        {"BiasedShoePercent", 906, 2, 50}, {"AlwaysIndex", 1960, 2, -99},
        {"PopupOff(0)", 2774, 2, -1},      {"PopupOff(3)", 2780, 2, -1},
        {"Block3258", 3258, 4, 2},         {"Block3274", 3274, 2, 1},
        {"DealerErrorFrequency", 4482, 2, 50}, {"Block4546", 4546, 4, 1353},
        {"Block4587", 4587, 2, 2},         {"Block5280", 5280, 2, 3},
        {"Block5282", 5282, 4, 3},         {"CloseCallCards", 5888, 2, 6},
        {"Block5908", 5908, 2, 2},         {"Block5978", 5978, 2, -1},
        {"RoundMinBet", 6860, 4, 5},       {"RoundMaxBet", 6864, 4, 300},
    };
    for (const Field& f : fields) {
        if (f.width == 2) g.I16(f.offset, f.value);
        else if (f.width == 4) g.I32(f.offset, f.value);
        else g.I64(f.offset, f.value);
    }
    // Each option array has 201 one-byte elements, but only 200 are filled: the bytes at 236 and
    // 437 stay zero.
    g.Fill(36, 200, 'N');   // options 0..99 and elements 100..199 of the low array
    g.Fill(237, 200, 'N');  // options 100..299
    // Options from 100 up sit in the high array at 237, so option 113 is the byte at 250.
    for (int opt : {100, 101, 110, 113, 124, 125, 135, 137, 152, 157, 166, 169, 170, 171, 175, 177})
        g.Text(237 + opt - 100, "Y");
    g.Text(492, "YY");  // NeedsCasino, SetupPending
    const int play[] = {2, 1, 2, 2, 1, 2}, bet[] = {2, 3, 2, 2, 2, 2}, end[] = {2, 2, 2, 3, 2, 2},
              size[] = {1, 2, 3, 1, 2, 3}, kind[] = {0, 1, 1, 2, 1, 1}, inPlay[] = {0, -1, -1, -1, -1, -1};
    // One pass for each of six seats. Numbers are two bytes apart and names ten: "Player 1" and
    // two blanks fill exactly ten bytes, so the sixth name ends at 774, where the next field
    // starts.
    for (int i = 0; i < 6; ++i) {
        g.I16(654 + 2 * i, play[i]);
        g.I16(666 + 2 * i, bet[i]);
        g.I16(678 + 2 * i, end[i]);
        g.I16(690 + 2 * i, size[i]);
        g.I16(702 + 2 * i, kind[i]);
        g.Text(714 + 10 * i, QByteArray("Player ") + QByteArray::number(i + 1) + "  ");
        g.I16(776 + 2 * i, inPlay[i]);
    }
    for (int i = 0; i < 600; ++i) g.I16(3278 + 2 * i, -32000);
    g.Text(4564, "HSPRD");
    for (int i : {0, 3, 5, 6, 7, 11, 12, 17, 60, 63, 65, 66, 67, 71, 72, 77, 110}) g.I16(4740 + 2 * i, -1);
    for (int i : {0, 1, 3, 5, 7}) g.I16(5924 + 2 * i, -1);
    g.Fill(5980, 50, ' ');
    // The LL suffix is needed because 99999999 * 10000 does not fit in 32 bits.
    g.I64(2870, 99999999LL * 10000);  // SessionMinBet: none yet
    g.I64(2886, 99999999LL * 10000);  // SessionMinBankroll: none yet
    return g;
}

// Where two byte arrays first differ, for a readable failure.
int FirstDifference(const QByteArray& a, const QByteArray& b) {
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? -1 : static_cast<int>(std::min(a.size(), b.size()));
}

class NewPlayerTest : public SessionFixture {};

TEST_F(NewPlayerTest, DefaultsGiveTheNewPlayerRecordByteForByte) {
    game.CurrentPlayerNumber = 2;
    // The name and the charge are left over from an earlier player; the defaults have to clear
    // them, since the expected record has no name and no charge.
    game.CurrentPlayer.Name = "Someone";
    game.CurrentPlayer.HandCharge = Currency(5);
    ApplyNewUserDefaults();
    const QByteArray got = EncodeRecord(game.CurrentPlayer);
    const QByteArray want = NewPlayerBytes(2).Bytes();
    EXPECT_EQ(FirstDifference(got, want), -1);
    EXPECT_EQ(game.TableWidth, 1024);
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

TEST_F(NewPlayerTest, WaveSoundsFollowTheMachinesAudioInputDevices) {
    for (int devices : {0, 1, 3}) {
        SCOPED_TRACE(devices);
        // A fresh state keeps the option set in one pass from carrying over into the next.
        game = GameState{};
        test::RecordingSoundSink sound;
        // The device count has to be in place before the defaults are applied, because they read
        // it to choose the wave sound option.
        sound.inputDevices = devices;
        ApplyNewUserDefaults();
        EXPECT_EQ(GetOption(OptWaveSounds), devices > 0);
        EXPECT_TRUE(GetOption(OptSoundOn));
    }
}

TEST_F(NewPlayerTest, CreatedPlayerIsWrittenAfterTheHeaderWithItsNameAndFiles) {
    game.CurrentPlayerNumber = 2;
    ASSERT_TRUE(CreateNewUser("Ann"));
    EXPECT_EQ(game.CurrentPlayerNumber, 2);
    // The files are closed before their bytes are read back from disk.
    CloseSessionFiles();

    GoldenRecord want = NewPlayerBytes(2);
    want.Text(0, QByteArray("Ann").leftJustified(30, ' '));  // text is padded with blanks
    want.Text(494, "YY");  // NewPlayerWelcome, Char495
    const QByteArray file = ReadAll(Data("namesruxa.dat"));
    // Record 1 is the header and record n starts at (n - 1) * 8780, so player 2 makes the file two
    // records long.
    ASSERT_EQ(file.size(), 2 * 8780);
    // The header record begins with the new player's name as well.
    EXPECT_EQ(file.left(3), "Ann");
    EXPECT_EQ(FirstDifference(file.mid(8780), want.Bytes()), -1);
    EXPECT_EQ(ReadAll(Data("errs.dat")).size(), 2 * 2800);
    EXPECT_EQ(ReadAll(Data("bonuses.dat")).size(), 2 * 7304);
    EXPECT_EQ(ReadAll(Data("stata.102")), QByteArray(7 * 10426, '\0'));
}

TEST_F(NewPlayerTest, RecordNumberFollowsTheLastFullRecord) {
    struct Case {
        int fileSize, number;
    };
    // The expected number is the count of full records plus one, but at least 2 because record 1
    // is the header: 252 bytes hold no full record and give 2, and three records give 4.
    for (Case c : {Case{0, 2}, Case{252, 2}, Case{3 * 8780, 4}, Case{2 * 8780, 3}}) {
        // The previous pass left the files open, so they are closed before the player file is
        // replaced.
        CloseSessionFiles();
        WriteAll(Data("namesruxa.dat"), QByteArray(c.fileSize, '\0'));
        ASSERT_TRUE(CreateNewUser("P"));
        EXPECT_EQ(game.CurrentPlayerNumber, c.number) << c.fileSize;
    }
}

TEST_F(NewPlayerTest, ScreenScaleSetsTheFontSizesForTheTableWidth) {
    struct Case {
        int maxSize;
        double scale;
        int width, small, large;
    };
    // The sizes depend on width and scale together and do not simply grow with the width: 1152 at
    // 1.25 has smaller fonts than 1024 at 1.0.
    for (Case c : {Case{0, 1.0, 640, 8, 10}, Case{1, 1.25, 800, 12, 15}, Case{2, 1.0, 1024, 12, 15},
                   Case{3, 1.25, 1152, 10, 12}, Case{4, 1.0, 1280, 15, 15}}) {
        // Size and scale are inputs to the defaults, so both are set before the call.
        game.MaxTableSize = c.maxSize;
        game.ScreenScale = Currency::FromDouble(c.scale);
        ApplyNewUserDefaults();
        EXPECT_EQ(game.CurrentPlayer.TableSize, c.maxSize);
        EXPECT_EQ(game.TableWidth, c.width);
        EXPECT_EQ(game.SmallFontSize, c.small) << c.width;
        EXPECT_EQ(game.LargeFontSize, c.large) << c.width;
    }
}

}  // namespace
}  // namespace dmbj
