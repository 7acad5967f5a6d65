/*
 * Checks the opening deal of a round: which slots get cards, in what order, which faces show and
 * what the deal costs the user. A test seats owners and bets in the global game state, sets
 * options, runs DealFirstCards and reads the result back from that same state. The order can be
 * checked because the fixture puts in an ordered shoe first, so a card's shoe position tells when
 * it was dealt. A test that deals more than once has to restore the shoe and empty the slots in
 * between.
 */
#include <algorithm>
#include <vector>

#include "RoundFixture.h"
#include "round/DealPhase.h"

namespace dmbj::test {
namespace {

// The slots dealt to, in dealing order (the ordered shoe gives each card its place in the order).
std::vector<int> DealingOrder() {
    // The shoe index comes first in the pair because pairs compare by their first member; the
    // plain sort below then gives dealing order, not slot order.
    std::vector<std::pair<int, int>> dealt;
    for (int slot = 0; slot < 480; ++slot)
        if (game.CardValues[slot] > 0) dealt.push_back({game.SlotShoeIndex[slot], slot});
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> order;
    for (auto& d : dealt) order.push_back(d.second);
    return order;
}

class FirstCards : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        OrderedShoe();
    }
    // Seats an owner and puts down the main bet. Seat n is hand 6n and the dealer is hand 0; a
    // hand's cards start at ten times its number, so hand 18 uses slots 180 and 181.
    static void Player(int hand, SpotState owner, int bet) {
        game.HandOwner[hand] = owner;
        Money(hand, BetKind::MainBet) = Currency(bet);
    }
};

TEST_F(FirstCards, TwoPassesToEverySeatWithAPlayerAndABetThenTheDealer) {
    Player(6, SpotState::Computer, 10);
    Player(12, SpotState::Computer, 0);  // seated without a bet: no cards
    Player(18, SpotState::Human, 10);
    Player(42, SpotState::Computer, 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(DealingOrder(), (std::vector<int>{60, 180, 420, 0, 61, 181, 421, 1}));
    EXPECT_EQ(game.FirstPlayHand, 6);
    EXPECT_EQ(game.DealerUpCard, game.CardValues[0]);
}

TEST_F(FirstCards, TournamentFirstSeatRotatesAndWrapsRound) {
    game.CurrentPlayer.PlayMode = 1;
    game.CurrentPlayer.RotateFirstSeat = -1;
    // The search starts one seat after this spot: 24 leads to hand 30, then 36, and wraps to 6.
    // The deal stores the new first hand here, so the rotation carries over to the next round.
    game.FirstDealSpot = 24;
    for (int h = 6; h <= 36; h += 6) Player(h, SpotState::Computer, 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(DealingOrder(),
              (std::vector<int>{300, 360, 60, 120, 180, 240, 0, 301, 361, 61, 121, 181, 241, 1}));
    EXPECT_EQ(game.FirstPlayHand, 30);
    EXPECT_EQ(game.FirstDealSpot, 30);
}

TEST_F(FirstCards, RotationSkipsSeatsWithoutABetAndGoesOnFromTheLastSeat) {
    game.CurrentPlayer.PlayMode = 1;
    game.CurrentPlayer.RotateFirstSeat = -1;
    game.FirstDealSpot = 24;
    // Hand 30 would be next after 24 but has no bet, so hand 36 leads.
    for (int h = 6; h <= 36; h += 6) Player(h, SpotState::Computer, h == 30 ? 0 : 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(game.FirstPlayHand, 36);
    // The reset also wipes what the fixture prepared, so SetUp must run again before the second
    // deal.
    game = GameState{};
    SetUp();
    game.CurrentPlayer.PlayMode = 1;
    game.CurrentPlayer.RotateFirstSeat = -1;
    game.FirstDealSpot = 36;
    for (int h = 6; h <= 36; h += 6) Player(h, SpotState::Computer, 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(game.FirstPlayHand, 6);
}

// With no bet on the table, a search that stopped only at a betting seat would go round for ever.
// The dealer still gets both cards.
TEST_F(FirstCards, RotationWithNoSeatBetEndsItsSearch) {
    game.CurrentPlayer.PlayMode = 1;
    game.CurrentPlayer.RotateFirstSeat = -1;
    game.FirstDealSpot = 12;
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(DealingOrder(), (std::vector<int>{0, 1}));
}

TEST_F(FirstCards, FaceDownGameShowsOnlyTheNeighbourBeforeAHuman) {
    Set(OptCardsFaceDown);
    Set(OptPeekNeighbourBefore);
    for (int h = 6; h <= 42; h += 6) Player(h, SpotState::Computer, 10);
    // Humans at 24 and 42 make 18 and 36 the neighbours to show; the humans' own slots are
    // expected to read 0 like the rest.
    Player(24, SpotState::Human, 10);
    Player(42, SpotState::Human, 10);
    ASSERT_TRUE(DealFirstCards());
    for (int h = 6; h <= 42; h += 6) {
        const int expected = (h == 18 || h == 36) ? 1 : 0;  // seat 7 is never the seat before
        EXPECT_EQ(game.SlotFace[h * 10], expected) << h;
        EXPECT_EQ(game.SlotFace[h * 10 + 1], expected) << h;
    }
}

TEST_F(FirstCards, FaceDownGameKeepsTheSingleUsersFirstHandVisible) {
    Set(OptCardsFaceDown);
    Set(OptKeepFirstHandVisible);
    SeatUser(true);
    Money(18, BetKind::MainBet) = Currency(10);
    Money(24, BetKind::MainBet) = Currency(10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(game.SlotFace[180], 1);
    EXPECT_EQ(game.SlotFace[181], 1);
    EXPECT_EQ(game.SlotFace[240], 0);

    game.HumanCount = 2;  // with two humans it is not
    OrderedShoe();
    // The bets stay, but the slots must be emptied so that the second deal starts from a bare
    // table.
    game.CardValues.fill(0);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(game.SlotFace[180], 0);
}

// One row of option settings with the faces expected after the deal, 1 for up and 0 for down.
// Exposing the second card wins over both cards up: with both options set, the hole card is still
// dealt face down.
struct DealerFaces {
    bool bothUp, exposesSecond;
    int upFace, holeFace;
};

class DealerCardFaces : public FirstCards, public ::testing::WithParamInterface<DealerFaces> {};

TEST_P(DealerCardFaces, UpCardAndHoleCardByOptions) {
    Set(OptDealerCardsBothUp, GetParam().bothUp);
    Set(OptDealerExposesSecondCard, GetParam().exposesSecond);
    Player(6, SpotState::Computer, 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(game.SlotFace[0], GetParam().upFace);
    EXPECT_EQ(game.SlotFace[1], GetParam().holeFace);
    // A card enters the count only once it is seen, so the mark follows the hole card's face.
    EXPECT_EQ(game.CardCounted[1], GetParam().holeFace == 1 ? 'Y' : 'N');
}

INSTANTIATE_TEST_SUITE_P(Options, DealerCardFaces,
                         ::testing::Values(DealerFaces{false, false, 1, 0}, DealerFaces{false, true, 1, 0},
                                           DealerFaces{true, false, 1, 1}, DealerFaces{true, true, 1, 0}));

// The second pass leaves out the dealer, so the order ends with the player's slot 61.
TEST_F(FirstCards, NoHoleCardGamesGiveTheDealerOneCard) {
    Set(OptNoHoleCard);
    Player(6, SpotState::Computer, 10);
    ASSERT_TRUE(DealFirstCards());
    EXPECT_EQ(DealingOrder(), (std::vector<int>{60, 0, 61}));
}

// With the dealer's cards turned over as they are played, the up card is dealt one card spacing to the right of its
// place (where it will lie beside the hole card); on Lifelike tables the spacing is narrower than a card.
TEST_F(FirstCards, TheAnimatedUpCardIsDealtOneSpacingRightOfItsPlace) {
    class WhereTheUpCardLands : public RecordingSoundSink {
    public:
        void Play(const QString& name, bool synchronous) override {
            // Samples the place at the first sound heard while the up card lies alone; once the
            // hole card is down, the moment has passed. The test on landedX keeps later sounds
            // from overwriting the sample.
            if (game.CardValues[0] > 0 && game.CardValues[1] == 0 && landedX < 0) landedX = game.CardPlace[0].x();
            RecordingSoundSink::Play(name, synchronous);
        }
        int landedX = -1;
    };
    struct Case {
        int width, spacing;
    };
    // The expected positions are 367, 373 and 418. In the last two cases width and spacing differ,
    // so a shift by card width (393 or 425) would fail.
    for (const Case c : {Case{67, 67}, Case{93, 73}, Case{125, 118}}) {
        SCOPED_TRACE(c.width);
        game.CardValues.fill(0);
        OrderedShoe();
        // The position is read inside a sound call, so without both sound options landedX would
        // stay -1.
        Set(OptSoundOn);
        Set(OptWaveSounds);
        Set(OptAnimateDealerCards);
        game.CurrentDealerSide = DealerSide::Top;
        game.CardWidth = c.width;
        game.CardSpacing = c.spacing;
        game.CardPlace[0] = QPoint(300, 20);
        game.CardPlace[10] = QPoint(300, 20);
        Player(6, SpotState::Computer, 10);
        WhereTheUpCardLands sink;
        ASSERT_TRUE(DealFirstCards());
        EXPECT_EQ(sink.landedX, 300 + c.spacing);
    }
}

TEST_F(FirstCards, HandChargeComesOffTheBankrollForEveryUserSpotBet) {
    SeatUser(true);
    Money(18, BetKind::MainBet) = Currency(10);
    Money(24, BetKind::MainBet) = Currency(10);
    game.CurrentPlayer.HandCharge = Currency(1);
    ASSERT_TRUE(DealFirstCards());
    // Two spots at a charge of 1 each take 2, so 998 means the rack held 1000 before the deal.
    EXPECT_EQ(game.Bankroll, Currency(998));
}

// A false return means that no cards were dealt: the shuffle uses up the pending new shoe and the
// round is called off, which leaves slot 60 empty.
TEST_F(FirstCards, CutCardLastRoundWithPauseAfterShuffleOnlyShuffles) {
    Set(OptPauseAfterShuffle);
    game.NewShoeDue = true;
    game.RoundInProgress = true;
    game.ShoeInOrder = false;
    Player(6, SpotState::Computer, 10);
    EXPECT_FALSE(DealFirstCards());
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(game.NewShoeDue);
    EXPECT_EQ(game.CardValues[60], 0);
}

}  // namespace
}  // namespace dmbj::test
