// The shoe and tray displays over the pictures the build ships: every level picture and mask of every Lifelike
// table size loads, the masks let the picture show inside and the felt outside, and the classic tray picture of
// every size loads and holds the tray below its stack art.
#include <QDir>
#include <QFile>

#include "ArtFixture.h"
#include "geometry/DiscardTray.h"
#include "platform/Paths.h"

namespace dmbj::test {
namespace {

const QString kShare = QDir(dmbj::BuildShareFolder()).path() + "/";

// Pixels of the area that still show the felt the back buffer was filled with, and those that changed.
std::pair<int, int> FeltAndArt(const Picture& back, const QRect& area, ColorRef felt) {
    int keep = 0, changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) (back.Pixel(x, y) == felt ? keep : changed) += 1;
    return {keep, changed};
}

class ShippedShoeArtTest : public ArtTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedShoeArtTest, LifelikeLevelsLoadAndShowThroughTheirMasks) {
    const int size = GetParam();
    SetUpTable({size, 3, false, true});
    game.AppFolder = kShare;
    QFile adj(kShare + "adjfile.bbb");
    ASSERT_TRUE(adj.open(QIODevice::ReadOnly));
    game.PictureAdjust = DecodeRecord<PictureAdjustRecord>(adj.readAll());
    AttachTable();
    LoadLifelikeMasks();
    for (auto& r : game.SeatDirtyRect) r[0] = 9999;
    game.CurrentPlayer.Decks = 8;
    const ColorRef felt = RGB(0, 128, 0);
    for (int dealt : {0, 13, 200, 416}) {
        back_->Fill(felt);
        game.CardsDealt = dealt;
        DrawDiscardTray(0);
        DrawShoe();
        EXPECT_EQ(game.TrayLevelShown, TrayIndexFor(dealt));
        EXPECT_EQ(game.ShoeLevelShown, ShoeIndex());
        for (const QRect& area : {TrayPictureArea(size), ShoePictureArea(size)}) {
            const auto [keep, changed] = FeltAndArt(*back_, area, felt);
            EXPECT_GT(changed, area.width() * area.height() / 10) << dealt << " dealt";
            EXPECT_GT(keep, 0) << dealt << " dealt: the background mask lets the felt show somewhere";
        }
    }
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty()) << game.PictureLoadFailures.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedShoeArtTest, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Width" + std::to_string(TableWidths[info.param]);
                         });

TEST_F(ArtTest, TheShippedClassicTrayOfEverySizeHoldsItsStackAndTray) {
    for (int size = 0; size <= 5; ++size) {
        SetUpTable({size});
        game.DataPath = kShare;
        SetOption(OptDiscardTray, true);
        SetDiscardTrayGeometry();
        AttachTable();
        const ColorRef felt = RGB(0, 128, 0);
        back_->Fill(felt);
        game.CurrentPlayer.Decks = 6;
        game.CardsDealt = 150;
        game.TrayPictureLoaded = false;
        DrawDiscardTrayFrame(0);
        ASSERT_TRUE(game.TrayPictureLoaded) << size;
        const PictureSurface& tray = CardArtPictures().set0bmpd;
        EXPECT_GE(tray.Width(), game.ShoeArtWidth) << size;
        EXPECT_GE(tray.Height(), 2 * game.ShoeArtTop + 2) << size;
        const QRect frame(game.ShoeArtX, game.ShoeArtY, game.ShoeArtWidth, game.ShoeArtHeight + 2);
        EXPECT_GT(FeltAndArt(*back_, frame, felt).second, frame.width() * frame.height() / 2) << size;
        // The stack of 100 discards covers a part of the tray's inside with the stack art.
        const QImage before = back_->Image().copy();
        DrawDiscardStack(100, 0);
        EXPECT_NE(back_->Image(), before) << size;
    }
    EXPECT_TRUE(game.PictureLoadFailures.isEmpty()) << game.PictureLoadFailures.join(", ").toStdString();
}

}  // namespace
}  // namespace dmbj::test
