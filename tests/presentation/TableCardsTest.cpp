#include <gtest/gtest.h>

#include "TableDrawFixture.h"
#include "presentation/CardDrawing.h"
#include "presentation/CutCard.h"
#include "platform/Random.h"
#include "round/Shoe.h"
#include "play/Settlement.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

using test::Px;
using test::Rgb;

class TableCardsTest : public test::TableDrawTest {
protected:
    void SetUp() override {
        TableDrawTest::SetUp();
        game.CardPlace[60] = {100, 250};   // seat 1, hand 6
        game.CardPlace[61] = {120, 250};
        game.CardPlace[62] = {140, 250};
        game.CardPlace[0] = {300, 20};     // the dealer
        game.CardPlace[1] = {370, 20};
        game.CardPlace[40] = {500, 20};    // a burn slot
        game.CrosswiseShift = 10;
        game.SeatCount = 7;
    }
    // The card's own pixels: the blank face is white where no mark lies.
    QRgb FaceAt(GdiHandle dc, int x, int y) const { return Px(dc, x, y); }
};

TEST_F(TableCardsTest, DealtCardAppearsAtItsSlotInTheBackBufferAndOnTheScreen) {
    Lay(60, 5);
    DrawCardAtSlot(60, 5, 1);
    // Inside the card, away from the marks: the white blank face; the corner rows come through the end masks.
    EXPECT_EQ(Px(Back(), 100 + 60, 250 + 88), Rgb(test::White));
    EXPECT_EQ(Px(Screen(), 100 + 60, 250 + 88), Rgb(test::White));
    EXPECT_EQ(Px(Back(), 100 + 30, 250 + 2), Rgb(test::White));
    EXPECT_EQ(Px(Back(), 99, 250 + 40), Rgb(test::Felt));
    EXPECT_EQ(Px(Back(), 100 + W, 250 + 40), Rgb(test::Felt));
    EXPECT_EQ(game.SeatDirtyRect[1], (std::array<int, 4>{100, 250, 100 + W, 250 + H}));
    EXPECT_EQ(game.SlotFace[60], 1);
    EXPECT_EQ(game.CardCounted[60], 'Y');
    EXPECT_EQ(game.CardMotion, 0);
}

TEST_F(TableCardsTest, HoleCardIsDrawnFaceDownThenTurned) {
    Lay(0, 10);
    Lay(1, 13 + 1);
    DrawCardAtSlot(0, 10, 1);
    DrawCardAtSlot(1, 14, 0);
    EXPECT_EQ(Px(Screen(), 370 + 30, 20 + 40), Rgb(test::BackDesign));
    EXPECT_EQ(game.CardCounted[1], 'N');
    RevealDealerHoleCard();
    EXPECT_EQ(Px(Screen(), 370 + 30, 20 + 70), Rgb(test::White)) << "the face is up";
    EXPECT_EQ(Px(Back(), 370 + 30, 20 + 70), Rgb(test::White));
    EXPECT_EQ(game.CardCounted[1], 'Y');
    EXPECT_EQ(game.CardMotion, 0);
}

TEST_F(TableCardsTest, SilentAndBurnAndHeadlessCardsDrawNothing) {
    Lay(60, 5);
    game.SilentDealing = true;
    DrawCardAtSlot(60, 5, 1);
    EXPECT_EQ(game.CardCounted[60], 'Y') << "counted all the same";
    EXPECT_EQ(Px(Back(), 160, 338), Rgb(test::Felt));
    EXPECT_EQ(game.SeatDirtyRect[1][0], 9999);
    game.SilentDealing = false;

    // A burn card: never laid into the back buffer, never recorded in a region; its rectangle is collected.
    Lay(40, 5);
    game.SkipBackBufferBlits = true;
    DrawCardAtSlot(40, 5, 0);
    game.SkipBackBufferBlits = false;
    EXPECT_EQ(Px(Back(), 530, 60), Rgb(test::Felt));
    EXPECT_EQ(game.SeatDirtyRect[0][0], 9999);
    EXPECT_EQ(ScreenUpdates().DirtyLeft, 500);
    EXPECT_EQ(ScreenUpdates().DirtyBottom, 20 + H);

    TableTargets() = TableDrawTargets{};
    Lay(61, 7);
    DrawCardAtSlot(61, 7, 1);
    EXPECT_EQ(game.CardCounted[61], 'Y');
    EXPECT_EQ(game.SeatDirtyRect[1][0], 9999);
}

struct PlaceCase {
    int layoutKind;
    bool doubled;
    DealerSide side;
    std::array<int, 4> region;  // what the card covers: left, top, right, bottom
};

TEST_F(TableCardsTest, CardsLieUprightOrCrosswiseByTheSeatAndTheDouble) {
    // The third card of hand 6 at (140, 250); H - W = 25.
    const PlaceCase cases[] = {
        {0, false, DealerSide::Top, {140, 250, 140 + W, 250 + H}},
        // Doubled on an upright seat: crosswise, half the difference left, down to the card's foot, then the
        // crosswise shift left and 0.3 W up.
        {0, true, DealerSide::Top, {140 - 12 - 10, 250 + 25 - 20, 140 - 22 + H, 250 + 5 + W}},
        // A crosswise seat lays every card crosswise ...
        {1, false, DealerSide::Top, {140 - 12, 250 + 25, 140 - 12 + H, 250 + 25 + W}},
        // ... and its doubled card upright, moved down by round((H - W + 1) / 2) with the dealer at a side.
        {1, true, DealerSide::Left, {140, 263, 140 + W, 263 + H}},
        {2, true, DealerSide::Top, {140, 250, 140 + W, 250 + H}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layoutKind << " doubled " << c.doubled);
        game.SeatDirtyRect[1] = {9999, 9999, 0, 0};
        game.SeatLayoutKind[1] = c.layoutKind;
        game.CurrentDealerSide = c.side;
        game.HandDoubledSideways[6] = c.doubled ? 1 : 0;
        Lay(62, 9);
        DrawCardAtSlot(62, 9, 1);
        EXPECT_EQ(game.SeatDirtyRect[1], c.region);
    }
    // With a fourth card the double card lies as usual again.
    game.SeatDirtyRect[1] = {9999, 9999, 0, 0};
    game.SeatLayoutKind[1] = 0;
    game.HandDoubledSideways[6] = 1;
    Lay(63, 2);
    DrawCardAtSlot(62, 9, 1);
    EXPECT_EQ(game.SeatDirtyRect[1], (std::array<int, 4>{140, 250, 140 + W, 250 + H}));
}

TEST_F(TableCardsTest, FlightFromTheShoeOnlyOnLifelikeTablesWithAnimatedCards) {
    Lay(60, 5);
    game.CurrentPlayer.AnimationSpeed = 16;
    const double start = clock->SecondsSinceStart();
    game.CardMotion = 45;
    DrawCardAtSlot(60, 5, 1);
    EXPECT_EQ(clock->SecondsSinceStart(), start) << "no flight on a classic table";
    EXPECT_EQ(game.CardMotion, 0);
}

TEST_F(TableCardsTest, ClearingAHandErasesItsDealtSlots) {
    Lay(60, 5);
    Lay(61, 6);
    DrawCardAtSlot(60, 5, 1);
    DrawCardAtSlot(61, 6, 1);
    ClearHandCards(6);
    EXPECT_EQ(game.CardValues[60], 0);
    EXPECT_EQ(game.TableCards[61], 0);
    EXPECT_EQ(game.RoundCards[61], 6) << "the round keeps its cards";
    EXPECT_EQ(Px(Back(), 125, 300), Clean(125, 300));
    EXPECT_EQ(Px(Screen(), 125, 300), Rgb(test::White)) << "erasing does not show";
    // Hand 18 is cleared over all eight places, dealt or not.
    game.CardPlace[187] = {10, 300};
    ClearHandCards(18);
    EXPECT_EQ(Px(Back(), 10, 300), Clean(10, 300));
    game.CardPlace[67] = {400, 350};
    ClearHandCards(6);
    EXPECT_EQ(Px(Back(), 400, 350), Rgb(test::Felt)) << "slots without a card this round are left alone";
}

TEST_F(TableCardsTest, TheCrosswiseDoubleCardOfHandEighteenIsErasedOverItsWidth) {
    game.CardPlace[182] = {200, 300};
    game.RoundCards[182] = 9;
    game.HandDoubledSideways[18] = 1;
    ClearHandCards(18);
    // (x + W - H - 5, y, H + 9, W + 14): wider than the upright card, to its left.
    EXPECT_EQ(Px(Back(), 175, 310), Clean(175, 310));
    EXPECT_EQ(Px(Back(), 175, 300 + W + 13), Clean(175, 300 + W + 13));
    back_.SetBackColor(test::Felt);
    game.RoundCards[183] = 4;
    ClearHandCards(18);
    EXPECT_EQ(Px(Back(), 175, 310), Rgb(test::Felt)) << "with a fourth card the upright place is erased";
    EXPECT_EQ(Px(Back(), 205, 310), Clean(205, 310));
}

TEST_F(TableCardsTest, RoundEndRestoresTheCleanTableOnTheScreen) {
    Lay(60, 5);
    Lay(0, 10);
    DrawCardAtSlot(60, 5, 1);
    DrawCardAtSlot(0, 10, 1);
    ClearRoundFromTable();
    for (auto [x, y] : {std::pair{150, 300}, std::pair{320, 50}}) {
        EXPECT_EQ(Px(Back(), x, y), Clean(x, y));
        EXPECT_EQ(Px(Screen(), x, y), Clean(x, y));
    }
    EXPECT_EQ(game.SeatDirtyRect[0][0], 9999);
    EXPECT_EQ(game.SeatDirtyRect[1][0], 9999);
    EXPECT_EQ(game.CardValues[60], 0);
}

TEST_F(TableCardsTest, HeadsUpRoundEndRestoresOnlyTheDealerAndTheCutCard) {
    SetOption(OptHeadsUp, true);
    Lay(60, 5);
    DrawCardAtSlot(60, 5, 1);
    ClearRoundFromTable();
    EXPECT_EQ(Px(Back(), 150, 300), Rgb(test::White)) << "a seat region is not restored in Heads-Up";
    EXPECT_EQ(game.SeatDirtyRect[1][0], 9999) << "but it is copied and marked clear";
}

TEST_F(TableCardsTest, TurningUpAHandInAFaceUpGameTurnsOnlyTheCrosswiseDoubleCard) {
    game.CurrentHand = 6;
    game.CurrentSeat = 1;
    Lay(60, 5);
    Lay(61, 6);
    Lay(62, 7);
    DrawCardAtSlot(62, 7, 0);
    TurnUpHandCards(60, QStringLiteral("U"));
    EXPECT_EQ(game.CardCounted[62], 'N') << "not a doubled hand";
    game.HandDoubledSideways[6] = 1;
    TurnUpHandCards(60, QStringLiteral("UO"));
    EXPECT_EQ(game.SlotFace[62], 1);
    EXPECT_EQ(game.CardCounted[62], 'Y') << "the double card is counted once it is turned";
    EXPECT_EQ(game.CardCounted[60], 'N') << "the first two cards are left as they lie";
}

TEST_F(TableCardsTest, TurningDownAFaceDownHandLeavesTheHitCardsUp) {
    SetOption(OptCardsFaceDown, true);
    game.CurrentHand = 6;
    game.CurrentSeat = 1;
    Lay(60, 5);
    Lay(61, 6);
    Lay(62, 7);
    TurnUpHandCards(60, QStringLiteral("D"));
    EXPECT_EQ(game.SlotFace[60], 0);
    EXPECT_EQ(game.SlotFace[61], 0);
    EXPECT_EQ(game.SlotFace[62], 1);
    game.SeatSplitCount[1] = 1;
    TurnUpHandCards(60, QStringLiteral("U"));
    EXPECT_EQ(game.SlotFace[60], 0) << "nothing turns at a seat that split";
}

TEST_F(TableCardsTest, NoHoleCardRevealOnlyClearsTheErrorText) {
    SetOption(OptNoHoleCard, true);
    game.ErrorText = QStringLiteral("wrong");
    Lay(1, 5);
    RevealDealerHoleCard();
    EXPECT_TRUE(game.ErrorText.isEmpty());
    EXPECT_EQ(game.CardCounted[1], 'N');
}

TEST_F(TableCardsTest, MultiActionRevealUsesTheSecondRowPlaces) {
    SetOption(OptMultiAction, true);
    game.CardPlace[10] = {40, 60};
    game.CardPlace[11] = {50, 70};
    Lay(0, 10);
    Lay(1, 5);
    RevealDealerHoleCard();
    EXPECT_EQ(game.CardPlace[0], QPoint(50, 70));
    EXPECT_EQ(game.CardPlace[1], QPoint(40, 60));
    EXPECT_EQ(Px(Screen(), 40 + 30, 60 + 88), Rgb(test::White));
}

struct CutCase {
    DealerSide side;
    bool headsUp;
    int x, y, width, height, pathLength;
};

TEST_F(TableCardsTest, CutCardRestsBesideTheShoeSide) {
    game.TableScaleNum = 8;
    game.TableScaleDen = 5;  // five units are 8 pixels
    game.SeatCount = 7;
    game.HandCardLimit[30] = 4;
    game.CardPlace[313] = {420, 280};  // ((7 - 2) * 6 + 1) * 10 + 4 - 1
    const CutCase cases[] = {
        {DealerSide::Top, false, 420, 280, W, H, 22},
        {DealerSide::Top, true, 144, H + 10, W, H, 22},
        {DealerSide::Left, false, 8, 440 - H, H, W, 18},
        {DealerSide::Right, false, 640 - H - 8, 440 - H, H, W, 18},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " heads-up " << c.headsUp);
        game.CurrentDealerSide = c.side;
        SetOption(OptHeadsUp, c.headsUp);
        const CutCardPlacement p = CutCardPlace();
        EXPECT_EQ(p.X, c.x);
        EXPECT_EQ(p.Y, c.y);
        EXPECT_EQ(p.Width, c.width);
        EXPECT_EQ(p.Height, c.height);
        ASSERT_EQ(static_cast<int>(p.Path.size()), c.pathLength);
        if (c.side == DealerSide::Top) {
            EXPECT_EQ(p.Path.front(), QPoint(c.x + 24 * W / 4, c.y));
            EXPECT_EQ(p.Path.back(), QPoint(c.x + 3 * W / 4, c.y));
        } else {
            EXPECT_EQ(p.Path.front(), QPoint(c.x, c.y - 21 * W / 4));
            EXPECT_EQ(p.Path.back(), QPoint(c.x, c.y - 3 * W / 4));
        }
    }
}

TEST_F(TableCardsTest, CutCardIsLeftOnTheTableInTheMarkColour) {
    game.CurrentPlayer.MarkColor = RGB(255, 0, 0);
    game.CurrentPlayer.TableSize = 4;  // a plain plate
    game.HandCardLimit[30] = 4;
    game.CardPlace[313] = {420, 280};
    ShowCutCard();
    EXPECT_EQ(Px(Back(), 420 + 30, 280 + 80), Rgb(RGB(255, 0, 0)));
    EXPECT_EQ(Px(Screen(), 420 + 30, 280 + 80), Rgb(RGB(255, 0, 0)));
    EXPECT_EQ(game.SeatDirtyRect[8], (std::array<int, 4>{420, 280, 420 + W, 280 + H}));
    EXPECT_EQ(Px(CardArtPictures().cardarea.hDC(), 0, 0), Rgb(test::White)) << "the work picture is white again";

    // Dealer on the left with a bet on hand 37: the card slides in and is not left lying.
    game.SeatDirtyRect[8] = {9999, 9999, 0, 0};
    back_.SetBackColor(test::Felt);
    game.TableFormat = 1;
    game.CurrentDealerSide = DealerSide::Left;
    game.MoneyTable[37][BetKind::MainBet] = Currency(10);
    ShowCutCard();
    EXPECT_EQ(game.SeatDirtyRect[8][0], 9999);
    EXPECT_EQ(Px(Back(), 8 + 40, 440 - H + 30), Rgb(test::Felt));
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

// The round engine's deal puts the card on the table picture and counts it once.
TEST_F(TableCardsTest, TheShoesDealDrawsTheCardAtItsSlot) {
    game.CurrentPlayer.Decks = 1;
    game.DecksInPlay = 1;
    game.CurrentPlayer.Penetration = 75;
    game.CountTags.fill(0);
    SeedRandom(7);
    ShuffleShoe();
    back_.SetBackColor(test::Felt);
    ASSERT_TRUE(DealCardToSlot(60, 1, 0.0f));
    const int code = game.TableCards[60];
    ASSERT_GE(code, 1);
    EXPECT_EQ(game.CardCounted[60], 'Y');
    EXPECT_EQ(Px(Back(), 100 + 60, 250 + 88), Rgb(test::White));
    EXPECT_EQ(Px(Screen(), 100 + 60, 250 + 88), Rgb(test::White));
    ASSERT_TRUE(DealCardToSlot(61, 0, 0.0f));
    EXPECT_EQ(Px(Screen(), 120 + 60, 250 + 50), Rgb(test::BackDesign)) << "face down: the back";
    EXPECT_EQ(game.CardCounted[61], 'N');
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

// On a Lifelike table a dealt card flies out of the shoe: two shoe sprites of four frame delays each, then the
// flight's frames, each waiting the frame delay of the animation speed.
TEST_F(TableCardsTest, LifelikeFlightWaitsItsFramesByTheAnimationSpeed) {
    Picture sprites(300, 300, RGB(40, 40, 40));
    game.XxImageDC = sprites.hDC();
    game.LifelikeActive = true;
    SetOption(OptLifelike, true);
    SetOption(OptAnimateDealerCards, true);
    game.CurrentPlayer.TableSize = 2;
    CardArtPictures().cardarea.SetPixelSize(129, 129);
    CardArtPictures().cardareah.SetPixelSize(125, 129);
    struct FlightCase {
        int speed, face;
        double seconds;
    };
    // Speed 16: 54 steps, 0.008 s; face up 8 + 15 + 37 delays, face down 8 delays and 11 frames of two.
    // Speed 6: 36 steps, 0.002 s; face up 8 + 10 + 24 delays. Below 5: no delay.
    const FlightCase cases[] = {{16, 1, 60 * 0.008}, {16, 0, 30 * 0.008}, {3, 1, 0.0}, {6, 1, 42 * 0.002}};
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " face " << c.face);
        game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(c.speed);
        game.CardCounted[60] = 'N';
        Lay(60, 5);
        const double start = clock->SecondsSinceStart();
        game.CardMotion = 45;
        DrawCardAtSlot(60, 5, c.face);
        EXPECT_NEAR(clock->SecondsSinceStart() - start, c.seconds, 1e-6);
        EXPECT_EQ(game.CardMotion, 0);
        EXPECT_EQ(game.CardWidth, 100) << "a player's card on this table";
        EXPECT_EQ(Px(Back(), 100 + 50, 250 + 50), c.face ? Rgb(test::White) : Rgb(test::BackDesign));
    }
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

// The animated turns of the dealer's cards end with the face laid at its place and nothing left beside it.
TEST_F(TableCardsTest, AnimatedDealerTurnsEndWithTheFaceAtItsPlace) {
    SetOption(OptAnimateDealerCards, true);
    game.CurrentPlayer.AnimationSpeed = 4;
    Lay(0, 10);
    Lay(1, 14);
    game.CardMotion = 1;  // the up card turned over from its neighbour's place
    DrawCardAtSlot(0, 10, 1);
    EXPECT_EQ(Px(Screen(), 300 + 30, 20 + 70), Rgb(test::White));
    EXPECT_EQ(Px(Screen(), 370 + 30, 20 + 70), Clean(370 + 30, 20 + 70)) << "the neighbour place is clean again";
    DrawCardAtSlot(1, 14, 0);
    RevealDealerHoleCard();  // slid out left of the up card, turned, slid back
    EXPECT_EQ(game.CardMotion, 0);
    EXPECT_EQ(Px(Screen(), 370 + 30, 20 + 70), Rgb(test::White));
    EXPECT_EQ(Px(Back(), 370 + 30, 20 + 70), Rgb(test::White));
    EXPECT_EQ(Px(Screen(), 300 - W + 30, 20 + 70), Clean(300 - W + 30, 20 + 70)) << "nothing left where it turned";
    EXPECT_EQ(game.CardCounted[1], 'Y');
}

// On a Lifelike table with the dealer at the top the deal lays the up card face down one card spacing to the right
// of its place (the spacing of the table's cards, not the dealer's narrower width, nor always the players' width);
// turning it over leaves nothing of it there, its right edge included.
TEST_F(TableCardsTest, LifelikeTurnOverClearsTheWholeFaceDownCard) {
    game.LifelikeActive = true;
    SetOption(OptLifelike, true);
    SetOption(OptAnimateDealerCards, true);
    game.CurrentDealerSide = DealerSide::Top;
    game.CurrentPlayer.TableSize = 2;  // dealer cards 93 x 96, players' cards 100 x 103
    CardArtPictures().cardarea.SetPixelSize(129, 129);
    // The players' width, and wider (the realistic tables' spacing is wider than their players' cards).
    for (int spacing : {100, 118}) {
        SCOPED_TRACE(spacing);
        game.CardWidth = 100;
        game.CardHeight = 103;
        game.CardSpacing = spacing;
        const int x = 300, y = 20, laidAt = x + spacing, dealerWidth = 93;
        for (GdiHandle dc : {Back(), Screen()}) test::FillRect(dc, laidAt, y, dealerWidth, 96, test::BackDesign);
        Lay(0, 10);
        game.CardMotion = 1;
        DrawCardAtSlot(0, 10, 1);
        for (int column : {laidAt + 1, laidAt + dealerWidth / 2, laidAt + dealerWidth - 2}) {
            EXPECT_EQ(Px(Screen(), column, y + 50), Clean(column, y + 50)) << column;
            EXPECT_EQ(Px(Back(), column, y + 50), Clean(column, y + 50)) << column;
        }
        EXPECT_EQ(game.CardWidth, 100) << "the players' size again after a dealer card";
    }
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

// A settled hand taken off a classic table: its cards' rectangle, from the seat's last card room down to the
// hand's first card, is erased in the back buffer and on the screen; the other seats keep their cards.
TEST_F(TableCardsTest, SettledHandLeavesTheTablePicture) {
    game.SeatLayoutKind[1] = 0;
    game.SeatEndPlace[1] = {100, 200};
    game.CurrentHand = 6;
    game.CurrentSeat = 1;
    game.HandOwner[6] = SpotState::Computer;
    game.CardPlace[120] = {400, 250};
    Lay(60, 5);
    Lay(61, 6);
    Lay(120, 9);
    for (int slot : {60, 61, 120}) DrawCardAtSlot(slot, game.TableCards[slot], 1);
    const QRect r = HandCardRect(6);
    EXPECT_EQ(r, QRect(100, 200, W + 30, 250 + H - 200));
    SettleHand(" 21 ", 6);
    EXPECT_EQ(Px(Back(), 130, 300), Clean(130, 300));
    EXPECT_EQ(Px(Screen(), 130, 300), Clean(130, 300));
    EXPECT_EQ(Px(Screen(), 430, 330), Rgb(test::White)) << "the next seat's card stays";
}

}  // namespace
}  // namespace dmbj
