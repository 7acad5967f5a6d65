// The popup statistics panels: labels and hidden rows at the table's load, the values of the four panels, their
// places, and the table-side controls (error box, shuffle-tracking options).
#include "StatisticsFixture.h"
#include "builder/PopupPanelControls.h"
#include "platform/Form.h"
#include "statistics/PopupStats.h"
#include "statistics/TableStatsControls.h"

namespace dmbj::test {
namespace {

// Fills the game state by hand, has a popup filled on a plain 1024 by 700 window, and reads the
// grid cells back as text. Codes 10 to 13 passed to ShowStatsPopupOn open panels 0 to 3 (shoe,
// bankroll, errors, discard) at their control strip places, while code 3 opens the discard panel
// at its hover area. A popup takes its values when it is shown, so a test that changes the state
// shows it again before reading. The labels come from SetUpPopupGridsOn, which SetUp runs once the
// panels exist.
class PopupStats : public StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        window_ = new Form(QStringLiteral("frmpopuptest"));
        window_->SetScaleMode(ScaleMode::Pixels);
        window_->SetClientSize(1024, 700);
        panels_ = PopupPanelsOf(window_);
        game.DecksInPlay = 1;
        game.CardsPerDeck = 52;
        // With the two minimums at this starting value and no round played, the panel shows 0 for
        // them, as the fresh session test expects in rows 3 and 7.
        game.CurrentPlayer.SessionMinBet = Currency(99999999);
        game.CurrentPlayer.SessionMinBankroll = Currency(99999999);
        SetUpPopupGridsOn(window_);
    }
    void TearDown() override {
        // panels_ was obtained from this window and must not be used once it is deleted.
        delete window_;
        StatisticsTest::TearDown();
    }
    // A full one-deck shoe, as the shuffle lays it out.
    static void FullShoe() {
        game.ShoeCards.fill(0);
        // Slot k - 1 holds card k, and the ranks run 1 to 13 within each suit: slot 4 is a five
        // and slot 12 a king. A slot of 0 means the card has left the shoe.
        for (int k = 1; k <= game.CardsPerDeck; ++k) game.ShoeCards[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(k);
    }
    // Column 0 holds the label and column 1 the value.
    QString Value(int panel, int row) { return panels_->GN(panel).TextMatrix(row, 1); }

    Form* window_ = nullptr;
    PopupPanelControls* panels_ = nullptr;
};

TEST_F(PopupStats, GridsGetTheirLabelsAndTheFixedRowsStayHidden) {
    // Row 3 of the errors grid is always hidden, so the set-up has to overwrite this 0 with -1;
    // the -1 below is the player's own choice and has to be kept.
    game.CurrentPlayer.PopupRow(2, 3) = 0;   // the player had shown "O/U Correct"
    game.CurrentPlayer.PopupRow(1, 4) = -1;  // and hidden "Top Bet"
    SetUpPopupGridsOn(window_);
    Grid& shoe = panels_->GN(0);
    Grid& bank = panels_->GN(1);
    Grid& errors = panels_->GN(2);
    Grid& discard = panels_->GN(3);
    EXPECT_EQ(shoe.Rows(), 17);
    EXPECT_EQ(bank.Rows(), 10);
    EXPECT_EQ(errors.Rows(), 20);
    EXPECT_EQ(discard.Rows(), 25);
    EXPECT_EQ(shoe.TextMatrix(1, 0), QStringLiteral("Aces"));
    EXPECT_EQ(shoe.TextMatrix(16, 0), QStringLiteral("Segment Counts "));
    EXPECT_EQ(bank.TextMatrix(9, 0), QStringLiteral("Bankroll Average"));
    EXPECT_EQ(errors.TextMatrix(18, 0), QStringLiteral("Insurance Errors"));
    EXPECT_EQ(discard.TextMatrix(9, 0), QStringLiteral("Aces"));
    EXPECT_EQ(discard.TextMatrix(22, 0), QStringLiteral("T/J/Q/K"));
    EXPECT_EQ(errors.TextMatrix(0, 0), QStringLiteral("Error Stats"));
    EXPECT_TRUE(errors.MergeRow(0));

    EXPECT_EQ(game.CurrentPlayer.PopupRow(2, 3), -1);
    EXPECT_EQ(errors.RowHeight(3), 0);
    EXPECT_EQ(bank.RowHeight(4), 0);
    for (int r : {16}) EXPECT_EQ(shoe.RowHeight(r), 0);
    for (int r : {3, 4, 5, 6, 7, 8, 24}) EXPECT_EQ(discard.RowHeight(r), 0) << r;
    // A visible row takes the title row's height; the first two count lines stay visible.
    EXPECT_GT(errors.RowHeight(0), 0);
    EXPECT_EQ(errors.RowHeight(1), errors.RowHeight(0));
    EXPECT_EQ(discard.RowHeight(1), discard.RowHeight(0));
    EXPECT_EQ(discard.RowHeight(2), discard.RowHeight(0));
}

TEST_F(PopupStats, FreshSessionShowsZerosAndFullMarks) {
    ShowStatsPopupOn(window_, 11);
    for (int row : {1, 3, 5, 6, 7, 9}) EXPECT_EQ(Value(1, row), QStringLiteral("0")) << row;
    ShowStatsPopupOn(window_, 12);
    // No decisions yet counts as no mistakes, so the text is 100% and nothing is divided by zero.
    for (int row : {1, 2, 3}) EXPECT_EQ(Value(2, row), QStringLiteral("100%")) << row;
    EXPECT_TRUE(panels_->pnlPeekN(2).Visible());
    EXPECT_FALSE(panels_->pnlPeekN(1).Visible());  // showing one replaces the other
    EXPECT_TRUE(game.HoverPopupShown);
}

TEST_F(PopupStats, PercentagesAndAverages) {
    struct {
        long long decisions, errors;
        // 7 decisions with 1 error give 6/7 = 85.7, shown as 86%; 8 with 1 give 87.5, shown as
        // 88%.
        const char* text;
    } percent[] = {{7, 1, "86%"}, {8, 1, "88%"}, {1, 1, "0%"}, {0, 0, "100%"}, {3, 0, "100%"}};
    for (const auto& c : percent)
        EXPECT_EQ(PercentCorrectText(c.decisions, c.errors), QString::fromLatin1(c.text)) << c.decisions << "/" << c.errors;
    struct {
        double total;
        long long rounds;
        // Halves go to the even neighbour: 25/10 = 2.5 gives 2, but 35/10 = 3.5 gives 4. Zero
        // rounds give 0.
        const char* text;
    } average[] = {{25, 10, "2"}, {35, 10, "4"}, {100, 0, "0"}};
    for (const auto& c : average) EXPECT_EQ(AverageText(c.total, c.rounds), QString::fromLatin1(c.text)) << c.total;
}

TEST_F(PopupStats, BankrollAndErrorValues) {
    auto& p = game.CurrentPlayer;
    p.SessionRounds = 10;
    p.SessionTotalBet = Currency(35);
    p.SessionMinBet = Currency::FromDouble(2.5);
    p.SessionMaxBet = Currency(25);
    p.SessionMinBankroll = Currency(480);
    p.SessionMaxBankroll = Currency(530);
    p.SessionBankrollSum = Currency(5050);
    game.LastBets[0] = Currency(10);
    // The last bets are joined with a comma, and the unset slots between these two add nothing:
    // "10,25".
    game.LastBets[30] = Currency(25);
    ShowStatsPopupOn(window_, 11);
    // Entry 0 stands for the title row and is not read. The average bet is 35/10 = 3.5, shown as
    // 4, and the average bankroll 5050/10 = 505.
    const char* expected[10] = {nullptr, "10", "35", "2.5", "25", "10,25", "4", "480", "530", "505"};
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(Value(1, row), QString::fromLatin1(expected[row])) << row;

    game.PlayDecisionCount = 7;
    game.PlayErrorCount = 1;
    game.BetDecisionCount = 8;
    game.BetErrorCount = 1;
    // The error counts appear five rows below their index: 2 in row 7, and 13 in row 18.
    game.DecisionCounts[2][1] = 3;   // split errors
    game.DecisionCounts[13][1] = 2;  // insurance errors
    ShowStatsPopupOn(window_, 12);
    EXPECT_EQ(Value(2, 1), QStringLiteral("86%"));
    EXPECT_EQ(Value(2, 2), QStringLiteral("88%"));
    EXPECT_EQ(Value(2, 4), QStringLiteral("1"));
    EXPECT_EQ(Value(2, 7), QStringLiteral("3"));
    EXPECT_EQ(Value(2, 18), QStringLiteral("2"));
}

TEST_F(PopupStats, ShoeAndDiscardCountTheCardsWhereTheyAre) {
    FullShoe();
    ShowStatsPopupOn(window_, 10);
    ShowStatsPopupOn(window_, 13);
    // Rank r is in row r of the shoe grid but in row 8 + r of the discard grid, whose ranks start
    // at row 9.
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(Value(0, r), QStringLiteral("4")) << r;
        EXPECT_EQ(Value(3, 8 + r), QStringLiteral("0")) << r;
    }
    // Row 14 groups the four ten-valued ranks, 4 x 4 = 16, and row 15 is the whole shoe.
    EXPECT_EQ(Value(0, 14), QStringLiteral("16"));
    EXPECT_EQ(Value(0, 15), QStringLiteral("52"));

    // A king and a five leave the shoe and lie on the table: not discarded yet.
    game.ShoeCards[12] = 0;
    game.ShoeCards[4] = 0;
    // A card counts as lying on the table while its CardValues entry is not 0, which keeps it out
    // of the discards.
    game.TableCards[60] = 13;
    game.CardValues[60] = 10;
    game.TableCards[61] = 5;
    game.CardValues[61] = 5;
    ShowStatsPopupOn(window_, 10);
    ShowStatsPopupOn(window_, 13);
    EXPECT_EQ(Value(0, 13), QStringLiteral("3"));
    EXPECT_EQ(Value(0, 5), QStringLiteral("3"));
    EXPECT_EQ(Value(0, 15), QStringLiteral("50"));
    EXPECT_EQ(Value(3, 23), QStringLiteral("0"));
    // Cleared from the table, they are discards.
    game.CardValues[60] = 0;
    // TableCards still holds both cards; clearing the values alone turns them into discards.
    game.CardValues[61] = 0;
    ShowStatsPopupOn(window_, 13);
    // The king is in row 8 + 13 = 21 and the five in row 8 + 5 = 13; the ten group in row 22 has
    // only the king, and the total in row 23 has both.
    EXPECT_EQ(Value(3, 21), QStringLiteral("1"));
    EXPECT_EQ(Value(3, 13), QStringLiteral("1"));
    EXPECT_EQ(Value(3, 22), QStringLiteral("1"));
    EXPECT_EQ(Value(3, 23), QStringLiteral("2"));
}

TEST_F(PopupStats, DiscardsFollowTheDeckSize) {
    // A deck of 40 as the shuffle lays it out: no eights, nines or tens. A full shoe has no discards.
    game.CardsPerDeck = 40;
    game.DecksInPlay = 2;
    game.ShoeCards.fill(0);
    for (int d = 0; d < 2; ++d)
        for (int k = 1; k <= 40; ++k) {
            // The skipped ranks leave their slots at 0, for example k = 21 with 21 % 13 = 8. Those
            // zeros must not be taken for discards, although a 0 elsewhere means a card has gone.
            const int mod = k % 13;
            if (mod != 8 && mod != 9 && mod != 10) game.ShoeCards[static_cast<std::size_t>(40 * d + k - 1)] = static_cast<std::int16_t>(k);
        }
    ShowStatsPopupOn(window_, 13);
    for (int r = 9; r <= 23; ++r) EXPECT_EQ(Value(3, r), QStringLiteral("0")) << r;
    game.ShoeCards[0] = 0;  // an ace discarded
    ShowStatsPopupOn(window_, 13);
    EXPECT_EQ(Value(3, 9), QStringLiteral("1"));
    EXPECT_EQ(Value(3, 23), QStringLiteral("1"));
}

TEST_F(PopupStats, ControlBarPopupsStandAboveTheirToolFromTheMiddleDown) {
    game.CurrentPlayer.TableSize = 2;
    ShowStatsPopupOn(window_, 13);
    Panel3D& p = panels_->pnlPeekN(3);
    EXPECT_EQ(p.Left(), 126);
    // Half of the client height: with 700 pixels the panel starts at 350 and is 350 high.
    EXPECT_EQ(p.Top(), window_->ScaleHeight() / 2);
    EXPECT_EQ(p.Width(), 203);
    EXPECT_EQ(p.Height(), window_->ScaleHeight() / 2);
    // The button sits at the foot of the panel, the grid above it.
    Command3D& b = panels_->cmdAlter(3);
    // The panel is measured in pixels and its children in fifteenths of a pixel, hence the factor
    // 15.
    EXPECT_DOUBLE_EQ(b.Top() + b.Height(), p.Height() * 15);
    EXPECT_DOUBLE_EQ(panels_->GN(3).Height(), p.Height() * 15 - b.Height());
}

TEST_F(PopupStats, HotspotPopupsOverTheTable) {
    game.CurrentPlayer.TableFormat = 1;  // dealer at the left
    // The order is left, right, top, bottom. The popup takes its left and top from the area but
    // not its width, which is 200 over an area 100 wide.
    game.HoverRect[3] = {300, 400, 250, 300};
    ShowStatsPopupOn(window_, 3);
    EXPECT_EQ(panels_->pnlPeekN(3).Left(), 300);
    EXPECT_EQ(panels_->pnlPeekN(3).Top(), 250);
    EXPECT_EQ(panels_->pnlPeekN(3).Width(), 200);
    EXPECT_EQ(panels_->pnlPeekN(0).Left(), 0);
    EXPECT_TRUE(panels_->pnlPeekN(3).Visible());
}

TEST_F(PopupStats, ShowMarkedExcludesTensAndAces) {
    auto& o = game.CurrentPlayer.ShuffleTrackOptions;
    o[0] = -1;
    o[1] = -1;
    // Option 6 and options 0 and 1 shut each other out. Choosing 6 clears both; choosing 1
    // afterwards clears 6 but does not bring 0 back.
    ShuffleOptionClick(6, -1);
    EXPECT_EQ(o[6], -1);
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], 0);
    ShuffleOptionClick(1, -1);
    EXPECT_EQ(o[6], 0);
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], -1);
    EXPECT_EQ(StoredPlayer().ShuffleTrackOptions[1], -1);
}

TEST_F(PopupStats, ErrorBoxRespectsItsSwitch) {
    // -1 switches the errors popup off, so the pointer over the error box must open nothing.
    game.CurrentPlayer.PopupOff[2] = -1;
    ErrorBoxMouseOver();
    EXPECT_FALSE(game.HoverPopupShown);
}

}  // namespace
}  // namespace dmbj::test
