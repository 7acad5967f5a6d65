#include <QApplication>
#include <QKeyEvent>

#include "SessionFixture.h"
#include "platform/Paths.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "session/SessionStart.h"
#include "session/SetupWindow.h"
#include "session/StartUp.h"
#include "platform/HelpBalloon.h"
#include "shared/Options.h"
#include "support/Pictures.h"
#include "support/Seams.h"
#include "windows/HelpBalloons.h"

namespace dmbj {
namespace {

class SetupWindowTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        CasinoRecord a, b;
        a.Name = "Harbor Lights";
        b.Name = "Desert Palm";
        WriteAll(Data("back3b.rle"), EncodeRecord(a) + EncodeRecord(b));
    }
    void TearDown() override {
        ClearModalScripts();
        SessionFixture::TearDown();
    }
    // The next run of the program over the same folder.
    void Restart() {
        const QString data = game.DataPath, app = game.AppFolder;
        game = GameState{};
        game.DataPath = data;
        game.AppFolder = app;
    }
    // A first start through the window, with the shipped playing strategy in the folder: the new player "Ann" at
    // the table mode and the casino each page offers first.
    void CreateAnn() {
        ASSERT_TRUE(QFile::copy((dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat")), Data("USp5.dat")));
        SetModalScript("frmwho", [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            EXPECT_FALSE(w.cmdChangeTable->Visible());  // nobody to load yet
            clock->FireTimer(&w.Timer1);
            w.txtName->SetText("Ann");
            w.cmdNewUser->click();
            w.cmdTableMode->click();
            w.cmdCasino->click();
        });
        ASSERT_TRUE(RunSessionStart());
        CloseSessionFiles();
        ClosePlayLog();
    }
    // Changes the player's stored record.
    void ChangeStoredPlayer(const std::function<void(PlayerRecord&)>& change) {
        QByteArray names = ReadAll(Data("namesruxa.dat"));
        PlayerRecord player = DecodeRecord<PlayerRecord>(names.mid(8780, 8780));
        change(player);
        names.replace(8780, 8780, EncodeRecord(player));
        WriteAll(Data("namesruxa.dat"), names);
    }
    test::InstantClockScope clock;
};

TEST_F(SetupWindowTest, FirstStartCreatesThePlayerThroughTheWindowAndTheSecondLoadsIt) {
    // The shipped playing strategy is in the folder; creating the player must not ask for any other.
    ASSERT_TRUE(QFile::copy((dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat")), Data("USp5.dat")));
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    int steps = 0;
    SetModalScript("frmwho", [&](Form& f) {
        auto& w = static_cast<SetupWindow&>(f);
        ASSERT_TRUE(w.Timer1.Enabled());
        EXPECT_EQ(w.Timer1.Interval(), 1500);
        clock->FireTimer(&w.Timer1);  // the start timer finds no player
        ASSERT_TRUE(w.txtName->Visible());
        EXPECT_FALSE(w.cmdPlay->Enabled());
        w.txtName->SetText("Ann");
        w.cmdNewUser->click();
        ASSERT_TRUE(w.cboTableMode->Visible());  // a new player chooses the table first
        w.cboTableMode->SetListIndex(3);
        w.cmdTableMode->click();
        ASSERT_TRUE(w.cboCasino->Visible());
        ASSERT_EQ(w.cboCasino->ListCount(), 2);
        EXPECT_EQ(w.cboCasino->List(1), "Desert Palm");
        w.cboCasino->SetListIndex(1);
        w.cmdCasino->click();
        ++steps;
    });
    ASSERT_TRUE(RunSessionStart());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(game.CasinoName, "Desert Palm");
    CloseSessionFiles();

    const QByteArray names = ReadAll(Data("namesruxa.dat"));
    ASSERT_EQ(names.size(), 2 * 8780);  // the header's record, then record 2
    const NamesHeaderRecord header = DecodeRecord<NamesHeaderRecord>(names.left(252));
    EXPECT_EQ(RecordText(header.LastPlayer), "Ann");
    EXPECT_EQ(header.Block150, 300);
    const PlayerRecord stored = DecodeRecord<PlayerRecord>(names.mid(8780));
    EXPECT_EQ(RecordText(stored.Name), "Ann");
    EXPECT_EQ(stored.Decks, 4);
    EXPECT_EQ(stored.Penetration, 66);
    EXPECT_EQ(stored.CasinoNumber, 2);
    EXPECT_EQ(stored.TableFormat, 3);
    EXPECT_EQ(stored.SetupPending, 'N');
    EXPECT_EQ(stored.NeedsCasino, 'N');
    EXPECT_EQ(stored.PlayStrategyNumber, 5);
    EXPECT_EQ(stored.KeyMap[0], 'G');  // start-up values written with the record
    EXPECT_TRUE(messages.filter("strategy").isEmpty()) << messages.join(" | ").toStdString();
    SetMessageWindowHook(nullptr);
    // The start opened the play log with a casino row.
    auto rows = PlayLogDatabase().Select("SELECT * FROM log ORDER BY idnl");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["logbj"].toString(), "C");
    EXPECT_EQ(rows[0]["logcasnam"].toInt(), 2);
    EXPECT_EQ(rows[0]["loguser"].toInt(), 2);
    EXPECT_EQ(rows[0]["logsession"].toInt(), 1);
    ClosePlayLog();

    Restart();
    ClearModalScripts();
    SetModalScript("frmwho", [&](Form& f) {
        auto& w = static_cast<SetupWindow&>(f);
        clock->FireTimer(&w.Timer1);  // loads the player and closes the window
        ++steps;
    });
    ASSERT_TRUE(RunSessionStart());
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
    EXPECT_EQ(game.CasinoName, "Desert Palm");
    EXPECT_EQ(EncodeRecord(game.CurrentPlayer), EncodeRecord(stored));
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), names);
    EXPECT_EQ(PlayLogDatabase().Select("SELECT idnl FROM log WHERE logbj = 'C'").size(), 2);
}

TEST_F(SetupWindowTest, ANewPlayerNeedsANameAndClosingTheWindowEndsTheProgram) {
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "Please type a name");
    SetModalScript("frmwho", [&](Form& f) {
        auto& w = static_cast<SetupWindow&>(f);
        clock->FireTimer(&w.Timer1);
        w.txtName->SetText("   ");
        w.cmdNewUser->click();
        EXPECT_TRUE(w.txtName->Visible());
        w.cmdQuit->click();
    });
    EXPECT_FALSE(RunSessionStart());
    EXPECT_TRUE(game.QuitRequested);
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")).size(), 252);  // the header only
}

TEST_F(SetupWindowTest, TheWindowHoldsTheHelpBalloonWhileItIsOpen) {
    int attached = -1, window = 0;
    SetModalScript("frmwho", [&](Form& f) {
        window = f.hWnd();
        attached = HelpBalloonControl().AttachedWindowHandle();
        EXPECT_EQ(game.WhoHwnd, window);
        static_cast<SetupWindow&>(f).cmdQuit->click();
    });
    EXPECT_FALSE(RunSessionStart());
    ASSERT_NE(window, 0);
    EXPECT_EQ(attached, window);
}

TEST_F(SetupWindowTest, AFirstTimeUserGetsThroughWithTheKeyboard) {
    // Each page puts the focus where its input goes, so that typing a name and pressing Enter three times
    // creates the player, takes the table offered and the first casino.
    ASSERT_TRUE(QFile::copy((dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat")), Data("USp5.dat")));
    SetMessageWindowHook([](const QString&) {});
    QWidget* window = nullptr;
    auto send = [&window](int key, const QString& text) {
        QWidget* focus = window->focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &press);
    };
    QStringList pages;
    SetModalScript("frmwho", [&](Form& f) {
        auto& w = static_cast<SetupWindow&>(f);
        window = &w;
        clock->FireTimer(&w.Timer1);
        for (QChar c : QStringLiteral("Ann")) send(c.toUpper().unicode(), c);
        send(Qt::Key_Return, "\r");
        pages << (w.cboTableMode->Visible() ? "table" : "?");
        send(Qt::Key_Return, "\r");
        pages << (w.cboCasino->Visible() ? "casino" : "?");
        send(Qt::Key_Return, "\r");
    });
    ASSERT_TRUE(RunSessionStart());
    EXPECT_EQ(pages, QStringList({"table", "casino"}));
    EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
    EXPECT_EQ(game.CasinoName, "Harbor Lights");
    SetMessageWindowHook(nullptr);
}

TEST_F(SetupWindowTest, ALaterStartCanStayForAnotherTableOfEveryModeTheScreenTakes) {
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    CreateAnn();
    messages.clear();  // the first start's call for a new player

    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        int screenWidth, screenHeight;
        int storedSize;       // the player's table size before
        int picture;          // the mode chosen
        int playedSize;       // the table size it is played at
        QList<int> listed;    // the modes listed, by picture number
        int format;           // the stored table format
    };
    const Case cases[] = {
        {1600, 1200, 5, 6, 2, all, 6},                             // Multi-Action fits 1024x768 at most
        {1600, 1200, 2, 8, 2, all, 0},                             // Head-On at the size in use
        {1600, 1200, 0, 9, 5, all, 0},                             // Lifelike needs 800: the largest size
        {1600, 1200, 5, 11, 5, all, 11},
        {1280, 1024, 4, 3, 2, all, 3},
        {800, 600, 1, 8, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},  // no room for the seven-seat Lifelike table
        {640, 480, 0, 5, 0, {0, 1, 2, 3, 4, 5, 6}, 5},              // no Lifelike table, the tournament's neither
        {1024, 768, 0, 7, 2, all, 7},                               // the tournament's Lifelike table needs 800
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2, mode %3").arg(c.screenWidth).arg(c.screenHeight).arg(c.picture).toStdString());
        ChangeStoredPlayer([&](PlayerRecord& player) { player.TableSize = static_cast<std::int16_t>(c.storedSize); });
        Restart();
        ClearModalScripts();
        QList<int> listed;
        SetModalScript("frmwho", [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            MeasureScreen(c.screenWidth, c.screenHeight);  // the screen the window opened on
            // While the stored player is about to be loaded the window offers to stay.
            ASSERT_TRUE(w.cmdChangeTable->Visible());
            EXPECT_TRUE(w.lblPrompt->Caption().contains("Change Table"));
            w.cmdChangeTable->click();
            EXPECT_FALSE(w.Timer1.Enabled());
            ASSERT_TRUE(w.cboTableMode->Visible());
            int index = -1;
            for (int i = 0; i < w.cboTableMode->ListCount(); ++i) {
                listed << w.cboTableMode->ItemData(i);
                EXPECT_EQ(w.cboTableMode->List(i), SetupWindow::TableModeText(listed.last()));
                if (listed.last() == c.picture) index = i;
            }
            ASSERT_GE(index, 0);
            w.cboTableMode->SetListIndex(index);
            w.cmdTableMode->click();
            ASSERT_TRUE(w.cboCasino->Visible());
            w.cboCasino->SetListIndex(1);
            w.cmdCasino->click();
        });
        ASSERT_TRUE(RunSessionStart());
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        messages.clear();
        EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
        EXPECT_EQ(game.CasinoName, "Desert Palm");
        static constexpr int widths[6] = {640, 800, 1024, 1152, 1280, 1600};
        EXPECT_EQ(game.TableWidth, widths[c.playedSize]);
        const PlayerRecord stored = DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780, 8780));
        EXPECT_EQ(stored.CasinoNumber, 2);
        EXPECT_EQ(stored.SetupPending, 'N');
        EXPECT_EQ(stored.TableFormat, c.format);
        EXPECT_EQ(stored.TableSize, c.playedSize);
        CloseSessionFiles();
        ClosePlayLog();
    }
    SetMessageWindowHook(nullptr);
}

// A tournament kept from a larger screen, started again on a 640x480 screen: its table is a Lifelike table, which
// no size of that screen takes, so the player is told so of the tournament and chooses another table (the tournament
// is not among them), which is then played in normal play.
TEST_F(SetupWindowTest, ATournamentTheScreenHoldsNoTableForIsChosenAgain) {
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    CreateAnn();
    messages.clear();
    ChangeStoredPlayer([](PlayerRecord& player) {
        player.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
        player.TableFormat = 11;
        player.TableSize = 2;
        SetOption(player, OptLifelike, true);
    });
    Restart();
    ClearModalScripts();
    QList<int> listed;
    SetModalScript("frmwho", [&](Form& f) {
        auto& w = static_cast<SetupWindow&>(f);
        MeasureScreen(640, 480);
        clock->FireTimer(&w.Timer1);  // loads the stored player
        ASSERT_TRUE(w.cboTableMode->Visible());
        for (int i = 0; i < w.cboTableMode->ListCount(); ++i) listed << w.cboTableMode->ItemData(i);
        w.cboTableMode->SetListIndex(3);
        w.cmdTableMode->click();
        ASSERT_TRUE(w.cboCasino->Visible());
        w.cboCasino->SetListIndex(1);
        w.cmdCasino->click();
    });
    ASSERT_TRUE(RunSessionStart());
    EXPECT_EQ(messages, QStringList{TournamentTableSizeRefusedText()});
    EXPECT_EQ(listed, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(game.TableWidth, 640);
    const PlayerRecord stored = DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780, 8780));
    EXPECT_EQ(stored.PlayMode, static_cast<std::int16_t>(GameMode::Normal));
    EXPECT_EQ(stored.TableFormat, 3);
    EXPECT_EQ(stored.TableSize, 0);
    EXPECT_FALSE(GetOption(stored, OptLifelike));
    EXPECT_EQ(stored.SetupPending, 'N');
    CloseSessionFiles();
    ClosePlayLog();
    SetMessageWindowHook(nullptr);
}

// A table kept from a larger screen, loaded by a later start on a smaller one: where no size of the screen takes it
// (the Lifelike seven-seat table below 1024x768, Head-On and the tournament below 800x600) the player is told so, as
// the table-mode page tells it, and that page is shown for another table; a Lifelike six-seat table at 640x480 is
// the classic table of its seats; a table the screen takes is played as it was, at the largest size the screen
// holds.
TEST_F(SetupWindowTest, AStoredTableNoSizeOfTheScreenTakesIsChosenAgain) {
    const QString sevenSeatRefused = QStringLiteral(
        "Lifelike Seven Seat mode is not valid unless your video driver supports 1024x768 resolution and the table "
        "size is set to 1024x768 or higher. (See OPTIONS - TABLE SIZE on the main menu or click on Help.)");
    const QString headOnRefused = QStringLiteral(
        "Head-On mode is not valid unless your video driver supports 800x600 resolution and the table size is set to "
        "800x600 or higher. (See OPTIONS - TABLE SIZE on the main menu.)");
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    CreateAnn();
    struct Case {
        const char* table;
        int format, option;  // the stored table: its format and the option that makes its mode
        int screenWidth, screenHeight;
        QString message, box;  // the refusal told, if any
        int mode;              // the mode played when the table is kept (-1: chosen again)
        int width;             // its table width
    };
    const Case cases[] = {
        {"Lifelike seven-seat table", 11, OptLifelike, 800, 600, sevenSeatRefused, {}, -1, 0},
        {"Lifelike seven-seat table", 11, OptLifelike, 1024, 768, {}, {}, 11, 1024},
        {"Head-On", 0, OptHeadsUp, 640, 480, {}, headOnRefused, -1, 0},
        {"Head-On", 0, OptHeadsUp, 800, 600, {}, {}, 8, 800},
        {"tournament", 11, OptLifelike, 640, 480, TournamentTableSizeRefusedText(), {}, -1, 0},
        {"Lifelike six seats", 0, OptLifelike, 640, 480, {}, {}, 0, 640},
        {"Lifelike six seats", 0, OptLifelike, 800, 600, {}, {}, 9, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2x%3").arg(c.table).arg(c.screenWidth).arg(c.screenHeight).toStdString());
        ChangeStoredPlayer([&](PlayerRecord& player) {
            player.PlayMode = static_cast<std::int16_t>(std::string(c.table) == "tournament" ? GameMode::HandsTournament
                                                                                              : GameMode::Normal);
            player.TableFormat = static_cast<std::int16_t>(c.format);
            player.TableSize = 2;
            player.SetupPending = 'N';
            for (int option : {OptLifelike, OptHeadsUp, OptMultiAction}) SetOption(player, option, option == c.option);
        });
        Restart();
        ClearModalScripts();
        messages.clear();
        test::ScriptedDialogs dialogs;
        if (!c.box.isEmpty()) dialogs.Answer(vbOK, c.box);
        bool choosing = false;
        SetModalScript("frmwho", [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            MeasureScreen(c.screenWidth, c.screenHeight);
            clock->FireTimer(&w.Timer1);  // loads the stored player
            choosing = w.cboTableMode->Visible();
            if (choosing) w.cmdQuit->click();
        });
        const bool played = RunSessionStart();
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(dialogs.Texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(choosing, c.mode < 0);
        EXPECT_EQ(played, c.mode >= 0);
        if (c.mode >= 0) {
            EXPECT_EQ(TableModeOfPlayer(), c.mode);
            EXPECT_EQ(game.TableWidth, c.width);
        }
        CloseSessionFiles();
        ClosePlayLog();
    }
    SetMessageWindowHook(nullptr);
}

// A mode the table size does not take is refused with a message naming the size the table has.
TEST_F(SetupWindowTest, AModeTheSizeDoesNotTakeIsRefusedNamingTheSize) {
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    game.TableWidth = 1600;
    game.CurrentPlayer.SetupPending = 'Y';
    EXPECT_FALSE(ChooseTableMode(6));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Only Lifelike modes are valid at 1600x1200 resolution. (See OPTIONS - TABLE SIZE on the "
                           "main menu or click on Help.)");
    EXPECT_EQ(game.CurrentPlayer.SetupPending, 'Y');
    SetMessageWindowHook(nullptr);
}

TEST_F(SetupWindowTest, TheTableModeOfferedFirstIsOneTheTableSizeAllows) {
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    for (int width : {640, 800, 1024, 1152, 1280, 1600})
        for (bool lowColor : {false, true}) {
            game.TableWidth = width;
            game.LowColorDisplay = lowColor;
            game.CurrentPlayer.SetupPending = 'Y';
            EXPECT_TRUE(ChooseTableMode(SetupWindow::DefaultTableModePicture())) << width << " " << lowColor;
        }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    SetMessageWindowHook(nullptr);
}

// The note under the list of table modes names the tables it leaves out by names the list does not show: at
// 800x600 the list offers the Lifelike mode of seven seats, and the note leaves out the seven-seat table picture
// apart from it; where both are left out it names the Lifelike modes and the seven-seat table.
TEST_F(SetupWindowTest, TheNoteOfTablesLeftOutTellsThemFromTheTablesListed) {
    CreateAnn();
    struct Case {
        int width, height;
        const char* note;
    };
    const Case cases[] = {
        {800, 600,
         "Not listed here: the Lifelike seven-seat table (a table picture of its own, not \u201CLifelike mode, seven "
         "seats\u201D), which needs a screen of 1024x768 or more."},
        {640, 480,
         "Not listed here: the tournament table, Head-On and the Lifelike modes, which need a screen of 800x600 or "
         "more; the Lifelike seven-seat table, which needs a screen of 1024x768 or more."},
        {1024, 768, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Restart();
        ClearModalScripts();
        bool shown = false;
        SetModalScript("frmwho", [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            MeasureScreen(c.width, c.height);
            ASSERT_TRUE(w.cmdChangeTable->Visible());
            w.cmdChangeTable->click();
            ASSERT_TRUE(w.cboTableMode->Visible());
            shown = true;
            EXPECT_EQ(w.lblLeftOut->Visible() ? w.lblLeftOut->Caption().toStdString() : std::string(), c.note);
            QCoreApplication::processEvents();
            test::ExpectTextsFit(&w);
            w.cmdQuit->click();
        });
        RunSessionStart();
        EXPECT_TRUE(shown);
        CloseSessionFiles();
        ClosePlayLog();
    }
}

}  // namespace
}  // namespace dmbj
