#include "RoundHarness.h"
#include "play/PlayActions.h"

namespace dmbj::test {
namespace {

class DealerPlayTest : public RoundTest {
protected:
    // The dealer's cards of the round (the round end takes the values off the table; RoundCards keeps them).
    int DealerCards() const {
        int n = 0;
        while (n < 10 && game.RoundCards[n] != 0) ++n;
        return n;
    }
};

TEST_F(DealerPlayTest, DrawsToTheHouseRule) {
    struct Case {
        const char* name;
        std::initializer_list<int> options;
        int up, hole;
        std::vector<int> draws;
        int cards, total;
    } const cases[] = {
        {"soft 17 stands", {}, A, 6, {Card(T)}, 2, 17},
        {"soft 17 hits", {OptDealerHitsSoft17}, 6, A, {Card(T), Card(3)}, 3, 17},
        {"hard 17 stands either way", {OptDealerHitsSoft17}, T, 7, {Card(4)}, 2, 17},
        {"16 draws", {}, T, 6, {Card(5)}, 3, 21},
        {"draws until it busts", {}, T, 2, {Card(3), Card(T, 1)}, 4, 25},
        {"soft 18 stands", {OptDealerHitsSoft17}, A, 7, {Card(T)}, 2, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options(c.options);
        peek_ = true;
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        std::vector<int> shoe{Card(T, 2), Card(c.up), Card(8, 2), Card(c.hole, 1)};
        shoe.insert(shoe.end(), c.draws.begin(), c.draws.end());
        ScriptShoe(shoe);
        Deal();
        if (Waiting()) CmdStandClick();
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(DealerCards(), c.cards);
        EXPECT_EQ(game.DealerTotal, c.total);
    }
}

TEST_F(DealerPlayTest, NoDrawWhenNoHandNeedsIt) {
    Options({OptNoHoleCard});
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(6), Card(6), Card(K), Card(5)});
    Deal();
    CmdHitClick();  // 10, 6, K: bust
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(DealerCards(), 1);  // no hole card game: the second card is not even dealt
    EXPECT_EQ(UserMoney(), Currency(90));
}

TEST_F(DealerPlayTest, SplitAceTenKeepsTheDealerPlaying) {
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    // user A, A split: A+K and A+9; dealer 6, 10 must draw (the split 21 is no natural).
    ScriptShoe({Card(A), Card(6), Card(A, 1), Card(T), Card(K), Card(9), Card(5)});
    Deal();
    CmdSplitClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(DealerCards(), 3);
    EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(10));  // 21 pushes the dealer's 21
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency{});
    EXPECT_EQ(game.MoneyTable[25][MainBet], Currency{});    // 20 loses to it
    EXPECT_EQ(UserMoney(), Currency(90));
}

TEST_F(DealerPlayTest, MultiActionPlaysADealerHandPerBox) {
    // Dealer hands T+7 (user wins box 1), T+9 (push box 2), T+A (loses box 3).
    DealMultiActionTenNineAgainstThreeDealerHands();
    CmdStandClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(10));
    EXPECT_EQ(game.MoneyTable[24][Box2MainBet], Currency(10));
    EXPECT_EQ(game.MoneyTable[24][Box2Winnings], Currency{});
    EXPECT_EQ(game.MoneyTable[24][Box3MainBet], Currency{});
    EXPECT_EQ(GetCardValue(game.RoundCards[0]), 10);  // the up card stayed for every dealer hand
    EXPECT_EQ(UserMoney(), Currency(90));
}

}  // namespace
}  // namespace dmbj::test
