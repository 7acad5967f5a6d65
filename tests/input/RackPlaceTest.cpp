// The user's chip rack on the tables with the dealer at the top, at 800, 1024 and 1600 wide: the "1" stack and the
// stack of halves stand clear of the seats' circles, chips and cards on the painted table; a press and the chip
// count find the stacks where they stand; the chip count covers no seat's label, chips or cards.
#include <QImage>

#include "input/MouseTableFixture.h"

namespace dmbj::test {
namespace {

class RackPlace : public MouseTableTest {
protected:
    struct Table {
        const char* name;
        int format, option, size;
        bool halvesClear;  // the seven-seat table leaves one clear column between its circles, the "1" stack's
    };
    static constexpr Table Tables[] = {
        {"six seats", 0, -1, 1, true},       {"six seats", 0, -1, 2, true},       {"six seats", 0, -1, 5, true},
        {"seven seats", 3, -1, 1, false},    {"seven seats", 3, -1, 2, false},    {"seven seats", 3, -1, 5, false},
        {"Multi-Action", 6, OptMultiAction, 1, true}, {"Multi-Action", 6, OptMultiAction, 2, true},
        {"Multi-Action", 6, OptMultiAction, 5, true}, {"Head-On", 3, OptHeadsUp, 1, true},
        {"Head-On", 3, OptHeadsUp, 2, true},  {"Head-On", 3, OptHeadsUp, 5, true},
    };

    // Builds a table afresh in a new window, without the rack when the bankroll is left out.
    void BuildTable(const Table& t, Currency bankroll = Currency{}) {
        TearDown();
        SetUp();
        Set(OptMultiAction, false);
        Set(OptHeadsUp, false);
        if (t.option >= 0) Set(t.option);
        game.Bankroll = Currency{};
        game.RackChipsShown.fill(0);
        ASSERT_TRUE(Build(t.format, t.size));
        if (bankroll == Currency{}) return;
        game.Bankroll = bankroll;
        UpdateChipRack(-1, 0);
    }

    // The room a stack of `chips` chips takes above the place of rack stack s.
    static QRect StackRoom(int s, int chips) {
        const QPoint at = game.RackStackPos[static_cast<std::size_t>(s)];
        const int height = game.ChipHeight + (chips - 1) * game.ChipStep;
        return QRect(at.x(), at.y() + game.ChipHeight - height, game.ChipWidth, height);
    }

    // Pixels of the circle colour (the seats' circles and boxes) in a rectangle of a picture of the felt.
    static int CircleInk(const QImage& felt, const QRect& r) {
        const auto c = static_cast<ColorRef>(game.CircleColor);
        const QColor circle(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                            static_cast<int>((c >> 16) & 0xFF));
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor p = felt.pixelColor(x, y);
                ink += std::abs(p.red() - circle.red()) + std::abs(p.green() - circle.green()) +
                           std::abs(p.blue() - circle.blue()) < 90;
            }
        return ink;
    }

    // The seat whose label box, chips or first two cards a rectangle covers, 0 when none.
    static int SeatCoveredBy(const QRectF& r) {
        for (int s = 1; s <= 7; ++s) {
            const QPoint bet = game.BetPlace[static_cast<std::size_t>(6 * s)];
            if (bet.isNull()) continue;
            if (r.intersects(QRectF(SeatLabelBox(s)))) return s;
            if (r.intersects(QRectF(bet.x(), bet.y(), 2 * game.ChipWidth, game.ChipHeight))) return s;
            for (int card = 0; card < 2; ++card) {
                const QPoint at = game.CardPlace[static_cast<std::size_t>(60 * s + card)];
                if (!at.isNull() && r.intersects(QRectF(at, QSizeF(game.CardWidth, game.CardHeight)))) return s;
            }
        }
        return 0;
    }
};

// The felt under the "1" stack (five chips high, the most it holds) and under the stack of halves (two chips)
// shows none of a seat's circle, and neither covers a seat's chips or cards. The upper row keeps to the lower
// row's columns, so that a press finds it by column.
TEST_F(RackPlace, TheUpperRowStandsClearOfTheSeats) {
    for (const Table& t : Tables) {
        SCOPED_TRACE(testing::Message() << t.name << ", size " << t.size);
        BuildTable(t);
        // The table as painted, without the rack.
        const QImage felt = W().theback->Surface().Image().copy();
        const auto& pos = game.RackStackPos;
        const int pitch = pos[3].x() - pos[2].x();
        EXPECT_EQ(pos[1].x() - pos[0].x(), pitch);
        EXPECT_GE(pos[0].x(), pos[2].x());
        EXPECT_EQ((pos[0].x() - pos[2].x()) % pitch, 0);
        EXPECT_EQ(CircleInk(felt, StackRoom(1, 5)), 0) << "the \"1\" stack at " << pos[1].x();
        EXPECT_EQ(SeatCoveredBy(StackRoom(1, 5)), 0);
        if (t.halvesClear) {
            EXPECT_EQ(CircleInk(felt, StackRoom(0, 2)), 0) << "the halves at " << pos[0].x();
        }
        EXPECT_EQ(SeatCoveredBy(StackRoom(0, 2)), 0);
    }
}

// On every table a press on each chip of the upper row's stacks takes that chip and those above it, the chip count
// over them tells how many, and a press on the upper row's empty columns takes nothing.
TEST_F(RackPlace, PressesAndTheChipCountFindTheUpperRowWhereItStands) {
    Set(OptShowChipCount);
    for (const Table& t : Tables) {
        SCOPED_TRACE(testing::Message() << t.name << ", size " << t.size);
        // A half and four ones.
        BuildTable(t, Currency::FromDouble(1004.5));
        Set(OptShowChipCount);
        ASSERT_EQ(game.RackChips[0], 1);
        ASSERT_EQ(game.RackChips[1], 4);
        Panel3D& count = *W().pnlnum;
        for (int s : {0, 1}) {
            const int chips = game.RackChips[static_cast<std::size_t>(s)];
            for (int take = 1; take <= chips; ++take) {
                SCOPED_TRACE(testing::Message() << "stack " << s << " taking " << take);
                const QPointF p = RackPoint(s, take);
                Move(p.x(), p.y(), Qt::NoButton);
                if (s == 1) {  // (the stack of halves lies outside the zone where the count shows)
                    ASSERT_TRUE(count.Visible());
                    EXPECT_EQ(count.Caption(), QString::number(take));
                    EXPECT_EQ(game.ChipCountStack, 1);
                }
                Press(p.x(), p.y());
                EXPECT_EQ(game.DragSource, s);
                EXPECT_EQ(game.DragChipCount, take);
                Release(p.x(), p.y());
                EXPECT_EQ(game.RackChips[static_cast<std::size_t>(s)], chips);
            }
        }
        // The empty columns of the upper row, at the height of the ones' top chip.
        const auto& pos = game.RackStackPos;
        const double y = RackPoint(1, 1).y();
        for (int x = pos[2].x() + game.ChipWidth / 2; x < pos[6].x(); x += pos[3].x() - pos[2].x()) {
            if (x >= pos[0].x() && x < pos[1].x() + game.ChipWidth) continue;
            SCOPED_TRACE(x);
            Press(x, y);
            EXPECT_EQ(game.DragSource, -1);
            Release(x, y);
        }
        EXPECT_EQ(game.Bankroll, Currency::FromDouble(1004.5));
    }
}

// The chip count over each stack holding chips lies inside the table and covers no seat's label, chips or first
// cards (at 800 wide it covered the label of the seat beside the rack).
TEST_F(RackPlace, TheChipCountCoversNoSeat) {
    for (const Table& t : Tables) {
        SCOPED_TRACE(testing::Message() << t.name << ", size " << t.size);
        // Chips in every stack.
        BuildTable(t, Currency::FromDouble(2629.5));
        Set(OptShowChipCount);
        Panel3D& count = *W().pnlnum;
        for (int s = 1; s <= 6; ++s) {
            if (game.RackChips[static_cast<std::size_t>(s)] == 0) continue;
            SCOPED_TRACE(testing::Message() << "stack " << s);
            const QPointF p = RackPoint(s, 1);
            Move(p.x(), p.y(), Qt::NoButton);
            ASSERT_TRUE(count.Visible());
            const QRectF box(count.Left(), count.Top(), count.Width(), count.Height());
            EXPECT_TRUE(QRectF(0, 0, game.TableWidth, game.TableHeight).contains(box));
            EXPECT_EQ(SeatCoveredBy(box), 0) << "at " << box.x() << ", " << box.y();
            // Not under the pointer resting on the stack.
            EXPECT_FALSE(box.contains(p));
        }
    }
}

}  // namespace
}  // namespace dmbj::test
