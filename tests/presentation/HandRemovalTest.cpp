// A hand leaving a Lifelike table (the gathering of its cards and their flight to the tray), the spread and
// slides of a split on the realistic tables, and the depth tick of shuffle tracking.
#include <gtest/gtest.h>

#include "TableDrawFixture.h"
#include "presentation/CardDrawing.h"
#include "presentation/DepthPictures.h"
#include "presentation/HandRemoval.h"
#include "presentation/SplitSlides.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

using test::Px;
using test::Rgb;

double Seconds(qint64 ns) { return static_cast<double>(ns) / 1e9; }

class HandRemovalTest : public test::TableDrawTest {
protected:
    void SetUp() override {
        TableDrawTest::SetUp();
        game.CardPlace[60] = {100, 250};  // seat 1, hand 6: three cards 20 pixels apart
        game.CardPlace[61] = {120, 250};
        game.CardPlace[62] = {140, 250};
        game.SeatEndPlace[1] = {100, 230};
        game.CrosswiseShift = 20;  // the Lifelike rectangle reaches past the third card
        game.SeatCount = 7;
        game.XxImageDC = marks_->hDC();
        SetOption(OptLifelike, true);
        SetOption(OptAnimateDealerCards, true);
        for (int s = 60; s <= 62; ++s) {
            Lay(s, s - 55);
            game.CardCounted[static_cast<std::size_t>(s)] = 'N';
            DrawCardAtSlot(s, s - 55, 1);
        }
    }
    qint64 Now() { return clock->NowNs(); }
};

TEST_F(HandRemovalTest, GatheringMovesThePicturesOnlyAndHidesTheHandFromLaterRedraws) {
    const auto values = game.CardValues, codes = game.TableCards;
    const auto counted = game.CardCounted;
    const auto places = game.CardPlace;
    const double countBefore = game.RunningCount;
    game.CurrentPlayer.AnimationSpeed = 2;  // a pause of 0.02 seconds
    const qint64 start = Now();
    const QRect rect = GatherHandCards(6, LifelikeHandRect(6));
    // Two cards gathered in three steps each, then a pause of five steps.
    EXPECT_NEAR(Seconds(Now() - start), 11 * 0.02, 1e-6);
    EXPECT_EQ(rect, QRect(100, 230, W, 250 + H - 230));
    // The hand keeps its cards, codes, places and counts.
    EXPECT_EQ(game.CardValues, values);
    EXPECT_EQ(game.TableCards, codes);
    EXPECT_EQ(game.CardCounted, counted);
    EXPECT_EQ(game.CardPlace, places);
    EXPECT_EQ(game.RunningCount, countBefore);
    for (int s = 60; s <= 62; ++s) EXPECT_TRUE(SlotGoneFromTable(s)) << s;
    EXPECT_FALSE(SlotGoneFromTable(63));
    // The third card's place right of the gathered card shows the clean table again.
    EXPECT_EQ(Px(Back(), 200, 290), Clean(200, 290));
    EXPECT_EQ(Px(Screen(), 200, 290), Clean(200, 290));
    // A later redraw of the seat leaves the gathered hand out.
    EraseRect(100, 250, W, H);
    DrawCardAtSlot(60, 5, 1);
    EXPECT_EQ(Px(Back(), 130, 300), Clean(130, 300));
    // A card dealt into the slot lies on the table again; the round's end clears every mark.
    game.CardMotion = 45;
    DrawCardAtSlot(60, 5, 1);
    EXPECT_FALSE(SlotGoneFromTable(60));
    EXPECT_EQ(Px(Back(), 160, 250 + 88), Rgb(test::White));
    ClearGoneSlots();
    EXPECT_FALSE(SlotGoneFromTable(61));
}

TEST_F(HandRemovalTest, AnimationsDoNothingWithoutAnimatedDealerCards) {
    SetOption(OptAnimateDealerCards, false);
    const qint64 start = Now();
    const QRect rect = LifelikeHandRect(6);
    EXPECT_EQ(GatherHandCards(6, rect), rect);
    FlyHandToTray(6, false);
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(SlotGoneFromTable(60));
    EXPECT_EQ(Px(Back(), 160, 250 + 88), Rgb(test::White));
}

TEST_F(HandRemovalTest, FlightToTheTrayTakesItsFramesAndErasesTheHandsPlace) {
    struct Case {
        int speed;
        double seconds;  // frames of both legs times the pause of each
    };
    for (const Case c : {Case{20, (19 + 20) * 0.005}, Case{10, (19 + 20) * 0.004}, Case{2, 0.0}, Case{5, (9 + 10) * 0.004}}) {
        game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(c.speed);
        DrawCardAtSlot(60, 5, 1);
        const qint64 start = Now();
        FlyHandToTray(6, false);
        EXPECT_NEAR(Seconds(Now() - start), c.seconds, 1e-6) << c.speed;
        EXPECT_EQ(Px(Back(), 110, 290), Clean(110, 290)) << c.speed;
        EXPECT_EQ(Px(Screen(), 110, 290), Clean(110, 290)) << c.speed;
    }
}

class SplitSlidesTest : public test::TableDrawTest {
protected:
    void SetUp() override {
        TableDrawTest::SetUp();
        game.RealisticTable = true;
        game.ChipWidth = 30;
        game.TableScaleNum = game.TableScaleDen = 1;
        for (int s = 60; s < 120; ++s) game.CardPlace[static_cast<std::size_t>(s)] = {100 + (s % 10) * 20, 250 - (s / 10 - 6) * 5};
        for (int h = 6; h <= 10; ++h) game.BetPlace[static_cast<std::size_t>(h)] = {90, 380};
        game.CurrentHand = 6;
        game.MoneyTable[6][BetKind::MainBet] = Currency::FromDouble(12.5);
        game.MoneyTable[6][BetKind::Insurance] = Currency(5);
        game.MoneyTable[6][BetKind::Tip] = Currency(1);
        Lay(60, 8);
        Lay(61, 21);
    }
};

TEST_F(SplitSlidesTest, SpreadMovesTheSeatHalfACardAndItsBetsOneChipKeepingTheMoney) {
    const auto places = game.CardPlace;
    const auto money = game.MoneyTable[6];
    SpreadSeatForSplit(1, places[61]);
    for (int s = 60; s < 120; ++s)
        EXPECT_EQ(game.CardPlace[static_cast<std::size_t>(s)], places[static_cast<std::size_t>(s)] + QPoint(W / 2, 0)) << s;
    EXPECT_EQ(game.CardPlace[120], places[120]);
    for (int h = 6; h <= 10; ++h) EXPECT_EQ(game.BetPlace[static_cast<std::size_t>(h)], QPoint(120, 380)) << h;
    EXPECT_EQ(game.BetPlace[11], QPoint());
    EXPECT_EQ(game.MoneyTable[6], money);
}

TEST_F(SplitSlidesTest, SlideLeavesBothCardsAtTheirTargetsInFiveFrames) {
    const QPoint p1 = game.CardPlace[60], p2 = game.CardPlace[61];
    SpreadSeatForSplit(1, p2);
    Lay(70, 21);  // the split-off card in the new hand's first slot
    game.CardValues[61] = 0;
    const QPoint t1 = game.CardPlace[60], t2 = game.CardPlace[70];
    const qint64 start = clock->NowNs();
    SlidePairApart(1, p1, p2, game.CardPlace[61]);
    EXPECT_NEAR(Seconds(clock->NowNs() - start), 5 * 0.02, 1e-6);
    EXPECT_EQ(game.CardPlace[60], t1);
    EXPECT_EQ(game.CardPlace[70], t2);
    // The split-off card lies at its target in the back buffer and on the screen (white blank face).
    EXPECT_EQ(Px(Back(), t2.x() + 60, t2.y() + 88), Rgb(test::White));
    EXPECT_EQ(Px(Screen(), t2.x() + 60, t2.y() + 88), Rgb(test::White));
}

TEST_F(SplitSlidesTest, ClassicTablesAreLeftToTheSplit) {
    game.RealisticTable = false;
    const auto places = game.CardPlace;
    SpreadSeatForSplit(1, places[61]);
    EXPECT_EQ(game.CardPlace, places);
    EXPECT_EQ(game.BetPlace[6], QPoint(90, 380));
}

TEST(DepthTick, EachCardDealtInOrderLeavesATickAtItsDepth) {
    game = GameState{};
    game.DecksInPlay = 2;
    ClearDepthPictures();
    const PictureSurface& p = DepthPicture(1);
    ASSERT_EQ(p.Height(), 2 * 52 + 16);
    ASSERT_EQ(p.Width(), 17);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const auto at = [&](int x, int y) { return p.Image().pixel(x, y) | 0xFF000000u; };
    struct Case {
        int dealt;
        std::int16_t tickSetting;
        int lastBlack;  // the tick's right end
    };
    for (const Case c : {Case{0, -1, 14}, Case{7, -1, 14}, Case{103, 0, 16}}) {
        game.CardsDealt = c.dealt;
        game.CurrentPlayer.ShuffleTrackOptions[3] = c.tickSetting;
        DrawDepthTick();
        const int y = 16 + c.dealt - 1;
        EXPECT_EQ(at(0, y), black) << c.dealt;
        EXPECT_EQ(at(c.lastBlack, y), black) << c.dealt;
        if (c.lastBlack < 16) {
            EXPECT_EQ(at(c.lastBlack + 1, y), white) << c.dealt;
        }
        EXPECT_EQ(at(0, y + 1), white) << c.dealt;
    }
    EXPECT_EQ(DepthPicture(0).Image().pixel(0, 15) | 0xFF000000u, white) << "the shoe picture gets no ticks";
    ClearDepthPictures();
    EXPECT_EQ(at(0, 15), white);
    game = GameState{};
}

}  // namespace
}  // namespace dmbj
