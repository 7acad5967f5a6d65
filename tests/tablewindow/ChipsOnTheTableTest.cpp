// Chips a new player meets on the real table window at 1024 x 768, played by keys and the mouse with a scripted
// shoe: a chip flight that the pointer moves across leaves nothing behind, the rack's half-dollar chip stays whole
// beside a won double, and on the Multi-Action table the cards and their labels lie over the chips of the boxes.
#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <vector>

#include "geometry/TablePictures.h"
#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/TableScreen.h"
#include "play/PlayButtons.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Pictures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"

namespace dmbj::test {
namespace {

// A card code: rank 1 (ace) .. 13 of suit 0 .. 3.
int Card(int rank, int suit = 0) { return suit * 13 + rank; }

class ChipsOnTheTable : public NewPlayerTest {
protected:
    // A new player on a 1024 x 768 screen at the table mode of the setup window's picture, with the first casino,
    // the default keys, the chips animated and the sounds on; no pacing between the round's steps.
    void Start(int picture) {
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, picture, 1));
        ASSERT_TRUE(game.TableInPlay);
        FillDefaultKeyMap(game.CurrentPlayer);
        SetOption(OptAnimateChips, true);
        SetOption(OptSoundOn, true);
        SetOption(OptWaveSounds, true);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static const QImage& Screen() { return W().frmtableX->Screen().Image(); }
    // A key pressed at the table, sent to the control that holds the focus.
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
    static void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QWidget* target = W().frmtableX;
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    HookedSoundSink sound_;
};

// Pixels of the area that differ between two pictures.
int Differing(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    const QRect inside = area & a.rect() & b.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A pixel of a green $25 chip: neither felt nor the line of a box, nor anything a card or its label shows.
bool ChipGreen(QRgb c) {
    return qRed(c) >= 8 && qRed(c) <= 60 && qGreen(c) >= 90 && qGreen(c) <= 160 && qBlue(c) >= 30 && qBlue(c) <= 80;
}

// Pixels of a label laid on the cards: the dark red of its face.
bool LabelRed(QRgb c) { return qRed(c) >= 90 && qRed(c) <= 130 && qGreen(c) < 40 && qBlue(c) < 50; }

// Pixels inside the pictures of a hand's cards, as they lie now, that the test accepts.
int PixelsOnCards(const QImage& shot, int hand, bool (*accepts)(QRgb)) {
    int n = 0;
    for (int slot = hand * 10; slot <= hand * 10 + 9; ++slot) {
        if (game.CardValues[slot] <= 0) continue;
        const QRect card = CardPictureAt(slot, game.CardPlace[slot]).Rect.adjusted(3, 3, -3, -3) & shot.rect();
        for (int y = card.top(); y <= card.bottom(); ++y)
            for (int x = card.left(); x <= card.right(); ++x) n += accepts(shot.pixel(x, y));
    }
    return n;
}

// The default table: the dealer shows an ace and the computer player at the first seat holds a blackjack. The
// player passes the insurance by a wave of the mouse over the felt between the dealer and the insurance line and
// keeps moving it there while the blackjack's winnings fly from the house to the computer player's spot. The
// chips fly past and reach the spot: the felt under the pointer shows no chips when they have arrived, nor when
// the round is over.
TEST_F(ChipsOnTheTable, ChipsFlyingWhileThePointerMovesLeaveNothingUnderIt) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    SetOption(OptInsurance, true);
    SetOption(OptDealerPeeksOnAce, true);
    ASSERT_EQ(game.UserSpot1, 18);
    for (int seat : {1, 2, 5, 6, 7}) {
        ASSERT_EQ(game.HandOwner[seat * 6], SpotState::Computer) << seat;
        ASSERT_GT(game.MoneyTable[seat * 6][BetKind::MainBet], Currency{}) << seat;
    }
    Key('b');
    ASSERT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(5));
    const QImage before = Screen().copy();
    // Hands 6, 12, 18, 30, 36, 42 and the dealer, twice: the first seat has A, K; the user 10, 8; the dealer A, 7.
    LayShoeInOrder({Card(1), Card(9), Card(10), Card(9, 2), Card(9), Card(9, 2), Card(1, 2),  //
                    Card(13), Card(8), Card(8, 2), Card(8), Card(8, 2), Card(8), Card(7)},
                   3);
    const QPointF pointer(game.TableWidth * 0.3, game.TableHeight * 0.3);
    // Where chips carried at the pointer would lie.
    const QRect underPointer(qRound(pointer.x()), qRound(pointer.y()) - 3 * game.ChipStep, game.ChipWidth,
                             game.ChipHeight + 3 * game.ChipStep);
    bool waved = false;
    int framesWithMoves = 0;
    EveryPass([&] {
        if (game.InsuranceOffered != 0 && !waved) {
            Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, pointer - QPointF(30, 0));
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pointer - QPointF(15, 1));
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, pointer);
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, pointer);
            waved = true;
        }
        if (game.ChipsMoving) {
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, pointer);
            ++framesWithMoves;
        }
    });
    Key('g');
    ASSERT_TRUE(waved);
    EXPECT_EQ(game.MoneyTable[18][BetKind::Insurance], Currency{}) << "the wave passes";
    // The walk waits for the user's hand: the blackjack has been paid.
    ASSERT_GT(game.MoneyTable[6][BetKind::Winnings], Currency{});
    ASSERT_FALSE(game.ChipsMoving);
    EXPECT_GT(framesWithMoves, 3) << "the pointer did not move while the chips flew";
    EXPECT_EQ(Differing(Screen(), before, underPointer), 0) << "chips lie under the pointer when the flight has ended";
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Key('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(Differing(Screen(), before, underPointer), 0) << "chips lie under the pointer after the round";
    KeepPicture(Screen(), QStringLiteral("chip-flight-pointer.png"));
}

// The default table: the rack holds a half-dollar chip, which stands beside the user's first spot. The user wins
// a double there (the crosswise double card stretches the seat's area over the chip's place), then takes the bets
// back (0) and bets the minimum (B). The chip stays whole on the screen: it shows as the rack draws it afresh.
TEST_F(ChipsOnTheTable, TheRacksHalfDollarChipStaysWholeBesideAWonDouble) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    ASSERT_EQ(game.UserSpot1, 18);
    game.Bankroll = Currency(1000) + Currency::FromRaw(5000);
    UpdateChipRack(-1, 0);
    ASSERT_EQ(game.RackChips[0], 1);
    Key('b');
    // Hands 6, 12, 18, 30, 36, 42 and the dealer, twice, then the double card: the user doubles 5, 6 and gets a
    // 10 (21) against the dealer's 10, 8.
    LayShoeInOrder({Card(9), Card(9, 2), Card(5), Card(9), Card(9, 2), Card(9), Card(10),  //
                    Card(8), Card(8, 2), Card(6), Card(8), Card(8, 2), Card(8), Card(8, 2), Card(10, 2)},
                   3);
    const QRect halfDollar(game.RackStackPos[0], QSize(game.ChipWidth, game.ChipHeight));
    bool reached = false;
    sound_.hook = [&](const QString&) {
        if (game.SettlingDealerHand > 0 && game.CardValues[182] > 0) {
            const RegionRect seat = RegionRectangle(3);
            reached = reached || QRect(seat.X, seat.Y, seat.Width, seat.Height).intersects(halfDollar);
        }
    };
    Key('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    Key('d');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_GT(game.MoneyTable[18][BetKind::Winnings], Currency{}) << "the double did not win";
    ASSERT_TRUE(reached) << "the seat's area does not reach the chip's place";
    const QImage afterRound = Screen().copy(halfDollar);
    Key('0');
    Key('b');
    ASSERT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(5));
    const QImage afterBets = Screen().copy(halfDollar);
    game.RackChipsShown.fill(-1);
    UpdateChipRack(-1, 0);
    const QImage whole = Screen().copy(halfDollar);
    const QRect all(QPoint(0, 0), halfDollar.size());
    EXPECT_EQ(Differing(afterRound, whole, all), 0) << "at the round's end";
    EXPECT_EQ(Differing(afterBets, whole, all), 0) << "after the keys 0 and B";
}

// The Multi-Action table: the user's cards lie over his upper boxes. Whatever the round does to the chips there,
// the cards and their outcome label stay on top, as at every table: after a double, while the dealer's first hand
// is played, and once the dealer's first hand has taken the user's first box, a blackjack's too.
struct MultiActionCase {
    const char* name;
    std::vector<int> shoe;  // hands 12, 18, 24, 30, 36, the dealer's up card, the second cards, then the rest
    char play;              // 'd' double, 's' stand
    bool settled;           // looked at once the user's hand is settled against the dealer's first hand (else at
                            // the first card of the dealer's first hand)
};

void PrintTo(const MultiActionCase& c, std::ostream* os) { *os << c.name; }

class MultiActionCards : public ChipsOnTheTable, public ::testing::WithParamInterface<MultiActionCase> {};

TEST_P(MultiActionCards, TheCardsAndTheirLabelLieOverTheBoxesChips) {
    const MultiActionCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(6));
    ASSERT_TRUE(GetOption(OptMultiAction));
    ASSERT_EQ(game.UserSpot1, 24);
    // $25 in each box: one green chip, a colour no card and no label shows.
    for (int n = 0; n < 5; ++n) Key('b');
    ASSERT_EQ(game.MoneyTable[24][BetKind::Box2MainBet], Currency(25));
    LayShoeInOrder(c.shoe, 3);
    bool looked = false;
    int chipPixels = 0, labelPixels = 0;
    bool underCards = false;
    Currency doubled;
    sound_.hook = [&](const QString& name) {
        if (looked || game.SettlingDealerHand != 1 || game.ChipsMoving) return;
        const bool moment = c.settled ? name == QLatin1String("chipin2.wav") && game.CurrentHand == 24
                                      : name == QLatin1String("cl1.wav");
        if (!moment) return;
        looked = true;
        const QImage& shot = Screen();
        KeepPicture(shot, QStringLiteral("multi-action-%1.png").arg(QLatin1String(c.name)));
        doubled = game.MoneyTable[24][BetKind::Box2DoubleDown];
        chipPixels = PixelsOnCards(shot, 24, ChipGreen);
        labelPixels = PixelsOnCards(shot, 24, LabelRed);
        // The second box's chips lie where the cards lie.
        const QRect box2(game.BetPlace[24].x() + game.ChipWidth, game.SeatBetStackY[4][1], game.ChipWidth,
                         game.ChipHeight);
        for (int slot = 240; slot <= 249; ++slot)
            underCards = underCards ||
                         (game.CardValues[slot] > 0 && CardPictureAt(slot, game.CardPlace[slot]).Rect.intersects(box2));
    };
    Key('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Key(c.play);
    ASSERT_TRUE(looked) << "the moment never came";
    ASSERT_TRUE(underCards) << "the second box lies clear of the cards";
    if (c.play == 'd') {
        EXPECT_EQ(doubled, Currency(25)) << "the second box was not doubled";
    }
    if (c.settled) {
        EXPECT_GT(labelPixels, 0) << "no label on the user's cards";
    }
    EXPECT_EQ(chipPixels, 0) << "chips lie over the user's cards";
}

// Hands 12, 18, 24, 30 and 36 get 9, 9, the user's first card, 9, 9; the dealer's up card; the second cards.
INSTANTIATE_TEST_SUITE_P(
    Rounds, MultiActionCards,
    ::testing::Values(
        // The user doubles 5, 6 and gets a 5; the dealer's first hand is 10, 7.
        MultiActionCase{"DoubleAtTheDealersCard",
                        {Card(9), Card(9, 2), Card(5), Card(9), Card(9, 2), Card(10),  //
                         Card(8), Card(8, 2), Card(6, 2), Card(8), Card(8, 2), Card(5), Card(7), Card(7, 2), Card(7)},
                        'd',
                        false},
        MultiActionCase{"DoubleLost",
                        {Card(9), Card(9, 2), Card(5), Card(9), Card(9, 2), Card(10),  //
                         Card(8), Card(8, 2), Card(6, 2), Card(8), Card(8, 2), Card(5), Card(7), Card(7, 2), Card(7)},
                        'd',
                        true},
        // The user stands on 10, 7; the dealer's first hand is A, K.
        MultiActionCase{"DealerBlackjack",
                        {Card(9), Card(9, 2), Card(10), Card(9), Card(9, 2), Card(1),  //
                         Card(8), Card(8, 2), Card(7, 2), Card(8), Card(8, 2), Card(13), Card(7), Card(7, 2), Card(7)},
                        's',
                        true}),
    [](const ::testing::TestParamInfo<MultiActionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj::test
