// The right-click menus: which menu opens, which entries it shows, and the bet menu's list.
#include <gtest/gtest.h>

#include <QMenu>

#include "input/RightClickMenus.h"
#include "input/ToolDispatch.h"
#include "presentation/StatusLine.h"
#include "platform/Timer.h"
#include "round/Timers.h"
#include "support/Seams.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

// Puts the table into a chosen state, asks for the menu at a point, then checks the returned band
// name, the visibility and captions of that band's tools, and the game fields the menu fills in.
// The tool checks read whatever the last Open left on the band, so Open has to come first.
class RightClickMenu : public TableWindowTest {
protected:
    // Starts every test between rounds: the first play slot reads Deal and the other four are
    // blank. Tests that want the play menu overwrite these captions.
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(3, 0));
        game.PlayToolCaption = {QStringLiteral("&Deal"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" ")};
        game.CurrentPlayer.BettingUnit = 1;
    }
    // An opened menu stays up after its test, so each one is hidden before the base fixture takes
    // the window down.
    void TearDown() override {
        for (const char* b : {"Pop", "PopI", "PopB", "PopM"})
            if (QMenu* m = W().BBar->Bands(QString::fromLatin1(b)).Menu()) m->hide();
        TableWindowTest::TearDown();
    }
    static bool Shown(const char* band, const char* tool) {
        return W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Visible();
    }
    static QString Caption(const char* band, const char* tool) {
        return W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Caption();
    }
    // Returns the name of the band that opened, or an empty string if none did. The dmbj:: is
    // required, because inside this fixture the bare name RightClickMenu means the class itself.
    static QString Open(float x = 100, float y = 100) { return dmbj::RightClickMenu(x, y); }
};

TEST_F(RightClickMenu, PlayMenuShowsOnlyTheAvailablePlays) {
    // The two blank slots are what hide split and surrender below.
    game.PlayToolCaption = {QStringLiteral("&Hit"), QStringLiteral("&Stand"), QStringLiteral("&Double"),
                            QStringLiteral(" "), QStringLiteral(" ")};
    // The setting is on, yet the timer itself must not be running once the menu is open.
    game.AutoDealTimerEnabled = true;
    EXPECT_EQ(Open(), QStringLiteral("Pop"));
    EXPECT_EQ(W().BBar->LastPopupBand(), QStringLiteral("Pop"));
    EXPECT_TRUE(Shown("Pop", "cmdstand"));
    EXPECT_TRUE(Shown("Pop", "cmddouble"));
    EXPECT_FALSE(Shown("Pop", "cmdsplit"));
    EXPECT_FALSE(Shown("Pop", "cmdsurrender"));
    EXPECT_FALSE(Shown("Pop", "mark"));  // shuffle tracking is off
    EXPECT_FALSE(Shown("Pop", "marked"));
    EXPECT_FALSE(AutoDealTimer().Enabled());
}

TEST_F(RightClickMenu, InsuranceMenuWhileInsuranceIsOffered) {
    game.InsuranceOffered = -1;
    EXPECT_EQ(Open(), QStringLiteral("PopI"));
}

TEST_F(RightClickMenu, BetMenuListsTheStrategysBetsOnceEachInScanOrder) {
    game.BetStratFirstBet = 5;
    // Column 0 is skipped, so no $1 entry appears. The 5 in row 1 repeats an amount already listed
    // and adds nothing, which leaves 5, 10, 20 and then the code from BetRamp2.
    game.BetRamp[0][0] = 1;  // the loader's seed of every row, no bet of the strategy
    game.BetRamp[0][3] = 5;
    game.BetRamp[1][1] = 10;
    game.BetRamp[1][7] = 5;
    game.BetRamp[4][2] = 20;
    game.BetRamp2[0][1] = 2010;
    game.CurrentPlayer.BettingUnit = 1;
    ASSERT_EQ(Open(), QStringLiteral("PopB"));
    const QStringList want{"$5", "$10", "$20", "3x$10"};
    // Goes through all fifteen tools, so that leftover entries are caught too: i = 3 checks bet4
    // (3x$10), and from i = 4 on, bet5 to bet15 must be hidden.
    for (int i = 0; i < 15; ++i) {
        const QByteArray tool = QStringLiteral("bet%1").arg(i + 1).toLatin1();
        if (i < want.size()) {
            EXPECT_TRUE(Shown("PopB", tool.constData())) << i;
            EXPECT_EQ(Caption("PopB", tool.constData()), want[i]);
        } else {
            EXPECT_FALSE(Shown("PopB", tool.constData())) << i;
        }
    }
    // The menu keeps the bet's code, 2010, not the 30 dollars its caption amounts to.
    EXPECT_EQ(game.BetMenuAmounts[3], 2010);
    EXPECT_FALSE(Shown("PopB", "Foul"));  // no dealer errors: the Foul tool is blank
}

TEST_F(RightClickMenu, BetMenuKeepsTheFirstFifteenCodes) {
    // Twenty different codes, 1 to 20, one per row: index 14 ends up with 15, and 16 to 20 find no
    // room.
    for (int i = 0; i < 20; ++i) game.BetRamp[i][1] = static_cast<std::int16_t>(i + 1);
    ASSERT_EQ(Open(), QStringLiteral("PopB"));
    EXPECT_EQ(game.BetMenuAmounts[14], 15);
    EXPECT_TRUE(Shown("PopB", "bet15"));
}

TEST_F(RightClickMenu, TournamentBetMenuOffersNoBets) {
    game.TournamentMode = true;
    // With a bet in the ramp, bet1 can only be hidden because of tournament mode, not for want of
    // bets.
    game.BetRamp[0][1] = 5;
    game.FoulToolCaption = QStringLiteral("&Foul");
    ASSERT_EQ(Open(), QStringLiteral("PopB"));
    EXPECT_FALSE(Shown("PopB", "bet1"));
    EXPECT_TRUE(Shown("PopB", "Foul"));
}

TEST_F(RightClickMenu, NoMenuWhileNothingIsAwaited) {
    game.RoundInProgress = true;  // cards out, but neither play nor insurance is pending
    EXPECT_EQ(Open(), QString());
    game.RoundInProgress = false;
    // With the round over the bet menu would open again; disabling cmdGo is what now holds it
    // back.
    EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdGo"), false);
    EXPECT_EQ(Open(), QString());
}

TEST_F(RightClickMenu, MarkIsOfferedOnlyForACardSeenFaceUpUnderThePointer) {
    game.PlayToolCaption[0] = QStringLiteral("&Hit");
    game.CardPlace[61] = QPoint(100, 200);
    game.CardValues[61] = 10;
    game.CardCounted[61] = 'Y';
    game.CardPlace[62] = QPoint(300, 200);
    game.CardValues[62] = 4;  // face down: never counted
    const float inside = 100 + game.CardWidth / 2.0f;
    Open(inside, 210);
    // The card under the pointer already qualifies here, so -1 (no card) comes from the tracking
    // switch alone.
    EXPECT_EQ(game.MarkedCardSlot, -1);  // shuffle tracking is off
    EXPECT_FALSE(Shown("Pop", "mark"));

    game.CurrentPlayer.ShuffleTrackingOn = -1;
    Open(inside, 210);
    EXPECT_EQ(game.MarkedCardSlot, 61);
    EXPECT_TRUE(Shown("Pop", "mark"));
    // The click carries no position: it marks the slot that the preceding Open stored.
    ToolClick(QStringLiteral("mark"));
    EXPECT_EQ(game.CardMark[61], 1);

    // Over the uncounted card the slot must go back to -1, not keep 61 from the earlier Open.
    Open(300 + game.CardWidth / 2.0f, 210);
    EXPECT_EQ(game.MarkedCardSlot, -1);
    // x = 100 is exactly the card's left side, and the height is the one that worked before, so
    // only the horizontal bound is tested.
    Open(100, 210);  // on the card's edge: outside
    EXPECT_EQ(game.MarkedCardSlot, -1);
}

}  // namespace
}  // namespace dmbj::test
