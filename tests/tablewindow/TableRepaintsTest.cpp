// What stays on the real table window, built offscreen from the shipped pictures, while a round played by key
// events takes hands off and draws chips and labels: the cards and labels still in play, and the rack's chips, are
// whole on the screen, and nothing is left behind where a hand was. Pictures are read at the moments a player
// would look: at the sounds the settlement asks for.
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <vector>

#include "play/PlayButtons.h"
#include "platform/Gdi.h"
#include "platform/TableScreen.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "round/TournamentPanel.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace table_repaints {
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
    static void Shoe(std::initializer_list<int> codes) { LayShoeInOrder(codes, 3); }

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

    // The pictures of a hand's cards as they lie now, inside their rounded corners.
    static std::vector<QRect> HandPictures(int hand) {
        std::vector<QRect> pictures;
        for (int slot = hand * 10; slot <= hand * 10 + 9; ++slot)
            if (game.CardValues[slot] > 0) pictures.push_back(CardPictureAt(slot, game.CardPlace[slot]).Rect.adjusted(3, 3, -3, -3));
        return pictures;
    }

    // Pixels of the rectangle, outside the area `spared`, that do not show the empty table.
    int LeftOverPixels(const QImage& shot, const QRect& r, const QRect& spared) const {
        int n = 0;
        const QRect inside = r & shot.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += !spared.contains(x, y) && shot.pixel(x, y) != clean_.pixel(x, y);
        return n;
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

// Seven seats with the dealer on the left: a computer seat on the right-hand side, whose cards lie across, loses
// and its hand is taken off. The rectangle of its seat reaches into the cards of the neighbouring seat at the top
// corner, which are drawn again: that seat's hand stays whole, its right-hand edge included.
TEST_F(TableRepaints, AHandTakenOffLeavesTheNeighboursCardsWhole) {
    UseShippedPlayStrategy();
    ASSERT_NO_FATAL_FAILURE(Open(4, 2, {6}, {2, 3}));
    ASSERT_EQ(game.SeatLayoutKind[3], 2) << "cards across at seat 3";
    ASSERT_EQ(game.SeatLayoutKind[2], 3) << "upright cards at seat 2";
    game.MoneyTable[36][BetKind::MainBet] = Currency(5);
    game.Bankroll -= Currency(5);
    // Seat 2 holds K, 9; seat 3 holds 7, K (17) and loses to the dealer's 19 (9 up); the user at seat 6 has 19.
    Shoe({CardCode(13), CardCode(7), CardCode(10), CardCode(9, 1),  //
          CardCode(9), CardCode(13, 1), CardCode(9, 2), CardCode(10, 3)});
    QImage shot;
    std::vector<QRect> neighbour;
    ShotAtSound(
        shot, [](const QString& name) { return name == "chipin2.wav" && game.CurrentHand == 18; },
        [&] { neighbour = HandPictures(12); });
    Letter('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Letter('s');
    ASSERT_FALSE(shot.isNull()) << "seat 3 did not lose";
    ASSERT_EQ(neighbour.size(), 2u);
    for (const QRect& card : neighbour) EXPECT_EQ(CleanPixels(shot, card), 0) << "the felt shows through at " << card.x();
}

// A computer player's hand busts and is taken off the table while the user's turn waits; the program ends there
// and the table window opens again on a new table. A card dealt at that seat's first place lies on the new table.
TEST_F(TableRepaints, AHandTakenOffInARoundLeftUnfinishedIsNotGoneFromTheNextTable) {
    UseShippedPlayStrategy();
    ASSERT_NO_FATAL_FAILURE(Open(3, 2, {6}, {2}));
    game.MoneyTable[36][BetKind::MainBet] = Currency(5);
    game.Bankroll -= Currency(5);
    // Seat 2 holds K, 6 against the dealer's ten and hits a king; the user has 19.
    Shoe({CardCode(13), CardCode(10), CardCode(10, 1), CardCode(6), CardCode(9), CardCode(7, 2), CardCode(13, 3)});
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    ASSERT_GT(game.HandTotal, 0);
    ASSERT_EQ(game.CardValues[122], 10) << "seat 2 did not hit";

    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetForTableWindow();
    ASSERT_TRUE(Build(3, 2));
    W().PaintSuspended = false;
    const QImage before = Screen().copy();
    DealFaceUp(120, CardCode(5));
    const QRect card = UprightCard(120);
    int changed = 0;
    for (int y = card.top(); y <= card.bottom(); ++y)
        for (int x = card.left(); x <= card.right(); ++x) changed += Screen().pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, card.width() * card.height() / 2) << "the card dealt is not drawn";
}

// Seven seats with the dealer on the right: the user's hand across the seat is doubled, its double card laid
// across the hand, and loses. When the hand is taken off the table nothing of its cards is left on the felt, not
// even a line of the double card's edge.
TEST_F(TableRepaints, ADoubledHandTakenOffLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(Open(5, 2, {4}, {}));
    Set(OptDoubleOn10And11);
    ASSERT_EQ(game.SeatLayoutKind[4], 1) << "cards across at seat 4";
    game.MoneyTable[24][BetKind::MainBet] = Currency(10);
    game.Bankroll -= Currency(10);
    // The user doubles 5, 6 and takes a 5 (16) against the dealer's 9 and ten.
    Shoe({CardCode(5), CardCode(9, 1), CardCode(6), CardCode(10, 3), CardCode(5, 2)});
    QImage shot;
    QRect pictures, chips;
    ShotAtSound(
        shot, [](const QString& name) { return name == "chipin2.wav" && game.CurrentHand == 24; },
        [&] {
            for (int slot = 240; slot <= 249; ++slot)
                if (game.RoundCards[slot] > 0) pictures |= CardPictureAt(slot, game.CardPlace[slot]).Rect;
            const QPoint bet = game.BetPlace[24];
            chips = QRect(bet.x(), game.HandStackTopY[24], 3 * game.ChipWidth, bet.y() + game.ChipHeight - game.HandStackTopY[24]);
        });
    Letter('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    Letter('d');
    ASSERT_FALSE(shot.isNull()) << "the doubled hand did not lose";
    ASSERT_EQ(game.HandDoubledSideways[24], 1);
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_EQ(LeftOverPixels(shot, pictures, chips), 0) << "of the cards' pictures at " << pictures.x() << ","
                                                        << pictures.y() << " " << pictures.width() << "x" << pictures.height();
}

// Six seats with the dealer on the left: the dealer busts, and the user's split hands are taken off one after
// the other. The dealer's cards and the " Bust " laid on them look the same after the first split hand has left
// the table as before.
TEST_F(TableRepaints, TheDealersBustStaysWholeWhileSplitHandsAreTakenOff) {
    ASSERT_NO_FATAL_FAILURE(Open(1, 2, {2}, {}));
    game.MoneyTable[12][BetKind::MainBet] = Currency(10);
    game.Bankroll -= Currency(10);
    // The user splits 8, 8 and stands on 8, 3 and 8, 2; the dealer has 6 and a ten, draws a ten and busts.
    Shoe({CardCode(8), CardCode(6, 1), CardCode(8, 2), CardCode(10, 3), CardCode(3), CardCode(2), CardCode(10, 1)});
    std::vector<QImage> shots;
    QRect dealer;
    sound_.hook = [&](const QString& name) {
        if (name != "chips2.wav" || !game.FinalSettlementRunning) return;
        shots.push_back(Screen().copy());
        if (shots.size() == 1)
            for (int slot = 0; slot <= 9; ++slot)
                if (game.CardValues[slot] > 0) dealer |= CardPictureAt(slot, game.CardPlace[slot]).Rect;
    };
    Letter('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Split));
    Letter('p');
    Letter('s');
    Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_GT(game.DealerTotal, 21);
    ASSERT_EQ(shots.size(), 2u) << "two won split hands taken off";
    ASSERT_FALSE(dealer.isEmpty());
    EXPECT_EQ(shots[1].copy(dealer), shots[0].copy(dealer)) << "the dealer's cards changed at " << dealer.x() << ","
                                                            << dealer.y() << " " << dealer.width() << "x" << dealer.height();
}

// A Lifelike seven-seat table: the dealer busts with an ace among the cards, and the user's hand at the middle
// seat, which lies under the dealer's row, is taken off; the dealer's cards there are drawn again. The dealer's
// cards and the " Bust " laid on them look the same afterwards as before.
TEST_F(TableRepaints, TheDealersBustStaysWholeWhenTheMiddleSeatLeavesALifelikeTable) {
    Set(OptLifelike);
    UseShippedPlayStrategy();
    ASSERT_NO_FATAL_FAILURE(Open(3, 2, {4}, {2}));
    ASSERT_TRUE(game.LifelikeOnStandard);
    game.MoneyTable[24][BetKind::MainBet] = Currency(10);
    game.Bankroll -= Currency(10);
    // Seat 2 holds K, 9 and the user 10, 8; the dealer has 5 and an ace, draws two tens and busts.
    Shoe({CardCode(13), CardCode(10, 1), CardCode(5), CardCode(9, 1), CardCode(8, 2), CardCode(1, 3), CardCode(10, 2),
          CardCode(10, 3)});
    std::vector<QImage> shots;
    QRect dealer;
    sound_.hook = [&](const QString& name) {
        if (name != "chips2.wav" || !game.FinalSettlementRunning) return;
        shots.push_back(Screen().copy());
        if (shots.size() == 1)
            for (int slot = 0; slot <= 9; ++slot)
                if (game.CardValues[slot] > 0) dealer |= QRect(game.CardPlace[slot], QSize(game.CardWidth - 7, game.CardHeight - 7));
    };
    Letter('g');
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_GT(game.DealerTotal, 21);
    ASSERT_EQ(shots.size(), 2u) << "the user's and seat 2's won hands taken off";
    EXPECT_EQ(shots[1].copy(dealer), shots[0].copy(dealer)) << "the dealer's cards changed at " << dealer.x() << ","
                                                            << dealer.y() << " " << dealer.width() << "x" << dealer.height();
}

// A new player at the tournament table on an 800 x 600 screen starts the tournament: every stack of the rack
// shows its top chip whole once the seats' money labels are printed, some of which lie over the rack's stacks
// (their letters are printed over the chips).
class RackUnderLabels : public NewPlayerTest {
protected:
    // Pixels of the top chip of rack stack k that show something else than the chip: where the chip's mask hides
    // the table, the screen must show the chip's face, or a seat label's letter printed over it.
    static int TopChipDamage(const QImage& screen, int k) {
        const int n = game.RackChipsShown[k];
        const QImage* art = DcImage(game.ChipImageDC);
        if (n <= 0 || art == nullptr) return 0;
        const int cw = game.ChipWidth, ch = game.ChipHeight;
        const int x = game.RackStackPos[k].x(), y = game.RackStackPos[k].y() - (n - 1) * game.ChipStep;
        const int row = game.TableSize == 0 ? 0 : game.ChipFaceTop;
        const auto column = [&](int c) { return game.ChipArtLeft + c * (cw + 1); };
        int face = k;
        if (k == 1 && GetOption(OptSilverDollars)) face = 11;
        if (k == 4 && GetOption(OptWhiteHundreds)) face = 12;
        const QRgb letters = ToQColor(static_cast<ColorRef>(game.CircleColor)).rgb() & 0xFFFFFF;
        int damaged = 0;
        for (int dy = 0; dy < ch; ++dy)
            for (int dx = 0; dx < cw; ++dx)
                if ((art->pixel(column(7) + dx, row + dy) & 0xFFFFFF) == 0) {
                    const QRgb shown = screen.pixel(x + dx, y + dy) & 0xFFFFFF;
                    damaged += shown != (art->pixel(column(face) + dx, row + dy) & 0xFFFFFF) && shown != letters;
                }
        return damaged;
    }
};

TEST_F(RackUnderLabels, TheRacksTopChipsStayWholeUnderTheTournamentsSeatLabels) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, 7, 1));
    ASSERT_TRUE(game.TournamentMode);
    ASSERT_EQ(game.TableWidth, 800);
    TournamentGoClick();
    const QImage& screen = TableWindow().Peek()->frmtableX->Screen().Image();
    int stacks = 0;
    for (int k = 1; k <= 6; ++k) {
        if (game.RackChipsShown[k] <= 0) continue;
        ++stacks;
        EXPECT_EQ(TopChipDamage(screen, k), 0) << "stack " << k << " of " << game.RackChipsShown[k] << " chips";
    }
    EXPECT_GE(stacks, 3);
}

// A seat's chip label that is cleared leaves nothing of the text it showed: the whole height of the letters, the
// dollar sign's tail under the line included, goes back to the clean table (the tail left dots beside every label).
TEST_F(RackUnderLabels, AClearedChipLabelLeavesNothingOfItsTextBehind) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, 7, 1));
    ASSERT_TRUE(game.TournamentMode);
    const QImage& screen = TableWindow().Peek()->frmtableX->Screen().Image();
    for (int seat = 2; seat <= 5; ++seat) {
        SCOPED_TRACE(seat);
        const QRect box = SeatLabelBox(seat);
        // The chip label lies under the seat's money label; its surroundings: two boxes wide and two high.
        const int y = box.top() + qRound(20.0 * game.TableScaleNum / std::max(1, game.TableScaleDen));
        const QRect around(box.left() - box.width() / 2, y, 2 * box.width(), 2 * box.height());
        for (const char* text : {"$10,000", "$5", ""}) {
            game.SeatChipLabel[static_cast<std::size_t>(seat)] = QString::fromLatin1(text);
            DrawSeatChipLabel(seat);
        }
        const QImage cleared = screen.copy(around);
        RestoreBackgroundRect(around.x(), around.y(), around.width(), around.height());
        CopyRectToScreen(around.x(), around.y(), around.width(), around.height());
        const QImage clean = screen.copy(around);
        int left = 0;
        for (int py = 0; py < clean.height(); ++py)
            for (int px = 0; px < clean.width(); ++px) left += clean.pixel(px, py) != cleared.pixel(px, py);
        EXPECT_EQ(left, 0) << "pixels of the label left on the table";
    }
}

}  // namespace
}  // namespace table_repaints
}  // namespace dmbj::test
