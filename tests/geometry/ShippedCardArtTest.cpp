// The card-image build over the card-set pictures the build ships: every table size and mode loads every file it
// asks for, each slot's picture is large enough for every cut the drawers make, and the pieces cut into the
// holders are art, not empty picture.
#include <QDir>
#include "platform/Paths.h"
#include <set>

#include "ArtFixture.h"

namespace dmbj::test {
namespace {

struct Mode {
    const char* name;
    int format;
    bool headsUp, lifelike;
};
const Mode kModes[] = {
    {"Standard", 3, false, false},  {"Realistic", 11, false, false}, {"Lifelike", 3, false, true},
    {"RealisticLifelike", 12, false, true}, {"HeadsUp", 3, true, false},
};

QSize SizeOf(GdiHandle dc) {
    const QImage* img = DcImage(dc);
    return img ? img->size() : QSize();
}

// Number of different colours in a rectangle of a drawing surface.
int Colours(GdiHandle dc, int x, int y, int w, int h) {
    const QImage* img = DcImage(dc);
    if (!img) return 0;
    std::set<QRgb> seen;
    for (int v = y; v < y + h; ++v)
        for (int u = x; u < x + w; ++u)
            if (img->valid(u, v)) seen.insert(img->pixel(u, v));
    return static_cast<int>(seen.size());
}

class ShippedCardArtTest : public ArtTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ShippedCardArtTest, EveryPictureLoadsAndHoldsItsPieces) {
    const int size = std::get<0>(GetParam());
    const Mode& mode = kModes[std::get<1>(GetParam())];
    SetUpTable({size, mode.format, mode.headsUp, mode.lifelike});
    game.DataPath = QDir(dmbj::BuildShareFolder()).path() + "/";
    BuildCardImages();
    ASSERT_TRUE(game.PictureLoadFailures.isEmpty()) << game.PictureLoadFailures.join(", ").toStdString();

    // A realistic format without Lifelike mode takes the card size of its table size but the pictures of the
    // set below it, so its cards do not fit those pictures; only the loading is checked there.
    if (game.RealisticTable && !mode.lifelike) return;
    const int w = game.CardWidth, h = game.CardHeight;
    // Card faces: the back below the two rows of faces, and at the smaller sizes the top card of the stack.
    const QSize faces = SizeOf(game.CardFaceDC);
    EXPECT_EQ(faces.width(), w + 2) << "faces drawn for another card size";
    EXPECT_GE(faces.height(), 2 * (h + 1) + 1 + h);
    if (size <= 2 && !mode.headsUp && !mode.lifelike) {
        EXPECT_GE(faces.height(), 4 * h + 7 + 9);
    }
    const QSize sideways = SizeOf(game.CardFaceSidewaysDC);
    EXPECT_EQ(sideways.width(), h + 2) << "crosswise faces drawn for another card size";
    EXPECT_GE(sideways.height(), 2 * (w + 1) + 1 + w);
    EXPECT_GT(Colours(game.CardFaceDC, 1, 2 * (h + 1) + 1, w, h), 1) << "card back";
    // Marks: the first large pip, the rank strip and the label art lie inside the picture and are drawn.
    const QSize marks = SizeOf(game.PipImageDC);
    EXPECT_GE(marks.height(), game.RankStripTop + 4 * game.RankGlyphHeight);
    EXPECT_GE(marks.width(), 13 * game.RankGlyphWidth + 1);
    EXPECT_GT(Colours(game.PipImageDC, 1, 0, game.PipWidth, game.PipHeight), 1) << "pip of suit 0";
    EXPECT_GT(Colours(game.PipImageDC, 1, game.RankStripTop, game.RankGlyphWidth, game.RankGlyphHeight), 1)
        << "black ace";
    // Markers and chips.
    EXPECT_GE(SizeOf(game.MarkerImageDC).height(), game.MarkerSpriteTop + game.MarkerSize);
    EXPECT_GE(CardArtPictures().set0bmpch.Width(), 10 * (game.ChipWidth + 1) + game.ChipArtLeft);
    EXPECT_GT(Colours(game.ChipImageDC, game.ChipArtLeft, game.ChipFaceTop, game.ChipWidth, game.ChipHeight), 1);
    // Courts: the jack of the upright and of the turned holder.
    EXPECT_GT(Colours(game.CourtImageDC, 0, game.CourtArtTop, game.CourtArtWidth,
                      game.CourtArtHeight),
              2)
        << "upright jack";
    EXPECT_GT(Colours(game.CourtImageSidewaysDC, 0, 0, game.CourtArtHeight, game.CourtArtWidth), 2) << "turned";
    // Slots that only some tables use.
    EXPECT_EQ(game.HeadOnMarksDC != 0, mode.headsUp);
    EXPECT_EQ(game.XxImageDC != 0, game.CardSetNumber >= 1 || mode.headsUp);
}

// Every table size with every mode, but no Lifelike table 640 wide (the size switches Lifelike mode off).
std::vector<std::tuple<int, int>> Tables() {
    std::vector<std::tuple<int, int>> v;
    for (int size = 0; size < 6; ++size)
        for (int mode = 0; mode < 5; ++mode)
            if (size > 0 || !kModes[mode].lifelike) v.emplace_back(size, mode);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedCardArtTest, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kModes[std::get<1>(info.param)].name) +
                                    std::to_string(TableWidths[std::get<0>(info.param)]);
                         });

}  // namespace
}  // namespace dmbj::test
