#include "SessionFixture.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/RunTime.h"
#include "presentation/StatusLine.h"
#include "session/ApplySettings.h"
#include "session/ColorScheme.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "session/SetupWindow.h"
#include "session/SharedUtilities.h"
#include "session/StartUp.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "windows/AboutWindow.h"
#include "windows/MessageWindow.h"

#include <QLockFile>
#include <csignal>
#include <sys/resource.h>
#include <QTemporaryDir>
#include <stdexcept>

namespace dmbj {
namespace {

// Points the program's data folder at `path` for one start, and gives the setting back as it was at the end of the
// scope, so that no later test of the run falls back on the user's own data folder.
class DataFolderFor {
public:
    explicit DataFolderFor(const QString& path) : saved_(qgetenv("DMBJ_DATA")) {
        qputenv("DMBJ_DATA", QFile::encodeName(path));
    }
    ~DataFolderFor() {
        if (saved_.isNull())
            qunsetenv("DMBJ_DATA");
        else
            qputenv("DMBJ_DATA", saved_);
    }
    DataFolderFor(const DataFolderFor&) = delete;
    DataFolderFor& operator=(const DataFolderFor&) = delete;

private:
    QByteArray saved_;
};

TEST(StartSwitchTest, ASwitchCountsOnlyAsAWordOfItsOwnInItsExactCase) {
    struct Case {
        const char* commandLine;
        bool drill;
    };
    const Case cases[] = {
        {"/DR", true},
        {"--style fusion /DR", true},
        {"/JR /DR", true},
        {"/dr", false},
        {"/DRILL", false},
        {"/home/DRAKE/table", false},
        {"x/DR", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasSwitch(QString::fromLatin1(c.commandLine), QStringLiteral("/DR")), c.drill) << c.commandLine;
    EXPECT_TRUE(HasSwitch(QStringLiteral("/DR /JR"), QStringLiteral("/JR")));
    EXPECT_FALSE(HasSwitch(QStringLiteral("/JRX"), QStringLiteral("/JR")));
}

TEST(StartStepTest, AFailingStepIsToldWithItsNameAndTheCauseAndStopsTheStart) {
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("building the table failed (no pictures)"));
    EXPECT_FALSE(RunStartStep(QStringLiteral("building the table"), []() -> bool {
        throw std::runtime_error("no pictures");
    }));
    dialogs.Answer(vbOK, QStringLiteral("loading the player failed (unknown cause)"));
    EXPECT_FALSE(RunStartStep(QStringLiteral("loading the player"), [] { return false; }));
    EXPECT_TRUE(RunStartStep(QStringLiteral("anything"), [] { return true; }));
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// A first start on an empty data folder: the black backdrop is up behind the program's first windows.
TEST(StartBackdropTest, TheBackdropStandsBehindTheFirstWindowsOfTheStart) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const DataFolderFor dataFolder(data.path());
    game = GameState{};
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    std::vector<bool> backdropUp;
    auto up = [&] { backdropUp.push_back(Backdrop().IsLoaded() && Backdrop()->isVisible()); };
    SetModalScript(QStringLiteral("Message"), [&](Form& f) {
        up();
        f.Unload();
    });
    SetModalScript(QStringLiteral("frmwho"), [&](Form& f) {
        up();
        static_cast<SetupWindow&>(f).cmdQuit->click();
    });
    EXPECT_FALSE(StartProgram());
    EXPECT_EQ(StartEndStatus(), 0);  // Quit: the start ended as the user asked
    ClearModalScripts();
    UnloadBackdrop();
    ReleaseRunningCopyLock();
    SetMessageWindowHook(nullptr);  // the start put the program's message window in
    game = GameState{};
    ASSERT_FALSE(backdropUp.empty());
    for (const bool b : backdropUp) EXPECT_TRUE(b);
}

// A start on a data folder that a running copy holds: one message naming the folder, no window of the
// program's own, and an error status for the process.
TEST(SecondCopyTest, ASecondCopySaysTheProgramIsRunningForTheFolderAndEndsWithAnError) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QLockFile running(QDir(data.path()).filePath(QStringLiteral("dmbj.lock")));  // the copy that runs
    ASSERT_TRUE(running.tryLock(0));
    const DataFolderFor dataFolder(data.path());
    game = GameState{};
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("already running"));
    const bool started = StartProgram();  // the setup window or a message window would fail the test
    game = GameState{};
    EXPECT_FALSE(started);
    EXPECT_EQ(StartEndStatus(), 1);
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_TRUE(dialogs.Texts()[0].contains(QDir::toNativeSeparators(data.path()))) << dialogs.Texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("namesruxa.dat"))));
    running.unlock();
}

// A start that cannot copy the shipped files into its data folder (here every file over 64 KB fails, as on a disk
// that fills up): one message saying what is missing, why and what to do, and the program ends with an error
// status before any window of its own; no piece of a file is left behind to pass for a copy at the next start.
TEST(SeedFailureStartTest, AStartThatCannotCopyTheShippedFilesSaysSoOnceAndEnds) {
    bool shipped = false;
    const QString app = FindAppFolder(&shipped);
    if (!shipped) GTEST_SKIP() << "no share folder of shipped files";
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const DataFolderFor dataFolder(data.path());
    game = GameState{};
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, QStringLiteral("could not all be copied"));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool started = StartProgram();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ReleaseRunningCopyLock();
    SetMessageWindowHook(nullptr);
    game = GameState{};

    EXPECT_FALSE(started);
    EXPECT_EQ(StartEndStatus(), 1);
    ASSERT_EQ(dialogs.Texts().size(), 1);
    const QString text = dialogs.Texts()[0];
    for (const QString& part : {QDir::toNativeSeparators(data.path()), QStringLiteral("files are missing"),
                                QStringLiteral("File too large"), QStringLiteral("start the program again")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("namesruxa.dat"))));
    int copied = 0;
    for (const QFileInfo& f : QDir(data.path()).entryInfoList(QDir::Files)) {
        if (f.fileName() == QLatin1String("dmbj.lock")) continue;
        EXPECT_EQ(f.size(), QFileInfo(QDir(app).filePath(f.fileName())).size()) << f.fileName().toStdString();
        ++copied;
    }
    EXPECT_GT(copied, 0);
}

// What the message tells the player to do follows from why the copies failed: a disk without room for the missing
// files, or the system's own reason.
TEST(SeedFailureStartTest, TheMessageNamesAFewFilesAndTheRoomTheyNeed) {
    QTemporaryDir app;
    QStringList failures;
    for (int i = 0; i < 5; ++i) {
        const QString path = QDir(app.path()).filePath(QStringLiteral("set%1.bmp").arg(i));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200 * 1024, 'x'));
        failures << path;
    }
    const QString full = SeedFailureText("/data/", app.path(), failures, "Failure to write block", 4096);
    for (const char* part : {"/data:", "5 files are missing", "set0.bmp, set1.bmp, set2.bmp and 2 more", "The disk is full",
                             "need 1000 KB and the disk has 4 KB free", "Make room on that disk", "start the program again"})
        EXPECT_TRUE(full.contains(QLatin1String(part))) << part << " in " << full.toStdString();
    const QString other = SeedFailureText("/data/", app.path(), failures.mid(0, 1), "Permission denied", 1 << 30);
    for (const char* part : {"1 file is missing (set0.bmp)", "Permission denied", "start the program again"})
        EXPECT_TRUE(other.contains(QLatin1String(part))) << part << " in " << other.toStdString();
    EXPECT_FALSE(other.contains(QLatin1String("full"))) << other.toStdString();
}

// Leaves nothing of a start that failed for the next: its windows, the running-copy lock, the files and the state.
void EndFailedStart() {
    ClearModalScripts();
    UnloadBackdrop();
    ReleaseRunningCopyLock();
    SetMessageWindowHook(nullptr);
    ResetCommandLine();
    CloseSessionFiles();
    ClosePlayLog();
    game = GameState{};
}

// A start that cannot go on for the player's file: a message says why and that the program ends, and the program
// ends with an error status, as every other start that cannot go on does. The file is left as it was.
TEST(FailedSessionStartTest, AStartThatCannotGoOnForThePlayerFileSaysSoAndEndsWithAnErrorStatus) {
    NamesHeaderRecord header;
    header.LastPlayer = QStringLiteral("Ann");
    header.Block150 = 300;
    PlayerRecord ann;
    ann.Name = QStringLiteral("Ann");
    ann.SetupPending = 'N';
    ann.NeedsCasino = 'N';
    const QByteArray annFile = EncodeRecord(header).left(NamesHeaderRecord::Size).leftJustified(8780, '\0') +
                               EncodeRecord(ann);
    const auto namesFile = [](const QString& data) { return QDir(data).filePath(QStringLiteral("namesruxa.dat")); };
    const auto writeAnn = [&](const QString& data) {
        QFile f(namesFile(data));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(annFile);
    };
    struct Case {
        const char* what;
        std::function<void(const QString& data)> prepare;
        std::function<bool(const QString& path)> readFault;  // none when empty
        QString commandLine;
        QStringList told;
    };
    const Case cases[] = {
        {"a folder in place of the names file",
         [&](const QString& data) { ASSERT_TRUE(QDir().mkpath(namesFile(data))); },
         {},
         {},
         {"namesruxa.dat could not be opened", "The program ends now", "A folder stands where the file should be",
          "move or rename that folder"}},
        {"a names file that cannot be made (its link leads into a missing folder)",
         [&](const QString& data) {
             ASSERT_TRUE(QFile::link(QDir(data).filePath(QStringLiteral("gone/namesruxa.dat")), namesFile(data)));
         },
         {},
         {},
         {"namesruxa.dat could not be made", "The program ends now", "start it again"}},
        {"a names file that cannot be read",
         writeAnn,
         [&](const QString& path) { return path.endsWith(QLatin1String("namesruxa.dat")); },
         {},
         {"namesruxa.dat could not be read", "The program ends now", "check the disk"}},
        {"a player record that cannot be read when the player is loaded",
         writeAnn,
         // The names file reads as it should until the loading of the player begins (player number 1 again).
         [&](const QString& path) {
             return path.endsWith(QLatin1String("namesruxa.dat")) && game.SetupStarting &&
                    game.CurrentPlayerNumber == 1;
         },
         {},
         {"namesruxa.dat could not be read", "The program ends now", "check the disk"}},
        {"a drill start before any player was made", [](const QString&) {}, {}, QStringLiteral("/DR"),
         {"You must initialize DM by entering DMBJ before you can use the drills."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_EQ(test::InstallShippedFiles(data), QString());  // as an earlier start left it
        ASSERT_NO_FATAL_FAILURE(c.prepare(data));
        const QByteArray before = QFileInfo(namesFile(data)).isFile() ? annFile : QByteArray();
        const DataFolderFor dataFolder(data);
        SetCommandLine(c.commandLine);
        game = GameState{};
        test::InstantClockScope clock;
        QStringList told;
        test::ScriptedDialogs dialogs;
        if (!c.commandLine.isEmpty()) {
            SetModalScript(QStringLiteral("Message"), [&](Form& f) {
                told << static_cast<MessageForm&>(f).SSPanel1->Caption();
                f.Unload();
            });
        } else {
            dialogs.Answer(vbOK, c.told[0]);
        }
        // The player is loaded the moment the setup window's timer runs.
        SetModalScript(QStringLiteral("frmwho"), [&](Form& f) { clock->FireTimer(&static_cast<SetupWindow&>(f).Timer1); });
        if (c.readFault) SetRecordReadFault(c.readFault);
        const bool started = StartProgram();
        SetRecordReadFault(nullptr);
        told << dialogs.Texts();
        EndFailedStart();

        EXPECT_FALSE(started);
        EXPECT_EQ(StartEndStatus(), 1);
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral(" | ")).toStdString();
        for (const QString& part : c.told)
            EXPECT_TRUE(told[0].contains(part)) << part.toStdString() << " in " << told[0].toStdString();
        if (!before.isEmpty()) {
            QFile f(namesFile(data));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before) << "the player's file was written over";
        }
    }
}

// A first start into an empty data folder copies the program's own files in before it finds that the player file
// cannot be made: its message says what is true of the player file, never that nothing was changed.
TEST(FailedSessionStartTest, AFirstStartThatCopiedTheShippedFilesNeverSaysNothingWasChanged) {
    const auto namesFile = [](const QString& data) { return QDir(data).filePath(QStringLiteral("namesruxa.dat")); };
    struct Case {
        const char* what;
        std::function<void(const QString& data)> prepare;
        const char* told;
    };
    const Case cases[] = {
        {"a folder in place of the names file",
         [&](const QString& data) { ASSERT_TRUE(QDir().mkpath(namesFile(data))); }, "move or rename that folder"},
        {"a names file that cannot be made",
         [&](const QString& data) {
             ASSERT_TRUE(QFile::link(QDir(data).filePath(QStringLiteral("gone/namesruxa.dat")), namesFile(data)));
         },
         "namesruxa.dat could not be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_NO_FATAL_FAILURE(c.prepare(data));
        const DataFolderFor dataFolder(data);
        SetCommandLine(QString());
        game = GameState{};
        test::InstantClockScope clock;
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QString::fromLatin1(c.told));
        SetModalScript(QStringLiteral("frmwho"), [&](Form& f) { clock->FireTimer(&static_cast<SetupWindow&>(f).Timer1); });
        const bool started = StartProgram();
        EndFailedStart();

        EXPECT_FALSE(started);
        EXPECT_EQ(StartEndStatus(), 1);
        EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("USp5.dat")))) << "nothing was copied in";
        ASSERT_EQ(dialogs.Texts().size(), 1);
        const QString text = dialogs.Texts()[0];
        EXPECT_FALSE(text.contains(QStringLiteral("Nothing was changed"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("The program ends now"))) << text.toStdString();
    }
}

class NoPlayerStartTest : public SessionFixture {};

TEST_F(NoPlayerStartTest, WithoutAPlayerTheStartEndsAndWritesNoRecord) {
    const QByteArray header = QByteArray(8780, 'h');
    WriteAll(Data("namesruxa.dat"), header);
    game.CurrentPlayerNumber = -1;
    game.CurrentPlayer.Name = QStringLiteral("Ghost");
    EXPECT_FALSE(FinishSessionStart());
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), header);  // neither a record -1 nor anything else was written
    EXPECT_FALSE(SavePlayerRecord());
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), header);
}

class CasinoRulesTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        MeasureScreen(1024, 768);
        CasinoRecord plain, shortPay;
        plain.Name = "Harbor Lights";
        shortPay.Name = "Desert Palm";
        for (int i = 0; i < 100; ++i) shortPay.RuleFlags[static_cast<std::size_t>(i)] = 'N';
        for (int rule : {OptBlackjackPays6To5, OptTiesLose, OptMultiAction})
            shortPay.RuleFlags[static_cast<std::size_t>(rule)] = 'Y';
        WriteAll(Data("back3b.rle"), EncodeRecord(plain) + EncodeRecord(shortPay));
        ASSERT_TRUE(RunSetupLoadSequence());
        ASSERT_TRUE(StartNewUserDirectly("Ann"));
        ASSERT_TRUE(ChooseTableMode(3));
    }
    PlayerRecord Stored() const { return DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780, 8780)); }
};

TEST_F(CasinoRulesTest, TheChosenCasinosHouseRulesBecomeThePlayersAndAreSaved) {
    SetOption(OptInsurance, true);  // the player's own rule before the casino
    ChooseCasinoFromSetup([] { return 2; });
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    const PlayerRecord stored = Stored();
    EXPECT_TRUE(GetOption(stored, OptBlackjackPays6To5));  // the 6:5 house pays 6:5
    EXPECT_TRUE(GetOption(stored, OptTiesLose));
    EXPECT_FALSE(GetOption(stored, OptInsurance));
    EXPECT_FALSE(GetOption(stored, OptMultiAction));  // the table mode decides Multi-Action, not the house
    EXPECT_TRUE(GetOption(OptBlackjackPays6To5));
}

TEST_F(CasinoRulesTest, ACasinoRecordThatStatesNoRulesLeavesThePlayersRules) {
    const PlayerRecord before = game.CurrentPlayer;
    ChooseCasinoFromSetup([] { return 1; });
    const PlayerRecord stored = Stored();
    for (int option = 0; option < 100; ++option)
        EXPECT_EQ(GetOption(stored, option), GetOption(before, option)) << option;
}

TEST(ColorSchemeTest, TheWindowsColoursOptionOrALowColourDisplayGiveThePlainGreys) {
    struct Case {
        bool windowsColors;
        bool lowColor;
        std::int32_t back, control, bar;
    };
    const Case cases[] = {
        {false, false, RGB(240, 232, 208), RGB(255, 224, 192), RGB(184, 48, 56)},
        {true, false, RGB(192, 192, 192), RGB(192, 192, 192), 0},
        {false, true, RGB(192, 192, 192), RGB(192, 192, 192), 0},
    };
    for (const Case& c : cases) {
        game = GameState{};
        SetOption(OptWindowsColors, c.windowsColors);
        game.LowColorDisplay = c.lowColor;
        PickColorScheme();
        EXPECT_EQ(game.SchemeBackColor, c.back);
        EXPECT_EQ(game.SchemeControlColor, c.control);
        EXPECT_EQ(game.SchemeBarColor, c.bar);
    }
}

}  // namespace
}  // namespace dmbj
