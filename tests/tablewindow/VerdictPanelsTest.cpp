// The trainer's verdicts on the real table window (800 x 550): a wrong play, a close call, a wrong bet and an
// over/under error each show on the error panel `pnlerr` itself, in its caption, its colours and its pixels,
// for the pause that follows them, and the panel clears when the pause ends.
#include <QAction>
#include <QImage>
#include <QPixmap>

#include "input/MouseTableFixture.h"
#include "platform/Toolbar.h"
#include "presentation/ErrorPanels.h"
#include "presentation/PlayTools.h"
#include "strategy/Counting.h"

namespace dmbj::test {
namespace {

constexpr ColorRef Red = 255, Yellow = 65535, Black = 0;

// What the player saw on the error panels at one moment.
struct Seen {
    bool taken = false;
    QString caption, betCaption;
    ColorRef back = 0, fore = 0;
    bool shown = false, detailsShown = false;
    double share = 0;  // share of the panel's pixels on the window in the panel's back colour
};

class VerdictPanels : public MouseTableTest {
public:
    void SetUp() override {
        MouseTableTest::SetUp();
        // The play check is on, as for every new player: the window's load put the blank panel on the table.
        Set(OptWarningOnStrategyError);
        game.ErrorPanel.Visible = true;
        ShowErrorPanels();
        // A strategy that always hits, except hard 12 against a 4, which stands from a true count of 2.
        for (auto* t : {&game.HardStandTable, &game.HardDoubleTable, &game.SoftDoubleTable, &game.PairSplitTable,
                        &game.SoftStandTable, &game.SurrenderTable})
            for (auto& row : *t) row.fill(StrategyCell::Never);
        game.HardStandTable[5][2] = 2;
        game.InsuranceIndex = 9999;
        game.TrueCountMethod = 1;
        auto& p = game.CurrentPlayer;
        p.DeckPrecision = 3;
        p.LastDeckPrecision = 3;
        p.TrueCountRounding = 2;  // down
        p.CloseCallCards = 6;
        p.CorrectionTipShown = 'Y';
        p.BettingUnit = 1;
    }

    // The panel as the player sees it now, read from the widgets and from a grab of the window.
    static Seen Look() {
        Seen s;
        s.taken = true;
        TableForm& w = W();
        s.caption = w.pnlerr->Caption();
        s.betCaption = w.PnlErrB->Caption();
        s.back = w.pnlerr->BackColor();
        s.fore = w.pnlerr->ForeColor();
        s.shown = w.pnlerr->isVisibleTo(&w);
        s.detailsShown = w.cmdq->isVisibleTo(&w);
        const QRect r(w.pnlerr->mapTo(&w, QPoint(0, 0)), w.pnlerr->size());
        const QImage shot = w.grab(r).toImage();
        const QColor want = ToQColor(s.back);
        int same = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y).rgb() == want.rgb()) ++same;
        s.share = shot.isNull() ? 0 : static_cast<double>(same) / (shot.width() * shot.height());
        return s;
    }
    // Keeps what the panel shows in the next pause that holds input back with a caption on the panel (looked at
    // in every pass of events from now on until then).
    void WatchPause(Seen& seen) {
        watch_ = [this, &seen] {
            if (game.InputBusy && !W().pnlerr->Caption().isEmpty()) seen = Look();
            else clock->After(0.05, watch_);
        };
        clock->After(0.05, watch_);
    }
    std::function<void()> watch_;

    // $5 chips carried from the rack to the user's betting box.
    void Bet(int fives) {
        CarryChips(2, fives, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5 * fives));
    }
    // The user's 10 and 2 against the dealer's 4 (hole card 10), dealt 200 cards into the shoe with the running
    // count given: at 204 cards dealt a running count of 4 is a true count of 1 (hit), six cards later 2 (stand).
    static void DealTwelveAgainstFour(float runningCount) {
        const int start = 200;
        const std::vector<int> cards = {Code(10), Code(4), Code(2), Code(10, 1), Code(9), Code(9, 1), Code(8)};
        game.ShoeCards.fill(0);
        for (std::size_t i = 0; i < cards.size(); ++i)
            game.ShoeCards[start + i] = static_cast<std::int16_t>(cards[i]);
        game.CardsDealt = start;
        game.ShoeInOrder = true;
        game.RunningCount = runningCount;
        Deal();
    }
};

TEST_F(VerdictPanels, AWrongStandShowsTheCorrectPlayInRedOnThePanel) {
    Bet(1);
    DealTwelveAgainstFour(-4.0f);
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(game.CardsDealt, 204);
    Seen during;
    WatchPause(during);
    Wave();  // stand
    ASSERT_TRUE(during.taken) << "the play check made no pause";
    EXPECT_EQ(during.caption, QStringLiteral("Hit"));
    EXPECT_EQ(during.back, Red);
    EXPECT_EQ(during.fore, Black);
    EXPECT_TRUE(during.shown);
    EXPECT_TRUE(during.detailsShown) << "the ? button beside the panel";
    EXPECT_GT(during.share, 0.5) << "the panel is red on the window";
    // After the pause the panel stays, blank in its normal colours; the next card hides the ? button.
    const Seen after = Look();
    EXPECT_TRUE(after.shown);
    EXPECT_EQ(after.caption, QString());
    EXPECT_EQ(after.back, static_cast<ColorRef>(game.ErrorBoxBackColor));
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(after.detailsShown);
}

TEST_F(VerdictPanels, AStandSixCardsEarlyIsACloseCallInYellow) {
    Bet(1);
    DealTwelveAgainstFour(4.0f);
    ASSERT_TRUE(Waiting());
    Seen during;
    WatchPause(during);
    Wave();
    ASSERT_TRUE(during.taken);
    EXPECT_EQ(during.caption, QStringLiteral("Hit"));
    EXPECT_EQ(during.back, Yellow);
    EXPECT_GT(during.share, 0.5) << "the panel is yellow on the window";
    EXPECT_EQ(game.PlayErrorCount, 1);
}

// Both ways to ask: Suggest of the right-click play menu and Help > Suggested Play (band, tool).
class Suggestion : public VerdictPanels, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(Suggestion, ShowsTheCorrectPlayInTheNormalColours) {
    Bet(1);
    DealTwelveAgainstFour(8.0f);
    ASSERT_TRUE(Waiting());
    Seen during;
    WatchPause(during);
    const auto [band, tool] = GetParam();
    W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Action()->trigger();
    ASSERT_TRUE(during.taken) << "the suggestion showed nothing";
    EXPECT_EQ(during.caption, QStringLiteral("Stand"));
    EXPECT_EQ(during.back, static_cast<ColorRef>(game.ErrorBoxBackColor));
    EXPECT_TRUE(during.shown);
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_TRUE(Waiting());
}

INSTANTIATE_TEST_SUITE_P(PlayMenuAndHelpMenu, Suggestion,
                         testing::Values(std::pair{"Pop", "Suggest"}, std::pair{"Help", "Suggestion Play"}));

TEST_F(VerdictPanels, ABetOffTheRampShowsTheRecommendedBetInYellow) {
    Set(OptCheckBets);
    for (auto* ramp : {&game.BetRamp, &game.BetRamp2})
        for (auto& row : *ramp) row.fill(1010);  // two hands of 10 units everywhere
    Bet(4);
    Seen during;
    WatchPause(during);
    ScriptShoe({Code(10), Code(9), Code(8), Code(8, 1), Code(5), Code(6), Code(7)});
    Deal();
    ASSERT_TRUE(during.taken) << "the bet judgement made no pause";
    EXPECT_EQ(during.caption, QStringLiteral("2x$10"));
    EXPECT_EQ(during.back, Yellow);
    EXPECT_EQ(during.fore, Black);
    EXPECT_TRUE(during.shown);
    EXPECT_GT(during.share, 0.5);
    EXPECT_EQ(game.DecisionCounts[static_cast<int>(DecisionKind::BetTooLow)][1], 1);
    const Seen after = Look();
    EXPECT_EQ(after.caption, QString());
    EXPECT_EQ(after.back, static_cast<ColorRef>(game.ErrorBoxBackColor));
}

TEST_F(VerdictPanels, AnEmptyOverCircleAtAHighCountShowsOver) {
    Set(OptOverUnder13);
    Set(OptOverUnderCount);
    game.CurrentOverUnder.OverAt = -100;  // every count calls for Over
    game.CurrentOverUnder.UnderAt = -200;
    Bet(1);
    Seen during;
    WatchPause(during);
    ScriptShoe({Code(10), Code(9), Code(8), Code(8, 1), Code(5), Code(6), Code(7)});
    Deal();
    ASSERT_TRUE(during.taken) << "the over/under judgement made no pause";
    EXPECT_EQ(during.caption, QStringLiteral("Over"));
    EXPECT_EQ(during.back, Red);
    EXPECT_TRUE(during.shown);
    EXPECT_GT(during.share, 0.5);
}


// With the percentage on, the panel keeps the session's percentage of correct plays between verdicts.
TEST_F(VerdictPanels, WithThePercentageOnThePanelShowsItAfterThePause) {
    Set(OptShowPercentCorrect);
    Bet(1);
    DealTwelveAgainstFour(-4.0f);
    ASSERT_TRUE(Waiting());
    Scratch();  // hit 12 against a 4 at a low count: right (the 9 makes 21)
    EXPECT_EQ(W().pnlerr->Caption(), QStringLiteral("100%"));
    EXPECT_TRUE(W().pnlerr->isVisibleTo(&W()));
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_GT(game.MoneyTable[Spot][MainBet], Currency{});  // the bet stays on the spot for the next round
    DealTwelveAgainstFour(-4.0f);
    ASSERT_TRUE(Waiting());
    Seen during;
    WatchPause(during);
    Wave();  // stand: wrong
    ASSERT_TRUE(during.taken);
    EXPECT_EQ(during.caption, QStringLiteral("Hit"));
    const Seen after = Look();
    EXPECT_EQ(after.caption, QStringLiteral("50%"));
    EXPECT_EQ(after.back, static_cast<ColorRef>(game.ErrorBoxBackColor));
    EXPECT_EQ(after.fore, static_cast<ColorRef>(game.ErrorBoxForeColor));
}

// Every table shows the recommended bet where the player can see it: on the error panel, or on the bet panel
// above it on a Lifelike table with the dealer at the top, inside the table picture and in its yellow.
TEST_F(VerdictPanels, EveryTableShowsTheRecommendedBetOnItsPanel) {
    struct Case {
        const char* name;
        int format, size;
        int option;  // -1: none
    };
    const Case cases[] = {
        {"six seats, dealer at the left, 800", 1, 1, -1},
        {"six seats, dealer at the right, 1024", 2, 2, -1},
        {"seven seats, dealer at the top, 1024", 3, 2, -1},
        {"Head-On, 800", 0, 1, OptHeadsUp},
        {"Head-On, 1024", 0, 2, OptHeadsUp},
        {"Lifelike seven seats, 800", 3, 1, OptLifelike},
        {"Lifelike six seats, 1600", 0, 5, OptLifelike},
    };
    Set(OptCheckBets);
    for (auto* ramp : {&game.BetRamp, &game.BetRamp2})
        for (auto& row : *ramp) row.fill(1010);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int option : {OptHeadsUp, OptLifelike}) Set(option, option == c.option);
        ASSERT_TRUE(Build(c.format, c.size));
        game.NewRoundPending = true;
        game.Bankroll += game.MoneyTable[game.UserSpot1][MainBet];
        game.MoneyTable[game.UserSpot1][MainBet] = Currency{};
        UpdateChipRack(-1, 0);
        CarryChips(2, 4, BoxPoint(game.UserSpot1));
        ASSERT_EQ(game.MoneyTable[game.UserSpot1][MainBet], Currency(20));
        Panel3D* panel = c.option == OptLifelike && c.format != 1 && c.format != 2 ? W().PnlErrB : W().pnlerr;
        Seen during;
        QRect where;
        watch_ = [&] {
            if (game.InputBusy && !panel->Caption().isEmpty()) {
                during = {true, panel->Caption(), {}, panel->BackColor(), 0, panel->isVisibleTo(&W()), false, 0};
                where = QRect(panel->mapTo(&W(), QPoint(0, 0)), panel->size());
            } else {
                clock->After(0.05, watch_);
            }
        };
        clock->After(0.05, watch_);
        ScriptShoe({Code(10), Code(9), Code(8), Code(8, 1), Code(5), Code(6), Code(7)});
        Deal();
        ASSERT_TRUE(during.taken) << "no recommendation was shown";
        EXPECT_EQ(during.caption, QStringLiteral("2x$10"));
        EXPECT_EQ(during.back, Yellow);
        EXPECT_TRUE(during.shown);
        const QRect table(W().frmtableX->mapTo(&W(), QPoint(0, 0)), W().frmtableX->size());
        EXPECT_TRUE(table.contains(where))
            << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
        // The round is left: the hand is given up by standing until it ends.
        for (int i = 0; i < 8 && game.RoundInProgress; ++i) Wave();
    }
}

// The play buttons keep still while the error pause holds the table: they are not lit then, and a click on Stand
// that reaches it during the pause of a wrong hit neither ends the hand under the hit nor lets the hit deal into a
// finished round. The hit's card comes after the pause, and the hand waits for the next play.
TEST_F(VerdictPanels, APlayButtonClickedDuringTheErrorPauseIsRefused) {
    Set(OptPlayButtons);
    for (Command3D* b : {W().cmdhit, W().cmdstand}) b->SetVisible(true);
    Bet(1);
    // At a running count of 20 the 12 against the 4 stands at every look of the check: the hit is wrong.
    game.ShoeCards.fill(0);
    const std::vector<int> cards = {Code(10), Code(4), Code(2), Code(10, 1), Code(5), Code(9), Code(9, 1), Code(8)};
    for (std::size_t i = 0; i < cards.size(); ++i) game.ShoeCards[200 + i] = static_cast<std::int16_t>(cards[i]);
    game.CardsDealt = 200;
    game.ShoeInOrder = true;
    game.RunningCount = 20.0f;
    Deal();
    ASSERT_TRUE(Waiting());
    ShowPlayTools(W());
    bool clicked = false, litInPause = true;
    watch_ = [this, &clicked, &litInPause] {
        if (game.InputBusy) {
            litInPause = W().cmdstand->Widget()->isEnabled();
            W().cmdstand->OnClick();  // a click the button took before it went out
            clicked = true;
        } else {
            clock->After(0.05, watch_);
        }
    };
    clock->After(0.05, watch_);
    ClickOn(*W().cmdhit);
    ASSERT_TRUE(clicked) << "no click on Stand during the pause";
    EXPECT_FALSE(litInPause) << "Stand was lit while the pause refused it";
    EXPECT_EQ(game.PlayErrorCount, 1) << "the hit is judged wrong";
    ASSERT_TRUE(game.RoundInProgress) << "the stand clicked during the pause ended the hand";
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(CardsOf(Spot), 3) << "the hit dealt its card after the pause";
    ShowPlayTools(W());
    ClickOn(*W().cmdstand);
    EXPECT_FALSE(game.RoundInProgress) << "a stand after the pause ends the hand";
}

// Every tool of the control strip is out while the pause of a wrong hit holds the table, as the strip takes no click
// then; each stands lit again once the pause is over.
TEST_F(VerdictPanels, NoToolOfTheStripIsLitDuringTheErrorPause) {
    Bet(1);
    game.ShoeCards.fill(0);
    const std::vector<int> cards = {Code(10), Code(4), Code(2), Code(10, 1), Code(5), Code(9), Code(9, 1), Code(8)};
    for (std::size_t i = 0; i < cards.size(); ++i) game.ShoeCards[200 + i] = static_cast<std::int16_t>(cards[i]);
    game.CardsDealt = 200;
    game.ShoeInOrder = true;
    game.RunningCount = 20.0f;  // the 12 against the 4 stands: the hit is wrong
    Deal();
    ASSERT_TRUE(Waiting());
    const char* names[] = {"Tray", "Errors", "Bankroll", "Shoe", "Help", "cmdhit", "cmdstand"};
    Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
    const auto litTools = [&] {
        std::string lit;
        for (const char* n : names) lit += strip.Tools(QString::fromLatin1(n)).Enabled() ? '1' : '0';
        return lit;
    };
    ShowPlayTools(W());
    ASSERT_EQ(litTools(), "1111111");
    std::string inPause;
    watch_ = [&] {
        if (game.InputBusy) inPause = litTools();
        else clock->After(0.05, watch_);
    };
    clock->After(0.05, watch_);
    strip.Tools(QStringLiteral("cmdhit")).Action()->trigger();  // the strip's Hit
    EXPECT_EQ(game.PlayErrorCount, 1) << "the hit is judged wrong";
    EXPECT_EQ(inPause, "0000000");
    ShowPlayTools(W());
    EXPECT_EQ(litTools(), "1111111");
}

}  // namespace
}  // namespace dmbj::test
