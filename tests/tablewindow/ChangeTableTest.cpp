// Change Table at a later start: the table chosen in the setup window is the table the window opens, whatever table
// the player played before, and the next start lists it as the player's table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "presentation/StatusLine.h"
#include "platform/Form.h"
#include "platform/Toolbar.h"
#include "session/SessionStart.h"
#include "session/SetupWindow.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {
namespace {

class ChangeTable : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SetModalScript(QStringLiteral("frmquick"),
                       [](Form& f) { static_cast<QuickStartForm&>(f).cmdcmd_Click(2); });
    }

    static TableForm& W() { return *TableWindow().Peek(); }

    // The list item of a table mode, by its text as the player reads it.
    static int ItemOf(SetupWindow& w, int picture) {
        for (int i = 0; i < w.cboTableMode->ListCount(); ++i)
            if (w.cboTableMode->List(i) == SetupWindow::TableModeText(picture)) return i;
        return -1;
    }

    // One run of the program on a screen of the given size, up to the table's first activation. `inWindow` is what
    // the player does in the setup window.
    void Run(int width, int height, const std::function<void(SetupWindow&)>& inWindow) {
        game = GameState{};
        test::UseTableWindowMeasures();
        game.DataPath = data_;
        SetModalScript(QStringLiteral("frmwho"), [&](Form& f) {
            MeasureScreen(width, height);  // the screen the window opened on
            inWindow(static_cast<SetupWindow&>(f));
        });
        ASSERT_TRUE(RunSessionStart());
        ASSERT_TRUE(OpenTableAtStart());
        QCoreApplication::sendPostedEvents();  // the first activation
    }

    // A first start: a new player "Ann" at the table mode `picture` and the first casino.
    void FirstStart(int width, int height, int picture) {
        Run(width, height, [&](SetupWindow& w) {
            clock_->FireTimer(&w.Timer1);  // nobody to load: the player page
            w.txtName->SetText(QStringLiteral("Ann"));
            w.cmdNewUser->click();
            const int item = ItemOf(w, picture);
            ASSERT_GE(item, 0);
            w.cboTableMode->SetListIndex(item);
            w.cmdTableMode->click();
            w.cmdCasino->click();
        });
    }

    // A later start where the player clicks Change Table and takes the table mode `picture`; `listed` is the mode
    // the list showed chosen.
    void ChangeTableTo(int width, int height, int picture, QString& listed) {
        Run(width, height, [&](SetupWindow& w) {
            ASSERT_TRUE(w.cmdChangeTable->Visible());
            w.cmdChangeTable->click();
            ASSERT_TRUE(w.cboTableMode->Visible());
            listed = w.cboTableMode->Text();
            const int item = ItemOf(w, picture);
            ASSERT_GE(item, 0);
            w.cboTableMode->SetListIndex(item);
            w.cmdTableMode->click();
            ASSERT_TRUE(w.cboCasino->Visible());
            w.cmdCasino->click();
        });
    }

};

TEST_F(ChangeTable, AfterMultiActionTheTableChosenIsTheTableOpened) {
    struct Case {
        int width, height;
        int picture;  // the table chosen at Change Table
        std::function<void()> check;
    };
    const Case cases[] = {
        {1024, 768, 7,
         [] {
             EXPECT_TRUE(game.TournamentMode);
             EXPECT_EQ(game.TableFormat, 11);
             EXPECT_TRUE(W().pnlTourn->isVisible());
             EXPECT_EQ(W().cmdGo->Caption(), QStringLiteral("Start"));
         }},
        {1600, 1200, 0,
         [] {
             EXPECT_FALSE(game.TournamentMode);
             EXPECT_EQ(game.SeatCount, 6);
             EXPECT_EQ(game.CurrentDealerSide, DealerSide::Top);
             EXPECT_EQ(game.TableWidth, 1024);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2, mode %3").arg(c.width).arg(c.height).arg(c.picture).toStdString());
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(FirstStart(c.width, c.height, 6));
        ASSERT_TRUE(GetOption(OptMultiAction));
        test::EndProgram();
        messages_.clear();  // the first start's call for a new player
        // Twice in a row: the second start finds the table chosen the first time as the player's.
        for (const char* start : {"first change", "second change"}) {
            SCOPED_TRACE(start);
            QString listed;
            ASSERT_NO_FATAL_FAILURE(ChangeTableTo(c.width, c.height, c.picture, listed));
            EXPECT_EQ(listed, SetupWindow::TableModeText(start[0] == 'f' ? 6 : c.picture));
            EXPECT_FALSE(GetOption(OptMultiAction));
            EXPECT_EQ(TableModeOfPlayer(), c.picture);
            c.check();
            test::EndProgram();
        }
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" | ").toStdString();
}

// The quick start wizard does not run in a tournament: a new player who takes the tournament table first meets no
// wizard there, meets it at the first table of another mode he chooses, and not again after that.
TEST_F(ChangeTable, TheWizardWaitsForTheFirstTableOutsideATournament) {
    int shown = 0;
    SetModalScript(QStringLiteral("frmquick"), [&shown](Form& f) {
        ++shown;
        static_cast<QuickStartForm&>(f).cmdcmd_Click(2);
    });
    ASSERT_NO_FATAL_FAILURE(FirstStart(1024, 768, 7));
    EXPECT_TRUE(game.TournamentMode);
    EXPECT_EQ(W().cmdGo->Caption(), QStringLiteral("Start"));
    EXPECT_EQ(shown, 0) << "at the tournament table";
    test::EndProgram();
    QString listed;
    for (const int picture : {0, 3}) {
        ASSERT_NO_FATAL_FAILURE(ChangeTableTo(1024, 768, picture, listed));
        EXPECT_FALSE(game.TournamentMode);
        EXPECT_EQ(shown, 1) << "after the change to mode " << picture;
        test::EndProgram();
    }
}

// A Lifelike table taken to 640x480 from the menu is the classic table of its seats at every later start, until
// Change Table chooses the Lifelike table again: it opens at the largest size the screen holds.
TEST_F(ChangeTable, ChangeTableBringsTheLifelikeTableBackAfter640) {
    constexpr int LifelikeSix = 9;
    ASSERT_NO_FATAL_FAILURE(FirstStart(1024, 768, LifelikeSix));
    ASSERT_TRUE(GetOption(OptLifelike));
    W().BBar->Bands(QStringLiteral("size")).Tools(QStringLiteral("640x480")).Action()->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(GetOption(OptLifelike));
    ASSERT_EQ(game.TableWidth, 640);
    test::EndProgram();
    messages_.clear();  // the first start's call for a new player

    QString listed;
    ASSERT_NO_FATAL_FAILURE(ChangeTableTo(1024, 768, LifelikeSix, listed));
    EXPECT_EQ(listed, SetupWindow::TableModeText(0)) << "the player's table: the classic six seats";
    EXPECT_TRUE(GetOption(OptLifelike));
    EXPECT_TRUE(game.LifelikeActive);
    EXPECT_EQ(TableModeOfPlayer(), LifelikeSix);
    EXPECT_EQ(game.TableWidth, 1024);
    EXPECT_EQ(W().theback->Surface().Width(), 1024);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" | ").toStdString();
}

// Change Table lists the casinos with the one the player plays at chosen, so that Play keeps it; a new player's list
// starts on the first casino.
TEST_F(ChangeTable, TheCasinoListStartsOnTheCasinoPlayed) {
    constexpr int SevenSeats = 3;
    ASSERT_NO_FATAL_FAILURE(Run(1024, 768, [&](SetupWindow& w) {
        clock_->FireTimer(&w.Timer1);  // nobody to load: the player page
        w.txtName->SetText(QStringLiteral("Ann"));
        w.cmdNewUser->click();
        w.cboTableMode->SetListIndex(ItemOf(w, SevenSeats));
        w.cmdTableMode->click();
        ASSERT_TRUE(w.cboCasino->Visible());
        ASSERT_GE(w.cboCasino->ListCount(), 3);
        EXPECT_EQ(w.cboCasino->ListIndex(), 0);
        w.cboCasino->SetListIndex(2);
        w.cmdCasino->click();
    }));
    ASSERT_EQ(game.CurrentPlayer.CasinoNumber, 3);
    const QString played = game.CasinoName.trimmed();
    ASSERT_FALSE(played.isEmpty());
    test::EndProgram();
    messages_.clear();  // the first start's call for a new player

    QString listed;
    ASSERT_NO_FATAL_FAILURE(Run(1024, 768, [&](SetupWindow& w) {
        ASSERT_TRUE(w.cmdChangeTable->Visible());
        w.cmdChangeTable->click();
        w.cmdTableMode->click();  // the table in use, as listed
        ASSERT_TRUE(w.cboCasino->Visible());
        listed = w.cboCasino->Text().trimmed();
        w.cmdCasino->click();
    }));
    EXPECT_EQ(listed.toStdString(), played.toStdString());
    EXPECT_EQ(game.CurrentPlayer.CasinoNumber, 3);
    EXPECT_EQ(game.CasinoName.trimmed().toStdString(), played.toStdString());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" | ").toStdString();
}

// The tournament chosen at Change Table on a 1600 x 1200 screen opens at the size the player played when that was
// his choice, and at 1600 x 1200, as a new player's does, when it was only the most his table took (Head-On and
// Multi-Action tables end at 1024 x 768: the tournament opened there).
TEST_F(ChangeTable, TheTournamentTakesTheScreensSizeAfterATableThatEndsAt1024) {
    struct Case {
        const char* table;
        int picture;       // the table played before
        const char* size;  // the size tool chosen there, if any
        int width;         // the tournament's table width
    };
    const Case cases[] = {{"Head-On", 8, nullptr, 1600},
                          {"Multi-Action", 6, nullptr, 1600},
                          {"Lifelike seven seats at 1152x864", 10, "1152x864", 1152},
                          {"seven seats at 800x600", 3, "800x600", 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(FirstStart(1600, 1200, c.picture));
        if (c.size) {
            W().BBar->Bands(QStringLiteral("size")).Tools(QString::fromLatin1(c.size)).Action()->trigger();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(game.TableWidth, c.size ? c.width : 1024);
        test::EndProgram();
        messages_.clear();  // the first start's call for a new player
        QString listed;
        ASSERT_NO_FATAL_FAILURE(ChangeTableTo(1600, 1200, 7, listed));
        EXPECT_TRUE(game.TournamentMode);
        EXPECT_EQ(game.TableWidth, c.width);
        EXPECT_EQ(W().theback->Surface().Width(), c.width);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace dmbj
