// The backdrop behind the control strip, the Lifelike shoe and tray masks, and the rail's mask against its image.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "BuilderFixture.h"
#include "builder/StripMasks.h"
#include "builder/TablePainting.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "presentation/CardDrawing.h"

namespace dmbj::test {
namespace {

constexpr ColorRef Felt = RGB(10, 20, 30);
constexpr ColorRef White = RGB(255, 255, 255);

class StripMasks : public BuilderTest {
public:
    void TearDown() override {
        AttachBackBuffer(nullptr);
        SetBackBufferBlitWatch(nullptr);
    }
    // An empty back buffer of the table's size, attached.
    PictureSurface& Back(int w, int h) {
        back = std::make_unique<PictureSurface>(w, h, Felt);
        AttachBackBuffer(back.get());
        return *back;
    }
    std::unique_ptr<PictureSurface> back;
};

// Stripes from one pixel right of the strip's left edge, every second pixel, down to three rows above its inner
// bottom; white between them; the felt around.
TEST_F(StripMasks, BackdropIsStripedBehindTheStrip) {
    const struct {
        StripBox strip;
        int firstLine, lastLine, bottom;
    } table[] = {{{480, 160, 29}, 481, 637, 26},       // 640 x 480: up to L + Wc - 2 = 638, an even count
                 {{600.5, 199.5, 36.25}, 602, 798, 33},  // reals: lines from round(601.5) to round(798)
                 {{10, 7, 5}, 11, 15, 2}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.firstLine);
        PictureSurface& b = Back(800, 60);
        PaintStripBackdrop(b, row.strip);
        const int left = static_cast<int>(row.strip.left);
        EXPECT_EQ(b.Pixel(left - 1, 0), Felt);
        EXPECT_EQ(b.Pixel(row.firstLine - 1, 0), White);
        const int boxRight = static_cast<int>(RoundHalfEven(row.strip.left + row.strip.width - 2));
        for (int x = row.firstLine; x <= row.lastLine; x += 2) {
            ASSERT_EQ(b.Pixel(x, 0), 0u) << x;
            ASSERT_EQ(b.Pixel(x, row.bottom), 0u) << x;
            ASSERT_EQ(b.Pixel(x, row.bottom + 1), Felt) << x;
            if (x < boxRight) {
                ASSERT_EQ(b.Pixel(x + 1, row.bottom), White) << x;
            }
        }
        EXPECT_EQ(b.Pixel(boxRight + 1, 0), Felt);
    }
}

TEST_F(StripMasks, LifelikeTableHidesTheStripAndPaintsNoStripes) {
    Set(OptLifelike);
    game.TableWidth = 800;
    game.ControlStripWidth = 200;
    game.ControlStripHeight = 36;
    PictureSurface& b = Back(800, 550);
    game.CardMotion = 45;
    PlaceStripBackdropAndMasks();
    for (int x = 600; x < 800; ++x) ASSERT_EQ(b.Pixel(x, 5), Felt) << x;
    EXPECT_EQ(game.CardMotion, 0);
    Set(OptLifelike, false);
    PlaceStripBackdropAndMasks();
    EXPECT_EQ(b.Pixel(601, 5), 0u);
    EXPECT_EQ(b.DrawWidth(), 1);
}

TEST_F(StripMasks, TheTurningPictureTakesTheCardSizeWhenTheDealersCardsTurn) {
    Back(800, 550);
    FlipArea().SetPixelSize(10, 10);
    game.CardWidth = 71;
    game.CardHeight = 96;
    PlaceStripBackdropAndMasks();
    EXPECT_EQ(FlipArea().Width(), 10);  // not animated: it keeps its size
    Set(OptAnimateDealerCards);
    PlaceStripBackdropAndMasks();
    EXPECT_EQ(FlipArea().Width(), 71);
    EXPECT_EQ(FlipArea().Height(), 96);
}

TEST_F(StripMasks, MaskFilesBySize) {
    for (int size = 0; size < 6; ++size) {
        const QString n = size == 1 ? "3" : "4";
        EXPECT_EQ(StripMaskFile(0, size), "XTshoemask" + n + ".bmp");
        EXPECT_EQ(StripMaskFile(1, size), "XTshoemask" + n + "b.bmp");
        EXPECT_EQ(StripMaskFile(2, size), "XTdiscmask" + n + ".bmp");
        EXPECT_EQ(StripMaskFile(3, size), "XTdiscmask" + n + "b.bmp");
    }
}

// Each build loads the masks of its size, whatever the table: the shoe masks cover exactly the place where the
// shoe picture is laid, and the tray masks lie on the table at the tray's place.
TEST_F(StripMasks, BuildLoadsTheMasksOfItsSize) {
    for (int size = 1; size < 6; ++size) {
        SCOPED_TRACE(size);
        for (bool lifelike : {false, true}) {
            SetUp();
            Set(OptLifelike, lifelike);
            ASSERT_TRUE(Build(lifelike ? 0 : 2, size));
            const LifelikeHolders& p = LifelikePictures();
            const QRect table(0, 0, game.TableWidth, game.TableHeight);
            const QRect shoe = ShoePictureArea(size);
            EXPECT_EQ(QSize(p.picDCP2b.Width(), p.picDCP2b.Height()), shoe.size());
            EXPECT_EQ(QSize(p.PicDCP2d.Width(), p.PicDCP2d.Height()), shoe.size());
            const QSize tray(p.PicDCP2bx.Width(), p.PicDCP2bx.Height());
            EXPECT_EQ(tray, QSize(p.PicDCP2dx.Width(), p.PicDCP2dx.Height()));
            EXPECT_TRUE(table.contains(QRect(TrayPictureArea(size).topLeft(), tray)));
            EXPECT_EQ(tray, size == 1 ? QSize(109, 151) : QSize(140, 193));
        }
    }
}

// A mask that cannot be read asks Abort, Retry or Ignore; Ignore goes on with the next mask and leaves the box
// with the picture it had.
TEST_F(StripMasks, MissingMaskIsReportedAndTheOthersStillLoad) {
    QTemporaryDir dir;
    const QDir pictures(TablePictureFolder());
    for (const QString& name : pictures.entryList(QDir::Files))
        if (name != "XTshoemask3b.bmp") QFile::link(pictures.filePath(name), dir.filePath(name));
    ASSERT_TRUE(Build(0, 2));  // 1024 x 768: the masks of size 4
    game.DataPath = game.AppFolder = dir.path() + "/";
    dialogs.Answer(vbIgnore, "XTshoemask3b.bmp");
    ASSERT_TRUE(Build(0, 1));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    const LifelikeHolders& p = LifelikePictures();
    EXPECT_EQ(p.PicDCP2d.Width(), 293);  // still the mask of the 1024 table
    EXPECT_EQ(p.picDCP2b.Width(), 229);
    EXPECT_EQ(p.PicDCP2dx.Width(), 109);
}

// The rail along the bottom edge: each half of the mask is laid exactly where the same half of the image goes,
// whatever the pictures' width (here narrower or wider than half the table).
TEST_F(StripMasks, RailMaskRegistersWithItsImage) {
    const struct {
        int width, height;
        const char *mask, *image;
        int maskWidth;
    } table[] = {{1024, 704, "back5ar.bmp", "back5a.bmp", 600}, {1024, 704, "back5ar.bmp", "back5a.bmp", 480},
                 {800, 550, "back5ar800.bmp", "back5a800.bmp", 460}, {800, 550, "back5ar800.bmp", "back5a800.bmp", 380},
                 {640, 440, "back5ar.bmp", "back5a.bmp", 500}};
    for (const auto& row : table) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(row.width).arg(row.maskWidth).toStdString());
        QTemporaryDir dir;
        QImage mask(row.maskWidth, 90, QImage::Format_RGB32), image(row.maskWidth, 90, QImage::Format_RGB32);
        mask.fill(Qt::white);
        image.fill(Qt::black);
        for (int x = 0; x < row.maskWidth; ++x) {
            for (int y = 30; y < 90; ++y) {
                mask.setPixel(x, y, qRgb(0, 0, 0));
                image.setPixel(x, y, qRgb(200, 100, 50));
            }
        }
        ASSERT_TRUE(mask.save(dir.filePath(row.mask), "BMP"));
        ASSERT_TRUE(image.save(dir.filePath(row.image), "BMP"));
        ASSERT_TRUE(mask.save(dir.filePath("back5ar.bmp"), "BMP"));  // read first at every width
        game.DataPath = dir.path() + "/";
        game.TableWidth = row.width;
        game.TableHeight = row.height;
        PictureSurface& b = Back(row.width, row.height);
        std::vector<QRect> laid;
        SetBackBufferBlitWatch([&](const QRect& r) { laid.push_back(r); });
        build::PaintBottomEdgePictures();
        ASSERT_EQ(laid.size(), 4u);
        EXPECT_EQ(laid[0], laid[2]);
        EXPECT_EQ(laid[1], laid[3]);
        // No felt is darkened by a mask without its image: each pixel is the felt or the image's colour (where the
        // two halves do not overlap).
        if (row.width == 1024 && row.maskWidth > 512) continue;
        for (int x = 0; x < row.width; x += 7) {
            for (int y = row.height - 200; y < row.height; y += 3) {
                const ColorRef c = b.Pixel(x, y);
                ASSERT_TRUE(c == Felt || c == RGB(200, 100, 50)) << x << "," << y << " " << std::hex << c;
            }
        }
    }
}

}  // namespace
}  // namespace dmbj::test
