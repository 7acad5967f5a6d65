// The markers window: borrowing and paying off, the enable rules and the amounts shown. (The debt across a
// restart: tests/session/SessionStartTest.cpp.)
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "support/Seams.h"
#include "windows/MarkersWindow.h"

namespace dmbj {
namespace {

class MarkersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        game.DataPath = dir.path() + QLatin1Char('/');
        game.CurrentPlayerNumber = 2;
    }
    void TearDown() override {
        MarkersWindow().Unload();
        CloseSessionFiles();
    }
    // The window as it stands after its load, with the given money.
    MarkersForm& Open(Currency bankroll, Currency owed, Currency startMoney) {
        game.Bankroll = bankroll;
        game.MarkersOwed = owed;
        game.CurrentPlayer.StartMoney = startMoney;
        MarkersWindow().Unload();
        return *MarkersWindow();
    }
    QTemporaryDir dir;
    test::InstantClockScope clock;
};

struct MarkersEnableCase {
    int bankroll, owed, startMoney;
    bool borrow, payoff;
};

TEST_F(MarkersFixture, ButtonsAtLoadFollowTheBankrollAndTheNextPayment) {
    const MarkersEnableCase cases[] = {
        {15000, 0, 1000, true, false},   // exactly 15,000 may still borrow
        {15001, 0, 1000, false, false},
        {900, 1000, 1000, true, false},  // the bankroll does not cover the next payment
        {500, 500, 1000, true, true},    // the remainder is the next payment
        {1000, 2500, 1000, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bankroll << " " << c.owed << " " << c.startMoney);
        MarkersForm& w = Open(c.bankroll, c.owed, c.startMoney);
        EXPECT_EQ(w.cmdborrow->Enabled(), c.borrow);
        EXPECT_EQ(w.cmdPayOff->Enabled(), c.payoff);
    }
}

TEST_F(MarkersFixture, BorrowingStopsAboveFifteenThousandAndSetsTheSessionStartMoneyToOneMarker) {
    MarkersForm& w = Open(0, 0, 10000);
    game.CurrentPlayer.SessionStartMoney = 10000;
    w.cmdborrow_Click();
    EXPECT_EQ(game.Bankroll, Currency(10000));
    EXPECT_TRUE(w.cmdborrow->Enabled());
    EXPECT_TRUE(w.cmdPayOff->Enabled());
    w.cmdborrow_Click();
    EXPECT_EQ(game.Bankroll, Currency(20000));
    EXPECT_FALSE(w.cmdborrow->Enabled());
    EXPECT_EQ(game.MarkersOwed, Currency(20000));
    EXPECT_EQ(w.outstanding->Caption(), QStringLiteral("$20,000"));
    EXPECT_EQ(w.chips->Caption(), QStringLiteral("$20,000"));
    EXPECT_EQ(game.LastHandLogEntry.Markers, 40000);
    // The session's start money is one marker, never the sum (the names file holds at most 10,000 there).
    EXPECT_EQ(game.CurrentPlayer.SessionStartMoney, 10000);
    // A second press on a disabled button (from code) borrows nothing more.
    w.cmdborrow_Click();
    EXPECT_EQ(game.MarkersOwed, Currency(20000));
}

TEST_F(MarkersFixture, PayoffTakesOneMarkerOrTheRemainderAndNeverOverdraws) {
    MarkersForm& w = Open(5000, 2500, 1000);
    game.CurrentPlayer.SessionStartMoney = 3500;
    std::vector<int> bankrolls;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(w.cmdPayOff->Enabled()) << i;
        w.cmdPayOff_Click();
        bankrolls.push_back(static_cast<int>(game.Bankroll.ToInteger()));
    }
    EXPECT_EQ(bankrolls, (std::vector<int>{4000, 3000, 2500}));
    EXPECT_EQ(game.MarkersOwed, Currency(0));
    EXPECT_FALSE(w.cmdPayOff->Enabled());
    EXPECT_EQ(w.outstanding->Caption(), QStringLiteral("$0"));
    EXPECT_EQ(game.LastHandLogEntry.Markers, 0);
    EXPECT_EQ(game.CurrentPlayer.SessionStartMoney, 3500);  // a payoff leaves it alone
    w.cmdPayOff_Click();
    EXPECT_EQ(game.Bankroll, Currency(2500));

    MarkersForm& short_ = Open(900, 1000, 1000);
    short_.cmdPayOff_Click();
    EXPECT_EQ(game.Bankroll, Currency(900));
    EXPECT_EQ(game.MarkersOwed, Currency(1000));
}

// The two amounts the window shows at its load: whole dollars with thousands separators, a half dollar rounded
// away from zero whether the dollar below it is odd or even (a 3:2 payoff leaves the rack at $x.50).
TEST_F(MarkersFixture, AmountsShowWholeDollarsWithAHalfDollarRoundedUp) {
    struct Case {
        double amount;
        const char* shown;
    };
    const Case cases[] = {
        {0, "$0"},           {999, "$999"},          {12345, "$12,345"}, {1234567, "$1,234,567"},
        {972.50, "$973"},    {967.50, "$968"},       {2.50, "$3"},       {1.25, "$1"},
        {10999.50, "$11,000"}, {-2.50, "-$3"},       {-0.25, "$0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The rack may run below 0 in normal play; the markers owed never do.
        const Currency amount = Currency::FromDouble(c.amount);
        MarkersForm& w = Open(amount, c.amount >= 0 ? amount : Currency(0), Currency(1000));
        EXPECT_EQ(w.chips->Caption().toStdString(), c.shown);
        if (c.amount >= 0) {
            EXPECT_EQ(w.outstanding->Caption().toStdString(), c.shown);
        }
    }
}

}  // namespace
}  // namespace dmbj
