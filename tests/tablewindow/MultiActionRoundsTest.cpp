// Multi-Action rounds a new player plays on the real table window at 1024 x 768, by keys, with a scripted shoe:
// which of his hands lie on the felt while the dealer plays his second and third hands, and the chips that leave a
// surrendered box for the house.
#include <functional>
#include <map>
#include <vector>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/Random.h"
#include "platform/TableScreen.h"
#include "play/PlayButtons.h"
#include "presentation/CardDrawing.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Pictures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"

namespace dmbj::test {
namespace multi_action_rounds {
namespace {

constexpr int MultiActionMode = 6;     // the setup window's Multi-Action table
constexpr int LateSurrenderHouse = 2;  // a casino dealing late surrender
constexpr int Ace = 1, Two = 2, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10, Jack = 11, King = 13;

// A card code: rank 1 (ace) .. 13 of suit 0 .. 3.
int Card(int rank, int suit = 0) { return suit * 13 + rank; }

class MultiActionRound : public NewPlayerTest {
protected:
    // A new player on a 1024 x 768 screen at the Multi-Action table of the given casino, with the default keys and
    // the chips animated; the round's pauses are short (the clock is the test's own).
    void Start(int casino = 1) {
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, MultiActionMode, casino));
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_TRUE(GetOption(OptMultiAction));
        FillDefaultKeyMap(game.CurrentPlayer);
        SetOption(OptAnimateChips, true);
        game.CurrentPlayer.BurnCards = 0;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.1f;
        spot_ = game.UserSpot1;
        ASSERT_EQ(spot_, 24);
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static const QImage& Screen() { return W().frmtableX->Screen().Image(); }
    // A key pressed at the table, sent to the control that holds the focus.
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    static QString Status() { return W().statbox->isVisible() ? W().statbox->Caption() : QString(); }

    // The shoe for a round: every computer seat (hands 12, 18, 30 and 36) is dealt 9, 8 and stands; the user gets
    // `first` and `second`, then `hits`; the dealer's up card, then the cards of his three hands.
    static void Shoe(int first, int second, std::vector<int> hits, int up, std::vector<int> dealer) {
        std::vector<int> shoe = {Card(Nine), Card(Nine, 2), Card(first), Card(Nine, 1), Card(Nine, 3), Card(up),
                                 Card(Eight), Card(Eight, 2), Card(second, 1), Card(Eight, 1), Card(Eight, 3)};
        for (int c : hits) shoe.push_back(Card(c, 2));
        for (int c : dealer) shoe.push_back(Card(c, 3));
        LayShoeInOrder(shoe, 3);
    }

    int spot_ = 0;
};

// Pixels of the places that show the white of a card's face: a card lying there shows it over most of its
// picture; the felt, the boxes' lines and the chips a blackjack's winnings leave in the boxes show little of it.
int WhiteOverPlaces(const QImage& shot, const std::vector<QRect>& places) {
    int n = 0;
    for (const QRect& place : places) {
        const QRect inside = place.adjusted(3, 3, -3, -3) & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb c = shot.pixel(x, y);
                n += qRed(c) >= 245 && qGreen(c) >= 245 && qBlue(c) >= 245;
            }
    }
    return n;
}

// What lies on the user's card places at the start of the dealer's second and third hands. A hand that busts or
// whose blackjack is paid while the hands are played is taken off the felt with all its boxes settled: it stays
// off while the dealer plays his later hands. A hand that stood is settled again against each dealer hand: it
// lies on the felt for each of them.
struct HandCase {
    const char* name;
    int first, second;
    std::vector<int> hits;
    char play;  // the key that ends the user's hand ('h' hits to a bust, 's' stands; 0: a blackjack, no key)
    bool showsAtLaterHands;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class HandsAtTheDealersLaterHands : public MultiActionRound, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandsAtTheDealersLaterHands, OnlyAHandStillInPlayLiesOnTheFelt) {
    const HandCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int n = 0; n < 5; ++n) Key('b');
    ASSERT_EQ(game.MoneyTable[spot_][BetKind::Box3MainBet], Currency(25));
    // The dealer shows a six; each of his hands is 6, 10, 2: 18.
    Shoe(c.first, c.second, c.hits, Six, {Ten, Two, Ten, Two, Ten, Two});

    // Where the user's cards lie: his two cards and each card a hit brings.
    std::vector<QRect> places;
    for (int slot = spot_ * 10; slot < spot_ * 10 + 2 + static_cast<int>(c.hits.size()); ++slot)
        places.push_back(CardPictureAt(slot, game.CardPlace[slot]).Rect);
    std::map<int, int> covered;  // dealer hand -> pixels on the user's card places
    EveryPass([&] {
        const int n = game.SettlingDealerHand;
        if (n >= 2 && !covered.count(n) && Status() == QLatin1String(n == 2 ? "Dealer's 2nd Hand" : "Dealer's 3rd Hand")) {
            covered[n] = WhiteOverPlaces(Screen(), places);
            KeepPicture(Screen(), QStringLiteral("multi-action-%1-dealer-hand-%2.png").arg(QLatin1String(c.name)).arg(n));
        }
    });
    Key('g');
    if (c.play != 0) {
        ASSERT_TRUE(game.RoundInProgress);
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
        Key(c.play);
    }
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_EQ(covered.size(), 2u) << "the dealer's later hands were never announced";
    int area = 0;
    for (const QRect& place : places) area += place.adjusted(3, 3, -3, -3).width() * place.adjusted(3, 3, -3, -3).height();
    for (const auto& [hand, white] : covered) {
        SCOPED_TRACE(testing::Message() << "dealer hand " << hand << ": " << white << " white pixels of " << area);
        if (c.showsAtLaterHands)
            EXPECT_GT(white, area / 2) << "the user's cards are not on the felt";
        else
            EXPECT_LT(white, area / 20) << "the user's cards came back onto the felt";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, HandsAtTheDealersLaterHands,
    ::testing::Values(HandCase{"Bust", Ten, Six, {Ten}, 'h', false},  // 10, 6 and a 10: 26
                      HandCase{"Blackjack", Ace, King, {}, 0, false},   // paid at once, all three boxes
                      HandCase{"Stands", Ten, Eight, {}, 's', true}),   // 18 against each of the dealer's 18s
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

// At a casino with late surrender the user bets $5 in each box and surrenders 2, J against the dealer's king; one of
// the dealer's three hands (or none) is a blackjack. For each dealer hand the chips that leave the user's boxes for
// the house are that box's: half its bet for a surrender that stands, the whole bet where the blackjack takes it.
TEST_F(MultiActionRound, ASurrenderedBoxSendsItsOwnHalfToTheHouse) {
    const struct {
        int blackjackHand;  // 0: none
        std::vector<double> moved;  // dollars, for dealer hands 1, 2, 3
    } cases[] = {
        {0, {2.5, 2.5, 2.5}},
        {1, {5, 2.5, 2.5}},
        {2, {2.5, 5, 2.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "blackjack in dealer hand " << c.blackjackHand);
        EndProgram();
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(Start(LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptLateSurrender));
        Key('b');
        for (int kind : {MainBet, Box2MainBet, Box3MainBet}) ASSERT_EQ(game.MoneyTable[spot_][kind], Currency(5)) << kind;
        std::vector<int> dealer;
        for (int hand = 1; hand <= 3; ++hand) dealer.push_back(hand == c.blackjackHand ? Ace : Seven);
        Shoe(Two, Jack, {}, King, dealer);

        // The chips gliding from the user's spot while each dealer hand is settled, as the glide draws them.
        std::map<int, std::vector<double>> moved;
        bool gliding = false;
        EveryPass([&] {
            const bool now = game.ChipsMoving && game.CurrentHand == spot_ && game.SettlingDealerHand > 0;
            if (now && !gliding) moved[game.SettlingDealerHand].push_back(game.DragAmount.ToDouble());
            gliding = now;
        });
        Key('g');
        ASSERT_TRUE(game.RoundInProgress);
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Surrender));
        Key('r');
        ASSERT_FALSE(game.RoundInProgress);
        for (int hand = 1; hand <= 3; ++hand) {
            SCOPED_TRACE(testing::Message() << "dealer hand " << hand);
            ASSERT_EQ(moved[hand].size(), 1u);
            EXPECT_EQ(moved[hand][0], c.moved[static_cast<std::size_t>(hand - 1)]);
        }
    }
}

}  // namespace
}  // namespace multi_action_rounds
}  // namespace dmbj::test
