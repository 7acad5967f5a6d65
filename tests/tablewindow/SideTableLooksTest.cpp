// What a player sees on the tables with the dealer at the left or right edge, on the real table window at the sizes
// the setup window offers these tables: every seat's chips whole on the felt and clear of its cards, the rack's
// stacks and the limit sign clear of the betting circles, the sign's caption whole.
#include <QFontMetrics>
#include <QRect>

#include "TableWindowFixture.h"
#include "platform/Controls3D.h"
#include "platform/TableScreen.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "shared/Cards.h"

namespace dmbj::test {
namespace {

struct SideCase {
    const char* name;
    int format, size;
    bool tray = true;
};

// The four side formats at 800 x 550 and 1024 x 704, the discard tray on (the limit sign then stands at the top),
// and two without it (the sign in a bottom corner).
const SideCase sideCases[] = {
    {"seven seats, dealer at the left, 800", 4, 1},  {"seven seats, dealer at the left, 1024", 4, 2},
    {"six seats, dealer at the left, 800", 1, 1},    {"six seats, dealer at the left, 1024", 1, 2},
    {"six seats, dealer at the right, 800", 2, 1},   {"six seats, dealer at the right, 1024", 2, 2},
    {"seven seats, dealer at the right, 800", 5, 1}, {"seven seats, dealer at the right, 1024", 5, 2},
    {"seven seats, dealer at the left, 1024, no tray", 4, 2, false},
    {"seven seats, dealer at the right, 800, no tray", 5, 1, false},
};

class SideTableLooks : public TableWindowTest {
protected:
    void BuildSide(const SideCase& c) {
        TearDown();  // one table at a time
        SetUp();
        Set(OptDiscardTray, c.tray);
        ASSERT_TRUE(Build(c.format, c.size));
        ASSERT_NE(game.CurrentDealerSide, DealerSide::Top);
    }

    static const QImage& ScreenImage() { return W().frmtableX->Screen().Image(); }
    static const QImage& BackImage() { return W().theback->Surface().Image(); }

    // The bright green of the betting circles' outlines in a rectangle of the table's back buffer.
    static int CirclePixels(const QRect& r) {
        const QImage& img = BackImage();
        const QRect in = r.intersected(img.rect());
        int n = 0;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.green() > 220 && c.red() < 50 && c.blue() < 50;
            }
        return n;
    }

    // Lays the first `count` cards of a hand face up, fives of different suits (mostly white faces).
    static void DealFives(int hand, int count) {
        for (int n = 0; n < count; ++n) {
            const int slot = 10 * hand + n, code = 5 + 13 * (n % 4);
            game.TableCards[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
            game.CardValues[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(GetCardValue(code));
            game.CardCounted[static_cast<std::size_t>(slot)] = 'N';
            DrawCardAtSlot(slot, code, 1);
        }
    }

    // The share of the pixels that differ between `bare` and `drawn` inside `r` that the screen still shows as
    // `drawn` shows them.
    static double StillShown(const QImage& bare, const QImage& drawn, const QRect& r, int* count = nullptr) {
        int kept = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (drawn.pixel(x, y) == bare.pixel(x, y)) continue;
                ++all;
                kept += ScreenImage().pixel(x, y) == drawn.pixel(x, y);
            }
        if (count) *count = all;
        return all ? static_cast<double>(kept) / all : 1.0;
    }

    // The smallest rectangle holding every pixel that differs between two pictures of the screen.
    static QRect Changed(const QImage& before, const QImage& after) {
        QRect r;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) r |= QRect(x, y, 1, 1);
        return r;
    }
};

// Every seat's bet of four chips lies whole on the table, and the seat's first three cards dealt face up leave
// the chips showing: the top seats' stacks reached past the table's top edge under their first card, and the
// far column's first card lay over its seat's chips.
TEST_F(SideTableLooks, EverySeatsChipsShowWholeBesideItsCards) {
    for (const SideCase& c : sideCases) {
        SCOPED_TRACE(c.name);
        BuildSide(c);
        for (int s = 1; s <= game.SeatCount; ++s) {
            SCOPED_TRACE(testing::Message() << "seat " << s);
            const int h = 6 * s;
            // An empty seat takes a computer player; $1 + $5 + $25 + $100: four chips, one of each.
            if (game.HandOwner[h] == SpotState::Empty) game.HandOwner[h] = SpotState::Computer;
            game.MoneyTable[h][BetKind::MainBet] = Currency(131);
            const QImage bare = ScreenImage().copy();
            DrawSpotBets(h, 0);
            const QImage withChips = ScreenImage().copy();
            const QRect chips = Changed(bare, withChips);
            ASSERT_FALSE(chips.isEmpty()) << "the chips are drawn";
            EXPECT_GE(chips.height(), game.ChipHeight + 2 * game.ChipStep) << "a stack of several chips";
            EXPECT_GT(chips.top(), 0) << "the stack below the top edge";
            EXPECT_LT(chips.bottom(), game.TableHeight - 1) << "the stack above the bottom edge";
            DealFives(h, 3);
            int all = 0;
            const double shown = StillShown(bare, withChips, chips, &all);
            EXPECT_GT(shown, 0.95) << "of " << all << " chip pixels a share of " << shown << " still shows";
        }
    }
}

// The far column's seat next to the top row and the top row's seat next to it each hold a three-card hand without
// one covering the other (the far column starts nearer the dealer than it did).
TEST_F(SideTableLooks, ThreeCardHandsOfNeighbouringSeatsKeepApart) {
    for (const SideCase& c : sideCases) {
        SCOPED_TRACE(c.name);
        BuildSide(c);
        const bool left = game.CurrentDealerSide == DealerSide::Left;
        const int far = left ? 3 : game.SeatCount - 2, top = left ? 2 : game.SeatCount - 1;
        const QImage bare = ScreenImage().copy();
        DealFives(6 * far, 3);
        const QImage farCards = ScreenImage().copy();
        DealFives(6 * top, 3);
        EXPECT_DOUBLE_EQ(StillShown(bare, farCards, Changed(bare, farCards)), 1.0) << "seat " << far << "'s cards";
    }
}

// No betting circle runs under the rack's stacks at the edge opposite the dealer, nor under the limit sign, whose
// caption shows whole.
TEST_F(SideTableLooks, RackAndLimitSignStandClearOfTheCircles) {
    for (const SideCase& c : sideCases) {
        SCOPED_TRACE(c.name);
        BuildSide(c);
        // The circles are drawn: the felt holds their outlines.
        EXPECT_GT(CirclePixels(QRect(0, 0, game.TableWidth, game.TableHeight)), 1000);
        for (int k = 0; k <= 6; ++k) {
            const QPoint p = game.RackStackPos[static_cast<std::size_t>(k)];
            // The stack's lowest chip and the room of four more above it.
            const QRect stack(p.x(), p.y() - 4 * game.ChipStep, game.ChipWidth, game.ChipHeight + 4 * game.ChipStep);
            EXPECT_EQ(CirclePixels(stack), 0) << "rack stack " << k;
        }
        Panel3D* back = W().cmdlimitback;
        Panel3D* sign = W().cmdlimit;
        ASSERT_TRUE(back->Visible());
        const QRect board = back->PixelRect();
        EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(board));
        EXPECT_EQ(CirclePixels(board), 0) << "the sign over a circle";
        EXPECT_TRUE(sign->Caption().contains(QLatin1String("Limit")));
        const QStringList lines = sign->Caption().split(QLatin1Char('\n'));
        const QFontMetrics m(sign->font());
        const int in = sign->Inset();
        for (const QString& line : lines) EXPECT_LE(m.horizontalAdvance(line), sign->Width() - 2 * in) << line.toStdString();
        EXPECT_LE(m.lineSpacing() * lines.size(), sign->Height() - 2 * in + m.leading() + 1);
        EXPECT_GE(sign->FontSize(), 8) << "a caption a player can read";
    }
}

}  // namespace
}  // namespace dmbj::test
