// The control strip: its art and card symbol by table size and dealer side, and the mark at the cut card.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/CardImages.h"
#include "geometry/ControlStrip.h"
#include "geometry/TablePictures.h"
#include "platform/Picture.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::test {
namespace {

// Three different channel values show up a mix-up of red and blue, and a blue of 3 matches neither
// art tag (10 and 20), so a marked pixel can't be taken for art.
constexpr ColorRef Mark = RGB(1, 2, 3);

// An art picture whose every pixel tells its place and the picture: red = x & 255, green = y & 255, blue = tag.
std::unique_ptr<Picture> Art(int tag) {
    auto p = std::make_unique<Picture>(600, 400, RGB(0, 0, 0));
    QImage& img = *DcImage(p->hDC());
    // Red and green wrap at 256, so art pixels 256 apart look alike: source column 267 gives red
    // 11. Expected colours must go through the same masking.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x & 255, y & 255, tag));
    return p;
}

// Each test draws into an in-memory strip and reads pixels back. SetUp resets the game and its
// art, Strip then sets the table size, dealer side and a fresh target, and only after both may
// DrawControlStrip run. Because each pixel's colour encodes its source, one comparison proves both
// the picture and the offset that were copied.
class ControlStrip : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
        game.CurrentPlayer.MarkColor = static_cast<std::int32_t>(Mark);
        game.ChipArtRow2 = 40;
        pip = Art(10);
        headOn = Art(20);
        game.PipImageDC = pip->hDC();
        game.HeadOnMarksDC = headOn->hDC();
        CardArtPictures().cardarea.SetPixelSize(100, 100);
        game.CardsPerDeck = 52;
        game.DecksInPlay = 6;
        game.Penetration = 75;
        // Far below the cut depth of 234 (312 cards at 75 percent), so a test that leaves this
        // alone draws no mark.
        game.CardsDealt = 10;
    }
    // The targets hold the strip's DC and a callback that captures this fixture; both must be
    // dropped before the fixture goes away.
    void TearDown() override { TableTargets() = TableDrawTargets{}; }

    void Strip(int size, DealerSide side, int w = 200, int h = 36) {
        game.CurrentPlayer.TableSize = static_cast<std::int16_t>(size);
        game.CurrentDealerSide = side;
        // White has a blue of 255, which neither art tag uses, so a pixel left undrawn fails the
        // comparison. The previous picture is destroyed here, which is why the target's DC is set
        // again next.
        strip = std::make_unique<Picture>(w, h, RGB(255, 255, 255));
        TableTargets().Strip = strip->hDC();
        TableTargets().StripScaleWidth = w;
        TableTargets().StripScaleHeight = h;
        refreshes = 0;
        TableTargets().RefreshStrip = [this] { ++refreshes; };
    }
    // qRgb sets the alpha byte, so it is masked off here and in the expected values to compare
    // colour alone.
    QRgb At(int x, int y) const { return DcImage(strip->hDC())->pixel(x, y) & 0xFFFFFFu; }
    static QRgb ArtPixel(int x, int y, int tag) { return qRgb(x & 255, y & 255, tag) & 0xFFFFFFu; }

    std::unique_ptr<Picture> pip, headOn, strip;
    int refreshes = 0;
};

TEST_F(ControlStrip, SymbolPlacesByTableSizeAndSide) {
    struct Case {
        int size;
        bool left;
        int sourceX;
        // Place is given as x, y, width and height, Mark as two inclusive corners. The two needn't
        // cover the same area: at size 1 on the left both are 11 by 16, while at the top the mark
        // reaches row 26, one below the symbol.
        QRect place, mark;
    };
    const Case cases[] = {
        {0, true, 211, {148, 8, 9, 13}, {QPoint(148, 8), QPoint(157, 21)}},
        {0, false, 211, {2, 8, 9, 13}, {QPoint(2, 8), QPoint(11, 21)}},
        {1, true, 265, {185, 10, 11, 16}, {QPoint(185, 10), QPoint(195, 25)}},
        {1, false, 265, {3, 10, 11, 16}, {QPoint(3, 10), QPoint(13, 26)}},
        {2, true, 338, {238, 12, 14, 21}, {QPoint(238, 12), QPoint(251, 32)}},
        {2, false, 338, {3, 12, 14, 21}, {QPoint(3, 12), QPoint(16, 33)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.left ? " left" : " top"));
        const StripSymbol s = ControlStripSymbol(c.size, c.left);
        EXPECT_EQ(s.SourceX, c.sourceX);
        EXPECT_EQ(s.Place, c.place);
        EXPECT_EQ(s.Mark, c.mark);
    }
    for (int size : {3, 4, 5}) EXPECT_TRUE(ControlStripSymbol(size, true).Place.isEmpty());
}

// The background comes from the art row below the pips, the symbol from the top of the art picture.
TEST_F(ControlStrip, BackgroundAndSymbolBySide) {
    struct Case {
        const char* name;
        DealerSide side;
        bool headsUp;
        int size;
        QPoint backSource;
        // The background keeps tag 10 throughout. Only the symbol switches to the heads-up art,
        // and in these cases only with the dealer at the top and a size above 0.
        int backTag, symbolTag;
    };
    const Case cases[] = {
        {"top", DealerSide::Top, false, 1, {1, 40}, 10, 10},
        {"right", DealerSide::Right, false, 1, {1, 40}, 10, 10},
        {"left", DealerSide::Left, false, 1, {2, 40 + 36 + 2}, 10, 10},
        {"left, Heads-Up", DealerSide::Left, true, 1, {2, 40 + 36 + 2}, 10, 10},
        {"top, Heads-Up", DealerSide::Top, true, 1, {1, 40}, 20, 20},
        {"top, Heads-Up, smallest", DealerSide::Top, true, 0, {1, 40}, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, off as well as on, because the game isn't reset between cases.
        SetOption(OptHeadsUp, c.headsUp);
        Strip(c.size, c.side);
        DrawControlStrip();
        const StripSymbol s = ControlStripSymbol(c.size, c.side == DealerSide::Left);
        // A corner of the strip away from the symbol shows the background.
        const QPoint probe = c.side == DealerSide::Left ? QPoint(5, 30) : QPoint(190, 30);
        // With the dealer at the top, probe (190, 30) comes from art pixel (191, 70); at the left,
        // (5, 30) comes from (7, 108), as the row starts at 40 + 36 + 2 = 78.
        EXPECT_EQ(At(probe.x(), probe.y()), ArtPixel(c.backSource.x() + probe.x(), c.backSource.y() + probe.y(), c.backTag));
        EXPECT_EQ(At(s.Place.left() + 2, s.Place.top() + 3), ArtPixel(s.SourceX + 2, 3, c.symbolTag));
        EXPECT_FALSE(game.NewShoeDue);
        EXPECT_EQ(refreshes, 1);
    }
}

TEST_F(ControlStrip, CutDepthRoundsToTheNearestCard) {
    struct Case {
        int decks, penetration, depth;
    };
    // Three decks at 66 percent give 102.96, so 103 rules out truncation; the 25.48 further down
    // rules out rounding up.
    const Case cases[] = {{1, 75, 39}, {3, 66, 103}, {6, 75, 234}, {2, 25, 26}};
    for (const Case& c : cases) {
        game.DecksInPlay = c.decks;
        game.Penetration = c.penetration;
        EXPECT_EQ(CutCardDepth(), c.depth) << c.decks << " decks at " << c.penetration;
    }
    game.CardsPerDeck = 52;
    game.DecksInPlay = 1;
    game.Penetration = 49;  // 25.48
    EXPECT_EQ(CutCardDepth(), 25);
}

TEST_F(ControlStrip, TheCutCardIsMarkedOnlyWhenItIsReachedNow) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool marked;
    };
    const Case cases[] = {
        {"at the cut depth", [] {}, true},
        {"one card before", [] { --game.CardsDealt; }, false},
        {"rounds per shoe", [] { game.CurrentPlayer.RoundsPerShoe = 5; }, false},
        {"no cut-card warning", [] { SetOption(OptNoCutCardWarning, true); }, false},
        {"cut card already out", [] { game.CutCardOut = 4; }, false},
        {"shuffle decided", [] { game.ShuffleRequested = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's change. It must come before Strip, since it also clears the
        // table size and dealer side.
        SetUp();
        Strip(1, DealerSide::Top);
        // Set before the case's change runs, so that "one card before" ends at 233 of 234.
        game.CardsDealt = CutCardDepth();
        c.change();
        DrawControlStrip();
        EXPECT_EQ(game.NewShoeDue, c.marked);
        const StripSymbol s = ControlStripSymbol(1, false);
        // Right and bottom are inclusive, so this is the mark's last pixel, (13, 26), just below
        // the symbol's own last row.
        const QRgb corner = At(s.Mark.right(), s.Mark.bottom());
        if (c.marked) {
            EXPECT_EQ(corner, qRgb(1, 2, 3) & 0xFFFFFFu);
            EXPECT_EQ(At(s.Mark.left(), s.Mark.top()), qRgb(1, 2, 3) & 0xFFFFFFu);
        } else {
            EXPECT_NE(corner, qRgb(1, 2, 3) & 0xFFFFFFu);
        }
        // Past the mark the background stays.
        EXPECT_EQ(At(s.Mark.right() + 1, s.Mark.top()), ArtPixel(1 + s.Mark.right() + 1, 40 + s.Mark.top(), 10));
    }
}

TEST_F(ControlStrip, LargeTablesShowOnlyTheBackgroundButStillFlagTheNewShoe) {
    for (int size : {3, 4, 5}) {
        SCOPED_TRACE(size);
        SetUp();
        Strip(size, DealerSide::Left, 300, 52);
        DrawControlStrip();
        for (int x : {3, 150, 250}) EXPECT_EQ(At(x, 20), ArtPixel(2 + x, 40 + 52 + 2 + 20, 10));
        // The second draw goes over the same strip, now at the cut depth: the flag must be set
        // while the probed pixels still show plain background.
        game.CardsDealt = CutCardDepth();
        DrawControlStrip();
        EXPECT_TRUE(game.NewShoeDue);
        for (int x : {3, 150, 250}) EXPECT_EQ(At(x, 20), ArtPixel(2 + x, 40 + 52 + 2 + 20, 10));
    }
}

}  // namespace
}  // namespace dmbj::test
