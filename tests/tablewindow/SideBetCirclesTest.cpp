// The side-bet circles of a new player's spots on the real table window, with the Over/Under 13 bet and tipping on:
// every circle and tipping line the felt shows lies on the table, and a chip carried from the rack onto a circle
// lands there, drawn inside the circle, as the spot's bet of that circle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <vector>

#include "builder/FeltMarkings.h"
#include "geometry/TableWindow.h"
#include "platform/TableScreen.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"

namespace dmbj {
namespace {

constexpr int ClassicSixSeats = 0;

class SideBetCircles : public test::NewPlayerTest {
protected:
    void TearDown() override {
        SetFeltFigureWatch(nullptr);
        test::NewPlayerTest::TearDown();
    }

    static TableForm& W() { return *TableWindow().Peek(); }

    // A new player on a screen of the given size at the six-seat table, dealer at the top, asks for three spots,
    // the Over/Under 13 bet and tipping; a later start builds that table. The felt's figures of that build are kept.
    void StartWithThreeSpots(int screenWidth, int screenHeight) {
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, screenWidth, screenHeight, ClassicSixSeats, 1));
        game.CurrentPlayer.UserSpots = 3;
        SetOption(OptOverUnder13, true);
        SetOption(OptTipping, true);
        SavePlayerRecord();
        test::EndProgram();
        figures_.clear();
        SetFeltFigureWatch([this](const FeltFigure& f) { figures_.push_back(f); });
        ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, screenWidth, screenHeight));
        SetFeltFigureWatch(nullptr);
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_GT(game.UserSpot3, 0);
        game.Bankroll = Currency(1000);
        UpdateChipRack(-1, 0);
    }

    std::vector<QRectF> Drawn(FeltFigure::Kind kind) const {
        std::vector<QRectF> out;
        for (const FeltFigure& f : figures_)
            if (f.kind == kind) out.push_back(f.bounds);
        return out;
    }

    static void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QWidget* target = W().frmtableX;
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // The top $1 chip of the rack carried in a few steps to `to` and let go there.
    static void CarryOneDollar(QPointF to) {
        const QPoint stack = game.RackStackPos[1];
        const QPointF from(stack.x() + game.ChipWidth / 2,
                           stack.y() + game.ChipHeight - game.RackChips[1] * game.ChipStep);
        Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
        for (int i = 1; i <= 4; ++i) Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, from + (to - from) * i / 4);
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    }
    static QImage Screen() { return W().frmtableX->Screen().Image().copy(); }
    static int Differing(const QImage& a, const QImage& b, const QRect& area) {
        int n = 0;
        const QRect inside = area & a.rect() & b.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    std::vector<FeltFigure> figures_;
};

// Each table size the six-seat table takes: the third spot stands at the table's left edge.
TEST_F(SideBetCircles, EveryCircleAndTippingLineOfThreeSpotsLiesOnTheTable) {
    const QSize screens[] = {{640, 480}, {800, 600}, {1024, 768}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(screen.width());
        ASSERT_NO_FATAL_FAILURE(StartWithThreeSpots(screen.width(), screen.height()));
        // A line's box has no height: its ends are tested.
        const auto onTable = [](const QRectF& r) {
            return r.left() >= 0 && r.top() >= 0 && r.right() <= game.TableWidth && r.bottom() <= game.TableHeight;
        };
        const auto circles = Drawn(FeltFigure::Kind::Circle);
        const auto lines = Drawn(FeltFigure::Kind::Line);
        EXPECT_GE(circles.size(), 6u);
        EXPECT_GE(lines.size(), 3u);
        for (const QRectF& c : circles) EXPECT_TRUE(onTable(c)) << c.x() << "," << c.y() << " " << c.width();
        for (const QRectF& l : lines) EXPECT_TRUE(onTable(l)) << l.x() << "," << l.y() << " " << l.width();
        // Every side-bet place is the centre of a drawn circle.
        const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3};
        for (int k = 1; k <= 3; ++k)
            for (int x : {game.SideBetAX[k], game.SideBetBX[k]}) {
                const QPointF centre(x, game.SideBetY[k]);
                bool drawn = false;
                for (const QRectF& c : circles) drawn = drawn || (c.center() - centre).manhattanLength() <= 1;
                EXPECT_TRUE(drawn) << "spot " << k << " (hand " << spots[k - 1] << ") at " << x;
            }
    }
}

// At each size a $1 chip dropped on the middle of each drawn circle becomes that spot's bet of that circle and is
// drawn inside it. The Over/Under bet goes one way at all the player's spots: a chip on an Over circle sends the
// Under bets of every spot back to the rack, none lost.
TEST_F(SideBetCircles, AChipDroppedOnADrawnCircleLandsThere) {
    const QSize screens[] = {{640, 480}, {800, 600}, {1024, 768}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(screen.width());
        ASSERT_NO_FATAL_FAILURE(StartWithThreeSpots(screen.width(), screen.height()));
        const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3};
        const auto circles = Drawn(FeltFigure::Kind::Circle);
        const QRectF table(0, 0, game.TableWidth, game.TableHeight);
        const auto dropOn = [&](int k, int kind) {
            const int x = kind == BetKind::SideBetA ? game.SideBetAX[k] : game.SideBetBX[k];
            const QPointF centre(x, game.SideBetY[k]);
            ASSERT_TRUE(table.contains(centre)) << "spot " << k;
            QRectF circle;
            for (const QRectF& c : circles)
                if ((c.center() - centre).manhattanLength() <= 1) circle = c;
            ASSERT_FALSE(circle.isEmpty()) << "no circle drawn at spot " << k << "'s place";
            const QImage before = Screen();
            CarryOneDollar(centre);
            EXPECT_EQ(game.MoneyTable[spots[k - 1]][kind], Currency(1)) << "spot " << k;
            EXPECT_GT(Differing(before, Screen(), circle.toAlignedRect()), game.ChipWidth * game.ChipHeight / 3)
                << "the chip of spot " << k << " is not drawn in its circle";
        };
        for (int k = 1; k <= 3; ++k) ASSERT_NO_FATAL_FAILURE(dropOn(k, BetKind::SideBetA));
        EXPECT_EQ(game.Bankroll, Currency(997));
        ASSERT_NO_FATAL_FAILURE(dropOn(3, BetKind::SideBetB));
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(game.MoneyTable[spots[k - 1]][BetKind::SideBetA], Currency{}) << k;
        EXPECT_EQ(game.Bankroll, Currency(999));
        for (int k = 1; k <= 2; ++k) ASSERT_NO_FATAL_FAILURE(dropOn(k, BetKind::SideBetB));
        EXPECT_EQ(game.Bankroll, Currency(997));
        EXPECT_FALSE(game.RoundInProgress);
    }
}

}  // namespace
}  // namespace dmbj
