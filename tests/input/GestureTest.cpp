// The gesture box read at the release: its size decides between hit, stand and nothing.
#include "MouseTableFixture.h"

namespace dmbj::test {
namespace {

struct GestureCase {
    int width;
    int height;
    char play;  // 'H' hit, 'S' stand, '-' nothing
};

class Gesture : public MouseTableTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gesture, TheBoxSizeChoosesThePlay) {
    const GestureCase c = GetParam();
    CarryChips(2, 1, BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    // User 10, 3 against the dealer's 9, 8.
    ScriptShoe({Code(10), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    const QPointF f = Felt();
    Press(f.x(), f.y());
    Move(f.x() + c.width / 2.0, f.y() + c.height / 2.0);
    Move(f.x() + c.width, f.y() + c.height);
    Release(f.x() + c.width, f.y() + c.height);
    switch (c.play) {
        case 'H':
            EXPECT_EQ(CardsOf(Spot), 3);
            EXPECT_TRUE(Waiting());
            break;
        case 'S':
            // 13 stood against the dealer's 17 (a hit would have made 18 and won).
            EXPECT_FALSE(game.RoundInProgress);
            EXPECT_EQ(UserMoney(), Currency(995));
            break;
        default:
            EXPECT_EQ(CardsOf(Spot), 2);
            EXPECT_TRUE(Waiting());
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Gesture,
                         ::testing::Values(GestureCase{5, 6, 'H'}, GestureCase{5, 5, '-'}, GestureCase{8, 8, 'H'},
                                           GestureCase{9, 8, 'S'}, GestureCase{0, 40, 'H'}, GestureCase{-40, 2, 'S'}));

TEST_F(MouseTableTest, BetweenRoundsAPressOnTheFeltStartsNoGesture) {
    // Between rounds a press on the felt starts no gesture: a scratch there does nothing.
    const QPointF f = Felt();
    Press(f.x(), f.y());
    EXPECT_EQ(game.GestureLeft, 0);
    Move(f.x(), f.y() + 30);
    Release(f.x(), f.y() + 30);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.GestureLeft, 0);
}

}  // namespace
}  // namespace dmbj::test
