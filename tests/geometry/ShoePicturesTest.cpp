// The Lifelike shoe and tray: level numbers, the discard count, shifting and masking a level picture, loading
// once per level, and the Heads-Up report.
#include "ArtFixture.h"
#include "platform/RecordCodec.h"

namespace dmbj::test {
namespace {

TEST_F(ArtTest, TrayLevelFollowsTheDiscards) {
    const std::pair<int, int> cases[] = {{0, 485}, {1, 486}, {3, 486}, {4, 487}, {13, 488}, {406, 548},
                                         {407, 549}, {9999, 549}, {10000, 485}};
    for (const auto& [discards, index] : cases) EXPECT_EQ(TrayIndexFor(discards), index) << discards;
}

TEST_F(ArtTest, ShoeLevelFollowsTheCardsLeft) {
    struct Case {
        int decks, dealt;
        bool hidden;
        int index;
    };
    const Case cases[] = {
        {8, 0, false, 485},      // full eight-deck shoe
        {6, 0, false, 501},      // 549 - nearest(312 / 6.5)
        {6, 10000, false, 549},  // no shoe in play
        {1, 43, false, 548},     // 9 cards left: not yet the empty picture
        {1, 52, false, 549},
        {1, 60, false, 549},     // more dealt than the decks hold
        {8, 0, true, 549},       // level hidden
    };
    for (const Case& c : cases) {
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(c.decks);
        game.CardsDealt = c.dealt;
        SetOption(OptHideShoeLevel, c.hidden);
        EXPECT_EQ(ShoeIndex(), c.index) << c.decks << " decks, " << c.dealt << " dealt";
    }
}

TEST_F(ArtTest, DiscardsLeaveOutTheCardsStillInUnclearedRegions) {
    for (auto& r : game.SeatDirtyRect) r[0] = 9999;
    game.CardsDealt = 20;
    game.CardValues[1] = 10;    // dealer, region 0: still lying there
    game.CardValues[62] = 5;    // seat 1, region 1: cleared already, so not counted
    game.CardValues[45] = 3;    // a burn-card slot is never looked at
    game.CardValues[125] = 4;   // seat 2, slot 125: counted
    game.CardValues[165] = 4;   // seat 2's fifth hand (slots 160..179) is not looked at
    game.SeatDirtyRect[0][0] = 10;
    game.SeatDirtyRect[2][0] = 10;
    EXPECT_EQ(CountDiscards(), 18);
    game.CardsDealt = 1;  // one card dealt: nothing subtracted
    EXPECT_EQ(CountDiscards(), 1);
    game.CardsDealt = 2;
    game.CardValues[2] = 9;
    game.CardValues[3] = 9;
    EXPECT_EQ(CountDiscards(), 0);  // never below 0
    SetOption(OptHideTrayLevel, true);
    game.CardsDealt = 50;
    EXPECT_EQ(CountDiscards(), 0);
}

// A 5 x 4 picture whose pixel (x, y) is Pattern(x, y, 9).
void FillSmall(Picture& p) {
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) p.Image().setPixel(x, y, Pattern(x, y, 9));
}

TEST_F(ArtTest, AShiftMovesThePictureAndKeepsItsUncoveredEdge) {
    Picture p(5, 4);
    FillSmall(p);
    ShiftLevelPicture(p, 3, -2);  // 3 pixels left, 2 down
    EXPECT_EQ(p.Image().pixel(0, 2), Pattern(3, 0, 9));
    EXPECT_EQ(p.Image().pixel(1, 3), Pattern(4, 1, 9));
    EXPECT_EQ(p.Image().pixel(2, 2), Pattern(4, 0, 9));  // the right edge column was repeated by each step
    EXPECT_EQ(p.Image().pixel(0, 0), Pattern(3, 0, 9));  // uncovered rows keep their pixels
    EXPECT_EQ(p.Image().pixel(4, 3), Pattern(4, 3, 9));  // the vertical steps leave the last column

    // Shifts far past the picture's size are held inside it and read nothing outside.
    Picture a(5, 4), b(5, 4);
    FillSmall(a);
    FillSmall(b);
    ShiftLevelPicture(a, -30000, 30000);
    ShiftLevelPicture(b, -4, 3);
    EXPECT_EQ(a.Image(), b.Image());
    EXPECT_EQ(a.Width(), 5);
    EXPECT_EQ(a.Height(), 4);
}

TEST_F(ArtTest, MasksLayThePictureOverTheTable) {
    // Table 6 x 3, picture 4 x 2 laid at (1, 1): the picture shows where its mask is white; the background
    // elsewhere.
    game.TableWidth = 6;
    game.TableHeight = 3;
    AttachTable();
    back_->Fill(RGB(0, 128, 0));
    screen_->Fill(RGB(1, 2, 3));
    Picture picture(4, 2, RGB(200, 10, 10)), pictureMask(4, 2, RGB(255, 255, 255)), backgroundMask(4, 2, 0);
    for (int y = 0; y < 2; ++y) {  // the right column is transparent
        pictureMask.Image().setPixel(3, y, qRgb(0, 0, 0));
        backgroundMask.Image().setPixel(3, y, qRgb(255, 255, 255));
    }
    LayPictureOntoTable(picture, pictureMask, backgroundMask, QRect(1, 1, 4, 2));
    for (Picture* target : {back_.get(), screen_.get()}) {
        EXPECT_EQ(target->Pixel(1, 1), RGB(200, 10, 10));
        EXPECT_EQ(target->Pixel(3, 2), RGB(200, 10, 10));
        EXPECT_EQ(target->Pixel(4, 1), RGB(0, 128, 0));  // transparent: the back buffer's green
    }
    EXPECT_EQ(back_->Pixel(0, 0), RGB(0, 128, 0));
    EXPECT_EQ(screen_->Pixel(0, 0), RGB(1, 2, 3));  // outside the area nothing changes
    EXPECT_EQ(screen_->Pixel(5, 1), RGB(1, 2, 3));
}

class LifelikeTrayTest : public ArtTest {
protected:
    void SetUp() override {
        ArtTest::SetUp();
        SetUpTable({2, 3, false, true});  // tray area (84, 2, 136, 193)
        AttachTable();
        WriteFilled("XTdiscmask4b.bmp", 136, 193, qRgb(255, 255, 255));  // the whole picture shows
        WriteFilled("XTdiscmask4.bmp", 136, 193, qRgb(0, 0, 0));
        WriteFilled("XTshoemask4b.bmp", 293, 184, qRgb(255, 255, 255));
        WriteFilled("XTshoemask4.bmp", 293, 184, qRgb(0, 0, 0));
        LoadLifelikeMasks();
        for (auto& r : game.SeatDirtyRect) r[0] = 9999;
    }
};

TEST_F(LifelikeTrayTest, TheTrayPictureIsShiftedByItsAdjustmentAndLoadedOncePerLevel) {
    WriteArt("st488.bmp", 136, 193);
    QByteArray adj(1456, '\0');
    RecordWriter w(adj);
    w.PutI16(0 + 2 * 4, 3);     // TrayShiftX of 488: 3 pixels left
    w.PutI16(364 + 2 * 4, -2);  // TrayShiftY of 488: 2 pixels down
    game.PictureAdjust = DecodeRecord<PictureAdjustRecord>(adj);
    game.CardsDealt = 13;  // 486 + nearest(2) = 488
    DrawDiscardTray(0);
    EXPECT_EQ(game.TrayLevelShown, 488);
    const int tag = Tag("st488.bmp");
    EXPECT_EQ(back_->Pixel(84 + 10, 2 + 20), FromQRgb(Pattern(13, 18, tag)));
    EXPECT_EQ(screen_->Pixel(84 + 10, 2 + 20), FromQRgb(Pattern(13, 18, tag)));
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty());

    // The same level again reads no file: the held picture is laid again, unshifted a second time.
    ASSERT_TRUE(QFile::remove(Path("st488.bmp")));
    back_->Fill(0);
    DrawDiscardTray(0);
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty());
    EXPECT_EQ(back_->Pixel(84 + 10, 2 + 20), FromQRgb(Pattern(13, 18, tag)));

    // While burn cards are dealt nothing is drawn.
    game.TrayUpdateSuspended = true;
    back_->Fill(0);
    DrawDiscardTray(0);
    EXPECT_EQ(back_->Pixel(84 + 10, 2 + 20), 0);
}

TEST_F(LifelikeTrayTest, AMissingLevelPictureShowsThePlaceholderAndIsTriedAgain) {
    game.CardsDealt = 13;
    DrawDiscardTray(0);
    EXPECT_EQ(back_->Pixel(84, 2), RGB(255, 0, 255));
    ASSERT_EQ(game.PictureLoadFailures.size(), 1);
    EXPECT_NE(game.TrayLevelShown, 488);
    DrawDiscardTray(0);
    EXPECT_EQ(game.PictureLoadFailures.size(), 1);
    WriteArt("st488.bmp", 136, 193);
    DrawDiscardTray(0);
    EXPECT_EQ(game.TrayLevelShown, 488);
    EXPECT_EQ(back_->Pixel(84 + 1, 2 + 1), FromQRgb(Pattern(1, 1, Tag("st488.bmp"))));
}

TEST_F(LifelikeTrayTest, TheShoePictureTakesItsLevelAndTheCardsOverItAreDrawnAgain) {
    WriteArt("st1485.bmp", 293, 184);
    game.CurrentPlayer.Decks = 8;
    game.CardsDealt = 0;
    game.CardValues[187] = 10;
    game.TableCards[187] = 10;
    DrawShoe();
    EXPECT_EQ(game.ShoeLevelShown, 485);
    EXPECT_EQ(back_->Pixel(734 + 5, 10 + 7), FromQRgb(Pattern(5, 7, Tag("st1485.bmp"))));
    EXPECT_EQ(game.SlotFace[187], 1);
}

TEST_F(ArtTest, TheHeadsUpReportNeedsNoDeckCountOfItsOwn) {
    SetUpTable({2, 3, true});
    SetOption(OptLifelike, false);
    game.DecksInPlay = 0;  // a shoe size of 0 divides nothing
    game.CardsDealt = 3;
    game.HeadsUpGaugeShown = -1;
    DrawDiscardTray(0);
    EXPECT_FLOAT_EQ(game.HeadsUpGaugeShown, 100.0f);
    game.DecksInPlay = 1;
    game.CardsDealt = 13;
    for (auto& r : game.SeatDirtyRect) r[0] = 9999;
    DrawDiscardTray(0);
    EXPECT_FLOAT_EQ(game.HeadsUpGaugeShown, 75.0f);
}

}  // namespace
}  // namespace dmbj::test
