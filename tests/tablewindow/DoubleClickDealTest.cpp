// A double-click on the table deals the round the player has bet, at every table mode of normal play and also
// while the game is paused, unless it is made over the chip rack. The player is made through the real start and
// the double-click is sent to whatever the window shows at that point, as the mouse sends it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "round/DealPhase.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"

namespace dmbj {
namespace {

struct Table {
    const char* name;
    int picture;  // the setup window's table mode
    int screenWidth, screenHeight;
};
void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

class DoubleClickDeal : public test::NewPlayerTest, public ::testing::WithParamInterface<Table> {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        SeedRandom(20261214);
        const Table& t = GetParam();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, t.screenWidth, t.screenHeight, t.picture, 1));
        ASSERT_TRUE(game.TableInPlay);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        // $10 on the spot by the bet key.
        Key('b');
        Key('b');
        ASSERT_EQ(game.MoneyTable[game.UserSpot1][BetKind::MainBet], Currency(10));
        ASSERT_FALSE(game.RoundInProgress);
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    // The window's point of a table pixel.
    static QPoint OnWindow(int x, int y) { return W().frmtableX->mapTo(&W(), QPoint(x, y)); }
    // A point of bare table away from the rack, the seats' labels and the controls over the table.
    static QPoint Felt() { return OnWindow(game.TableWidth * 3 / 10, game.TableHeight * 45 / 100); }
    // The middle of the rack's first stack.
    static QPoint Rack() {
        const QPoint s = game.RackStackPos[0];
        return OnWindow(s.x() + game.ChipWidth / 2, s.y() + game.ChipHeight / 2);
    }

    static void Send(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButtons held) {
        QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // A double-click at a point of the window, as the mouse makes it: a press and a release, then the second press
    // reported as the double-click and its release. It must land on the table picture itself.
    static void DoubleClickAt(QPoint at) {
        QWidget* target = W().childAt(at);
        ASSERT_EQ(target, W().frmtableX) << "over " << (target ? target->objectName().toStdString() : "nothing");
        const QPointF local = target->mapFrom(&W(), QPointF(at));
        Send(target, QEvent::MouseButtonPress, local, Qt::LeftButton);
        Send(target, QEvent::MouseButtonRelease, local, Qt::NoButton);
        Send(target, QEvent::MouseButtonDblClick, local, Qt::LeftButton);
        Send(target, QEvent::MouseButtonRelease, local, Qt::NoButton);
    }
    static int UserCards() {
        int n = 0;
        for (int s = game.UserSpot1 * 10; s < game.UserSpot1 * 10 + 10; ++s) n += game.CardValues[s] > 0;
        return n;
    }
};

// The table opened under a pointer that has not moved since: each double-click is judged where it is made.
TEST_P(DoubleClickDeal, OnTheFeltItDealsAlsoWhileTheGameIsPaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "in play");
        if (paused) {
            TearDown();
            SetUp();
            Key('z');
            ASSERT_EQ(game.StatusText, QStringLiteral(" Game Paused "));
        }
        const int runs = DealPhaseRunCount();
        ASSERT_NO_FATAL_FAILURE(DoubleClickAt(Felt()));
        EXPECT_EQ(DealPhaseRunCount() - runs, 1);
        EXPECT_TRUE(game.RoundInProgress);
        EXPECT_EQ(UserCards(), 2);
    }
}

TEST_P(DoubleClickDeal, OverTheRackItDealsNothing) {
    const int runs = DealPhaseRunCount();
    ASSERT_NO_FATAL_FAILURE(DoubleClickAt(Rack()));
    EXPECT_EQ(DealPhaseRunCount(), runs);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[game.UserSpot1][BetKind::MainBet], Currency(10));
}

const Table kTables[] = {
    {"SixSeatsDealerAtTheTop", 0, 800, 600},      {"SevenSeatsDealerAtTheLeft", 1, 800, 600},
    {"SixSeatsDealerAtTheLeft", 2, 800, 600},     {"SevenSeatsDealerAtTheTop", 3, 800, 600},
    {"SixSeatsDealerAtTheRight", 4, 800, 600},    {"SevenSeatsDealerAtTheRight", 5, 800, 600},
    {"MultiAction", 6, 800, 600},                 {"HeadOn", 8, 800, 600},
    {"LifelikeSixSeats", 9, 800, 600},            {"LifelikeSevenSeats", 10, 800, 600},
    {"LifelikeSevenSeatTable", 11, 1024, 768},
};

INSTANTIATE_TEST_SUITE_P(Modes, DoubleClickDeal, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj
