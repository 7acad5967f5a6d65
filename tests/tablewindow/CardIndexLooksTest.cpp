// The rank index a player reads on cards stacked on the table. A hand's next card covers most of the card before
// it and leaves one edge in view: the lower edge of an upright card, the left or right edge of a card laid across.
// The index in view there reads the right way up, so that a 6 is not taken for a 9, at every table size.
#include <QImage>

#include "TableWindowFixture.h"
#include "platform/Currency.h"
#include "platform/TableScreen.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "shared/Cards.h"

namespace dmbj::test {
namespace {

class CardIndexLooks : public TableWindowTest {
protected:
    static const QImage& Screen() { return W().frmtableX->Screen().Image(); }

    // Where the card of a slot lies on the table, upright or across.
    static QRect CardRect(int slot, bool across) {
        const QPoint p = game.CardPlace[static_cast<std::size_t>(slot)];
        const int w = game.CardWidth, h = game.CardHeight;
        if (!across) return QRect(p, QSize(w, h));
        return QRect(static_cast<int>(RoundHalfEven(p.x() - (h - w) / 2.0)), p.y() + h - w, h, w);
    }
    static bool Across(int seat) {
        const int kind = game.SeatLayoutKind[static_cast<std::size_t>(seat)];
        return !(kind == 0 || kind == 3 || kind == 4);
    }

    // How a reader sees a glyph: the box of its ink, and where the ink's weight lies in that box (-0.5 top or
    // left, 0.5 bottom or right).
    struct Ink {
        QRect box;
        double across = 0, down = 0;
    };
    static Ink InkOf(const QRect& cell) {
        const QImage& img = Screen();
        double sum = 0, sx = 0, sy = 0;
        QRect box;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                const double ink = 1.0 - std::min({c.red(), c.green(), c.blue()}) / 255.0;
                if (ink < 0.35) continue;
                sum += ink, sx += ink * x, sy += ink * y;
                box |= QRect(x, y, 1, 1);
            }
        Ink result{box};
        if (sum > 0 && !box.isEmpty()) {
            result.across = (sx / sum - (box.left() + box.right()) / 2.0) / box.width();
            result.down = (sy / sum - (box.top() + box.bottom()) / 2.0) / box.height();
        }
        return result;
    }

    // The index glyph of a 6 reads upright: taller than wide, its loop in its lower half; a 9's in its upper half.
    static void ExpectReadsUpright(const QRect& cell, int rank, const char* where) {
        const Ink ink = InkOf(cell);
        SCOPED_TRACE(where);
        ASSERT_FALSE(ink.box.isEmpty()) << "no index in view";
        EXPECT_GT(ink.box.height(), ink.box.width()) << "a digit standing, not lying";
        if (rank == 6) {
            EXPECT_GT(ink.down, 0.015) << "the 6's loop at the bottom";
        } else if (rank == 9) {
            EXPECT_LT(ink.down, -0.015) << "the 9's loop at the top";
        }
        EXPECT_LT(std::abs(ink.across), 0.15);
    }
};

TEST_F(CardIndexLooks, TheIndexInViewOfAStackedCardReadsTheRightWayUp) {
    const struct {
        int format, size;
    } tables[] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {6, 2}};
    int upright = 0, across = 0;
    for (const auto& t : tables) {
        SCOPED_TRACE(testing::Message() << "format " << t.format << ", size " << t.size);
        ASSERT_TRUE(Build(t.format, t.size));
        W().PaintSuspended = false;
        const int gw = game.RankGlyphWidth, gh = game.RankGlyphHeight;
        for (int seat = 1; seat <= 7; ++seat) {
            const int s = 60 * seat;
            const bool lying = Across(seat);
            // A stack: the hand's second card covers the first but for one edge.
            const QRect first = CardRect(s, lying), second = CardRect(s + 1, lying);
            if (!first.intersects(second) || first == second) continue;
            for (const int code : {6, 9, 32}) {
                SCOPED_TRACE(testing::Message() << "seat " << seat << ", card " << code);
                const int rank = (code - 1) % 13 + 1;
                DealFaceUp(s, code);
                // The upright card's own upper index: the glyph the lower one shows the same way up.
                const QImage upper = Screen().copy(first.x() + game.CornerRankX1, first.y() + game.CornerRankY1,
                                                   gw - 1, gh - 1);
                DealFaceUp(s + 1, 13);
                std::vector<QRect> cells;
                if (!lying) {
                    cells = {QRect(first.x() + game.CornerRankX2, first.y() + game.CornerRankY2, gw - 1, gh - 1)};
                } else {
                    const int w = game.CardWidth;
                    for (const QPoint corner : {QPoint(game.CornerRankX1, game.CornerRankY1),
                                                QPoint(game.CornerRankX2, game.CornerRankY2)})
                        cells.emplace_back(first.x() + corner.y(), first.y() + w - corner.x() - (gw - 2), gh - 1, gw - 2);
                }
                for (const QRect& cell : cells) {
                    if (cell.intersects(second)) continue;  // under the next card
                    ExpectReadsUpright(cell, rank, lying ? "across" : "upright, lower corner");
                    if (!lying) {
                        EXPECT_EQ(Screen().copy(cell), upper) << "the lower index is the upper one";
                    }
                    ++(lying ? across : upright);
                }
                for (const int slot : {s, s + 1}) {
                    game.TableCards[static_cast<std::size_t>(slot)] = 0;
                    game.CardValues[static_cast<std::size_t>(slot)] = 0;
                }
                const QRect both = first.united(second);
                RestoreBackgroundRect(both.x(), both.y(), both.width(), both.height());
                CopyRectToScreen(both.x(), both.y(), both.width(), both.height());
            }
        }
    }
    EXPECT_GT(upright, 0) << "no stacked upright card was looked at";
    EXPECT_GT(across, 0) << "no stacked card laid across was looked at";
}

}  // namespace
}  // namespace dmbj::test
