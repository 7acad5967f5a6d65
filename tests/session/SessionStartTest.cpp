#include "SessionFixture.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "support/Seams.h"
#include "windows/MarkersWindow.h"

namespace dmbj {
namespace {

class SessionStartTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        MeasureScreen(1024, 768);
        CasinoRecord a, b;
        a.Name = "Harbor Lights";
        b.Name = "Desert Palm";
        WriteAll(Data("back3b.rle"), EncodeRecord(a) + EncodeRecord(b));
    }
};

TEST_F(SessionStartTest, FirstStartCreatesThePlayerAndASecondStartLoadsIt) {
    ASSERT_TRUE(RunSetupLoadSequence());
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")).size(), 252);
    EXPECT_EQ(ReadAll(Data("PMask.dat")).size(), 2 * 1600);
    EXPECT_EQ(ReadAll(Data("bonuses.dat")).size(), 7304);
    EXPECT_TRUE(QFile::exists(Data("Tournament.log")));

    StartWithCurrentUser();
    EXPECT_EQ(game.CurrentPlayerNumber, -1);
    EXPECT_EQ(game.SetupPage, SetupPagePlayer);
    EXPECT_FALSE(game.SetupUnloadRequested);

    ASSERT_TRUE(StartNewUserDirectly("Ann"));
    EXPECT_EQ(game.SetupPage, SetupPageTableMode);  // a new player chooses a table mode first
    ASSERT_TRUE(ChooseTableMode(3));
    EXPECT_EQ(game.SetupPage, SetupPageCasino);
    ChooseCasinoFromSetup([] { return 2; });
    EXPECT_TRUE(game.SetupUnloadRequested);
    EXPECT_EQ(game.CasinoName, "Desert Palm");
    EXPECT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(game.Bankroll, Currency(1000));

    Restart();
    const QByteArray names = ReadAll(Data("namesruxa.dat"));
    ASSERT_EQ(names.size(), 2 * 8780);
    EXPECT_EQ(names.left(30), QByteArray("Ann").leftJustified(30, ' '));
    const PlayerRecord stored = DecodeRecord<PlayerRecord>(names.mid(8780));
    EXPECT_EQ(stored.NeedsCasino, 'N');
    EXPECT_EQ(stored.SetupPending, 'N');
    EXPECT_EQ(stored.CasinoNumber, 2);
    EXPECT_EQ(stored.TableFormat, 3);
    EXPECT_EQ(stored.SessionNumber, 1);  // logging is on for a new player

    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    EXPECT_TRUE(game.SetupUnloadRequested);
    EXPECT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
    EXPECT_EQ(game.CasinoName, "Desert Palm");
    EXPECT_EQ(game.LogFileName, "L1.102");
    PlayerRecord loaded = game.CurrentPlayer;
    loaded.PlayStrategyNumber = stored.PlayStrategyNumber;  // the session start always sets strategy 5
    EXPECT_EQ(EncodeRecord(loaded), EncodeRecord(stored));
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), names);  // loading writes nothing new
    EXPECT_EQ(ReadAll(Data("errs.dat")).size(), 2 * 2800);
}

TEST_F(SessionStartTest, CutOffOverUnderAndBonusFilesAreRefusedWithAMessageAndNotCopied) {
    // ou.dat holds 100 of its 158 bytes; the bonus template 7,000 of 7,304.
    OverUnderRecord ou;
    ou.Tags[5] = 3;
    WriteAll(Data("ou.dat"), EncodeRecord(ou).left(100));
    BonusRecord bonus;
    bonus.Payouts[0] = 7;
    WriteAll(Data("bon.dat"), EncodeRecord(bonus).left(7000));
    game.CurrentOverUnder.Tags[5] = 1;  // what the program had before
    test::ScriptedDialogs dialogs;
    // Each start tells of ou.dat again; the player's load tells of the cut bonuses.dat.
    dialogs.Answer(vbOK, QStringLiteral("ou.dat")).Answer(vbOK, QStringLiteral("bon.dat"))
        .Answer(vbOK, QStringLiteral("ou.dat")).Answer(vbOK, QStringLiteral("bonuses.dat"));
    ASSERT_TRUE(RunSetupLoadSequence());
    EXPECT_EQ(game.CurrentOverUnder.Tags[5], 1);
    EXPECT_EQ(ReadAll(Data("ou.dat")).size(), 100);

    const qint64 bonusesBefore = ReadAll(Data("bonuses.dat")).size();
    CopyBonusTemplateToPlayer(2);
    EXPECT_EQ(ReadAll(Data("bonuses.dat")).size(), bonusesBefore);  // no zero-filled copy for the player
    EXPECT_EQ(ReadAll(Data("bon.dat")).size(), 7000);

    // The player's bonus record cut off in bonuses.dat: refused when the player is loaded.
    PlayerRecord player;
    player.Name = "Ann";
    player.SetupPending = 'N';
    WriteAll(Data("namesruxa.dat"), QByteArray(8780, '\0') + EncodeRecord(player));
    WriteAll(Data("bonuses.dat"), QByteArray(7304, '\0') + EncodeRecord(bonus).left(5000));
    Restart();
    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(game.PlayerBonuses.Payouts[0], 0);
    EXPECT_EQ(ReadAll(Data("bonuses.dat")).size(), 7304 + 5000);
}

TEST_F(SessionStartTest, ThePictureAdjustmentsAreReadFromTheProgramFolderAndNeverCreatedThere) {
    ASSERT_TRUE(RunSetupLoadSequence());
    EXPECT_FALSE(QFile::exists(game.AppFolder + "adjfile.bbb"));
    EXPECT_EQ(EncodeRecord(game.PictureAdjust), QByteArray(1456, '\0'));
    EXPECT_EQ(game.PictureAdjust.TrayShiftX[1], 0);

    Restart();
    QByteArray adj(1456, '\x05');
    adj[1322 + 2 * 65] = '\xFE';  // last used element of the last column: -2
    adj[1322 + 2 * 65 + 1] = '\xFF';
    WriteAll(game.AppFolder + "adjfile.bbb", adj);
    ASSERT_TRUE(RunSetupLoadSequence());
    EXPECT_EQ(EncodeRecord(game.PictureAdjust), adj);
    EXPECT_EQ(game.PictureAdjust.TrayShiftX[0], 0x0505);
    EXPECT_EQ(game.PictureAdjust.ShoeShiftY800[65], -2);
}

TEST_F(SessionStartTest, ANewPlayerThatCannotBeWrittenLeavesNoPlayerLoaded) {
    QDir(game.DataPath).mkpath("namesruxa.dat");  // a folder where the names file should be
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "could not be written");
    EXPECT_FALSE(StartNewUserDirectly("Ann"));
    EXPECT_EQ(game.CurrentPlayerNumber, -1);
    EXPECT_FALSE(SavePlayerRecord());
}

TEST_F(SessionStartTest, DrillStartWithoutPlayersEndsTheProgram) {
    game.DrillMode = true;
    EXPECT_FALSE(RunSetupLoadSequence());
    EXPECT_TRUE(game.QuitRequested);
    EXPECT_TRUE(game.SetupUnloadRequested);
}

TEST_F(SessionStartTest, DamagedRecordLoadsInRange) {
    PlayerRecord bad;
    bad.Name = "Bob";
    bad.Decks = 99;
    bad.TableSize = 5;  // above what the screen holds
    bad.LimitsChoice = -4;
    bad.CasinoNumber = 40;  // beyond the casino file
    bad.TournamentRound = 3000;
    bad.SetupPending = 'N';
    bad.CasinoName = "Old Place";
    const QByteArray record = EncodeRecord(bad);
    // A record cut short is not loaded (the damaged names file is kept aside); a whole one with values out of
    // range is brought into range.
    WriteAll(Data("namesruxa.dat"), QByteArray(8780, '\0') + record);

    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    const PlayerRecord& r = game.CurrentPlayer;
    EXPECT_EQ(RecordText(r.Name), "Bob");
    EXPECT_EQ(r.Decks, 8);
    EXPECT_EQ(r.TableSize, 2);
    EXPECT_EQ(game.TableWidth, 1024);
    EXPECT_EQ(r.LimitsChoice, 0);
    EXPECT_EQ(r.TournamentRound, 1);  // at most the rounds of the tournament
    EXPECT_EQ(r.StartMoney, Currency(10));
    EXPECT_GE(r.DealerSpeed, 1);
    EXPECT_EQ(game.DecksInPlay, 8);
    // The casino beyond the file is not read; the name is the record's own.
    EXPECT_EQ(RecordText(game.CurrentCasino.Name), "");
    EXPECT_EQ(game.CasinoName, "Old Place");
}

TEST_F(SessionStartTest, MarkersEndWithTheSessionTheirMoneyCameIn) {
    test::InstantClockScope clock;
    ASSERT_TRUE(RunSetupLoadSequence());
    ASSERT_TRUE(StartNewUserDirectly("Ann"));
    ASSERT_TRUE(ChooseTableMode(3));
    ChooseCasinoFromSetup([] { return 2; });
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    game.CurrentPlayer.StartMoney = Currency(10000);
    game.Bankroll = Currency(2500);

    // Two markers of the start money, then the next deal writes the player record.
    MarkersForm& w = *MarkersWindow();
    w.cmdborrow->click();
    w.cmdborrow->click();
    EXPECT_EQ(game.Bankroll, Currency(22500));
    EXPECT_EQ(w.outstanding->Caption(), QStringLiteral("$20,000"));
    MarkersWindow().Unload();
    ASSERT_TRUE(SavePlayerRecord());
    CloseSessionFiles();
    // The session's start money stored is one marker: a sum of markers would pass 10,000, which a load takes
    // for damage.
    EXPECT_EQ(DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780)).SessionStartMoney, 10000);

    // The next run starts from the start money: the borrowed money is gone, and so is the debt.
    Restart();
    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(game.Bankroll, Currency(10000));
    EXPECT_EQ(game.MarkersOwed, Currency(0));
    MarkersForm& again = *MarkersWindow();
    EXPECT_EQ(again.outstanding->Caption(), QStringLiteral("$0"));
    EXPECT_FALSE(again.cmdPayOff->isEnabled());  // nothing to pay off from the fresh bankroll
    MarkersWindow().Unload();
}

TEST_F(SessionStartTest, TableModeChoicesAndRefusals) {
    game.CurrentPlayer.SetupPending = 'Y';
    struct Case {
        int width, picture;
        bool accepted;
        int format;
        bool lifelike, headsUp;
    };
    const Case cases[] = {
        {640, 9, false, 0, false, false},   {640, 8, false, 0, false, false},
        {800, 8, true, 0, false, true},     {800, 10, true, 3, true, false},
        {800, 11, false, 0, false, false},  {1024, 11, true, 11, false, false},
        {1280, 3, false, 0, false, false},  {1024, 1, true, 4, false, false},
        {800, 7, true, 7, false, false},    {1600, 7, true, 7, false, false},  // the tournament table, always Lifelike
        {640, 7, false, 0, false, false},
    };
    test::ScriptedDialogs dialogs;  // the Head-On refusal is a message box of its own
    dialogs.Answer(vbOK, "Head-On mode is not valid");
    for (const Case& c : cases) {
        game.CurrentPlayer.SetupPending = 'Y';
        game.CurrentPlayer.TableFormat = 0;
        SetOption(OptHeadsUp, false);
        SetOption(OptLifelike, false);
        game.TableWidth = c.width;
        EXPECT_EQ(ChooseTableMode(c.picture), c.accepted) << c.picture << " at " << c.width;
        EXPECT_EQ(game.CurrentPlayer.SetupPending, c.accepted ? 'N' : 'Y');
        EXPECT_EQ(game.CurrentPlayer.TableFormat, c.format);
        EXPECT_EQ(GetOption(OptLifelike), c.lifelike);
        EXPECT_EQ(GetOption(OptHeadsUp), c.headsUp);
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Error");
    EXPECT_EQ(dialogs.Shown()[0].style, vbExclamation);
}

TEST_F(SessionStartTest, ScreenSizeGivesTheLargestTableAndFactors) {
    MeasureScreen(1023, 768);
    EXPECT_EQ(game.MaxTableSize, 1);
    EXPECT_FLOAT_EQ(game.PictureScaleX, static_cast<float>(12.73 / 12.9));
    MeasureScreen(1024, 768);
    EXPECT_EQ(game.MaxTableSize, 2);
    EXPECT_FLOAT_EQ(game.PictureScaleY, static_cast<float>(12.09 / 12.15));
    MeasureScreen(1920, 1200);
    EXPECT_EQ(game.MaxTableSize, 5);
    MeasureScreen(640, 480);
    EXPECT_EQ(game.MaxTableSize, 0);
    SetScreenScale(15);
    EXPECT_EQ(game.TwipsPerPixel, 15);
    EXPECT_EQ(game.SmallFontSize, 10);
    EXPECT_EQ(game.LargeFontSize, 12);
    SetScreenScale(12);
    EXPECT_EQ(game.TwipsPerPixel, 12);
    EXPECT_EQ(game.SmallFontSize, 8);
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

TEST_F(SessionStartTest, ModesOfTheSessionStart) {
    PlayerRecord stored;
    stored.Name = "Cleo";
    stored.SessionNumber = 4;
    stored.SetupPending = 'N';
    stored.CasinoNumber = -1;
    stored.CasinoName = "Own Table";
    stored.Decks = 6;
    SetOption(stored, OptKeepLogs, true);
    SetOption(stored, OptMultiActionOneBet, true);
    WriteAll(Data("namesruxa.dat"), QByteArray(8780, '\0') + EncodeRecord(stored));

    LoadUserAndStartSession(3);  // as stored
    EXPECT_EQ(game.CurrentPlayer.SessionNumber, 4);
    EXPECT_EQ(game.LogFileName, "L4.102");
    EXPECT_EQ(game.CasinoName, "Own Table");  // no casino record read for -1
    EXPECT_FALSE(GetOption(OptMultiActionThreeBets));  // one of 65..67 is on already

    LoadUserAndStartSession(2);  // a new session
    EXPECT_EQ(game.CurrentPlayer.SessionNumber, 5);
    EXPECT_EQ(game.LogFileName, "L5.102");

    LoadUserAndStartSession(0);  // back to the defaults, the name kept
    EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Cleo");
    EXPECT_EQ(game.CurrentPlayer.Decks, 4);
    EXPECT_EQ(game.CurrentPlayer.SessionNumber, 6);  // the count goes on from the stored session
    EXPECT_EQ(game.LogFileName, "L6.102");
    EXPECT_TRUE(GetOption(OptMultiActionThreeBets));
    EXPECT_EQ(game.SetupPage, SetupPageTableMode);
    CloseSessionFiles();
    EXPECT_EQ(RecordText(DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780)).Name), "Cleo");
}

}  // namespace
}  // namespace dmbj
