#include <map>

#include "RoundFixture.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

// Decks, and the cards out of the shoe when the cut card comes at 75 %: the first card past
// decks x 52 x 75 / 100 - 1.
struct ShoeCase {
    int decks;
    int cardsAtCut;
};

class ShoeDecks : public RoundTest, public ::testing::WithParamInterface<ShoeCase> {};

TEST_P(ShoeDecks, EveryCardIsDealtOncePerShoeAndTheCountFollowsTheCards) {
    const int decks = GetParam().decks;
    game.CurrentPlayer.Decks = static_cast<std::int16_t>(decks);
    game.DecksInPlay = decks;
    for (int shoe = 0; shoe < 3; ++shoe) {
        std::map<int, int> dealt;
        int hiLo = 0;
        do {
            DealCardToSlot(60, 1, 0);
            ASSERT_GT(game.CardValues[60], 0);
            if (game.CardsDealt == 1) {  // this card came from a new shoe
                dealt.clear();
                hiLo = 0;
            }
            dealt[game.TableCards[60]] += 1;
            hiLo += HiLo(game.TableCards[60]);
            ASSERT_FLOAT_EQ(game.RunningCount, static_cast<float>(hiLo));
            // The card leaves the table before the next one comes.
            game.CardValues[60] = game.TableCards[60] = 0;
            game.CardCounted[60] = 'N';
        } while (game.CutCardInShoe);  // until the cut card comes out
        EXPECT_EQ(game.CardsDealt, GetParam().cardsAtCut) << "shoe " << shoe;
        // Each code is either dealt or still in the shoe, once per deck.
        std::map<int, int> left;
        for (int i = 0; i < decks * 52; ++i)
            if (game.ShoeCards[i] != 0) left[game.ShoeCards[i]] += 1;
        for (int code = 1; code <= 52; ++code)
            EXPECT_EQ(dealt[code] + left[code], decks) << "card " << code << ", shoe " << shoe;
        game.CardsDealt = 10000;  // the next round starts a new shoe
    }
}

INSTANTIATE_TEST_SUITE_P(Decks, ShoeDecks,
                         ::testing::Values(ShoeCase{1, 40}, ShoeCase{2, 79}, ShoeCase{6, 235}, ShoeCase{8, 313}));

TEST_F(RoundTest, CutCardComesOutWithTheCardAfterTheLimit) {
    ShuffleShoe();
    ASSERT_EQ(CutCardLimit(), 233);
    for (int i = 0; i < 233; ++i) DealCardToSlot(60, 1, 0);
    EXPECT_FALSE(game.NewShoeDue);
    DealCardToSlot(60, 1, 0);
    // The 234th card reaches the cut depth: the control strip marks it and flags the new shoe, while the cut card
    // itself is still in the shoe.
    EXPECT_TRUE(game.NewShoeDue);
    EXPECT_TRUE(game.CutCardInShoe);
    DealCardToSlot(60, 1, 0);  // the 235th card
    EXPECT_TRUE(game.NewShoeDue);
    EXPECT_FALSE(game.CutCardInShoe);
    EXPECT_EQ(game.CutCardOut, 4);
}

TEST_F(RoundTest, NoCutCardWithAFixedNumberOfRoundsPerShoe) {
    game.CurrentPlayer.RoundsPerShoe = 5;
    ShuffleShoe();
    for (int i = 0; i < 300; ++i) DealCardToSlot(60, 1, 0);
    EXPECT_FALSE(game.NewShoeDue);
    EXPECT_EQ(game.CardsDealt, 300);
}

TEST_F(RoundTest, BurnCardsAfterTheShuffleAreDealtCountedWhenShownAndTakenOff) {
    game.CurrentPlayer.BurnCards = 3;
    Set(OptShowBurnCards);
    ShuffleShoe();
    EXPECT_EQ(game.CardsDealt, 3);
    EXPECT_EQ(CardsLeftInShoe(), 6 * 52 - 3);
    int hiLo = 0;
    for (int slot = 40; slot <= 42; ++slot) {
        EXPECT_EQ(game.CardValues[slot], 0) << slot;
        EXPECT_EQ(game.TableCards[slot], 0) << slot;
        ASSERT_GT(game.RoundCards[slot], 0) << slot;
        hiLo += HiLo(game.RoundCards[slot]);
    }
    EXPECT_FLOAT_EQ(game.RunningCount, static_cast<float>(hiLo));
    EXPECT_EQ(game.RoundCards[43], 0);

    Set(OptShowBurnCards, false);
    game.CardsDealt = 10000;
    ShuffleShoe();
    EXPECT_EQ(game.CardsDealt, 3);
    EXPECT_FLOAT_EQ(game.RunningCount, 0.0f);  // face-down burn cards are not counted
}

TEST_F(RoundTest, DecksAndBurnCardsFromARecordAreBroughtIntoRange) {
    game.CurrentPlayer.BurnCards = 50;
    game.DecksInPlay = 12;
    ShuffleShoe();
    EXPECT_EQ(game.DecksInPlay, 8);
    EXPECT_EQ(game.CardsDealt, 20);
    EXPECT_EQ(CardsLeftInShoe(), 8 * 52 - 20);
}

TEST_F(RoundTest, AShoeThatCannotBeRefilledDealsNothingInsteadOfHanging) {
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    game.GoButtonCaption = QStringLiteral("Start");  // the tournament is not running: no new shoe
    game.CardsDealt = 10000;
    game.ShoeInOrder = true;
    DealCardToSlot(60, 1, 0);
    EXPECT_EQ(game.CardValues[60], 0);
    EXPECT_EQ(game.TableCards[60], 0);
}

TEST_F(RoundTest, AShoeWithEveryCardRemovedBurnsNothingAndDealsNothing) {
    // A player record can leave every card out of the shoe; the burn cards must not ask for a new shoe
    // over and over again.
    game.CurrentPlayer.RemovedCards.fill(-1);
    game.CurrentPlayer.BurnCards = 2;
    ShuffleShoe();
    EXPECT_EQ(CardsLeftInShoe(), 0);
    EXPECT_FALSE(DealCardToSlot(60, 1, 0));
    EXPECT_EQ(game.CardValues[60], 0);
}

TEST_F(RoundTest, AShoeWithFewerCardsThanBurnCardsBurnsWhatItHas) {
    auto& removed = game.CurrentPlayer.RemovedCards;
    removed.fill(-1);
    removed[0] = 0;  // only the first ace of the first deck stays in the shoe
    game.CurrentPlayer.BurnCards = 3;
    ShuffleShoe();
    EXPECT_EQ(CardsLeftInShoe(), 0);
    EXPECT_EQ(game.RoundCards[40], 1);
    EXPECT_EQ(game.RoundCards[41], 0);
}

TEST_F(RoundTest, AShuffleBrokenOffAtAHeadsUpTableKeepsTheShoesCardCount) {
    Set(OptHeadsUp);
    game.CurrentPlayer.BurnCards = 3;
    // A second shuffle asked for while the first burns its cards is broken off; the shoe in play keeps
    // counting the cards that have left it.
    clock->After(0.12, [] { ShuffleShoe(); });
    ShuffleShoe();
    EXPECT_EQ(game.CardsDealt, 3);
    EXPECT_EQ(CardsLeftInShoe(), 6 * 52 - 3);
}

TEST_F(RoundTest, AChosenCardOfZeroDealsTheShoesCard) {
    Set(OptChooseCards);
    game.ChosenCard = 0;
    ShuffleShoe();
    DealCardToSlot(60, 1, 0);
    EXPECT_GE(game.TableCards[60], 1);
    EXPECT_LE(game.TableCards[60], 52);
}

TEST_F(RoundTest, ShuffleTakesTheCardsOnTheTableOutOfTheNewShoe) {
    ShuffleShoe();
    DealCardToSlot(60, 1, 0);
    DealCardToSlot(61, 0, 0);
    const int up = game.TableCards[60];
    game.CardsDealt = 5;
    ShuffleShoe();
    EXPECT_EQ(game.CardsDealt, 2);
    EXPECT_EQ(CardsLeftInShoe(), 6 * 52 - 2);
    EXPECT_FLOAT_EQ(game.RunningCount, static_cast<float>(HiLo(up)));  // only the face-up card counts again
}

// The counts of a new shoe start from the values for the decks it holds: a deck setting changed to two while six
// decks are in play changes neither the shoe nor its starting counts until the setting is taken into play.
TEST_F(RoundTest, ANewShoesCountsStartForTheDecksInPlay) {
    game.CurrentPlayer.Decks = 2;
    game.DecksInPlay = 6;
    game.CurrentPlayStrategy.StartCountByDecks[1] = -2;
    game.CurrentPlayStrategy.StartCountByDecks[5] = -10;
    game.CurrentOverUnder.StartCount = 2;
    game.CurrentOverUnder.StartCountStep = -1;
    ShuffleShoe();
    ASSERT_EQ(CardsLeftInShoe(), 6 * 52);
    EXPECT_FLOAT_EQ(game.RunningCount, -10.0f);
    EXPECT_EQ(game.TrueCount, -10);
    EXPECT_EQ(game.OverUnderCount, -3);  // 2 for the first deck, -1 for each of the five more
}

// Share of tens and aces (or of tens alone) among the first half of a six-deck shoe.
double HighCardShare(bool acesToo = true) {
    ShuffleShoe();
    int high = 0, dealt = 0;
    while (game.CardsDealt < 150) {
        DealCardToSlot(60, 0, 0);
        int v = game.CardValues[60];
        if (v == 10 || (acesToo && v == 1)) ++high;
        ++dealt;
    }
    return static_cast<double>(high) / dealt;
}

TEST_F(RoundTest, PracticeShoesHoldBackCardsInTheirPartOfTheShoe) {
    const double plain = HighCardShare();
    EXPECT_NEAR(plain, 20.0 / 52, 0.08);
    game.CurrentPlayer.BiasStrength = 8;  // 8.7 / 8 above 1: no effect
    EXPECT_NEAR(HighCardShare(), 20.0 / 52, 0.08);
    game.CurrentPlayer.BiasStrength = 100;  // high cards held back nine times in ten
    EXPECT_LT(HighCardShare(), 0.15);
    game.CurrentPlayer.BiasStrength = -100;  // low cards held back: the high ones come more often
    EXPECT_GT(HighCardShare(), 0.5);
    game.CurrentPlayer.BiasStrength = 0;
    Set(OptManyCardHands);  // a ten passes one try in about seventeen
    EXPECT_LT(HighCardShare(false), 0.08);
}

TEST_F(RoundTest, PresetCountSegmentReplacesTheCountAndGivesItBack) {
    auto& p = game.CurrentPlayer;
    p.ShuffleTrackingOn = -1;
    p.Block6160 = -1;
    p.PresetCountStart = 5;
    p.PresetCountEnd = 8;
    p.PresetCount = 7;
    ShuffleShoe();
    p.Block6160 = -1;  // the shuffle switched the segment off as it laid the shoe out
    float before = 0;
    for (int card = 1; card <= 8; ++card) {
        if (card == 5) before = game.RunningCount;
        DealCardToSlot(60, 0, 0);  // face down: the cards themselves are not counted
        if (card >= 5 && card < 8) {
            EXPECT_FLOAT_EQ(game.RunningCount, 7.0f) << card;
        }
    }
    EXPECT_FLOAT_EQ(game.RunningCount, before);
    EXPECT_EQ(game.PresetCountBase, 0);
}

}  // namespace
}  // namespace dmbj::test
