#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "TableDrawFixture.h"
#include "presentation/CardFaces.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

using test::Px;
using test::Rgb;
using test::Tagged;

class CardFacesTest : public test::TableDrawTest {
protected:
    GdiHandle Area() const { return CardArtPictures().cardarea.hDC(); }
    // The pip picture's corner pixel for the suit, upright or upside down: where a pip was drawn, its
    // top-left pixel is that one (laid over the white blank face).
    static QRgb PipOrigin(int suit, bool up) {
        const int sx = suit * game.PipWidth + 1;
        const int sy = up ? 1 : game.PipHeight + game.CornerSuitHeight + 1;
        return Tagged(sx, sy, test::MarkTag) | 0xFF000000u;
    }
    // Every pip found on the composed face: (x, y, upright).
    std::set<std::tuple<int, int, bool>> PipsFound(int suit, int width, int height) const {
        std::set<std::tuple<int, int, bool>> found;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb p = Px(Area(), x, y);
                if (p == PipOrigin(suit, true)) found.insert({x, y, true});
                if (p == PipOrigin(suit, false)) found.insert({x, y, false});
            }
        return found;
    }
};

struct PipCase {
    int rank;
    std::vector<std::tuple<int, int, bool>> pips;  // design positions on the 67 x 92 card; true = upright
};

// The pip layout of every rank 1 to 10 (the ace with code 40, which shows its centre pip).
TEST_F(CardFacesTest, EveryRankPlacesItsPipsByTheLayout) {
    const bool U = true, D = false;
    const std::vector<std::tuple<int, int, bool>> four = {{13, 10, U}, {39, 10, U}, {13, 67, D}, {39, 67, D}};
    auto with = [](std::vector<std::tuple<int, int, bool>> a, std::vector<std::tuple<int, int, bool>> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto six = with(four, {{13, 38, U}, {39, 38, U}});
    const auto seven = with(six, {{26, 25, U}});
    const PipCase cases[] = {
        {1, {{26, 38, U}}},
        {2, {{26, 10, U}, {26, 67, D}}},
        {3, {{26, 10, U}, {26, 38, U}, {26, 67, D}}},
        {4, four},
        {5, with(four, {{26, 38, U}})},
        {6, six},
        {7, seven},
        {8, with(seven, {{26, 51, D}})},
        {9, with(four, {{13, 29, U}, {39, 29, U}, {13, 48, D}, {39, 48, D}, {26, 38, U}})},
        {10, with(four, {{26, 19, U}, {13, 29, U}, {39, 29, U}, {13, 48, D}, {39, 48, D}, {26, 57, D}})},
    };
    SetOption(OptNoCardIndices, true);  // a player's card with the Stand button off: no corner marks
    for (const PipCase& c : cases) {
        for (int suit : {1, 3}) {  // not suit 0: the ace of code 1 shows its picture instead of a pip
            SCOPED_TRACE(testing::Message() << "rank " << c.rank << " suit " << suit);
            ComposeUprightFace(60, suit * 13 + c.rank, false, 0);
            const std::set<std::tuple<int, int, bool>> expected(c.pips.begin(), c.pips.end());
            EXPECT_EQ(PipsFound(suit, W, H), expected);
        }
    }
}

TEST_F(CardFacesTest, CrosswiseFaceTurnsThePipLayout) {
    // A crosswise three: each upright position (x, y) of a piece w x h lands at (y, W - x - w), read from the
    // turned copies TurnedMarksLeft further right.
    SetOption(OptNoCardIndices, true);
    ComposeCrosswiseFace(60, 3);
    const int w = game.PipWidth - 1;
    for (auto [x, y, up] : {std::tuple{26, 10, true}, std::tuple{26, 38, true}, std::tuple{26, 67, false}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        const int sy = up ? 1 : game.PipHeight + game.CornerSuitHeight + 1;
        EXPECT_EQ(Px(Area(), y, W - x - w), Tagged(sy + game.TurnedMarksLeft, 1, test::MarkTag) | 0xFF000000u);
    }
    EXPECT_EQ(Px(Area(), H - 1, W - 1), Rgb(test::White));
}

TEST_F(CardFacesTest, TheCodeOneAceShowsItsPictureAndOnLifelikeTablesItsPip) {
    SetOption(OptNoCardIndices, true);
    test::FillRect(game.CardFaceDC, 1, 3 * (H + 1) + 9, W, H - 14, RGB(200, 0, 0));
    ComposeUprightFace(60, 1, false, 0);
    EXPECT_TRUE(PipsFound(0, W, H).empty());
    EXPECT_EQ(Px(Area(), 30, 6), Rgb(RGB(200, 0, 0)));
    EXPECT_EQ(Px(Area(), 30, 5), Rgb(test::White));

    game.LifelikeActive = true;
    ComposeUprightFace(60, 1, false, 0);
    EXPECT_EQ(PipsFound(0, W, H).size(), 1u);
    EXPECT_EQ(Px(Area(), 30, 6), Rgb(test::White)) << "no ace picture on a Lifelike table";
}

TEST_F(CardFacesTest, BlankFacesShowNoMarks) {
    game.CurrentPlayer.Block6810 = -1;
    for (int code : {1, 10, 12}) {
        ComposeUprightFace(0, code, false, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) ASSERT_EQ(Px(Area(), x, y), Rgb(test::White)) << code << " at " << x << "," << y;
    }
}

struct CornerCase {
    int slot;
    bool noIndices;
    bool standEnabled;
    bool shown;
};

TEST_F(CardFacesTest, CornerIndicesFollowTheOptionTheDealerAndTheStandButton) {
    const CornerCase cases[] = {
        {60, false, false, true}, {60, true, false, false}, {60, true, true, true}, {9, true, false, true},
        {10, true, false, false},
    };
    const int code = 27 + 4;  // a five of suit 2
    const int sx = 2 * game.CornerSuitWidth + 1;
    const QRgb cornerSuitUp = Tagged(sx, game.PipHeight + 1, test::MarkTag) | 0xFF000000u;
    const QRgb rankUp = Tagged((5 - 1) * game.RankGlyphWidth + 1, game.RankStripTop + game.RankGlyphHeight,
                               test::MarkTag) | 0xFF000000u;
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " no indices " << c.noIndices << " stand "
                                        << c.standEnabled);
        SetOption(OptNoCardIndices, c.noIndices);
        game.PlayButtonEnabled[static_cast<std::size_t>(PlayButton::Stand)] = c.standEnabled;
        ComposeUprightFace(c.slot, code, false, 0);
        EXPECT_EQ(Px(Area(), game.CornerSuitX1, game.CornerSuitY1) == cornerSuitUp, c.shown);
        EXPECT_EQ(Px(Area(), game.CornerRankX1, game.CornerRankY1) == rankUp, c.shown);
    }
}

TEST_F(CardFacesTest, CourtMarksStandByTheCard) {
    // The queen's marks top right and bottom left; the jack's and king's top left and bottom right.
    SetOption(OptNoCardIndices, true);
    struct Court {
        int rank;
        int upX, upY, downX, downY;
    };
    const Court courts[] = {{11, 14, 12, 37, 64}, {12, 37, 12, 14, 64}, {13, 14, 12, 37, 64}};
    for (const Court& c : courts) {
        SCOPED_TRACE(c.rank);
        ComposeUprightFace(60, c.rank, false, 0);
        EXPECT_EQ(Px(Area(), game.CourtArtX, game.CourtArtY),
                  Tagged(0, (c.rank - 11) * (game.CourtArtHeight + 1), test::CourtTag) | 0xFF000000u);
        const std::set<std::tuple<int, int, bool>> expected = {{c.upX, c.upY, true}, {c.downX, c.downY, false}};
        EXPECT_EQ(PipsFound(0, W, H), expected);
    }
}

TEST_F(CardFacesTest, LabelsTakeTheCardsColour) {
    game.CurrentPlayer.Block6810 = -1;
    game.CurrentPlayer.CardLabelsOn = 1;
    game.CurrentPlayer.CardLabel(1, 12) = QStringLiteral(" K ");  // code 26
    game.CurrentPlayer.CardLabel(2, 0) = QStringLiteral("A");     // code 27
    game.CurrentPlayer.CardLabel(0, 0) = QStringLiteral("     ");  // code 1: blanks draw nothing
    auto colours = [&]() {
        std::set<QRgb> seen;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < W; ++x) seen.insert(Px(Area(), x, y));
        return seen;
    };
    ComposeUprightFace(60, 26, false, 0);
    EXPECT_TRUE(colours().count(Rgb(RGB(0, 0, 0))));
    ComposeUprightFace(60, 27, false, 0);
    EXPECT_TRUE(colours().count(Rgb(RGB(255, 0, 0))));
    EXPECT_FALSE(colours().count(Rgb(RGB(0, 0, 0))));
    ComposeUprightFace(60, 1, false, 0);
    EXPECT_EQ(colours(), (std::set<QRgb>{Rgb(test::White)}));
}

TEST_F(CardFacesTest, LifelikeCardSizesByTableAndCard) {
    struct SizeCase {
        int format, size, set;
        bool dealer;
        int w, h, v;
    };
    const SizeCase cases[] = {
        {11, 3, 2, true, 73, 75, 80},   {11, 4, 3, true, 93, 96, 103},  {11, 2, 1, false, 78, 80, 0},
        {3, 1, 1, true, 73, 75, 80},    {3, 5, 5, true, 118, 122, 129}, {3, 4, 4, false, 125, 129, 0},
        {3, 2, 2, true, 93, 96, 103},   {3, 3, 3, false, 100, 103, 0},
    };
    game.LifelikeActive = true;
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " size " << c.size);
        game.TableFormat = c.format;
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(c.size);
        game.CardSetNumber = c.set;
        EXPECT_EQ(SetLifelikeCardSize(c.dealer), c.v);
        EXPECT_EQ(game.CardWidth, c.w);
        EXPECT_EQ(game.CardHeight, c.h);
    }
    // The Lifelike corrections of the face: a player's card of 100 x 103 on set 2.
    game.TableFormat = 3;
    game.CardSetNumber = 2;
    SetLifelikeCardSize(false);
    EXPECT_EQ(game.CornerRankY1, 5);    // round(103 * 4 / 92 + 1) = round(5.478)
    EXPECT_EQ(game.CornerRankY2, 82);   // round(103 * 76 / 92 - 3) = round(82.09)
    EXPECT_EQ(game.CornerRankX1, 2);    // round(100 * 2.5 / 67) - 2
    EXPECT_EQ(game.CourtPipX14, 17);    // round(100 * 14 / 67 - 4) = round(16.9)
    EXPECT_EQ(game.CourtPipX37, 60);    // round(100 * 37 / 67 + 5) = round(60.2)
    EXPECT_EQ(game.PipY38, 42);         // round(103 * 38 / 92) - 1 = 43 - 1
}

}  // namespace
}  // namespace dmbj
