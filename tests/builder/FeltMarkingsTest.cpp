// The markings of the user's spots (tipping lines, side-bet circles, labels, side-bet places) and the Multi-Action
// bet boxes, painted into an attached back buffer.
#include <QImage>
#include <cmath>
#include <memory>

#include "BuilderFixture.h"
#include "builder/FeltMarkings.h"
#include "builder/TablePainting.h"
#include "geometry/TablePictures.h"

namespace dmbj::test {
namespace {

using Kind = FeltFigure::Kind;

class FeltPainting : public PaintingTest {
public:
    void SetUp() override {
        PaintingTest::SetUp();
        figures.clear();
        SetFeltFigureWatch([this](const FeltFigure& f) { figures.push_back(f); });
    }
    void TearDown() override {
        PaintingTest::TearDown();
        SetFeltFigureWatch(nullptr);
    }

    bool Paint(int format, int size) {
        figures.clear();
        return PaintingTest::Paint(format, size);
    }
    std::vector<FeltFigure> Figures(Kind kind) const {
        std::vector<FeltFigure> out;
        for (const FeltFigure& f : figures)
            if (f.kind == kind) out.push_back(f);
        return out;
    }
    // Pixels of the colour strictly inside the ring of a circle (the label's room).
    int InsideCount(int cx, int cy, double radius, ColorRef colour) const {
        int n = 0;
        for (int y = cy - static_cast<int>(radius); y <= cy + radius; ++y)
            for (int x = cx - static_cast<int>(radius); x <= cx + radius; ++x)
                if (std::hypot(x - cx, y - cy) < radius && At(x, y) == colour) ++n;
        return n;
    }

    std::vector<FeltFigure> figures;
};

// 640 x 480, six seats, the user at seats 3 and 4: circle centres (391, 400) and (213, 400), radius 52; side-bet
// circles of radius round(33 / 2) = 16 at y 348, 1.6 chip widths either side of the centres. The labels stand a
// from the first (and second) circle's x and r / 2 above its y.
TEST_F(FeltPainting, LabelsAndCirclesFollowTheSideBetOnOffer) {
    struct Case {
        const char* name;
        std::vector<int> options;
        QString first, second;  // second: empty when none is written
        int a;
        bool firstCircle, secondCircle;
    };
    const Case cases[] = {
        {"none", {}, "  ", "", 9, false, false},
        {"sevens", {OptSevensSideBet}, "S7", "", 8, true, false},
        {"royal match", {OptRoyalMatch}, "RM", "", 11, true, false},
        {"21", {OptBlackjackSideBet}, "21", "", 11, true, false},
        {"red/black", {OptRedBlackSideBet}, "R ", "B ", 4, true, true},
        {"over/under", {OptOverUnder13}, "U ", "O ", 4, true, true},
        {"both two-way bets: the later wins", {OptRedBlackSideBet, OptOverUnder13}, "U ", "O ", 4, true, true},
        {"sevens and royal match: the later wins", {OptSevensSideBet, OptRoyalMatch}, "RM", "", 11, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int option : c.options) Set(option);
        ASSERT_TRUE(Paint(0, 0));
        EXPECT_EQ((std::array<int, 3>{game.SideBetY[1], game.SideBetAX[1], game.SideBetBX[1]}),
                  (std::array<int, 3>{348, 338, 444}));
        EXPECT_EQ((std::array<int, 3>{game.SideBetY[2], game.SideBetAX[2], game.SideBetBX[2]}),
                  (std::array<int, 3>{348, 160, 266}));
        std::vector<std::pair<QString, QPoint>> expected = {{c.first, {338 - c.a, 340}}, {c.first, {160 - c.a, 340}}};
        if (!c.second.isEmpty()) {
            expected.push_back({c.second, {444 - c.a, 340}});
            expected.push_back({c.second, {266 - c.a, 340}});
        }
        std::vector<std::pair<QString, QPoint>> written;
        for (const FeltFigure& f : Figures(Kind::Text)) written.push_back({f.text, f.bounds.topLeft().toPoint()});
        EXPECT_EQ(written, expected);
        const auto circles = Figures(Kind::Circle);
        EXPECT_EQ(circles.size(), 2u * (c.firstCircle + c.secondCircle));
        for (const FeltFigure& f : circles) EXPECT_EQ(f.bounds.width(), 32);
        // A point on each circle's ring, and the label's ink inside it.
        for (int x : {338, 160}) {
            EXPECT_EQ(At(x, 348 - 16), c.firstCircle ? Green : Felt) << x;
            EXPECT_EQ(InsideCount(x, 348, 13.5, Green) > 0, c.first != "  ") << x;
        }
        for (int x : {444, 266}) {
            EXPECT_EQ(At(x, 348 + 16), c.secondCircle ? Green : Felt) << x;
            EXPECT_EQ(InsideCount(x, 348, 13.5, Green) > 0, !c.second.isEmpty()) << x;
        }
        // The pens the markings leave: round(3 u) and black (the closing of the build puts the pen back to 1, so
        // the step runs once more on the built table).
        back->SetDrawWidth(1);
        PaintFeltMarkings();
        EXPECT_EQ(back->DrawWidth(), 3);
        EXPECT_EQ(back->ForeColor(), RGB(0, 0, 0));
    }
}

// The tipping line of a spot runs two chip widths from one chip width left of the circle centre, 2.5 chips and a
// chip step in front of the seat's spot (y 190 + 66 at seats 3 and 4 of the 640 table). Without tipping it is drawn
// in the felt; on a Lifelike table only with tipping, in cream.
TEST_F(FeltPainting, TippingLinesStandInFrontOfTheSpots) {
    struct Case {
        const char* name;
        int format, size;
        std::vector<int> options;
        bool drawn;
        ColorRef colour;
    };
    const Case cases[] = {{"tipping", 0, 0, {OptTipping}, true, Green},
                          {"no tipping", 0, 0, {}, true, Felt},
                          {"Lifelike", 3, 1, {OptLifelike}, false, 0},
                          {"Lifelike with tipping", 3, 1, {OptLifelike, OptTipping}, true, Cream}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int option : c.options) Set(option);
        ASSERT_TRUE(Paint(c.format, c.size));
        const auto lines = Figures(Kind::Line);
        if (!c.drawn) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 2u);
        const int cw = game.ChipWidth;
        for (int k = 0; k < 2; ++k) {
            const int hand = k == 0 ? game.UserSpot1 : game.UserSpot2;
            const double y = std::floor(0.5 + 2.5 * game.ChipHeight + game.SeatSpotY[hand / 6] + game.ChipStep + 0.5);
            const QRectF expected(game.SideCircleX[k + 1] - cw, y, 2 * cw, 0);
            EXPECT_EQ(lines[k].bounds, expected) << k;
            EXPECT_EQ(lines[k].colour, c.colour);
            EXPECT_EQ(At(static_cast<int>(expected.center().x()), static_cast<int>(y)), c.colour);
        }
        if (c.size == 0) {
            EXPECT_EQ(lines[0].bounds, QRectF(358, 256, 66, 0));
            EXPECT_EQ(lines[1].bounds, QRectF(180, 256, 66, 0));
            EXPECT_EQ(At(391, 256), c.colour);
            EXPECT_EQ(At(391, 260), Felt);
        }
    }
}

// The dealer on the left: the second and third spot's lines are drawn whether or not the user has those spots, at
// the first spot's height when not; the first spot's line only when the user has a second (or third) spot.
TEST_F(FeltPainting, DealerOnTheLeftDrawsTheSecondAndThirdLines) {
    struct Case {
        const char* name;
        bool oneSeat;
        std::vector<int> spots;  // whose line, in drawing order
    };
    for (const Case& c : {Case{"one spot", true, {2, 3}}, Case{"two spots", false, {1, 2, 3}}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Set(OptTipping);
        Set(OptOneSeatOnly, c.oneSeat);
        ASSERT_TRUE(Paint(1, 0));
        const int spots[4] = {0, game.UserSpot1, game.UserSpot2, game.UserSpot3};
        EXPECT_EQ(spots[3], 0);
        const auto lines = Figures(Kind::Line);
        ASSERT_EQ(lines.size(), c.spots.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int k = c.spots[i];
            const int hand = spots[k] > 0 ? spots[k] : spots[1];
            EXPECT_EQ(lines[i].bounds.left(), game.SideCircleX[k] - 33) << i;
            EXPECT_EQ(lines[i].bounds.top(), game.SeatSpotY[hand / 6] + 66) << i;
        }
    }
}

// Heads-Up at 640 (cards 107 wide, the seat's circle centre at (551, 378)): the first spot's pair moves half a card
// further out, and two arcs of the betting circle's radius stand about a point 58 pixels above the centre.
TEST_F(FeltPainting, HeadsUpSpreadsThePairAndDrawsTwoArcs) {
    Set(OptHeadsUp);
    Set(OptSevensSideBet);
    ASSERT_TRUE(Paint(0, 0));
    ASSERT_EQ(game.CardWidth, 107);
    EXPECT_EQ(game.SideBetAX[1], 445);  // round(551 - 52.8 - 53.5)
    EXPECT_EQ(game.SideBetBX[1], 657);
    EXPECT_EQ(game.SideBetY[1], 326);
    const auto arcs = Figures(Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    for (const FeltFigure& f : arcs) {
        EXPECT_EQ(f.bounds, QRectF(551 - 52, 320 - 52, 104, 104));
        EXPECT_EQ(f.colour, Green);
    }
    EXPECT_EQ(At(445, 326 - 16), Green);
    EXPECT_EQ(At(445, 326), Felt);
}

// A realistic table at 800 x 600 (chips 41 wide, radius 65): circles of round(0.85 x round(20.5)) = 17, 0.7 as high
// as wide, each pair 4 closer together, line width 4 and labels in 12 points placed with a + 2 and r + 3. The first
// spot's pair stands at its own seat (hand 18), not at the last seat the seat circles were drawn for.
TEST_F(FeltPainting, RealisticTableShrinksAndDrawsThePairsCloser) {
    Set(OptLifelike);
    Set(OptOverUnder13);
    ASSERT_TRUE(Paint(11, 1));
    ASSERT_EQ(game.ChipWidth, 41);
    const QPoint bet = game.BetPlace[18];
    EXPECT_EQ(game.SideCircleX[1], bet.x() + 41);
    EXPECT_EQ(game.SideCircleY[1], static_cast<int>(RoundHalfEven(bet.y() - 27.5)) + 65);
    EXPECT_EQ(game.SideCircleX[1], 587);
    EXPECT_EQ(game.SideCircleY[1], 485);  // the seat raised 32 pixels to keep its circle on the felt
    EXPECT_EQ((std::array<int, 3>{game.SideBetY[1], game.SideBetAX[1], game.SideBetBX[1]}),
              (std::array<int, 3>{420, 525, 649}));  // round(587 -+ 65.6) +- 4
    const auto circles = Figures(Kind::Circle);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[2].bounds, QRectF(525 - 17, 420 - 11.9, 34, 23.8));
    EXPECT_EQ(circles[3].bounds, QRectF(649 - 17, 420 - 11.9, 34, 23.8));
    const auto texts = Figures(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].bounds.topLeft(), QPointF(525 - 6, 410));  // a = round(4.5) + 2, y = round(420 - 10)
    EXPECT_EQ(texts[2].bounds.topLeft(), QPointF(649 - 6, 410));
    EXPECT_EQ(At(525, 420 - 12), Cream);
    EXPECT_EQ(At(525 + 17, 420), Cream);
    back->SetDrawWidth(1);  // put back by the closing of the build; the markings set it again
    PaintFeltMarkings();
    EXPECT_EQ(back->DrawWidth(), 4);
    EXPECT_EQ(back->FontSize(), 12);
}

// A spot whose centre no earlier step of the build set (the third spot, and the second on a Lifelike table) gets
// one at its own seat; centres of an earlier table are not taken over.
TEST_F(FeltPainting, SpotsWithoutACentreGetOneAtTheirSeat) {
    struct Case {
        const char* name;
        int format, size, spot;
        std::vector<int> options;
    };
    const Case cases[] = {{"third spot", 3, 0, 3, {}}, {"Lifelike second spot", 3, 1, 2, {OptLifelike}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.CurrentPlayer.UserSpots = 3;
        for (int option : c.options) Set(option);
        Set(OptSevensSideBet);
        game.SideCircleX.fill(5000);  // left by another table
        game.SideCircleY.fill(5000);
        ASSERT_TRUE(Paint(c.format, c.size));
        const std::array<int, 8> u = {0, game.UserSpot1, game.UserSpot2, game.UserSpot3};
        const QPoint bet = game.BetPlace[u[c.spot]];
        const int cx = bet.x() + game.ChipWidth;
        const int cy = static_cast<int>(RoundHalfEven(bet.y() - 22 * game.TableScaleNum / double(game.TableScaleDen))) +
                       game.BetCircleRadius;
        EXPECT_EQ(game.SideBetAX[c.spot], static_cast<int>(RoundHalfEven(cx - 1.6 * game.ChipWidth)));
        EXPECT_EQ(game.SideBetY[c.spot], cy - game.BetCircleRadius);
        EXPECT_EQ(game.SideBetAX[7], static_cast<int>(RoundHalfEven(-1.6 * game.ChipWidth)));
    }
}

// Nothing is painted or placed on a Multi-Action table or in a tournament.
TEST_F(FeltPainting, NoMarkingsOnMultiActionOrInTournaments) {
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament);
        SetUp();
        Set(OptSevensSideBet);
        Set(OptTipping);
        game.SideBetAX.fill(-1);
        if (tournament) game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
        ASSERT_TRUE(Paint(tournament ? 3 : 6, 0));
        EXPECT_EQ(game.SideBetAX, (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
        for (Kind k : {Kind::Line, Kind::Circle, Kind::Text}) EXPECT_TRUE(Figures(k).empty());
    }
}

// The Multi-Action boxes at 640 x 480: squares of 78 in the circle colour at the centres of the worked layout, drawn
// with a line width of 3, which goes back to 4 after them.
TEST_F(FeltPainting, MultiActionBoxesAt640) {
    for (bool twoBets : {false, true}) {
        SCOPED_TRACE(twoBets);
        SetUp();
        Set(OptMultiActionTwoBets, twoBets);
        ASSERT_TRUE(Paint(6, 0));
        const int x3 = game.BetPlace[18].x() + 33, x4 = game.BetPlace[24].x() + 33;
        struct Column {
            int x;
            int y[3];
        };
        const Column columns[] = {{x3, {388, 268, 132}}, {x4, {402, 281, 148}}, {32, {320, 215, 98}},
                                  {608, {320, 215, 98}}, {176, {388, 266, 134}}};
        std::vector<QRectF> expected;
        for (const Column& c : columns)
            for (int i = 0; i < (twoBets ? 2 : 3); ++i) expected.push_back(QRectF(c.x - 39, c.y[i] - 39, 78, 78));
        std::vector<QRectF> drawn;
        for (const FeltFigure& f : Figures(Kind::Box)) {
            drawn.push_back(f.bounds);
            EXPECT_EQ(f.colour, Green);
        }
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(game.SeatBetStackY[5], (std::array<int, 3>{176, 266, 134}));
        // Seat 5's boxes: the edges in green 3 pixels wide, the middle felt; the third box only with three bets.
        EXPECT_EQ(At(176, 388 - 39), Green);
        EXPECT_EQ(At(176, 388 - 39 - 1), Green);
        EXPECT_EQ(At(176, 388 - 39 - 2), Felt);
        EXPECT_EQ(At(176 + 39, 388), Green);
        EXPECT_EQ(At(176, 388), Felt);
        EXPECT_EQ(At(176, 134 - 39), twoBets ? Felt : Green);
        // The side columns reach over the table's edges.
        EXPECT_EQ(At(71, 320), Green);
        EXPECT_EQ(At(569, 320), Green);
        back->SetDrawWidth(1);  // put back by the closing of the build; the boxes leave round(4 u)
        PaintMultiActionBetBoxes();
        EXPECT_EQ(back->DrawWidth(), 4);
    }
}

// Every table that shows the markings or the boxes, at every size: what is drawn lies on the back buffer. The
// exceptions the box layout makes: the columns of seats 6 and 2 reach over the left and right edges, and seat 4's
// front box ends on the bottom edge.
TEST_F(FeltPainting, EveryTableDrawsItsMarkingsOnTheBackBuffer) {
    struct Variant {
        const char* name;
        int format;
        std::vector<int> options;
    };
    const Variant variants[] = {{"six seats", 0, {OptOverUnder13, OptTipping}},
                                {"seven seats, three spots", 3, {OptRedBlackSideBet, OptTipping}},
                                {"Heads-Up", 0, {OptHeadsUp, OptOneSeatOnly, OptRoyalMatch, OptTipping}},
                                {"Lifelike", 3, {OptLifelike, OptSevensSideBet, OptTipping}},
                                {"realistic 11", 11, {OptLifelike, OptOverUnder13, OptTipping}},
                                {"realistic 12", 12, {OptLifelike, OptBlackjackSideBet}},
                                {"realistic 13", 13, {OptLifelike, OptRedBlackSideBet}},
                                {"half size", 3, {OptHalfSizeBuffer, OptOverUnder13, OptTipping}},
                                {"Multi-Action", 6, {}},
                                {"Multi-Action half size", 6, {OptHalfSizeBuffer}}};
    for (const Variant& v : variants) {
        for (int size = 0; size <= 5; ++size) {
            SCOPED_TRACE(QStringLiteral("%1 size %2").arg(v.name).arg(size).toStdString());
            SetUp();
            for (int option : v.options) Set(option);
            if (QString::fromLatin1(v.name).contains(QStringLiteral("three spots"))) game.CurrentPlayer.UserSpots = 3;
            if (size == 0 && GetOption(OptLifelike)) continue;
            ASSERT_TRUE(Paint(v.format, size));
            EXPECT_TRUE(dialogs.Shown().empty());
            EXPECT_FALSE(figures.empty());
            const double w = painted.width(), h = painted.height();
            const int perColumn = GetOption(OptMultiActionTwoBets) ? 2 : 3;
            int box = 0;
            for (const FeltFigure& f : figures) {
                const QRectF r = f.bounds;
                const bool onBuffer = r.left() >= 0 && r.top() >= 0 && r.right() <= w && r.bottom() <= h;
                if (f.kind == Kind::Box) {
                    // Columns in drawing order: seats 3, 4, 6, 2, 5.
                    const int seat = std::array<int, 5>{3, 4, 6, 2, 5}[static_cast<std::size_t>(box / perColumn)];
                    const bool front = box % perColumn == 0;
                    ++box;
                    if (seat == 6 || seat == 2) {
                        // Cut by the side edge, 7 units from the circle radius's column, whole from top to bottom.
                        EXPECT_EQ(r.left() < 0, seat == 6);
                        EXPECT_EQ(r.right() > w, seat == 2);
                        EXPECT_TRUE(r.top() >= 0 && r.bottom() <= h) << r.y();
                        continue;
                    }
                    if (seat == 4 && front) {
                        // The front box of seat 4 ends on the table's bottom edge, under the rail.
                        EXPECT_TRUE(r.left() >= 0 && r.top() >= 0 && r.right() <= w) << r.x() << "," << r.y();
                        EXPECT_LE(r.bottom(), h + 3);
                        continue;
                    }
                }
                EXPECT_TRUE(onBuffer) << static_cast<int>(f.kind) << " " << r.x() << "," << r.y() << " "
                                              << r.width() << "x" << r.height();
            }
        }
    }
}

}  // namespace
}  // namespace dmbj::test
