// A new player takes a table at a shipped casino through the start of the program with the shipped files: the
// Lifelike felt the table shows prints that casino's rules, the dealer's play on soft 17 and the blackjack payout,
// and the settings window shows the house's doubling rules as entries of its two doubling lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QImage>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "platform/Controls.h"
#include "platform/Paths.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "session/Environment.h"
#include "session/Options.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "windows/QuickStartWizard.h"
#include "windows/SettingsWindow.h"

namespace dmbj {
namespace {

class ShippedCasinoFelt : public ::testing::Test {
protected:
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }
    // A first start on an 800 x 600 screen: a new player takes casino n and the six-seat Lifelike table (or
    // another table mode).
    void StartAt(int casino, int tableMode = 9) {
        test::EndProgram();
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        const QString data = dir_->path() + QLatin1Char('/');
        ASSERT_EQ(test::InstallShippedFiles(data), QString());
        SetMessageWindowHook([](const QString&) {});
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data, 800, 600, tableMode, casino));
        ASSERT_EQ(game.TableWidth, 800);
    }
    // Pixels of the band where the felt prints the payout and the dealer's rule that differ between the table on
    // the window and a shipped photograph.
    static int DifferInBand(const QImage& table, const QImage& felt) {
        const QRect band(200, 190, 400, 75);
        int differ = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                differ += (table.pixel(x, y) & 0xFFFFFF) != (felt.pixel(x, y) & 0xFFFFFF);
        return differ;
    }
    test::InstantClockScope clock;
    std::unique_ptr<QTemporaryDir> dir_;
};

TEST_F(ShippedCasinoFelt, TheLifelikeFeltPrintsTheRulesOfTheCasinoChosen) {
    struct Case {
        int casino;
        const char* felt;  // the photograph that prints its rules
        bool hitsSoft17, sixToFive;
    };
    const Case cases[] = {
        {1, "backdcp8h.bmp", true, false},   // Silver Creek Downtown: hits soft 17
        {2, "backdcp8.bmp", false, false},   // Harborview Grand: stands on soft 17
        {4, "backdcp8hp.bmp", true, true},   // Lakeside Single Deck Room: hits soft 17, blackjack pays 6 to 5
    };
    const QString share = BuildShareFolder() + QLatin1Char('/');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.felt);
        ASSERT_NO_FATAL_FAILURE(StartAt(c.casino));
        EXPECT_EQ(GetOption(OptDealerHitsSoft17), c.hitsSoft17);
        EXPECT_EQ(GetOption(OptBlackjackPays6To5), c.sixToFive);
        const QImage table = TableWindow().Peek()->theback->Surface().Image().copy();
        for (const char* felt : {"backdcp8.bmp", "backdcp8h.bmp", "backdcp8p.bmp", "backdcp8hp.bmp"}) {
            const QImage photo(share + QLatin1String(felt));
            ASSERT_FALSE(photo.isNull()) << felt;
            if (QLatin1String(felt) == QLatin1String(c.felt))
                EXPECT_EQ(DifferInBand(table, photo), 0) << felt;
            else
                EXPECT_GT(DifferInBand(table, photo), 200) << felt << " prints other rules";
        }
    }
}

// The doubling lists of Options > Settings show each house's rules as one of their entries, the ones its notes
// promise (a house that doubles on any two cards doubles on every hard total).
TEST_F(ShippedCasinoFelt, TheSettingsWindowsDoublingListsShowTheHousesRules) {
    struct Case {
        int casino;
        const char* hard;
        const char* soft;
    };
    const Case cases[] = {
        {1, "Any hard hand", "Any soft hand"},  // Silver Creek Downtown: any two cards
        {2, "Any hard hand", "Any soft hand"},  // Harborview Grand: any two cards
        {3, "11 or 10", "No soft hand"},        // Red Mesa Lodge: 10 and 11 only
        {4, "Any hard hand", "Any soft hand"},  // Lakeside Single Deck Room: any two cards
        {5, "11, 10 or 9", "No soft hand"},     // Northern Lights Club: 9, 10 and 11
        {6, "Any hard hand", "Any soft hand"},  // Coastal Crown Resort: any two cards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.casino);
        ASSERT_NO_FATAL_FAILURE(StartAt(c.casino, 3));
        QString hard, soft;
        int hardEntry = -1, softEntry = -1;
        bool shown = false;
        SetModalScript(QStringLiteral("frmenvopt"), [&](Form& f) {
            auto& w = static_cast<SettingsForm&>(f);
            shown = true;
            hard = w.cmbHDD->Text();
            soft = w.cmbSDD->Text();
            hardEntry = w.cmbHDD->ListIndex();
            softEntry = w.cmbSDD->ListIndex();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        });
        TableWindow().Peek()->BBar->Bands(QStringLiteral("Options")).Tools(QStringLiteral("Settings")).Action()->trigger();
        ASSERT_TRUE(shown);
        EXPECT_EQ(hard.toStdString(), c.hard);
        EXPECT_EQ(soft.toStdString(), c.soft);
        EXPECT_GE(hardEntry, 0) << "the list shows no entry of its own";
        EXPECT_GE(softEntry, 0);
    }
    EXPECT_EQ(CasinoCount(), 6);
}

}  // namespace
}  // namespace dmbj
