// A new player takes a Lifelike table at a shipped casino through the start of the program with the shipped
// files: the felt the table shows prints that casino's rules, the dealer's play on soft 17 and the blackjack
// payout.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include "geometry/TableWindow.h"
#include "platform/Controls.h"
#include "platform/Paths.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {
namespace {

class ShippedCasinoFelt : public ::testing::Test {
protected:
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }
    // A first start on an 800 x 600 screen: a new player takes the six-seat Lifelike table and casino n.
    void StartAt(int casino) {
        test::EndProgram();
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        const QString data = dir_->path() + QLatin1Char('/');
        ASSERT_EQ(test::InstallShippedFiles(data), QString());
        SetMessageWindowHook([](const QString&) {});
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data, 800, 600, 9, casino));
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

}  // namespace
}  // namespace dmbj
