// The painting of the tables with the dealer at the top into an attached back buffer: felt and pens, seat circles,
// pictures, the rail along the bottom edge, the rack bar and the two clean-table pieces.
#include <QImage>
#include <memory>

#include "BuilderFixture.h"
#include "builder/StepRunner.h"
#include "builder/TablePainting.h"
#include "geometry/PictureHolders.h"
#include "geometry/TablePictures.h"
#include "platform/Picture.h"

namespace dmbj::test {
namespace {

class TablePainting : public PaintingTest {
public:
    void TearDown() override {
        PaintingTest::TearDown();
        SetBackBufferBlitWatch(nullptr);
    }


};

// Circles of 640 x 480 (u = 1, radius 52, line width 4): a point on the outline of each, and its centre on the felt.
TEST_F(TablePainting, SeatCirclesStandWhereTheirCentresAreAt640) {
    struct Case {
        const char* name;
        int format;
        bool headsUp;
        QPoint centre;
        int sideY1, sideY2;
    };
    const Case cases[] = {
        {"top-left corner", 3, false, {8, 64}, 388, 408},
        {"top-right corner", 3, false, {640, 64}, 388, 408},
        {"left edge", 3, false, {32, 320}, 388, 408},
        {"right edge", 3, false, {608, 320}, 388, 408},
        {"seven-seat centre", 3, false, {176, 388}, 388, 408},
        {"six seats, left edge", 0, false, {32, 320}, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Set(OptHeadsUp, c.headsUp);
        ASSERT_TRUE(Paint(c.format, 0));
        // Later steps move the first spot's centre where the user has one spot only; the circles' own values:
        build::PaintSeatCircles();
        EXPECT_EQ(game.SideCircleX[1], game.BetPlace[18].x() + 33);
        EXPECT_EQ(game.SideCircleX[2], game.BetPlace[24].x() + 33);
        EXPECT_EQ(game.SideCircleY[1], c.sideY1);
        EXPECT_EQ(game.SideCircleY[2], c.sideY2);
        const int x = c.centre.x(), y = c.centre.y();
        EXPECT_EQ(At(x + 52 < 640 ? x + 52 : x - 52, y), Green);
        if (x < 640) {  // the top-right circle's centre lies on the table's edge
            EXPECT_EQ(At(x, y - 52), Green);
            EXPECT_EQ(At(x, y), Felt);
        }
        // The spots' own circles: round, radius 52 about the side-circle centres (Heads-Up: 58 above it).
        const int cy = c.headsUp ? game.SideCircleY[1] - 58 : game.SideCircleY[1];
        EXPECT_EQ(At(game.SideCircleX[1], cy - 52), Green);
        EXPECT_EQ(At(game.SideCircleX[1] + 52, cy), Green);
        EXPECT_EQ(At(game.SideCircleX[1], cy), Felt);
    }
}

// Heads-Up: no top-corner circles; on six seats no fixed circle at all, on seven the three of the lower row. The
// seat's own circle stands 58 pixels above a centre of round(326 u + R).
TEST_F(TablePainting, HeadsUpDrawsItsOwnCircleAndKeepsTheLowerRowOnSevenSeats) {
    Set(OptHeadsUp);
    ASSERT_TRUE(Paint(0, 0));
    for (QPoint p : {QPoint(8 + 52, 64), QPoint(32 + 52, 320), QPoint(608 - 52, 320)}) EXPECT_EQ(At(p.x(), p.y()), Felt);
    build::PaintSeatCircles();
    EXPECT_EQ(game.SideCircleY[1], 378);
    EXPECT_EQ(At(game.SideCircleX[1], 320 - 52), Green);
    EXPECT_EQ(At(game.SideCircleX[1], 320), Felt);
    // 1152 x 864 (u = 1.8, R = 93): seven seats.
    SetUp();
    Set(OptHeadsUp);
    ASSERT_TRUE(Paint(3, 3));
    build::PaintSeatCircles();
    EXPECT_EQ(game.SideCircleY[1], 680);
    const int x = game.BetPlace[18].x() + game.ChipWidth;
    EXPECT_EQ(At(x, 622 - 93), Green);
    EXPECT_EQ(At(x, 622), Felt);
    EXPECT_EQ(At(93 - 36 + 93, 93 + 482), Green);  // (R - 20 u, R + 268 u), its right edge
    EXPECT_EQ(At(93 - 79 + 93, 93 + 22), Felt);    // the top-left corner circle is not drawn
}

// Lifelike seats get cream ellipses 0.7 as high as wide (radius 0.92 x 65 at 800 x 600); the circles leave the last
// seat's centre in the side circle of the first spot (the felt markings later give the spot its own).
TEST_F(TablePainting, LifelikeSeatsHaveCreamEllipses) {
    Set(OptLifelike);
    ASSERT_TRUE(Paint(3, 1));
    build::PaintSeatCircles();
    const int x = game.SideCircleX[1], y = game.SideCircleY[1];
    EXPECT_EQ(x, game.BetPlace[30].x() + game.ChipWidth + game.ChipOffsetX - 17);
    EXPECT_EQ(At(x, y - 42), Cream);
    EXPECT_EQ(At(x - 60, y), Cream);
    EXPECT_NE(At(x, y - 60), Cream);
}

TEST_F(TablePainting, PensAndFeltFollowTheTableSize) {
    const int widths[6] = {4, 5, 6, 7, 8, 10};
    for (int size = 0; size <= 5; ++size) {
        SCOPED_TRACE(size);
        SetUp();
        ASSERT_TRUE(Paint(3, size));
        EXPECT_EQ(back->DrawWidth(), 1);  // the closing of the build puts the back buffer's pen back
        EXPECT_EQ(TablePaint().TableWindowDrawWidth, widths[size]);
        // While the table is painted the pen has the table's width.
        std::vector<NamedStep> steps = TableBuildSteps();
        const auto felt = std::find_if(steps.begin(), steps.end(),
                                       [](const NamedStep& s) { return s.name == QStringLiteral("Felt cleared"); });
        ASSERT_NE(felt, steps.end());
        steps.erase(felt + 1, steps.end());
        ASSERT_EQ(RunNamedSteps(steps), StepsOutcome::Completed);
        EXPECT_EQ(back->DrawWidth(), widths[size]);
        EXPECT_EQ(back->ForeColor(), Green);
        EXPECT_EQ(back->GetFillStyle(), FillStyle::Transparent);
        EXPECT_EQ(At(game.TableWidth / 2, game.TableHeight / 2), Felt);
    }
}

TEST_F(TablePainting, LogoSignAndInsurancePicturesLieAtTheirPlaces) {
    const QImage logo = Share("dm.bmp"), ins = Share("back7ar.bmp");
    // 1024 x 768: the logo a little right of the centre, 16 units down; the insurance line at (85, 240) without its
    // last column.
    Set(OptInsurance);
    ASSERT_TRUE(Paint(3, 2));
    const int lx = static_cast<int>(RoundHalfEven((1024 - logo.width()) / 2.0 * 1.03));
    EXPECT_EQ(back->Image().copy(lx, 16, logo.width(), logo.height()), logo.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(back->Image().copy(85, 240, ins.width() - 1, ins.height()),
              ins.copy(0, 0, ins.width() - 1, ins.height()).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(At(85 + ins.width() - 1, 240 + ins.height() / 2), Felt);
    EXPECT_FALSE(Frm1024Loaded());
    // Heads-Up at 1024: the sign, no logo.
    SetUp();
    Set(OptHeadsUp);
    ASSERT_TRUE(Paint(3, 2));
    EXPECT_EQ(back->Image().copy(318, 284, 164, 123), HeadsUpSignPicture());
    EXPECT_EQ(At(lx + logo.width() / 2, 16 + logo.height() / 2), Felt);
    // Heads-Up at 800 x 600 with insurance: the line shrunk to 0.8 from (66, 98), one column narrower.
    SetUp();
    Set(OptHeadsUp);
    Set(OptBustOutBet);
    ASSERT_TRUE(Paint(3, 1));
    const int dw = static_cast<int>(RoundHalfEven(ins.width() * 0.8 - 1));
    EXPECT_EQ(At(66, 98), Of(ins, 0, 0));
    EXPECT_EQ(At(65, 98), Felt);
    EXPECT_EQ(At(66, 97), Felt);
    EXPECT_EQ(At(66 + dw - 1, 98), Of(ins, static_cast<int>((dw - 0.5) * ins.width() / dw), 0));
    EXPECT_EQ(At(66 + dw, 98), Felt);
}

TEST_F(TablePainting, LifelikePhotographsAndWedges) {
    // 800 x 600: the photograph over 800 x 516, felt below it.
    Set(OptLifelike);
    ASSERT_TRUE(Paint(3, 1));
    const QImage p8 = Share("backdcp8.bmp");
    EXPECT_EQ(At(0, 0), Of(p8, 0, 0));
    EXPECT_EQ(At(799, 450), Of(p8, 799, 450));
    EXPECT_EQ(At(400, 516), RGB(0, 32, 0));  // the Lifelike felt
    EXPECT_EQ(At(400, 5), Of(p8, 400, 5));
    // 1024 x 768: the wedge ANDed in, centred on 1024 with its frame and moved 2 pixels left.
    SetUp();
    Set(OptLifelike);
    ASSERT_TRUE(Paint(3, 2));
    const QImage p2 = Share("backdcp2.bmp"), wedge = Share("wedge2.bmp");
    const int wx = static_cast<int>(RoundHalfEven((1024 - (wedge.width() + 4)) / 2.0 - 2));
    const int i = wedge.width() / 2, j = 3;
    EXPECT_EQ(back->Image().pixel(wx + i, j) & 0xFFFFFF, (p2.pixel(wx + i, j) & wedge.pixel(i, j)) & 0xFFFFFF);
    EXPECT_NE(Of(wedge, i, j), RGB(255, 255, 255));
    EXPECT_EQ(At(5, 5), Of(p2, 5, 5));
    // Without the assistant the wedge is not drawn.
    SetUp();
    Set(OptLifelike);
    Set(OptNoAssistantAtTable);
    ASSERT_TRUE(Paint(3, 2));
    EXPECT_EQ(At(wx + i, j), Of(p2, wx + i, j));
}

// The Lifelike felt prints the dealer's rule in force: the band of the printed rule comes from the photograph
// that says so, and the two photographs differ there.
TEST_F(TablePainting, LifelikeFeltPrintsTheDealersRuleOnSoftSeventeen) {
    const QRect band(250, 236, 300, 28);  // the rule's arc at the top of the 800-wide photograph
    const QImage stands = Share("backdcp8.bmp"), hits = Share("backdcp8h.bmp");
    int differ = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) differ += Of(stands, x, y) != Of(hits, x, y);
    ASSERT_GT(differ, 100) << "the two photographs print different rules";
    for (const bool soft17 : {false, true}) {
        SCOPED_TRACE(soft17);
        SetUp();
        Set(OptLifelike);
        Set(OptDealerHitsSoft17, soft17);
        ASSERT_TRUE(Paint(3, 1));
        const QImage& felt = soft17 ? hits : stands;
        int wrong = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) wrong += At(x, y) != Of(felt, x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// The rail along the bottom edge: where the mask is white the felt stays, where it is black the image shows.
TEST_F(TablePainting, BottomRailIsMaskedOntoTheFelt) {
    struct Case {
        int size;
        const char* mask;
        const char* image;
    };
    for (const Case& c : {Case{2, "back5ar.bmp", "back5a.bmp"}, Case{1, "back5ar800.bmp", "back5a800.bmp"}}) {
        SCOPED_TRACE(c.size);
        SetUp();
        ASSERT_TRUE(Paint(3, c.size));
        const QImage mask = Share(c.mask), image = Share(c.image);
        const int top = game.TableHeight - mask.height();
        bool sawFelt = false, sawImage = false;
        for (int x = 0; x < 120; x += 3) {
            for (int y = 12; y < mask.height(); y += 3) {  // below the side circles that reach into the band
                const ColorRef m = Of(mask, x, y);
                if (m == RGB(255, 255, 255) && Of(image, x, y) == 0) {
                    ASSERT_EQ(At(x, top + y), Felt) << x << "," << y;
                    sawFelt = true;
                } else if (m == 0) {
                    ASSERT_EQ(At(x, top + y), Of(image, x, y)) << x << "," << y;
                    sawImage = true;
                }
            }
        }
        EXPECT_TRUE(sawFelt && sawImage);
    }
    // Heads-Up tables have no rail.
    SetUp();
    Set(OptHeadsUp);
    ASSERT_TRUE(Paint(3, 0));
    EXPECT_EQ(At(5, 439), Felt);
}

TEST_F(TablePainting, RackBarColourAndPlace) {
    struct Case {
        int size;
        int option;
        ColorRef colour;
    };
    const Case cases[] = {{0, -1, RGB(128, 0, 0)},
                          {2, OptMarbleBackground, RGB(0, 255, 255)},
                          {1, OptMarbleBackground, RGB(128, 0, 0)},
                          {2, OptHeadsUp, Felt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        SetUp();
        if (c.option >= 0) Set(c.option);
        ASSERT_TRUE(Paint(3, c.size));
        const double cw = game.ChipWidth, ch = game.ChipHeight;
        EXPECT_EQ(At(static_cast<int>(game.RackX + 1.15 * cw), static_cast<int>(game.RackY + 0.33 * ch)), c.colour);
        EXPECT_EQ(At(static_cast<int>(game.RackX + 0.05 * cw), static_cast<int>(game.RackY + 0.55 * ch)), c.colour);
    }
    // 640 x 480: the rack at (383, 425), the bar 2.3 chips wide from there.
    SetUp();
    ASSERT_TRUE(Paint(3, 0));
    EXPECT_EQ(game.RackX, 383);
    EXPECT_EQ(At(383 + 74, 430), RGB(128, 0, 0));
    EXPECT_NE(At(383 + 79, 430), RGB(128, 0, 0));
}

// The clean table in two pieces: each holds its own rectangle of the back buffer, from its own origin.
TEST_F(TablePainting, CleanTablePiecesHoldTheirPartOfTheBackBuffer) {
    struct Case {
        DealerSide side;
        int size, width, height;
        int split;
        QRect first, second;
    };
    const Case cases[] = {
        {DealerSide::Top, 0, 640, 440, 358, {0, 0, 640, 358}, {0, 358, 640, 82}},
        {DealerSide::Right, 2, 1024, 704, 144, {144, 0, 880, 704}, {0, 0, 144, 704}},
        {DealerSide::Left, 4, 1280, 880, 1080, {0, 0, 1080, 880}, {1080, 0, 200, 880}},
        // No split of its own at 1152 with the dealer at a side: the last one (1080) stays.
        {DealerSide::Left, 3, 1152, 792, 1080, {0, 0, 1080, 792}, {1080, 0, 72, 792}},
    };
    TablePaint();  // its picture exists before the count
    const int objectsBefore = LiveGdiObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        PictureSurface buffer(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) buffer.Image().setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
        AttachBackBuffer(&buffer);
        game.CurrentDealerSide = c.side;
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(c.size);
        game.TableWidth = c.width;
        game.TableHeight = c.height;
        build::CopyCleanTable();
        EXPECT_EQ(TablePaint().BackgroundSplit, c.split);
        const QImage* first = DcImage(game.TableBackgroundDC);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, buffer.Image().copy(c.first));
        EXPECT_EQ(TablePaint().thetable.Image(), buffer.Image().copy(c.second));
        AttachBackBuffer(nullptr);
    }
    // Each copy released the previous slot: one bitmap and one DC are alive.
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore + 2);
}

// Every table with the dealer at the top builds at every size without a dialog, every picture it copies lies on the
// back buffer (the mirrored halves of the rail start at the table's right edge, one column past the last pixel),
// and the clean pieces add up to the table. Lifelike tables start at 800 x 600 (the size command switches Lifelike
// off at 640 x 480).
TEST_F(TablePainting, EveryDealerAtTopTableBuildsWithItsPicturesOnTheBackBuffer) {
    struct Variant {
        const char* name;
        int format;
        std::vector<int> options;
    };
    const Variant variants[] = {{"0", 0, {}},
                                {"3 insurance", 3, {OptInsurance}},
                                {"Multi-Action", 6, {}},
                                {"11", 11, {}},
                                {"12 bust-out", 12, {OptBustOutBet}},
                                {"13", 13, {}},
                                {"Heads-Up insurance", 3, {OptHeadsUp, OptInsurance}},
                                {"Lifelike", 3, {OptLifelike}},
                                {"Lifelike realistic", 11, {OptLifelike}},
                                {"marble", 3, {OptMarbleBackground}},
                                {"half size", 3, {OptHalfSizeBuffer, OptInsurance}}};
    for (const Variant& v : variants) {
        for (int size = 0; size <= 5; ++size) {
            SCOPED_TRACE(QStringLiteral("%1 size %2").arg(v.name).arg(size).toStdString());
            SetUp();
            for (int option : v.options) Set(option);
            if (size == 0 && GetOption(OptLifelike)) continue;
            std::vector<QRect> copies;
            SetBackBufferBlitWatch([&](const QRect& r) { copies.push_back(r); });
            ASSERT_TRUE(Paint(v.format, size));
            EXPECT_TRUE(dialogs.Shown().empty());
            EXPECT_FALSE(copies.empty());
            const QRect allowed(0, 0, painted.width() + 1, painted.height());
            for (const QRect& r : copies)
                EXPECT_TRUE(allowed.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            EXPECT_EQ(DcImage(game.TableBackgroundDC)->height() + TablePaint().thetable.Height(), game.TableHeight);
        }
    }
}

}  // namespace
}  // namespace dmbj::test
