// The classic tray frame and discard stack, and the shoe gauge of the control strip.
#include "ArtFixture.h"
#include "geometry/DiscardTray.h"

namespace dmbj::test {
namespace {

class ClassicTrayTest : public ArtTest {
protected:
    void SetTable(int size) {
        SetUpTable({size});
        SetOption(OptDiscardTray, true);
        SetDiscardTrayGeometry();
        AttachTable();
    }
    // The tray picture of the table: stack art over the empty tray, with pixels that tell their place.
    void WriteTray(const QString& name) { WriteArt(name, game.ShoeArtWidth, 2 * game.ShoeArtTop + 2); }
};

TEST_F(ClassicTrayTest, TheFrameHeightFollowsTheChosenDecks) {
    struct Case {
        int size, decks, cardsPerDeck, height;
    };
    const Case cases[] = {
        {0, 1, 52, 17}, {0, 4, 52, 47}, {0, 7, 52, 77}, {0, 8, 52, 82},  // 87 would pass the limit ShoeArtTop - 2
        {2, 1, 52, 27}, {2, 5, 52, 91}, {2, 8, 52, 132},
        {5, 1, 52, 42}, {5, 3, 52, 92}, {5, 8, 52, 208},
        {2, 6, 40, 85},  // seven and a half: 40 cards a deck
    };
    for (const Case& c : cases) {
        SetTable(c.size);
        WriteTray("set" + QString::number(TrayPictureNumber()) + "d.bmp");
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(c.decks);
        game.CardsPerDeck = c.cardsPerDeck;
        DrawDiscardTrayFrame(0);
        EXPECT_EQ(game.ShoeArtHeight, c.height) << c.size << "/" << c.decks;
        EXPECT_EQ(game.ShoeArtY, game.TableHeight - c.height - 2);
        EXPECT_TRUE(game.TrayPictureLoaded);
        game.TrayPictureLoaded = false;
    }
}

TEST_F(ClassicTrayTest, TheFrameJoinsTheTrayTopToItsBottomEdge) {
    SetTable(2);  // ShoeArtTop 134, width 112
    WriteTray("set2d.bmp");
    const int tag = Tag("set2d.bmp");
    game.CurrentPlayer.Decks = 2;  // height 43
    DrawDiscardTrayFrame(3);
    const int y = game.ShoeArtY;
    EXPECT_EQ(back_->Pixel(5, y), FromQRgb(Pattern(5, 134, tag)));                // upper part from row ShoeArtTop
    EXPECT_EQ(back_->Pixel(5, y + 43 - 11), FromQRgb(Pattern(5, 134 + 32, tag)));
    EXPECT_EQ(back_->Pixel(5, y + 43 - 10), FromQRgb(Pattern(5, 2 * 134 - 10, tag)));  // bottom edge, 12 rows
    EXPECT_EQ(back_->Pixel(111, y + 43 + 1), FromQRgb(Pattern(111, 2 * 134 + 1, tag)));
    EXPECT_EQ(screen_->Pixel(5, y), RGB(0, 100, 0));  // mode 3: back buffer only
    DrawDiscardTrayFrame(0);
    EXPECT_EQ(screen_->Pixel(5, y), FromQRgb(Pattern(5, 134, tag)));
}

TEST_F(ClassicTrayTest, TheLargerTablesAllUseTheTrayPictureOfSetTwo) {
    for (int size : {3, 4, 5}) {
        SetTable(size);
        WriteTray("set2d-" + QString::number(game.TableWidth) + ".bmp");
        game.CurrentPlayer.Decks = 6;
        game.TrayPictureLoaded = false;
        RedrawDiscardTrayFrame(0);
        EXPECT_TRUE(game.TrayPictureLoaded) << size;
        game.TrayPictureLoaded = false;
        game.CardsDealt = 30;
        DrawDiscardStack(20, 0);
        EXPECT_TRUE(game.TrayPictureLoaded) << size;
    }
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty()) << game.PictureLoadFailures.join(", ").toStdString();
}

TEST_F(ClassicTrayTest, TheStackRisesWithTheDiscards) {
    struct Case {
        int size, discards, u;
    };
    const Case cases[] = {
        {1, 52, 24}, {2, 52, 29}, {0, 312, 70}, {0, 1, 10},
        {2, 5000, 132},  // never above ShoeArtTop - 2 at 1024 wide
        {0, 5000, 83},   // ShoeArtTop - 1 elsewhere
    };
    for (const Case& c : cases) {
        SetTable(c.size);
        WriteTray("set" + QString::number(TrayPictureNumber()) + "d.bmp");
        const int tag = Tag("set" + QString::number(TrayPictureNumber()) + "d.bmp");
        game.CurrentPlayer.Decks = 8;
        game.CardsDealt = 400;
        DrawDiscardTrayFrame(0);
        back_->Fill(RGB(0, 100, 0));
        DrawDiscardStack(c.discards, 3);
        const int top = game.ShoeArtY + game.ShoeArtHeight - c.u + 3;  // the stack's first row
        const int x = game.ShoeArtWidth - 4;  // right-most column of the stack, clear of the top card
        EXPECT_EQ(back_->Pixel(x, top), FromQRgb(Pattern(x, 0, tag))) << c.size << "/" << c.discards;
        EXPECT_EQ(back_->Pixel(x, top - 1), RGB(0, 100, 0)) << c.size << "/" << c.discards;
        EXPECT_EQ(back_->Pixel(x, game.ShoeArtY + game.ShoeArtHeight - 1), FromQRgb(Pattern(x, c.u - 4, tag)));
        game.TrayPictureLoaded = false;
    }
}

TEST_F(ClassicTrayTest, NoStackWithoutCardsOrWithTheTrayOff) {
    SetTable(0);
    WriteTray("set0d.bmp");
    game.CardsDealt = 0;
    DrawDiscardStack(5, 0);
    EXPECT_FALSE(game.TrayPictureLoaded);
    game.CardsDealt = 10000;
    DrawDiscardStack(5, 0);
    EXPECT_FALSE(game.TrayPictureLoaded);
    SetOption(OptDiscardTray, false);
    game.CardsDealt = 10;
    DrawDiscardTrayFrame(0);
    DrawDiscardStack(5, 0);
    EXPECT_FALSE(game.TrayPictureLoaded);
}

class GaugeTest : public ArtTest {
protected:
    void SetUp() override {
        ArtTest::SetUp();
        SetUpTable({2});
        AttachTable();
        strip_ = std::make_unique<Picture>(600, 30, RGB(50, 50, 50));
        TableTargets().Strip = strip_->hDC();
        TableTargets().StripScaleWidth = 600;
        TableTargets().StripScaleHeight = 30;
        game.GaugeTop = 5;
        game.GaugeInset = 21;
        game.GaugeRight = 579;
        game.GaugeMaxLength = 539;
        game.GaugeHeight = 20;
        game.DecksInPlay = 8;
        game.CardsPerDeck = 52;
        game.Penetration = 66;
        game.CurrentPlayer.MarkColor = RGB(255, 0, 0);
        game.CutCardInShoe = true;
    }
    std::unique_ptr<Picture> strip_;
};

TEST_F(GaugeTest, AFreshShoeDrawsTheWholeGaugeAndTheCutMark) {
    game.CardsDealt = 0;
    DrawShoe();
    const int w = 2 * static_cast<int>(RoundHalfEven(274.56 * 539 / 832));
    EXPECT_EQ(game.GaugeValueShown, w);
    EXPECT_EQ(game.GaugeWidthShown, 540);  // 539 rounded to an even length
    EXPECT_EQ(strip_->Pixel(21 - 1 + w, 5), RGB(255, 0, 0));
    EXPECT_EQ(strip_->Pixel(21 - 1 + w, 25), RGB(255, 0, 0));
    EXPECT_NE(strip_->Pixel(21 + w, 10), RGB(255, 0, 0));
}

TEST_F(GaugeTest, ASmallStepMovesTheGaugeByTheChangeOfItsValue) {
    game.CardsDealt = 0;
    DrawShoe();
    const int value = game.GaugeValueShown;
    game.GaugeWidthShown = 300;  // whatever was drawn last, a small step moves it by the change of W
    game.CardsDealt = 3;
    DrawShoe();
    EXPECT_EQ(game.GaugeValueShown, value - 4);
    EXPECT_EQ(game.GaugeWidthShown, 296);
    // A drop of 10 or more takes the width afresh.
    game.CardsDealt = 20;
    DrawShoe();
    EXPECT_EQ(game.GaugeWidthShown, 2 * static_cast<int>(RoundHalfEven((416.0 - 20) * 539 / 832)));
    // An unchanged value draws nothing.
    strip_->Fill(0);
    DrawShoe();
    EXPECT_EQ(strip_->Pixel(21 - 1 + game.GaugeValueShown, 5), 0);
    // No mark with a fixed number of rounds per shoe.
    game.CurrentPlayer.RoundsPerShoe = 5;
    game.GaugeValueShown = -1;
    DrawShoe();
    for (int x = 0; x < 600; ++x) ASSERT_NE(strip_->Pixel(x, 6), RGB(255, 0, 0)) << x;
}

}  // namespace
}  // namespace dmbj::test
