// Picture-box drawing: lines, boxes, circles, text, picture copies and picture files, in pixels and twips.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "platform/PictureSurface.h"

namespace dmbj {
namespace {

constexpr ColorRef White = RGB(255, 255, 255);
constexpr ColorRef Red = RGB(255, 0, 0);
constexpr ColorRef Blue = RGB(0, 0, 255);

// True when the pixel at (x, y) or one of its eight neighbours has the colour.
bool Near(const Picture& p, int x, int y, ColorRef c) {
    // The one-pixel tolerance lets curve tests pass whichever way the outline rounds.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (p.Pixel(x + dx, y + dy) == c) return true;
    return false;
}

int CountColour(const Picture& p, ColorRef c) {
    int n = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) n += p.Pixel(x, y) == c;
    return n;
}

TEST(PictureSurface, LineAndBoxesInTwipsLandOnWholePixels) {
    PictureSurface s(60, 40, White);
    s.SetScaleMode(ScaleMode::Twips);
    // There are 15 twips to a pixel: 60 x 15 = 900 and 40 x 15 = 600.
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 900);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 600);

    // 150 twips = 10 pixels.
    s.Line(150, 150, 450, 150, Red);
    EXPECT_EQ(s.Pixel(10, 10), Red);
    EXPECT_EQ(s.Pixel(30, 10), Red) << "both ends are drawn";
    EXPECT_EQ(s.Pixel(9, 10), White);
    EXPECT_EQ(s.Pixel(31, 10), White);
    EXPECT_EQ(s.Pixel(20, 11), White);
    // Drawing a line moves the current position to its end point, given in the surface's scale
    // units, not in pixels.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 450);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 150);

    s.Cls();
    s.Line(150, 300, 450, 450, Blue, LineForm::Box);  // pixels (10, 20) to (30, 30)
    for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 30}, {30, 30}, {20, 20}, {10, 25}})
        EXPECT_EQ(s.Pixel(x, y), Blue) << x << "," << y;
    EXPECT_EQ(s.Pixel(20, 25), White) << "a box is an outline while the fill is transparent";
    EXPECT_EQ(s.Pixel(31, 25), White);
    EXPECT_EQ(s.Pixel(20, 31), White);

    s.Cls();
    s.Line(450, 450, 150, 300, Blue, LineForm::FilledBox);  // corners in either order
    EXPECT_EQ(s.Pixel(20, 25), Blue);
    EXPECT_EQ(s.Pixel(10, 20), Blue);
    EXPECT_EQ(s.Pixel(30, 30), Blue);
    EXPECT_EQ(s.Pixel(9, 25), White);
    EXPECT_EQ(s.Pixel(31, 25), White);
    // Both edges count: x 10 to 30 is 21 pixels and y 20 to 30 is 11, so 231 in all.
    EXPECT_EQ(CountColour(s, Blue), 21 * 11);
}

TEST(PictureSurface, RealCornersRoundHalfToEven) {
    PictureSurface s(20, 20, White);
    // 2.5 goes down to 2, while 5.5 goes up to 6 and 3.5 up to 4. Rounding halves upwards would
    // start the box at 3.
    s.Line(2.5, 3.5, 5.5, 3.5, Red, LineForm::FilledBox);  // x 2..6, y 4
    EXPECT_EQ(s.Pixel(2, 4), Red);
    EXPECT_EQ(s.Pixel(6, 4), Red);
    EXPECT_EQ(s.Pixel(7, 4), White);
    EXPECT_EQ(s.Pixel(2, 3), White);
}

TEST(PictureSurface, DrawWidthThickensLines) {
    PictureSurface s(40, 40, White);
    // Five pixels centred on row 20 cover rows 18 to 22. The white checks at 15 and 25 leave some
    // slack for the line's edges.
    s.SetDrawWidth(5);
    s.Line(5, 20, 35, 20, Red);
    EXPECT_EQ(s.Pixel(20, 18), Red);
    EXPECT_EQ(s.Pixel(20, 22), Red);
    EXPECT_EQ(s.Pixel(20, 15), White);
    EXPECT_EQ(s.Pixel(20, 25), White);
}

TEST(PictureSurface, CircleWithAspectIsAnEllipse) {
    PictureSurface s(101, 101, White);
    s.Circle(50, 50, 40, Red, std::nullopt, std::nullopt, 0.5);  // 40 each side, 20 up and down
    EXPECT_TRUE(Near(s, 90, 50, Red));
    EXPECT_TRUE(Near(s, 10, 50, Red));
    EXPECT_TRUE(Near(s, 50, 30, Red));
    EXPECT_TRUE(Near(s, 50, 70, Red));
    EXPECT_FALSE(Near(s, 50, 10, Red)) << "the circle's full height is not drawn";
    EXPECT_FALSE(Near(s, 50, 90, Red));
    EXPECT_FALSE(Near(s, 50, 50, Red)) << "outline only";
    EXPECT_FALSE(Near(s, 94, 50, Red));

    // Above 1 the radius is the height and the width shrinks.
    s.Cls();
    // The height keeps the radius of 40 and the width is 40 / 2 = 20, so the outline crosses x =
    // 70 and not x = 90.
    s.Circle(50, 50, 40, Blue, std::nullopt, std::nullopt, 2.0);
    EXPECT_TRUE(Near(s, 50, 10, Blue));
    EXPECT_TRUE(Near(s, 50, 90, Blue));
    EXPECT_TRUE(Near(s, 70, 50, Blue));
    EXPECT_FALSE(Near(s, 90, 50, Blue));
}

TEST(PictureSurface, CircleInTwipsAndFilled) {
    PictureSurface s(60, 60, White);
    s.SetScaleMode(ScaleMode::Twips);
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(Blue);
    // The fill takes the fill colour and the outline the colour passed in, so the centre is blue
    // and the rim red.
    s.Circle(450, 450, 300, Red);  // centre (30, 30), radius 20 pixels
    EXPECT_EQ(s.Pixel(30, 30), Blue);
    EXPECT_TRUE(Near(s, 50, 30, Red));
    EXPECT_TRUE(Near(s, 30, 10, Red));
    EXPECT_EQ(s.Pixel(30, 5), White);
    // A circle leaves the current position at its centre, not on its rim.
    EXPECT_DOUBLE_EQ(s.CurrentX(), 450);
}

TEST(PictureSurface, ArcCoversOnlyItsAngles) {
    PictureSurface s(101, 101, White);
    // From 0 to a quarter turn, counter-clockwise: the upper right quarter.
    s.Circle(50, 50, 30, Red, 0.0, std::numbers::pi / 2);
    EXPECT_TRUE(Near(s, 80, 50, Red));
    EXPECT_TRUE(Near(s, 50, 20, Red));
    // The middle of the arc, at 45 degrees: 30 x 0.707 is about 21, so 50 + 21 = 71 across and 50
    // - 21 = 29 down, since y grows downwards.
    EXPECT_TRUE(Near(s, 71, 29, Red));
    EXPECT_FALSE(Near(s, 20, 50, Red));
    EXPECT_FALSE(Near(s, 50, 80, Red));
    EXPECT_FALSE(Near(s, 29, 71, Red));
    EXPECT_FALSE(Near(s, 65, 50, Red)) << "no radius without negative angles";
    // Negative angles draw the radii too.
    s.Cls();
    // The sign asks for the radius, and zero cannot carry one that a comparison would see, so the
    // start angle is a hair below zero.
    s.Circle(50, 50, 30, Red, -0.001, -std::numbers::pi / 2);
    // These two points lie halfway along the right and the upper radius, away from the arc itself.
    EXPECT_TRUE(Near(s, 65, 50, Red));
    EXPECT_TRUE(Near(s, 50, 35, Red));
}

TEST(PictureSurface, BackColourAndClsEraseTheDrawing) {
    PictureSurface s(10, 10, White);
    s.Line(0, 0, 9, 9, Red, LineForm::FilledBox);
    // Moves the position off zero, so that the last check shows the reset.
    s.SetCurrentX(5);
    s.SetBackColor(RGB(0, 128, 0));
    // The whole 10 x 10 surface takes the new colour, the red box included.
    EXPECT_EQ(CountColour(s, RGB(0, 128, 0)), 100);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
}

TEST(PictureSurface, TextMeasuresFollowTheScale) {
    PictureSurface pixels(10, 10), twips(10, 10);
    twips.SetScaleMode(ScaleMode::Twips);
    // Both surfaces get the same font, so only the scale can make their measures differ.
    for (PictureSurface* s : {&pixels, &twips}) {
        s->SetFontName(QStringLiteral("DejaVu Sans"));
        s->SetFontSize(12);
        s->SetFontBold(true);
    }
    const QString text = QStringLiteral("Hit 21");
    // A width of zero would satisfy the ratio below without proving anything.
    ASSERT_GT(pixels.TextWidth(text), 10);
    EXPECT_DOUBLE_EQ(twips.TextWidth(text), 15 * pixels.TextWidth(text));
    EXPECT_DOUBLE_EQ(twips.TextHeight(text), 15 * pixels.TextHeight(text));
    EXPECT_DOUBLE_EQ(pixels.TextHeight(QStringLiteral("a\nb")), 2 * pixels.TextHeight(QStringLiteral("a")));
    // Twelve points are sixteen pixels at 96 dots per inch.
    EXPECT_EQ(pixels.Font().pixelSize(), 16);
    EXPECT_TRUE(pixels.Font().bold());
}

TEST(PictureSurface, PrintWritesAtTheCurrentPositionAndMovesOn) {
    PictureSurface s(200, 60, White);
    s.SetForeColor(Red);
    s.SetFontSize(12);
    s.SetCurrentX(100);
    s.SetCurrentY(20);
    const double h = s.TextHeight(QStringLiteral("M"));
    const double w = s.TextWidth(QStringLiteral("MM"));
    // With false the position stays on the same line, just after the text.
    s.Print(QStringLiteral("MM"), false);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 100 + w);
    int inside = 0, outside = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            // Only pure red counts. Pixels blended at the edges of letters are skipped, so the
            // inside count rests on solid strokes.
            if (s.Pixel(x, y) != Red) continue;
            if (x >= 100 && x < 100 + w && y >= 20 && y < 20 + h) ++inside;
            else ++outside;
        }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
    // Without the second argument the line is ended: x returns to 0 and y moves down by one text
    // height, from 20 to 20 + h.
    s.Print(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 20 + h);
}

TEST(PictureSurface, OpaqueTextFillsItsCellWithTheBackColour) {
    PictureSurface s(100, 40, White);
    // Setting the back colour erases the surface, so it must come before the red box is drawn.
    s.SetBackColor(RGB(0, 0, 0));
    s.SetForeColor(White);
    s.SetFontTransparent(false);
    s.Line(0, 0, 99, 39, Red, LineForm::FilledBox);
    s.SetCurrentX(10);
    s.SetCurrentY(5);
    s.Print(QStringLiteral("i"), false);
    // The top-left corner of the letter's cell is filled black, while the pixel just left of it
    // keeps the red.
    EXPECT_EQ(s.Pixel(10, 5), RGB(0, 0, 0));
    EXPECT_EQ(s.Pixel(9, 5), Red);
}

TEST(PictureSurface, PaintPictureStretchesMirrorsAndCombines) {
    PictureSurface src(2, 1);
    src.Image().setPixel(0, 0, ToQRgb(Red));
    src.Image().setPixel(1, 0, ToQRgb(Blue));
    PictureSurface dst(6, 2, White);
    // Two source pixels stretched over four: x 0 and 1 become red, 2 and 3 blue, and x 4 is left
    // alone.
    dst.PaintPicture(src, 0, 0, 4.0, 1.0);
    EXPECT_EQ(dst.Pixel(1, 0), Red);
    EXPECT_EQ(dst.Pixel(2, 0), Blue);
    EXPECT_EQ(dst.Pixel(4, 0), White);
    // A negative width runs leftwards from x = 5, so the first source pixel lands at 5 and the
    // second at 4.
    dst.PaintPicture(src, 5, 1, -2.0, 1.0);
    EXPECT_EQ(dst.Pixel(5, 1), Red);
    EXPECT_EQ(dst.Pixel(4, 1), Blue);
    // A block of the source, combined with AND.
    dst.PaintPicture(src, 0, 1, 1.0, 1.0, 1.0, 0.0, 1.0, 1.0, SRCAND);
    // The target was white, which has all colour bits set, so AND leaves just the source's second
    // pixel, blue.
    EXPECT_EQ(dst.Pixel(0, 1), Blue);
}

TEST(PictureSurface, PaintPictureInTwips) {
    PictureSurface src(1, 1);
    src.Image().setPixel(0, 0, ToQRgb(Red));
    PictureSurface dst(10, 10, White);
    dst.SetScaleMode(ScaleMode::Twips);
    dst.PaintPicture(src, 30, 45, 45.0, 30.0);  // at (2, 3), 3 x 2 pixels
    // 45 / 15 = 3 wide by 30 / 15 = 2 high gives 6 pixels.
    EXPECT_EQ(CountColour(dst, Red), 6);
    EXPECT_EQ(dst.Pixel(2, 3), Red);
    EXPECT_EQ(dst.Pixel(4, 4), Red);
}

class PictureFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // One red corner on a blue field shows whether a picture was loaded flipped or shifted. Lossy
    // JPEG blurs such colours, so for that format only the size is compared exactly.
    void Write(const QString& name, const char* format, int w = 7, int h = 5) const {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 255));
        img.setPixel(0, 0, qRgb(255, 0, 0));
        ASSERT_TRUE(img.save(Path(name), format));
    }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, BmpDibAndJpegLoadWithTheirSize) {
    Write(QStringLiteral("set0c3.bmp"), "BMP");
    Write(QStringLiteral("rainbow.dib"), "BMP");
    Write(QStringLiteral("photo.jpg"), "JPG", 16, 8);
    PictureSurface s(2, 2);
    // The surface starts at 2 x 2 and takes on the size of a loaded picture.
    s.SetAutoSize(true);
    QString error;
    // The file on disk is set0c3.bmp, so the load must find it without regard to case.
    ASSERT_TRUE(s.LoadPicture(Path(QStringLiteral("SET0C3.BMP")), &error)) << error.toStdString();
    EXPECT_EQ(s.Width(), 7);
    EXPECT_EQ(s.Height(), 5);
    EXPECT_EQ(s.Pixel(0, 0), Red);
    EXPECT_EQ(s.Pixel(6, 4), Blue);
    ASSERT_TRUE(s.LoadPicture(Path(QStringLiteral("rainbow.dib")), &error)) << error.toStdString();
    EXPECT_EQ(s.Pixel(1, 0), Blue);
    ASSERT_TRUE(s.LoadPicture(Path(QStringLiteral("photo.jpg")), &error)) << error.toStdString();
    EXPECT_EQ(s.Width(), 16);
    EXPECT_EQ(s.Height(), 8);
    // Drawing over the picture and clearing shows the picture again; loading no picture empties the box.
    s.Line(0, 0, 15, 7, Red, LineForm::FilledBox);
    s.Cls();
    // The loaded picture is kept apart from what is drawn over it, which lets Cls bring it back.
    EXPECT_EQ(s.LoadedPicture().size(), QSize(16, 8));
    EXPECT_NE(s.Pixel(8, 4), Red);
    // An empty name is a request to unload and succeeds.
    ASSERT_TRUE(s.LoadPicture(QString(), &error));
    EXPECT_TRUE(s.LoadedPicture().isNull());
    EXPECT_EQ(s.Pixel(8, 4), s.BackColor());
}

TEST_F(PictureFiles, MissingOrUnreadableFileIsReported) {
    QFile junk(Path(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture");
    // Closing writes the bytes out, so the load below reads the full file.
    junk.close();
    QFile empty(Path(QStringLiteral("empty.bmp")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    // The green background makes visible any change a failed load would make.
    PictureSurface s(3, 3, RGB(0, 128, 0));
    for (const char* name : {"nothere.bmp", "junk.bmp", "empty.bmp"}) {
        QString error;
        EXPECT_FALSE(s.LoadPicture(Path(QString::fromLatin1(name)), &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_TRUE(error.contains(QString::fromLatin1(name))) << error.toStdString();
        EXPECT_EQ(s.Width(), 3) << "a failed load leaves the picture as it was";
        EXPECT_EQ(s.Pixel(1, 1), RGB(0, 128, 0));
    }
    // Read directly, an empty name yields no picture, whereas LoadPicture on a surface takes it as
    // unloading.
    EXPECT_FALSE(LoadPictureFile(QString()).has_value());
}

TEST(PictureSurface, FiguresFarOutsideOrNotANumberNeitherCrashNorHold) {
    // Measures from a damaged record or a division by nothing must neither crash nor hold the program.
    PictureSurface s(20, 10, White);
    s.SetScaleMode(ScaleMode::Pixels);
    const double nan = std::nan("");
    const double huge = 1e300;
    // A huge pen together with a huge length is tried first, then the same line with a pen of one
    // pixel.
    s.SetDrawWidth(1000000);
    s.Line(-huge, 5, huge, 5, Red);
    s.SetDrawWidth(1);
    s.Line(-huge, 5, huge, 5, Red);
    s.Line(nan, nan, nan, nan, Red);
    s.Line(nan, 1, 5, 1, Red, LineForm::FilledBox);
    s.Circle(10, 5, huge, Red);
    s.Circle(nan, 5, 3, Red);
    s.Circle(10, 5, nan, Red);
    s.Circle(10, 5, 3, Red, 0.0, nan, nan);
    for (double aspect : {0.0, huge, -huge, nan}) s.Circle(10, 5, 3, Red, std::nullopt, std::nullopt, aspect);
    // The surface still draws: a line running far out on both sides shows the part inside.
    s.Cls();
    s.Line(-100000, 6, 100000, 6, Red);
    EXPECT_EQ(s.Pixel(0, 6), Red);
    EXPECT_EQ(s.Pixel(19, 6), Red);
    // One row across the full width of 20 and nothing else.
    EXPECT_EQ(CountColour(s, Red), 20);
}

}  // namespace
}  // namespace dmbj
