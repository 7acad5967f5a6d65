// Chips gliding across the table and chips carried at the pointer.
#include "ChipFixture.h"
#include "presentation/ChipDrag.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::test {
namespace {

class ChipMotion : public ChipTable {
public:
    void SetUp() override {
        ChipTable::SetUp();
        SetOption(OptAnimateChips, true);
        game.CurrentPlayer.AnimationSpeed = 10;
        game.AnimStepFactor = 3;  // n = 10 x 1.5 x 3 x 0.6 = 27 steps
        game.HandOwner[18] = SpotState::Human;
        game.HandOwner[20] = SpotState::HumanSplit;
    }
    // Frames drawn by a movement and the time they waited.
    struct Run {
        int frames;
        double seconds;
    };
    Run Move(int from, int to, Currency amount, int dx = 0, int dy = 0) {
        const double before = clock->SecondsSinceStart();
        AnimateChipMove(from, to, amount, dx, dy);
        return {game.ChipMoveFrames, clock->SecondsSinceStart() - before};
    }
};

TEST_F(ChipMotion, AMovementTakesItsStepsAndWaitsOnTheClockForEach) {
    struct Case {
        const char* name;
        int from, to;
        int amount, dy;
        int fewest, most;
    };
    const Case cases[] = {
        {"house to a hand, one chip", -1, 18, 25, 0, 28, 29},  // 27 steps and the end point
        {"three chips", -1, 18, 31, 0, 28, 29},
        {"six chips: n / 3.75", -1, 18, 1136, 0, 8, 9},
        {"straight down: no extra frame", 20, 20, 25, 30, 28, 28},
        {"start and end coincide", 20, 20, 25, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run r = Move(c.from, c.to, Currency(c.amount), 0, c.dy);
        EXPECT_GE(r.frames, c.fewest);
        EXPECT_LE(r.frames, c.most);
        EXPECT_NEAR(r.seconds, 0.007 * r.frames, 1e-6);
        // The drag state is left empty.
        EXPECT_EQ(game.DragSource, -1);
        EXPECT_EQ(game.DragSaveX, 0);
        EXPECT_EQ(game.DragAmount, Currency{});
        EXPECT_FALSE(game.ChipsMoving);
    }
}

TEST_F(ChipMotion, AStoredSpeedOutsideItsRangeMovesAtTheUsualSpeed) {
    const int usual = Move(-1, 18, Currency(25)).frames;
    for (int speed : {0, -3, 500}) {
        game.CurrentPlayer.AnimationSpeed = static_cast<std::int16_t>(speed);
        EXPECT_EQ(Move(-1, 18, Currency(25)).frames, usual) << speed;
    }
}

TEST_F(ChipMotion, WithoutChipAnimationNothingMoves) {
    SetOption(OptAnimateChips, false);
    game.DragSource = 3;
    game.DragAmount = Currency(7);
    const Run r = Move(-1, 18, Currency(25));
    EXPECT_EQ(r.frames, 0);
    EXPECT_EQ(r.seconds, 0.0);
    EXPECT_EQ(game.DragSource, 3);
    EXPECT_EQ(game.DragAmount, Currency(7));
}

TEST_F(ChipMotion, ChipsStayAtAHandAndVanishAtTheRack) {
    const QPoint bet = game.BetPlace[18];
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    Move(-1, 18, Currency(25));
    // The last frame stays on the screen until the bets are redrawn; the back buffer has the table again.
    EXPECT_EQ(OnScreen(bet.x() + 2, bet.y() + ch - 1), Face(3));
    EXPECT_EQ(At(bet.x() + 2, bet.y() + ch - 1), Clean(bet.x() + 2, bet.y() + ch - 1));

    const QPoint rack = game.RackStackPos[3];
    RestoreBackgroundRect(rack.x(), rack.y() - 20, cw, ch + 20);
    const ColorRef under = At(rack.x() + 2, rack.y() + ch - 1);
    Move(18, -2, Currency(25));
    EXPECT_EQ(At(rack.x() + 2, rack.y() + ch - 1), under);
    EXPECT_EQ(OnScreen(rack.x() + 2, rack.y() + ch - 1), under);
    // On the way the chips were shown: the frame before the last lies on the screen no longer either.
    EXPECT_GT(game.ChipMoveFrames, 2);
}

TEST_F(ChipMotion, ACarriedStripIsRestoredWhereItWasSaved) {
    game.TableInPlay = true;
    game.DragSource = 999;
    game.DragAmount = Currency(25);
    game.DragChipCount = 1;
    game.DragOffsetX = 10;
    game.DragOffsetY = 5;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    TrackChipDrag(1, 0, 3, 200);  // the chips would start left of the table: they are drawn from x = 1
    EXPECT_EQ(game.DragSaveX, 1);
    EXPECT_EQ(At(1, 200 - 5 + ch - 1), Face(3));
    TrackChipDrag(1, 0, 300, 200);
    for (int x = 0; x < cw + 2; ++x)
        for (int y = 180; y < 200 - 5 + ch; ++y) ASSERT_EQ(At(x, y), Clean(x, y)) << x << "," << y;
    EXPECT_EQ(OnScreen(2, 200 - 5 + ch - 1), Clean(2, 200 - 5 + ch - 1));  // the union of both strips was copied
    EXPECT_EQ(OnScreen(291, 200 - 5 + ch - 1), Face(3));
}

TEST_F(ChipMotion, ACarriedAmountOfQuartersDrawsTheHalvesBelow) {
    game.DragSource = -2;
    game.DragAmount = Currency::FromRaw(77500);  // 7.75 draws as 7.50: $5, $1, $1, 0.50
    game.DragChipCount = 4;
    TrackChipDrag(1, 0, 300, 250);
    const int ch = game.ChipHeight, step = game.ChipStep;
    const int faces[] = {2, 1, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(302, 250 - i * step + ch - 1), Face(faces[i])) << i;
    EXPECT_EQ(At(302, 250 - 3 * step - 1), Clean(302, 250 - 3 * step - 1));
}

TEST_F(ChipMotion, TheChipCountBesideTheRackFollowsThePointer) {
    SetOption(OptShowChipCount, true);
    game.TableMinBet = Currency(5);
    game.Bankroll = Currency(1000);
    UpdateChipRack(-1, 0);
    const QPoint one = game.RackStackPos[1];  // five $1 chips
    const int ch = game.ChipHeight, step = game.ChipStep;
    TrackChipDrag(0, 0, one.x() + 5, one.y() + ch - 2);  // the bottom chip: all five
    EXPECT_TRUE(game.ChipCountShown);
    EXPECT_EQ(game.ChipCountValue, 5);
    EXPECT_EQ(game.ChipCountStack, 1);
    TrackChipDrag(0, 0, one.x() + 5, one.y() - 4 * step + 2);  // the top chip: one
    EXPECT_EQ(game.ChipCountValue, 1);
    game.RackHoverOn = true;  // a decision awaited: the pointer shape only
    TrackChipDrag(0, 0, one.x() + 5, one.y() + ch - 2);
    EXPECT_FALSE(game.ChipCountShown);
    EXPECT_EQ(game.TablePointerShape, 1);
    TrackChipDrag(0, 0, 100, 100);
    EXPECT_EQ(game.TablePointerShape, 5);
}

}  // namespace
}  // namespace dmbj::test
