// The card-image build: which file each slot and holder receives, the cuts it makes, two builds against one,
// and a picture file that is missing.
#include "ArtFixture.h"
#include "geometry/CardArtMetrics.h"
#include "platform/GraphicsSlots.h"

namespace dmbj::test {
namespace {

// The tag (blue) of the file a drawing surface was filled from, read at (3, 4); -1 when the pixel does not follow
// the synthetic pattern there.
int TagAt(GdiHandle dc) {
    // An empty handle or a point outside the picture reads as 0, whose red is not 3, so it also
    // ends in -1. Tags start at 1, so -1 matches no file. Red 3 and green 4 also show that the
    // picture was taken over without a shift.
    const QRgb p = PixelOf(dc, 3, 4);
    if (qRed(p) != 3 || qGreen(p) != 4) return -1;
    return qBlue(p);
}

// The expected source file of each slot for one table. The files differ by set as well as by part,
// because one table can draw on two sets at once.
struct SlotCase {
    const char* name;
    TableSetup table;
    const char* faces;      // slot 0
    const char* sideways;   // slot 1
    const char* marks;      // slot 2
    const char* markers;    // slot 3
    const char* headsUp;    // slot 8, "" = empty
    const char* extra;      // slot 11, "" = empty
    const char* chips;      // set0bmpch
};

// Heads-Up takes its faces from a larger set but its chips from the table's own: at 1024 wide set
// 3 and set 2. Set 3 tables take their markers from set 2. Lifelike uses the z pictures for
// upright faces and marks, while the sideways faces stay plain. A realistic table goes one set
// down, which at 640 wide gives set -1 and file names such as set-1c2m.bmp.
const SlotCase kSlotCases[] = {
    {"Table640", {0}, "set0c2m.bmp", "set0c1m.bmp", "set0am.bmp", "set0c3.bmp", "", "", "set0ch.bmp"},
    {"Table1280", {4}, "set3c2m.bmp", "set3c1m.bmp", "set3am.bmp", "set2c3.bmp", "", "set3xx.bmp", "set3ch.bmp"},
    {"HeadsUp1024", {2, 3, true}, "set3c2m.bmp", "set3c1m.bmp", "set3am.bmp", "set2c3.bmp", "set2am.bmp",
     "set3xx.bmp", "set2ch.bmp"},
    {"HeadsUp800", {1, 3, true}, "set2c2m.bmp", "set2c1m.bmp", "set2am.bmp", "set1c3.bmp", "set1am.bmp",
     "set2xx.bmp", "set1ch.bmp"},
    {"Realistic1280", {4, 11}, "set2c2m.bmp", "set2c1m.bmp", "set2am.bmp", "set2c3.bmp", "", "set2xx.bmp",
     "set2ch.bmp"},
    {"Lifelike1024", {2, 3, false, true}, "set2c2mz.bmp", "set2c1m.bmp", "set2amz.bmp", "set2c3.bmp", "",
     "set2xx.bmp", "set2ch.bmp"},
    {"Realistic640", {0, 11}, "set-1c2m.bmp", "set-1c1m.bmp", "set-1am.bmp", "set-1c3.bmp", "", "",
     "set-1ch.bmp"},
};

class CardImageSlotsTest : public ArtTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(CardImageSlotsTest, EachSlotGetsTheFileOfItsSet) {
    const SlotCase& c = GetParam();
    SetUpTable(c.table);
    // Needs the table set up first, since the set number and the Heads-Up option decide which
    // names are written. It puts the card size back afterwards, so the build starts from the size
    // SetUpTable left.
    WriteCardSetFiles();
    BuildCardImages();
    // A file asked for under a name that was not written would be listed here.
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty()) << game.PictureLoadFailures.join(", ").toStdString();
    // Checks the slot's bitmap and its drawing surface together, so a slot that should be empty
    // may not keep either one. Tag gives a name not seen before a new number, so a mistyped file
    // name in a case fails instead of matching by chance.
    auto expectSlot = [&](int k, GdiHandle dc, const char* file) {
        if (*file == '\0') {
            EXPECT_EQ(game.DCBitmaps[k], 0) << "slot " << k;
            EXPECT_EQ(dc, 0) << "slot " << k;
        } else {
            EXPECT_NE(game.DCBitmaps[k], 0) << "slot " << k;
            EXPECT_EQ(TagAt(dc), Tag(QLatin1String(file))) << "slot " << k << " " << file;
        }
    };
    expectSlot(0, game.CardFaceDC, c.faces);
    expectSlot(1, game.CardFaceSidewaysDC, c.sideways);
    expectSlot(2, game.PipImageDC, c.marks);
    expectSlot(3, game.MarkerImageDC, c.markers);
    expectSlot(8, game.HeadOnMarksDC, c.headsUp);
    expectSlot(11, game.XxImageDC, c.extra);
    EXPECT_EQ(TagAt(game.ChipImageDC), Tag(QLatin1String(c.chips)));
    // 1100 is the full width of the written file: the chips are kept whole, not cut.
    EXPECT_EQ(CardArtPictures().set0bmpch.Width(), 1100);
    // The loading holder is emptied at the end.
    EXPECT_EQ(CardArtPictures().set0bmpx.Width(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, CardImageSlotsTest, ::testing::ValuesIn(kSlotCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(ArtTest, CourtsAndCardBackEdgesAreCutWhereTheLayoutPutsThem) {
    SetUpTable({1});  // 800 x 600: card 84 x 115, court 51 x 90
    WriteCardSetFiles();
    BuildCardImages();
    const CardArtHolders& h = CardArtPictures();
    const int b = Tag("set1b.bmp"), faces = Tag("set1c2m.bmp"), side = Tag("set1c1m.bmp");
    const int caw = 51, cah = 90, cw = 84, ch = 115;
    // One column of three courts: 51 + 2 = 53 wide and 3 x 90 + 4 = 274 high.
    EXPECT_EQ(h.set0bmpb.Width(), caw + 2);
    EXPECT_EQ(h.set0bmpb.Height(), 3 * cah + 4);
    EXPECT_EQ(PixelOf(h.set0bmpb.hDC(), 0, 0), Pattern(1, 0, b));             // column 0 from x = 1
    // Row 200 lies in the third court, so this shows that the cut runs down the whole column with
    // the same shift of 1 in x.
    EXPECT_EQ(PixelOf(h.set0bmpb.hDC(), caw, 200), Pattern(caw + 1, 200, b));
    EXPECT_EQ(h.set0bmpbx.Width(), 3 * cah + 4);
    EXPECT_EQ(h.set0bmpbx.Height(), caw + 2);
    // The turned courts start at x = 5 x 51 + 6 = 261 and y = 4 x 52 = 208 of the same file.
    // Colours keep only the low eight bits, so 261 reads as red 5.
    EXPECT_EQ(PixelOf(h.set0bmpbx.hDC(), 0, 0), Pattern(5 * caw + 6, 4 * (caw + 1), b));  // turned column 0
    EXPECT_EQ(PixelOf(h.set0bmpbx.hDC(), 10, 7), Pattern(5 * caw + 16, 4 * (caw + 1) + 7, b));
    // Work pictures and the card back's edges: top 6 rows over bottom 6 rows, left 6 columns beside right 6.
    const int y0 = 2 * (ch + 1) + 1, y1 = 2 * (cw + 1) + 1;
    EXPECT_EQ(h.cardarea.Width(), ch);
    // A square with the card's longer side, 115, has room for the card upright or turned.
    EXPECT_EQ(h.cardarea.Height(), ch);
    EXPECT_EQ(h.savearea2.Width(), 40);
    ASSERT_EQ(h.cardareah.Width(), cw);
    ASSERT_EQ(h.cardareah.Height(), 12);
    EXPECT_EQ(PixelOf(h.cardareah.hDC(), 0, 0), Pattern(1, y0, faces));
    // The back starts at row 2 x 116 + 1 = 233, below two rows of faces. Row 6 of the strip is the
    // first of the bottom rows, 233 + 115 - 6 = 342.
    EXPECT_EQ(PixelOf(h.cardareah.hDC(), 5, 6), Pattern(6, y0 + ch - 6, faces));
    ASSERT_EQ(h.cardareav.Width(), 12);
    ASSERT_EQ(h.cardareav.Height(), cw);
    EXPECT_EQ(PixelOf(h.cardareav.hDC(), 0, 3), Pattern(0, y1 + 3, side));
    // The crosswise back starts at row 2 x 85 + 1 = 171. Its cut begins at x = 0, where the
    // upright one begins at x = 1, so column 6 comes from 115 - 6 = 109.
    EXPECT_EQ(PixelOf(h.cardareav.hDC(), 6, 3), Pattern(ch - 6, y1 + 3, side));
    // The bet box takes its font and size from the chips.
    EXPECT_EQ(game.BetBoxWidth, 82);
    // 31 is the chip height at this size; the product, 27.9, is kept as a fraction and not
    // rounded.
    EXPECT_DOUBLE_EQ(game.BetBoxHeight, 0.9 * 31);
}

TEST_F(ArtTest, LifelikeCourtsTakeTwoColumnsAndTheBackIsWhole) {
    SetUpTable({2, 3, false, true});  // card 100 x 103, court 66 x 115
    WriteCardSetFiles();
    BuildCardImages();
    const CardArtHolders& h = CardArtPictures();
    const int caw = 66, cw = 100, ch = 103;
    // Two columns of 66 and 2 more give 134. Columns lie 67 apart from x = 1, so column 1 starts
    // at 68, which is caw + 2.
    EXPECT_EQ(h.set0bmpb.Width(), 2 * caw + 2);
    EXPECT_EQ(PixelOf(h.set0bmpb.hDC(), 0, 5), Pattern(caw + 2, 5, Tag("set2b.bmp")));  // columns 1 and 2
    ASSERT_EQ(h.cardareah.Width(), cw);
    ASSERT_EQ(h.cardareah.Height(), ch);
    const int y0 = 2 * (ch + 1) + 1;
    // With Lifelike this holder has the full 100 x 103 back instead of two edge strips, so a pixel
    // from its middle is read. The back starts at row 2 x 104 + 1 = 209.
    EXPECT_EQ(PixelOf(h.cardareah.hDC(), 40, 50), Pattern(41, y0 + 50, Tag("set2c2mz.bmp")));
    ASSERT_EQ(h.cardareav.Width(), cw);
    ASSERT_EQ(h.cardareav.Height(), cw);
}

TEST_F(ArtTest, HeadsUpCourtsAreTheWholePicturesOfTheirOwn) {
    SetUpTable({2, 3, true});
    WriteCardSetFiles();
    BuildCardImages();
    const CardArtHolders& h = CardArtPictures();
    // WriteCardSetFiles first writes set3b.bmp at 1100 x 1000 and then again at 310 x 550. The
    // sizes here are those of the second picture, and pixel (9, 9) below comes from (9, 9),
    // without the shift of 1 that the cut courts have.
    EXPECT_EQ(h.set0bmpb.Width(), 310);
    EXPECT_EQ(h.set0bmpb.Height(), 550);
    EXPECT_EQ(h.set0bmpbx.Width(), 550);
    EXPECT_EQ(PixelOf(game.CourtImageDC, 9, 9), Pattern(9, 9, Tag("set3b.bmp")));
    EXPECT_EQ(PixelOf(game.CourtImageSidewaysDC, 9, 9), Pattern(9, 9, Tag("set3bx.bmp")));
}

TEST_F(ArtTest, TwoBuildsInARowLeaveWhatOneBuildLeaves) {
    // At 1152 wide OutcomeArtHeight is 59, one more than at 1024, while the other measures in the
    // table of rows agree. A correction applied once per build would therefore show up in the
    // comparison after the second one.
    SetUpTable({3, 3, false, false});
    WriteCardSetFiles();
    BuildCardImages();
    const int objects = LiveGdiObjectCount();
    const GameState once = game;
    // Reads the holders afresh at each call, so the same lambda serves before and after the second
    // build.
    auto sizes = [] {
        const CardArtHolders& h = CardArtPictures();
        std::vector<int> v;
        for (const PictureSurface* p : {&h.set0bmpx, &h.set0bmpb, &h.set0bmpbx, &h.set0bmpch, &h.set0bmpd,
                                        &h.cardarea, &h.cardareah, &h.cardareav, &h.savearea2})
            v.insert(v.end(), {p->Width(), p->Height()});
        return v;
    };
    const std::vector<int> sizesOnce = sizes();
    // A deep copy, so that the second build cannot change the pixels it is compared with.
    const QImage backEdges = CardArtPictures().cardareah.Image().copy();

    game.RegenerateCards = true;
    GenerateCardImages();
    // An equal count means the second build gave back as many objects as it made.
    EXPECT_EQ(LiveGdiObjectCount(), objects);
    EXPECT_EQ(sizes(), sizesOnce);
    EXPECT_EQ(CardArtPictures().cardareah.Image(), backEdges);
    // The slots a set 2 table fills. A handle can be non-zero and still belong to a deleted
    // bitmap, so both are checked.
    for (int k : {0, 1, 2, 3, 11}) {
        EXPECT_NE(game.DCBitmaps[k], 0) << k;
        EXPECT_TRUE(IsLiveBitmap(game.DCBitmaps[k])) << k;
    }
    EXPECT_EQ(game.DCBitmaps[8], 0);
    // Every measure as one build left it.
    EXPECT_EQ(game.OutcomeArtHeight, once.OutcomeArtHeight);
    // A build that scaled the card size from its own last result would drift here.
    EXPECT_EQ(game.CardWidth, once.CardWidth);
    EXPECT_EQ(game.CardSpacing, once.CardSpacing);
    EXPECT_EQ(game.CourtPipX37, once.CourtPipX37);
    EXPECT_EQ(game.RankStripTop, once.RankStripTop);
    EXPECT_EQ(game.MarkerSize, once.MarkerSize);
    EXPECT_EQ(TagAt(game.XxImageDC), Tag("set2xx.bmp"));

    // Releasing frees every card-image slot, and a second release does nothing.
    ReleaseCardImages();
    for (int k : {0, 1, 2, 3, 8, 11}) EXPECT_EQ(game.DCBitmaps[k], 0) << k;
    EXPECT_EQ(game.CardFaceDC, 0);
    const int afterRelease = LiveGdiObjectCount();
    // The holders and work pictures keep their objects through the release; only the filled slots
    // count, two objects each.
    EXPECT_EQ(afterRelease, objects - 10);  // five bitmaps and their five memory images
    // TearDown releases once more after each test, so a repeated call has to be harmless.
    ReleaseCardImages();
    EXPECT_EQ(LiveGdiObjectCount(), afterRelease);
}

TEST_F(ArtTest, AMissingPictureGivesAPlaceholderAndOneReport) {
    SetUpTable({1});
    WriteCardSetFiles();
    // Set 1 is the lowest set for which a plain table asks for the xx picture; at 640 wide its
    // absence would go unnoticed.
    ASSERT_TRUE(QFile::remove(Path("set1xx.bmp")));
    BuildCardImages();
    // The sprite slot holds the placeholder, not the mark picture loaded just before it.
    ASSERT_NE(game.XxImageDC, 0);
    EXPECT_EQ(PixelOf(game.XxImageDC, 0, 0), qRgb(255, 0, 255));
    EXPECT_NE(TagAt(game.XxImageDC), Tag("set1am.bmp"));
    // The build went on with the next steps.
    EXPECT_EQ(TagAt(game.CardFaceSidewaysDC), Tag("set1c1m.bmp"));
    EXPECT_EQ(TagAt(game.MarkerImageDC), Tag("set1c3.bmp"));
    ASSERT_EQ(game.PictureLoadFailures.size(), 1);
    EXPECT_TRUE(game.PictureLoadFailures[0].endsWith("set1xx.bmp"));

    game.RegenerateCards = true;
    GenerateCardImages();
    // The second build meets the same missing file, and the list is not cleared in between, so a
    // size of 1 shows that the name was not added again.
    EXPECT_EQ(game.PictureLoadFailures.size(), 1);  // reported once
}

TEST_F(ArtTest, AVariantForTheTableWidthIsPreferred) {
    SetUpTable({3});  // 1152 wide
    WriteCardSetFiles();
    WriteArt("set2am-1152.bmp", 1100, 1000);
    // The tables 1024 and 1152 wide share set 2 and the card size, so only the width in the name
    // keeps this picture out.
    WriteArt("set2c2m-1024.bmp", 1100, 1000);  // another width's variant is not taken
    BuildCardImages();
    EXPECT_EQ(TagAt(game.PipImageDC), Tag("set2am-1152.bmp"));
    EXPECT_EQ(TagAt(game.CardFaceDC), Tag("set2c2m.bmp"));
}

TEST_F(ArtTest, AVariantForTheWayOfPlayingComesBeforeTheWidthVariant) {
    SetUpTable({4, 3, true, false});  // Heads-Up, 1280 wide
    WriteCardSetFiles();
    WriteArt("set3c2m-1280.bmp", 1100, 1000);
    WriteArt("set3c2m-1280-hu.bmp", 1100, 1000);
    WriteArt("set3c1m-1280-ll.bmp", 1100, 1000);  // another way of playing's picture is not taken
    BuildCardImages();
    EXPECT_EQ(TagAt(game.CardFaceDC), Tag("set3c2m-1280-hu.bmp"));
    // There is no plain -1280 picture for the sideways faces, so the choice falls back to the file
    // without a suffix.
    EXPECT_EQ(TagAt(game.CardFaceSidewaysDC), Tag("set3c1m.bmp"));
}

}  // namespace
}  // namespace dmbj::test
