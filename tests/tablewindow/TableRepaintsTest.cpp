// What stays on the real table window, built offscreen from the shipped pictures, while a round played by key
// events takes hands off and draws chips and labels: the cards and labels still in play, and the rack's chips, are
// whole on the screen, and nothing is left behind where a hand was. Pictures are read at the moments a player
// would look: at the sounds the settlement asks for.
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <vector>

#include "play/PlayButtons.h"
#include "platform/TableScreen.h"
#include "presentation/CardDrawing.h"
#include "session/StartUpValues.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

int CardCode(int rank, int suit = 0) { return suit * 13 + rank; }

class TableRepaints : public TableWindowTest {
public:
    // Builds the table, seats the given humans and computer players (seat numbers) and opens the bets.
    void Open(int format, int size, std::vector<int> humans, std::vector<int> computers) {
        game.CurrentPlayer.ComputerPlayers = 0;
        ASSERT_TRUE(Build(format, size));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        Set(OptSoundOn);
        Set(OptWaveSounds);
        game.HandOwner.fill(SpotState::Empty);
        game.UserSpot1 = game.UserSpot2 = game.UserSpot3 = game.UserSpot4 = game.UserSpot5 = game.UserSpot6 =
            game.UserSpot7 = 0;
        for (int seat : humans) {
            game.HandOwner[seat * 6] = SpotState::Human;
            if (game.UserSpot1 == 0) game.UserSpot1 = seat * 6;
        }
        for (int seat : computers) {
            game.HandOwner[seat * 6] = SpotState::Computer;
            game.MoneyTable[seat * 6][BetKind::MainBet] = Currency(5);
        }
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        game.Bankroll = Currency(1000);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
        clean_ = Screen().copy();
    }

    // The next cards in dealing order, then small cards.
    static void Shoe(std::initializer_list<int> codes) {
        game.ShoeCards.fill(0);
        std::size_t i = 0;
        for (int c : codes) game.ShoeCards[i++] = static_cast<std::int16_t>(c);
        for (; i < 6 * 52; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(CardCode(2 + i % 3));
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
        game.CutCardInShoe = true;
        game.NewShoeDue = false;
    }

    static void Letter(char c) {
        const QString text = QString(QLatin1Char(c));
        for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, Qt::Key_A + (c - 'a'), Qt::NoModifier, text);
            QCoreApplication::sendEvent(&W(), &e);
        }
    }

    static const QImage& Screen() { return W().frmtableX->Screen().Image(); }

    // Pixels of the rectangle that show the empty table as it was before the round.
    int CleanPixels(const QImage& shot, const QRect& r) const {
        int n = 0;
        const QRect inside = r & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) n += shot.pixel(x, y) == clean_.pixel(x, y);
        return n;
    }

    // A card's picture as it lies upright at its slot, inside its rounded corners.
    static QRect UprightCard(int slot) {
        return QRect(game.CardPlace[slot], QSize(game.CardWidth, game.CardHeight)).adjusted(3, 3, -3, -3);
    }

    // The screen at the first sound the predicate accepts, and what `also` notes at that moment.
    void ShotAtSound(QImage& shot, std::function<bool(const QString&)> when, std::function<void()> also = {}) {
        sound_.hook = [this, &shot, when, also](const QString& name) {
            if (!shot.isNull() || !when(name)) return;
            shot = Screen().copy();
            if (also) also();
        };
    }

    QImage clean_;
    HookedSoundSink sound_;
};

// Multi-Action: the user's first box loses to the dealer's first hand. While that hand is settled and until the
// dealer's row is cleared for the next hand, the dealer's cards lie whole on the table: the chips of the user's
// boxes are redrawn without wiping the dealer's cards above them.
TEST_F(TableRepaints, MultiActionKeepsTheDealersCardsWhileTheFirstHandIsSettled) {
    Set(OptMultiAction);
    ASSERT_NO_FATAL_FAILURE(Open(6, 2, {4}, {}));
    ASSERT_EQ(game.UserSpot1, 24);
    Letter('b');  // the minimum in each of the three boxes
    ASSERT_EQ(game.MoneyTable[24][BetKind::MainBet], Currency(5));
    // The user holds T, 6 against a ten up; the dealer's three hands are 17, 19 and 18.
    Shoe({CardCode(10), CardCode(10, 1), CardCode(6), CardCode(7), CardCode(9), CardCode(8)});
    QImage settled;
    std::vector<QRect> dealerCards;
    ShotAtSound(
        settled, [](const QString& name) { return name == "chipin2.wav" && game.SettlingDealerHand == 1; },
        [&] {
            for (int slot = 0; slot <= 9; ++slot)
                if (game.CardValues[slot] > 0) dealerCards.push_back(UprightCard(slot));
        });
    Letter('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Letter('s');
    ASSERT_FALSE(settled.isNull()) << "the lost box's chips did not go to the house";
    // The dealer's first hand: the up card and the 7.
    ASSERT_EQ(dealerCards.size(), 2u);
    for (const QRect& card : dealerCards)
        EXPECT_EQ(CleanPixels(settled, card), 0) << "the felt shows through the dealer's card at " << card.x();
}

}  // namespace
}  // namespace dmbj::test
