// Block transfers, raster operations, handles and graphics slots.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Gdi.h"
#include "platform/GraphicsSlots.h"
#include "platform/Picture.h"

namespace dmbj {
namespace {

// A picture whose pixels are given row by row.
void Paint(Picture& p, const std::vector<std::vector<ColorRef>>& rows) {
    // Needs at least one row. The first row sets the width, so the other rows should have the same
    // length. Resizing here means the size a picture was created with does not matter.
    p.Resize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x)
            p.Image().setPixel(x, y, ToQRgb(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
}

std::vector<ColorRef> Row(const Picture& p, int y) {
    std::vector<ColorRef> out;
    for (int x = 0; x < p.Width(); ++x) out.push_back(p.Pixel(x, y));
    return out;
}

// Four colours that differ in each channel, so a pixel that lands in the wrong place or gets mixed
// with another shows up in a comparison.
constexpr ColorRef A = RGB(10, 20, 30), B = RGB(40, 50, 60), C = RGB(70, 80, 90), D = RGB(100, 110, 120);
constexpr ColorRef Z = RGB(1, 1, 1);  // the untouched background

TEST(Colors, RedInTheLowByte) {
    // The value is red + green x 256 + blue x 65536, so full red is 255 and full blue is 0xFF0000.
    EXPECT_EQ(RGB(255, 0, 0), 255);
    EXPECT_EQ(RGB(0, 0, 255), 0xFF0000);
    EXPECT_EQ(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    EXPECT_EQ(FromQColor(QColor(200, 100, 50)), RGB(200, 100, 50));
    // The display shows every colour, whichever window asks: no low-colour notice.
    EXPECT_EQ(GetNearestColor(0, RGB(240, 232, 208)), 13691120);
}

// The brush counts only for operations that use a pattern; the others carry 0 there.
struct RopCase {
    const char* name;
    RasterOp rop;
    ColorRef brush;
    ColorRef expected;
};

TEST(BitBlt, EveryRasterOperationOnOnePixel) {
    const ColorRef s = RGB(0x0F, 0xF0, 0x33), d = RGB(0x55, 0x55, 0xAA);
    // Each channel is worked out bit by bit. For red, with source 0x0F and destination 0x55:
    // SRCAND gives 0x05, SRCERASE (source and not destination) gives 0x0F & 0xAA = 0x0A, and
    // MERGEPAINT (not source, or destination) gives 0xF0 | 0x55 = 0xF5.
    const RopCase cases[] = {
        {"SRCCOPY", SRCCOPY, 0, RGB(0x0F, 0xF0, 0x33)},
        {"SRCAND", SRCAND, 0, RGB(0x05, 0x50, 0x22)},
        {"SRCPAINT", SRCPAINT, 0, RGB(0x5F, 0xF5, 0xBB)},
        {"SRCINVERT", SRCINVERT, 0, RGB(0x5A, 0xA5, 0x99)},
        {"NOTSRCCOPY", NOTSRCCOPY, 0, RGB(0xF0, 0x0F, 0xCC)},
        {"SRCERASE", SRCERASE, 0, RGB(0x0A, 0xA0, 0x11)},
        {"NOTSRCERASE", NOTSRCERASE, 0, RGB(0xA0, 0x0A, 0x44)},
        {"MERGEPAINT", MERGEPAINT, 0, RGB(0xF5, 0x5F, 0xEE)},
        {"DSTINVERT", DSTINVERT, 0, RGB(0xAA, 0xAA, 0x55)},
        {"BLACKNESS", BLACKNESS, 0, RGB(0, 0, 0)},
        {"WHITENESS", WHITENESS, 0, RGB(0xFF, 0xFF, 0xFF)},
        {"PATCOPY", PATCOPY, RGB(1, 2, 3), RGB(1, 2, 3)},
        {"PATINVERT", PATINVERT, RGB(0xFF, 0x00, 0x0F), RGB(0xAA, 0x55, 0xA5)},
        {"MERGECOPY", MERGECOPY, RGB(0xFF, 0x0F, 0xF0), RGB(0x0F, 0x00, 0x30)},
        {"PATPAINT", PATPAINT, RGB(0x00, 0x00, 0x01), RGB(0xF5, 0x5F, 0xEF)},
    };
    for (const RopCase& c : cases) {
        // The pixel under test sits at x = 1 in both pictures with background beside it, so a copy
        // that ignores its offsets or spills over its width changes a Z.
        Picture src(2, 1), dst(3, 1);
        Paint(src, {{Z, s}});
        Paint(dst, {{Z, d, Z}});
        // The brush colour is kept by the DC, not passed to BitBlt, so it has to be set before the
        // transfer.
        SetBrushColor(dst.hDC(), c.brush);
        ASSERT_TRUE(BitBlt(dst.hDC(), 1, 0, 1, 1, src.hDC(), 1, 0, c.rop)) << c.name;
        EXPECT_EQ(dst.Pixel(1, 0), c.expected) << c.name;
        EXPECT_EQ(dst.Pixel(0, 0), Z) << c.name;
        EXPECT_EQ(dst.Pixel(2, 0), Z) << c.name;
        // The operation must touch colour only. Inverting or xoring the alpha byte along with the
        // rest would turn an opaque pixel transparent.
        EXPECT_EQ(qAlpha(dst.Image().pixel(1, 0)), 255) << c.name;
    }
}

TEST(BitBlt, MaskThenImageDrawsOnlyTheSprite) {
    // A 3 x 1 sprite whose middle pixel is transparent: mask white there, image black there.
    Picture mask(3, 1), image(3, 1), table(3, 1);
    Paint(mask, {{RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)}});
    Paint(image, {{A, RGB(0, 0, 0), B}});
    Paint(table, {{C, D, C}});
    // The mask goes first: black clears the pixels under the sprite to 0 and white keeps D. The
    // xor then puts A and B onto the zeros and leaves D as it is, since D ^ 0 = D. In the other
    // order the mask would wipe out the image just drawn.
    BitBlt(table.hDC(), 0, 0, 3, 1, mask.hDC(), 0, 0, SRCAND);
    BitBlt(table.hDC(), 0, 0, 3, 1, image.hDC(), 0, 0, SRCINVERT);
    EXPECT_EQ(Row(table, 0), (std::vector<ColorRef>{A, D, B}));
}

TEST(BitBlt, PartsOutsideEitherPictureCopyNothing) {
    Picture src(2, 2), dst(4, 4);
    Paint(src, {{A, B}, {C, D}});
    dst.Fill(Z);
    // The block starts one pixel above and left of the source: only the source's pixels arrive.
    ASSERT_TRUE(BitBlt(dst.hDC(), 0, 0, 3, 3, src.hDC(), -1, -1, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{Z, Z, Z, Z}));
    EXPECT_EQ(Row(dst, 1), (std::vector<ColorRef>{Z, A, B, Z}));
    EXPECT_EQ(Row(dst, 2), (std::vector<ColorRef>{Z, C, D, Z}));
    // A destination partly left of and below the picture keeps the part inside.
    dst.Fill(Z);
    // Source column 0 falls at x = -1 and source row 1 at y = 4, both outside, so B at (0, 3) is
    // the one pixel that arrives.
    ASSERT_TRUE(BitBlt(dst.hDC(), -1, 3, 2, 2, src.hDC(), 0, 0, SRCCOPY));
    EXPECT_EQ(Row(dst, 3), (std::vector<ColorRef>{B, Z, Z, Z}));
    // Wholly outside: nothing happens, and it is not an error.
    dst.Fill(Z);
    EXPECT_TRUE(BitBlt(dst.hDC(), 10, 10, 2, 2, src.hDC(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.hDC(), 0, 0, 2, 2, src.hDC(), 5, 0, SRCCOPY));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Row(dst, y), (std::vector<ColorRef>{Z, Z, Z, Z}));
}

TEST(StretchBlt, HugeSizesOnlyTouchThePicture) {
    // Sizes far beyond any picture (as a damaged measure could give) cost no more than the picture itself.
    Picture src(1, 1, A), dst(4, 2, Z);
    // The block runs from -1000000000 to 1000000000, so all four columns lie inside it and take
    // the single source pixel.
    ASSERT_TRUE(StretchBlt(dst.hDC(), -1000000000, 0, 2000000000, 1, src.hDC(), 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{A, A, A, A}));
    EXPECT_EQ(Row(dst, 1), (std::vector<ColorRef>{Z, Z, Z, Z}));
    // Negative sizes run left from column 3 and up from row 1, which covers the whole picture. Row
    // 0 already held A.
    ASSERT_TRUE(StretchBlt(dst.hDC(), 3, 1, -2147483647, -2147483647, src.hDC(), 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(Row(dst, 1), (std::vector<ColorRef>{A, A, A, A}));
    dst.Fill(Z);
    // Start plus width passes the 32-bit range here, so the clipping has to cope with such sums.
    // The block begins far right of the picture and draws nothing.
    ASSERT_TRUE(BitBlt(dst.hDC(), 2147483000, 0, 2147483647, 2147483647, src.hDC(), 0, 0, SRCCOPY));
    // Source and destination are shifted by the same amount, so source pixel 0 still meets
    // destination pixel 0 and only that one is copied.
    ASSERT_TRUE(BitBlt(dst.hDC(), -2147483000, 0, 2147483647, 1, src.hDC(), -2147483000, 0, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{A, Z, Z, Z}));
}

TEST(BitBlt, OverlappingMoveWithinOnePicture) {
    Picture p(4, 1);
    Paint(p, {{A, B, C, D}});
    // The result is as if the source had been read in full before writing. Copying pixel by pixel
    // from the left would read back what it had just written and give A, A, A, A.
    BitBlt(p.hDC(), 1, 0, 3, 1, p.hDC(), 0, 0, SRCCOPY);
    EXPECT_EQ(Row(p, 0), (std::vector<ColorRef>{A, A, B, C}));
}

TEST(StretchBlt, NegativeWidthMirrorsLeftOfTheCorner) {
    Picture src(3, 1), dst(6, 1);
    Paint(src, {{A, B, C}});
    dst.Fill(Z);
    // The corner pixel belongs to the block: A lands at x = 4, B at 3 and C at 2.
    ASSERT_TRUE(StretchBlt(dst.hDC(), 4, 0, -3, 1, src.hDC(), 0, 0, 3, 1, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{Z, Z, C, B, A, Z}));
}

TEST(StretchBlt, NegativeHeightMirrorsUpwardAndBothTurnHalfRound) {
    Picture src(2, 2), dst(2, 3);
    Paint(src, {{A, B}, {C, D}});
    dst.Fill(Z);
    // The first source row lands on y = 2 and the second on y = 1, so row 0 keeps its background.
    ASSERT_TRUE(StretchBlt(dst.hDC(), 0, 2, 2, -2, src.hDC(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{Z, Z}));
    EXPECT_EQ(Row(dst, 1), (std::vector<ColorRef>{C, D}));
    EXPECT_EQ(Row(dst, 2), (std::vector<ColorRef>{A, B}));

    Picture turned(2, 2);
    // Both axes run backwards from (1, 1): A lands at (1, 1) and D at (0, 0), which is a half
    // turn.
    ASSERT_TRUE(StretchBlt(turned.hDC(), 1, 1, -2, -2, src.hDC(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(Row(turned, 0), (std::vector<ColorRef>{D, C}));
    EXPECT_EQ(Row(turned, 1), (std::vector<ColorRef>{B, A}));
}

TEST(StretchBlt, MirroredPastTheEdgeKeepsThePartInside) {
    // A corner at the picture's width: the source's first column falls outside and is dropped.
    Picture src(3, 1), dst(4, 1);
    Paint(src, {{A, B, C}});
    dst.Fill(Z);
    ASSERT_TRUE(StretchBlt(dst.hDC(), 4, 0, -3, 1, src.hDC(), 0, 0, 3, 1, SRCCOPY));
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{Z, Z, C, B}));
}

TEST(StretchBlt, NearestNeighbour) {
    Picture src(4, 1), big(8, 1), small(2, 1), odd(3, 1);
    Paint(src, {{A, B, C, D}});
    StretchBlt(big.hDC(), 0, 0, 8, 1, src.hDC(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(Row(big, 0), (std::vector<ColorRef>{A, A, B, B, C, C, D, D}));
    // Shrinking takes the source pixel under each destination pixel's centre.
    StretchBlt(small.hDC(), 0, 0, 2, 1, src.hDC(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(Row(small, 0), (std::vector<ColorRef>{B, D}));
    // The scale is 2/3, so the centres 0.5, 1.5 and 2.5 map to about 0.33, 1 and 1.67, that is
    // source pixels 0, 1 and 1.
    StretchBlt(odd.hDC(), 0, 0, 3, 1, src.hDC(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(Row(odd, 0), (std::vector<ColorRef>{A, B, B}));
}

TEST(StretchBlt, RasterOperationsApplyWhileStretching) {
    Picture src(1, 1), dst(2, 1);
    Paint(src, {{RGB(0x0F, 0x0F, 0x0F)}});
    Paint(dst, {{RGB(0xFF, 0x00, 0x33), RGB(0x01, 0x02, 0x03)}});
    StretchBlt(dst.hDC(), 0, 0, 2, 1, src.hDC(), 0, 0, 1, 1, SRCAND);
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{RGB(0x0F, 0x00, 0x03), RGB(0x01, 0x02, 0x03)}));
    // Works on what the SRCAND above left behind: 0x0F ^ 0x0F = 0x00, 0x00 ^ 0x0F = 0x0F and 0x03
    // ^ 0x0F = 0x0C.
    StretchBlt(dst.hDC(), 0, 0, 2, 1, src.hDC(), 0, 0, 1, 1, SRCINVERT);
    EXPECT_EQ(Row(dst, 0), (std::vector<ColorRef>{RGB(0x00, 0x0F, 0x0C), RGB(0x0E, 0x0D, 0x0C)}));
}

TEST(StretchBlt, ModeIsAcceptedAndKept) {
    Picture p(1, 1);
    // The call returns the mode that was set before, and a new picture's DC starts at
    // BLACKONWHITE. A return of 0 means the mode or the DC was refused.
    EXPECT_EQ(SetStretchBltMode(p.hDC(), COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(p.hDC()), COLORONCOLOR);
    EXPECT_EQ(SetStretchBltMode(p.hDC(), 99), 0);
    EXPECT_EQ(SetStretchBltMode(0, COLORONCOLOR), 0);
}

TEST(Handles, MemoryDcLifecycle) {
    // The count takes in objects made elsewhere too, so the check at the end is relative to this
    // value.
    const int before = LiveGdiObjectCount();
    Picture screen(10, 10), art(2, 1);
    Paint(art, {{A, B}});
    const GdiHandle bmp = CreateCompatibleBitmap(screen.hDC(), 2, 1);
    const GdiHandle dc = CreateCompatibleDC(screen.hDC());
    ASSERT_GT(bmp, 0);
    ASSERT_GT(dc, 0);
    // Selecting returns the bitmap that was in the DC until now. It has to be kept, because
    // putting it back is how bmp is let go later.
    const GdiHandle stock = SelectObject(dc, bmp);
    ASSERT_GT(stock, 0);
    EXPECT_TRUE(BitBlt(dc, 0, 0, 2, 1, art.hDC(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(screen.hDC(), 5, 5, 2, 1, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(screen.Pixel(6, 5), B);

    EXPECT_FALSE(DeleteObject(bmp)) << "a bitmap selected into a DC cannot be deleted";
    const GdiHandle otherDc = CreateCompatibleDC(0);
    EXPECT_EQ(SelectObject(otherDc, bmp), 0) << "a bitmap lives in one DC at a time";
    EXPECT_TRUE(DeleteDC(otherDc));
    // The order matters: the stock bitmap goes back in first, which releases bmp, and only then
    // does DeleteObject accept it.
    EXPECT_EQ(SelectObject(dc, stock), bmp);
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteDC(dc));

    // Freed handles are harmless.
    EXPECT_FALSE(DeleteObject(bmp));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, art.hDC(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(screen.hDC(), 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(SelectObject(dc, stock), 0);
    EXPECT_FALSE(TextOut(dc, 0, 0, QStringLiteral("x"), 1));
    EXPECT_FALSE(BitBlt(0, 0, 0, 1, 1, art.hDC(), 0, 0, SRCCOPY));

    // A picture's own DC and bitmap belong to it.
    EXPECT_FALSE(DeleteDC(screen.hDC()));
    EXPECT_FALSE(DeleteObject(screen.Bitmap()));
    EXPECT_EQ(screen.Pixel(6, 5), B);
    // Two pictures with one DC and one bitmap each make 4; the bitmap and the two DCs made by hand
    // have all been given back.
    EXPECT_EQ(LiveGdiObjectCount(), before + 4) << "only the two pictures' DCs and bitmaps remain";
}

TEST(Handles, BadSizesAndDcsGiveNoBitmap) {
    Picture screen(1, 1);
    EXPECT_EQ(CreateCompatibleBitmap(screen.hDC(), 0, 5), 0);
    EXPECT_EQ(CreateCompatibleBitmap(screen.hDC(), 5, -1), 0);
    EXPECT_EQ(CreateCompatibleBitmap(screen.hDC(), 100000, 10), 0);
    EXPECT_EQ(CreateCompatibleBitmap(123456789, 5, 5), 0);
    EXPECT_EQ(CreateCompatibleDC(123456789), 0);
}

TEST(GraphicsSlots, MakeCopiesTheHolderAndFreeingAllLeavesNothing) {
    const int before = LiveGdiObjectCount();
    Picture screen(10, 10), holder(3, 2);
    Paint(holder, {{A, B, C}, {D, A, B}});
    // Counted after Paint has resized the holder, so later differences come from the slots alone.
    const int withPictures = LiveGdiObjectCount();
    // The empty braces set every handle to 0, the value that marks an unused slot; making a slot
    // frees whatever it finds there.
    SlotHandles bitmaps{}, saved{};
    GdiHandle cardDc = 0, markerDc = 0, spareDc = 0;

    ASSERT_TRUE(MakeGraphicsSlot(bitmaps, saved, 0, cardDc, screen.hDC(), holder.hDC(), 3, 2));
    ASSERT_TRUE(MakeGraphicsSlot(bitmaps, saved, 3, markerDc, screen.hDC(), holder.hDC(), 3, 2));
    // Making a slot again frees what it held first: one bitmap and one DC per slot.
    ASSERT_TRUE(MakeGraphicsSlot(bitmaps, saved, 0, cardDc, screen.hDC(), holder.hDC(), 3, 2));
    // Three calls but two slots, at one bitmap and one DC each, so 4 objects.
    EXPECT_EQ(LiveGdiObjectCount(), withPictures + 4);
    EXPECT_GT(bitmaps[0], 0);
    EXPECT_GT(saved[0], 0);
    BitBlt(screen.hDC(), 0, 0, 3, 2, cardDc, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.Pixel(2, 1), B);

    // Slot 8 was not made and its DC is 0, which shows that the list may name empty slots.
    FreeGraphicsSlots(bitmaps, saved, {{3, &markerDc}, {8, &spareDc}, {0, &cardDc}});
    EXPECT_EQ(bitmaps[0], 0);
    EXPECT_EQ(bitmaps[3], 0);
    EXPECT_EQ(cardDc, 0);
    EXPECT_EQ(markerDc, 0);
    EXPECT_EQ(LiveGdiObjectCount(), withPictures);
    // A second free finds every handle at 0 and does nothing.
    FreeGraphicsSlots(bitmaps, saved, {{3, &markerDc}, {8, &spareDc}, {0, &cardDc}});
    EXPECT_EQ(LiveGdiObjectCount(), withPictures);
    EXPECT_GT(withPictures, before);
}

TEST(GraphicsSlots, TemporarySlotRoundTrip) {
    // Make a bitmap and a DC by hand, draw through them, free them by the slot rule.
    Picture screen(4, 4), holder(2, 2);
    Paint(holder, {{A, B}, {C, D}});
    SlotHandles bitmaps{}, saved{};
    const int before = LiveGdiObjectCount();
    bitmaps[7] = CreateCompatibleBitmap(screen.hDC(), 2, 2);
    GdiHandle dc = CreateCompatibleDC(screen.hDC());
    // The slot rule needs the DC's former bitmap in saved, so that freeing can select it back
    // before deleting the slot's own bitmap.
    saved[7] = SelectObject(dc, bitmaps[7]);
    BitBlt(dc, 0, 0, 2, 2, holder.hDC(), 0, 0, SRCCOPY);
    // The half turn puts the last source pixel, D, at (0, 0).
    StretchBlt(screen.hDC(), 1, 1, -2, -2, dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(screen.Pixel(0, 0), D);
    FreeGraphicsSlot(bitmaps, saved, 7, dc);
    EXPECT_EQ(bitmaps[7], 0);
    EXPECT_EQ(dc, 0);
    EXPECT_EQ(LiveGdiObjectCount(), before);
}

TEST(TextOut, WritesInTheDcColourAndReportsBadHandles) {
    Picture p(60, 20, RGB(255, 255, 255));
    SetTextColor(p.hDC(), RGB(255, 0, 0));
    SetBkMode(p.hDC(), TRANSPARENT);
    ASSERT_TRUE(TextOut(p.hDC(), 2, 2, QStringLiteral("WWWW"), 2));
    int red = 0, other = 0;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            const ColorRef c = p.Pixel(x, y);
            // Only exact matches count. Smoothed edges would be mixtures of red and white and end
            // up in other, which must stay 0.
            if (c == RGB(255, 0, 0)) ++red;
            else if (c != RGB(255, 255, 255)) ++other;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0) << "text is drawn in one colour, without smoothing";
    // Only two characters were written: the right part stays blank.
    for (int y = 0; y < p.Height(); ++y) EXPECT_EQ(p.Pixel(40, y), RGB(255, 255, 255));
}

}  // namespace
}  // namespace dmbj
