/*
 * Checks the waits, window centring, web page opening, insurance button, registry lookup and
 * folder helpers through their visible effects. Many of these helpers take no context argument and
 * work on the global game, the options and installed hooks, so the fixture resets that shared
 * state around each test. Time is measured on a test clock: a test schedules input with After,
 * calls the wait, then compares times exactly. Tests that replace a process-wide setting
 * themselves, such as an environment variable or the sound folders, put it back before they end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScreen>
#include <QWidget>

#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

// The clock is a member, so it is in place before SetUp runs and outlives TearDown. GoogleTest
// builds a new fixture object for each test, which gives each one its own clock scope.
class SharedUtilities : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        SetOption(OptVaryPlayerSpeed, false);
    }
    // The hooks installed by tests are lambdas holding references to local variables of the test
    // body. Those are gone by now, so a hook left in place would write to dead memory when a later
    // test triggered it.
    void TearDown() override {
        SetOption(OptVaryPlayerSpeed, false);
        SetInsureToolHook(nullptr);
        SetUtilityMessageSink(nullptr);
    }
    test::InstantClockScope clock;
};

// ---- WaitSeconds ----

TEST_F(SharedUtilities, WaitSecondsHoldsEventsUntilTheTimeIsUpThenRunsThemOnce) {
    // A value that no clock reading can match, so the check also fails if the callback never runs.
    // The input falls due at 0.1 s but must be seen at 0.5 s, when the wait ends.
    double ranAt = -1;
    clock->After(0.1, [&] { ranAt = clock->SecondsSinceStart(); });
    const int passes = clock->EventPasses();
    WaitSeconds(0.5f);
    EXPECT_DOUBLE_EQ(ranAt, 0.5) << "input during the wait is handled only when it ends";
    EXPECT_EQ(clock->EventPasses() - passes, 1);
}

TEST_F(SharedUtilities, WaitSecondsRedrawsPlayerDelayOnlyWithVaryPlayerSpeed) {
    struct Case {
        bool vary;
        float rnd;
        float seconds;
        float expected;
    };
    // The expected delay is (rnd * 3.2 + 0.2) * DealDelay. With DealDelay 0.6, a draw of 0.5 gives
    // 1.8 * 0.6 = 1.08; the lowest draw gives 0.12, and the largest float below 1 gives about
    // 2.04.
    const Case cases[] = {
        {false, 0.5f, 0.3f, 41.0f / 125.0f},         // left alone
        {true, 0.5f, 0.3f, (0.5f * 3.2f + 0.2f) * 0.6f},
        {true, 0.0f, 0.0f, 0.2f * 0.6f},             // a zero wait still draws
        {true, 0.99999994f, -1.0f, 3.4f * 0.6f},     // so does a negative one
    };
    for (const Case& c : cases) {
        game.DealDelay = 0.6f;
        // This is 0.328, different from each redrawn value in the table, so a missing redraw and
        // an unwanted one both show up.
        game.PlayerDelay = 41.0f / 125.0f;
        SetOption(OptVaryPlayerSpeed, c.vary);
        ScriptRandom({c.rnd});
        const qint64 start = NowNs();
        WaitSeconds(c.seconds);
        EXPECT_NEAR(game.PlayerDelay, c.expected, 1e-5) << "rnd " << c.rnd;
        // The expected time comes from the float itself: 0.3f is slightly above 0.3 and rounds to
        // 300000012 ns. Zero and negative waits must take no time at all.
        EXPECT_EQ(NowNs() - start, c.seconds > 0 ? static_cast<qint64>(std::llround(c.seconds * 1e9)) : 0);
        SeedRandom(1);
    }
}

// ---- DelayWithEvents ----

TEST_F(SharedUtilities, DelayWithEventsRunsInputThroughoutAndEndsOnTime) {
    std::vector<double> at;
    clock->After(0.2, [&] { at.push_back(clock->SecondsSinceStart()); });
    clock->After(0.7, [&] { at.push_back(clock->SecondsSinceStart()); });
    DelayWithEvents(1.0f);
    EXPECT_EQ(at, (std::vector<double>{0.2, 0.7}));
    EXPECT_DOUBLE_EQ(clock->SecondsSinceStart(), 1.0);
}

TEST_F(SharedUtilities, DelayWithEventsHoldsUntilInputEndsTheHold) {
    game.WaitState = DecisionWaitState::Hold;
    // This callback is what ends the hold, so it has to be scheduled before the blocking call. The
    // one-second delay runs out long before it, and the upper bound of 5.1 s leaves a little room
    // for noticing the change.
    clock->After(5.0, [] { game.WaitState = DecisionWaitState::Idle; });
    DelayWithEvents(1.0f);
    EXPECT_EQ(game.WaitState, DecisionWaitState::Idle);
    EXPECT_GE(clock->SecondsSinceStart(), 5.0);
    EXPECT_LT(clock->SecondsSinceStart(), 5.1);
}

TEST_F(SharedUtilities, DelayWithEventsEndsOnTimeForEveryStateButHold) {
    for (DecisionWaitState s : {DecisionWaitState::Idle, DecisionWaitState::RestartWait, DecisionWaitState::Decided,
                                DecisionWaitState::DecidedWaitAgain}) {
        game.WaitState = s;
        // The clock keeps running from one state to the next, so each pass measures a difference.
        // 0.5f is exact in binary, which allows an exact comparison in nanoseconds.
        const qint64 start = NowNs();
        DelayWithEvents(0.5f);
        EXPECT_EQ(NowNs() - start, 500'000'000LL) << static_cast<int>(s);
    }
}

// ---- CenterForm ----

TEST_F(SharedUtilities, CenterFormCentresAboveTheTaskBarBandAndLeavesMaximisedWindows) {
    QWidget w;
    w.resize(200, 100);
    // The window is shown first because Qt's frame geometry includes the title bar and borders
    // only once the window has them.
    w.show();
    const QRect screen = w.screen()->geometry();
    CenterForm(&w);
    const QSize frame = w.frameGeometry().size();
    // On an 800 by 600 screen at the origin, a 200 by 100 frame goes to x = 400 - 100 = 300 and y
    // = 580 / 2 - 50 = 240. Each half is an integer division of its own, so a frame 201 wide also
    // gives 300, where (800 - 201) / 2 would give 299.
    EXPECT_EQ(w.frameGeometry().topLeft(),
              QPoint(screen.left() + screen.width() / 2 - frame.width() / 2,
                     screen.top() + (screen.height() - 20) / 2 - frame.height() / 2));

    QWidget m;
    m.resize(200, 100);
    m.move(3, 4);
    m.showMaximized();
    // Read after maximising, since that can move the window by itself; only a move made by
    // CenterForm should count.
    const QPoint before = m.pos();
    CenterForm(&m);
    EXPECT_EQ(m.pos(), before);
}

// ---- OpenWebPage ----

TEST_F(SharedUtilities, OpenWebPageHandsTheAddressToTheBrowserAndReportsFailures) {
    std::vector<QString> messages;
    SetUtilityMessageSink([&](const QString& t) { messages.push_back(t); });
    test::RecordingUrlOpener opener;

    OpenWebPage("https://example.org/downloads.htm#free", nullptr);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toString(), "https://example.org/downloads.htm#free");
    EXPECT_TRUE(messages.empty());

    // The result stays set for the calls that follow. Failed attempts are recorded by the opener
    // too, so the count stands at three after this pair and must stay there for the two rejected
    // addresses.
    opener.result = UrlOpenResult::NoBrowser;
    OpenWebPage("http://example.org/", nullptr);
    opener.result = UrlOpenResult::Failed;
    OpenWebPage("http://example.org/", nullptr);
    EXPECT_EQ(messages, (std::vector<QString>{"Could not find associated Browser", "Web Page not Opened"}));

    // Not a web address: nothing is handed on.
    messages.clear();
    OpenWebPage("file:///etc/passwd", nullptr);
    OpenWebPage("not an address", nullptr);
    EXPECT_EQ(opener.opened.size(), 3u);
    EXPECT_EQ(messages, (std::vector<QString>{"Web Page not Opened", "Web Page not Opened"}));
}

TEST_F(SharedUtilities, OpenWebPageFailuresGoToAMessageBoxUntilTheMessageWindowIsSet) {
    test::RecordingUrlOpener opener;
    opener.result = UrlOpenResult::NoBrowser;
    test::ScriptedDialogs dialogs;
    // The answer must be scripted before the call that raises the box. No message sink is set
    // here, because the fixture clears it after each test.
    dialogs.Answer(vbOK, "Could not find associated Browser");
    OpenWebPage("https://example.org/", nullptr);
}

// ---- RefreshInsureTool ----

TEST_F(SharedUtilities, InsureToolFollowsTheInsuranceOffer) {
    RefreshInsureTool();  // no toolbar: nothing happens
    std::vector<std::pair<bool, QString>> calls;
    SetInsureToolHook([&](bool enabled, const QString& caption) { calls.push_back({enabled, caption}); });
    // The flag is a number: -1 means offered and 0 means not. The withdrawn caption is a single
    // space, not an empty string.
    game.InsuranceOffered = -1;
    RefreshInsureTool();
    game.InsuranceOffered = 0;
    RefreshInsureTool();
    EXPECT_EQ(calls, (std::vector<std::pair<bool, QString>>{{true, "&Insure"}, {false, " "}}));
}

// ---- the other installation's folder ----

TEST_F(SharedUtilities, RegistryFolderIsUsedOnlyWhenItNamesAnExistingAbsoluteFolder) {
    test::TempSettings settings;
    QTemporaryDir other;
    const QString key = "Software\\Halvex";
    EXPECT_EQ(ReadRegistryFolder(RegistryRoot::LocalMachine, key, "Loc"), "") << "missing key";

    // An accepted folder comes back with exactly one trailing slash, whether or not the value had
    // one, and a trailing null character is dropped. Rejected values give an empty string: a
    // relative path, a missing subfolder reached through "..", a drive-letter path, empty text and
    // a number.
    const std::pair<QVariant, QString> cases[] = {
        {other.path(), other.path() + "/"},
        {other.path() + "/", other.path() + "/"},
        {other.path() + QChar(0), other.path() + "/"},
        {QString("relative/folder"), ""},
        {other.path() + "/../" + QFileInfo(other.path()).fileName() + "/missing", ""},
        {QString("C:\\Program Files\\DM\\"), ""},
        {QString(""), ""},
        {42, ""},
    };
    for (const auto& [value, expected] : cases) {
        WriteRegistryValue(RegistryRoot::LocalMachine, key, "Loc", value);
        EXPECT_EQ(ReadRegistryFolder(RegistryRoot::LocalMachine, key, "Loc"), expected) << value.toString().toStdString();
    }
    EXPECT_EQ(ReadRegistryFolder(RegistryRoot::LocalMachine, key, "Other"), "") << "missing value";
    EXPECT_EQ(ReadRegistryFolder(RegistryRoot::CurrentUser, key, "Loc"), "") << "another root";
}

TEST_F(SharedUtilities, QueryRegistryValueStatuses) {
    test::TempSettings settings;
    WriteRegistryValue(RegistryRoot::LocalMachine, "Software\\Halvex", "Loc", "/x");
    // A marker that shows failed queries leave the output alone. A key that could not be opened is
    // reported as RegistryBadKey, while an open key without the named value gives
    // RegistryNotFound.
    QVariant v = "untouched";
    EXPECT_EQ(QueryRegistryValue(OpenRegistryKey(RegistryRoot::LocalMachine, "Software\\Missing"), "Loc", v),
              RegistryBadKey);
    const RegistryKey key = OpenRegistryKey(RegistryRoot::LocalMachine, "Software\\Halvex");
    EXPECT_EQ(QueryRegistryValue(key, "Nope", v), RegistryNotFound);
    EXPECT_EQ(v, QVariant("untouched"));
    EXPECT_EQ(QueryRegistryValue(key, "Loc", v), RegistryOk);
    EXPECT_EQ(v, QVariant("/x"));
}

// ---- folders ----

TEST_F(SharedUtilities, ResolveFoldersSetsBothFoldersAndSeedsTheDataFolder) {
    const QByteArray before = qgetenv("DMBJ_DATA");
    QTemporaryDir home;
    // Only the path is built here; the folder does not exist yet, so ResolveFolders has to create
    // it. The name contains a space on purpose of the path check below.
    const QString data = home.filePath("player data");
    qputenv("DMBJ_DATA", data.toUtf8());
    QString error;
    const bool ok = ResolveFolders(&error);
    qputenv("DMBJ_DATA", before);
    EXPECT_TRUE(ok) << error.toStdString();
    EXPECT_EQ(game.DataPath, data + "/");
    EXPECT_TRUE(QFileInfo(game.DataPath).isDir());
    EXPECT_TRUE(game.AppFolder.endsWith("/"));
    // The comparison depends on order: the data folder comes before the application folder.
    EXPECT_EQ(SoundFolders(), (QStringList{game.DataPath, game.AppFolder}));
    bool shipped = true;
    EXPECT_EQ(FindAppFolder(&shipped), game.AppFolder);
    if (!shipped) {
        // Without a share folder the program's own folder is the AppFolder, and it is never copied from.
        EXPECT_EQ(game.AppFolder, QCoreApplication::applicationDirPath() + "/");
        EXPECT_TRUE(QDir(game.DataPath).isEmpty());
    }
    // The list is global and names a temporary folder that is deleted when this test returns.
    SetSoundFolders({});
}

TEST_F(SharedUtilities, FileExistsOnlyForAReadableFileAndCreatesNothing) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.dat");
    EXPECT_FALSE(FileExists(missing));
    EXPECT_FALSE(QFile::exists(missing));
    QFile locked(dir.filePath("locked.dat"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    EXPECT_TRUE(FileExists(locked.fileName()));
    locked.setPermissions(QFileDevice::WriteOwner);
    // File permissions do not stop an administrator account from reading, so the test tries a real
    // open and skips the last check if it succeeds.
    if (QFile(locked.fileName()).open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_FALSE(FileExists(locked.fileName()));
}

TEST_F(SharedUtilities, SystemFolderEndsInOneSeparator) {
    const QString f = GetWindowsFolder();
    EXPECT_TRUE(f.endsWith("/"));
    // Code that appends a file name straight to this folder relies on the slash being there once,
    // as in "/x/" and not "/x//".
    EXPECT_FALSE(f.endsWith("//"));
    EXPECT_TRUE(QFileInfo(f).isDir());
}

}  // namespace
}  // namespace dmbj
