/*
 * Checks how speed, shoe and casino settings pass between the stored player record, the settings
 * controls and the global game state. The settings tests call ApplyShoeAndSpeedSettings with a
 * one-letter mode, then read the record and the values in play. The casino tests name a file in
 * game.CasinoFileName, count its records and load them by number into game.CurrentCasino, which
 * has to keep its last good record when a load is refused.
 */
#include "SessionFixture.h"
#include "platform/Paths.h"
#include "session/Environment.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

class EnvironmentTest : public SessionFixture {};

TEST_F(EnvironmentTest, DelaysFollowTheSpeeds) {
    struct Case {
        int dealer, players, betInsure, payoff;
        double deal, player, payoffDelay, wait;
    };
    // A speed s is expected to give a delay of (101 - s) / 120, or / 125 for the players, so 60
    // gives 41 / 120 and 100 still leaves 1 / 120. The bet and insurance wait is (100 - s) / 8 +
    // 1.5, so 50 gives 6.25 + 1.5 = 7.75.
    const Case cases[] = {
        {60, 60, 50, 60, 41.0 / 120, 41.0 / 125, 41.0 / 120, 7.75},
        {1, 1, 1, 1, 100.0 / 120, 100.0 / 125, 100.0 / 120, 99.0 / 8 + 1.5},
        {100, 100, 100, 100, 1.0 / 120, 1.0 / 125, 1.0 / 120, 1.5},
    };
    for (const Case& c : cases) {
        game.CurrentPlayer.DealerSpeed = c.dealer;
        game.CurrentPlayer.PlayersSpeed = c.players;
        game.CurrentPlayer.BetInsureSpeed = c.betInsure;
        game.CurrentPlayer.PayoffSpeed = c.payoff;
        ApplyShoeAndSpeedSettings("G");
        EXPECT_FLOAT_EQ(game.DealDelay, static_cast<float>(c.deal));
        EXPECT_FLOAT_EQ(game.PlayerDelay, static_cast<float>(c.player));
        EXPECT_FLOAT_EQ(game.PayoffDelay, static_cast<float>(c.payoffDelay));
        EXPECT_FLOAT_EQ(game.BetInsureWait, static_cast<float>(c.wait));
    }
}

TEST_F(EnvironmentTest, OnlyUpperCaseGTakesTheStoredSettingsIntoPlay) {
    PlayerRecord& r = game.CurrentPlayer;
    r.Decks = 6;
    r.ComputerPlayers = 3;
    r.Penetration = 80;
    r.BurnCards = 1;
    ApplyShoeAndSpeedSettings("G");
    EXPECT_EQ(game.DecksInPlay, 6);
    EXPECT_EQ(game.PlayersInPlay, 3);
    EXPECT_EQ(game.PenetrationInPlay, 80);
    EXPECT_EQ(game.PenetrationCopy, 80);
    EXPECT_EQ(game.BurnCardsInPlay, 1);

    ShoeAndSpeedControls controls;
    controls.Decks = 2;
    controls.DealPercent = 70;
    controls.Speeds[0] = 100;
    controls.AnimationBar = 10;
    controls.Players = 4;
    controls.Burn = 3;
    ApplyShoeAndSpeedSettings("g", controls);
    EXPECT_EQ(r.Decks, 2);
    EXPECT_EQ(r.Penetration, 70);
    // The stored speed runs against the bar as 27 - bar: 10 is stored as 17, and below 4 as 23 and
    // 25 as 2.
    EXPECT_EQ(r.AnimationSpeed, 17);
    EXPECT_EQ(r.ComputerPlayers, 4);
    EXPECT_EQ(r.BurnCards, 3);
    EXPECT_EQ(game.DecksInPlay, 6);  // values in play untouched
    // The delays do follow the controls in this mode: Speeds[0] is 100, which gives (101 - 100) /
    // 120.
    EXPECT_FLOAT_EQ(game.DealDelay, 1.0f / 120);
    for (auto [bar, stored] : {std::pair{4, 23}, std::pair{25, 2}}) {
        controls.AnimationBar = bar;
        ApplyShoeAndSpeedSettings("S", controls);
        EXPECT_EQ(r.AnimationSpeed, stored);
    }
}

TEST_F(EnvironmentTest, CasinoNumbersOutsideTheFileAreRefused) {
    CasinoRecord a, b;
    a.Name = "First House";
    b.Name = "Second House";
    b.RuleFlags[6] = 'Y';
    // The 100 trailing bytes are too few for a record, so the count stays 2, yet casino 3 begins
    // inside the file and ends past it.
    WriteAll(Data("back3b.rle"), EncodeRecord(a) + EncodeRecord(b) + QByteArray(100, 'x'));  // and a partial record
    game.CasinoFileName = CasinoFileNameFor(0);
    EXPECT_EQ(CasinoCount(), 2);
    ASSERT_TRUE(LoadCasinoRecord(2));
    EXPECT_EQ(RecordText(game.CurrentCasino.Name), "Second House");
    EXPECT_EQ(game.CurrentCasino.RuleFlags[6], 'Y');
    // Casino 2 was loaded above and has to survive every refused number.
    for (int n : {0, 3, 9999, -7}) {
        EXPECT_FALSE(LoadCasinoRecord(n)) << n;
        EXPECT_EQ(RecordText(game.CurrentCasino.Name), "Second House") << n;
    }
    // The third casino is cut off by the file's end: refused, and the user told.
    EXPECT_TRUE(game.MessageWindowLastText.contains(QStringLiteral("back3b.rle")));
    EXPECT_TRUE(game.MessageWindowLastText.contains(QStringLiteral("damaged")));
    EXPECT_TRUE(LoadCasinoRecord(-1));  // -1: nothing to read
    EXPECT_EQ(RecordText(game.CurrentCasino.Name), "Second House");
    EXPECT_EQ(CasinoFileNameFor(1), "skdb.bin");
    game.CasinoFileName = "skdb.bin";
    EXPECT_FALSE(LoadCasinoRecord(1));  // missing file: no casinos, and nothing created
    EXPECT_FALSE(QFile::exists(Data("skdb.bin")));
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

TEST_F(EnvironmentTest, ShippedCasinoFileReadsThroughTheProgramsCodec) {
    for (const char* name : {"back3b.rle", "skdb.bin"}) {
        // The closing slash is needed because file names are appended to DataPath as they are.
        game.DataPath = dmbj::BuildShareFolder() + "/";
        game.CasinoFileName = name;
        const int count = CasinoCount();
        ASSERT_GE(count, 4) << name;
        QStringList names;
        // Casino numbers start at 1, so count itself is the last valid one.
        for (int n = 1; n <= count; ++n) {
            ASSERT_TRUE(LoadCasinoRecord(n));
            const QString casino = RecordText(game.CurrentCasino.Name);
            EXPECT_FALSE(casino.isEmpty());
            EXPECT_FALSE(names.contains(casino));
            names << casino;
            for (int i = 0; i < 100; ++i) {
                const char flag = game.CurrentCasino.RuleFlags[static_cast<std::size_t>(i)];
                EXPECT_TRUE(flag == 'Y' || flag == 'N') << casino.toStdString() << " rule " << i;
            }
            // The flags fill elements 0 to 99 only; a letter here would mean that the fields are
            // read out of step.
            EXPECT_EQ(game.CurrentCasino.RuleFlags[100], '\0');
        }
        // The loop left the last casino loaded, so the first is read again. Rule flags are indexed
        // by option number.
        ASSERT_TRUE(LoadCasinoRecord(1));
        EXPECT_EQ(game.CurrentCasino.RuleFlags[OptDealerHitsSoft17], 'Y');
    }
}

}  // namespace
}  // namespace dmbj
