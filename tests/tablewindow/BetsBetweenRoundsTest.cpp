// What the player sees of his money and bets between rounds on the real table window, played by keys and the mouse:
// the markers sign offers a loan only when the rack and every chip of his on the table are below the minimum, a bet
// box left open when the round is dealt another way goes with the deal, and a deal asked for while the first shoe
// of a new player's table is shuffled waits for the computer players' bets.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <functional>
#include <vector>

#include "geometry/TableWindow.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "windows/QuickStartWizard.h"

namespace dmbj::test {
namespace {

// A card code: rank 1 (ace) .. 13 of suit 0 .. 3.
int ShoeCard(int rank, int suit = 0) { return suit * 13 + rank; }

class BetsBetweenRounds : public NewPlayerTest {
protected:
    // A new player at the six-seat table with `spots` spots and no computer player, started again from his record;
    // default keys, no pacing between the round's steps, the dealer waiting for the deal.
    void Start(int spots) {
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1024, 768, 0, 1));
        game.CurrentPlayer.ComputerPlayers = 0;
        game.CurrentPlayer.UserSpots = static_cast<std::int16_t>(spots);
        SetOption(OptDealerDoesntWait, false);
        SavePlayerRecord();
        EndProgram();
        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 1024, 768));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        ASSERT_EQ(game.TableMinBet, Currency(5));
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { TypeAtTable(c); }
    // A key of the hand's play, pressed only while the round waits for the player.
    static void PlayKey(char c) {
        if (game.RoundInProgress) Key(c);
    }
    static void LeftClick(QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    // The window as the screen shows it, and the share of a control's area in its yellow.
    static double YellowShare(QWidget* control) {
        const QImage shot = W().grab().toImage();
        const QRect area = QRect(control->mapTo(&W(), QPoint(0, 0)), control->size()) & shot.rect();
        if (area.isEmpty()) return 0;
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 200 && c.blue() < 60;
            }
        return double(n) / (area.width() * area.height());
    }
    static bool MarkersSignShown() { return W().cmdmarker->isVisible() && YellowShare(W().cmdmarker) > 0.3; }
};

// The rack holds $12; the player bets $10 and plays one round to its end. Wherever his money lies when the next
// bets open, the sign shows only when the rack and his chips on the table are less than the $5 minimum.
TEST_F(BetsBetweenRounds, TheMarkersSignCountsEveryChipOfThePlayersOnTheTable) {
    struct Case {
        const char* what;
        int spots;
        const char* bet;  // keys that place the bet
        std::vector<int> shoe;
        std::function<void()> play;
        int rackAfter;
        bool signShown;
    };
    const Case cases[] = {
        {"a push on the third spot: $2 in the rack, $10 riding there", 3, "3bb", {}, [] { PlayKey('s'); }, 2, false},
        {"a split whose first hand loses and whose second wins: $20 riding on the split hand, -$8 in the rack", 1,
         "bb", {ShoeCard(8), ShoeCard(10), ShoeCard(8, 1), ShoeCard(10, 1), ShoeCard(10, 2), ShoeCard(3), ShoeCard(10, 3)},
         [] {
             PlayKey('p');
             PlayKey('s');  // the first hand stands on 18
             PlayKey('h');  // the second, 8 and 3, draws a ten to 21
             PlayKey('s');
         },
         -8, false},
        {"a lost hand: $2 in the rack and nothing on the table", 1, "bb", {ShoeCard(10), ShoeCard(10, 1), ShoeCard(7), ShoeCard(10, 2)},
         [] { PlayKey('s'); }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Start(c.spots));
        game.Bankroll = Currency(12);
        UpdateChipRack(-1, 0);
        for (const char* k = c.bet; *k; ++k) Key(*k);
        ASSERT_EQ(game.Bankroll, Currency(2));
        if (c.shoe.empty())
            LayShoeOfTens();
        else
            LayShoeInOrder(c.shoe);
        Key('g');
        ASSERT_TRUE(game.RoundInProgress);
        c.play();
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(game.Bankroll, Currency(c.rackAfter));
        EXPECT_EQ(MarkersSignShown(), c.signShown);
    }
}

// The player opens the bet box with "+" over his spot, then deals by a click on the deal strip. The box goes with
// the deal: it does not lie over his cards through the round, and the stand key plays his hand.
TEST_F(BetsBetweenRounds, ABetBoxLeftOpenGoesWhenTheRoundIsDealtByTheStrip) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    SetOption(OptKeypadBetting, true);
    Key('b');
    Key('+');
    ASSERT_TRUE(W().pnlbet->isVisible());
    LayShoeOfTens();
    LeftClick(W().cmdcont);
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_FALSE(W().pnlbet->isVisible());
    EXPECT_EQ(game.MoneyTable[game.UserSpot1][BetKind::MainBet], Currency(5));
    Key('s');
    EXPECT_FALSE(game.RoundInProgress) << "the stand key did not play the hand";
    EXPECT_EQ(game.Bankroll, Currency(995));  // the push leaves the bet riding
}

// A new player at the Lifelike six-seat table on a 1600 x 1200 screen steps through the quick start wizard to its
// eighth page and leaves it by Exit; while the table then shuffles its first shoe he bets and presses the deal key.
// The round is dealt once the computer players have bet: every seat with chips on its spot gets its two cards,
// and no card lies on a seat without a bet.
TEST_F(BetsBetweenRounds, ADealAskedForWhileTheFirstShoeIsShuffledWaitsForTheComputerPlayersBets) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 1600, 1200, 9, 1, false));
    ASSERT_TRUE(GetOption(OptLifelike));
    FillDefaultKeyMap(game.CurrentPlayer);
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    bool keysPressed = false;
    SetModalScript(QStringLiteral("frmquick"), [this, &keysPressed](Form& f) {
        auto& wizard = static_cast<QuickStartForm&>(f);
        for (int page = 2; page <= 8; ++page) wizard.cmdcmd_Click(0);
        wizard.cmdcmd_Click(2);
        // The next pass of the event loop comes in the shuffle's wait.
        clock_->After(0.001, [&keysPressed] {
            keysPressed = !game.RoundInProgress;
            Key('b');
            Key('g');
        });
    });
    struct Seat {
        bool computer = false;
        Currency bet;
        int cards = 0;
    };
    std::array<Seat, 7> dealt{};
    bool seen = false;
    EveryPass([&] {
        // The deal is whole once the dealer holds his second card.
        if (seen || !game.RoundInProgress || game.CardValues[1] <= 0) return;
        seen = true;
        for (int seat = 1; seat <= 6; ++seat) {
            const int h = seat * 6;
            dealt[seat].computer = game.HandOwner[h] == SpotState::Computer;
            dealt[seat].bet = game.MoneyTable[h][BetKind::MainBet];
            dealt[seat].cards = (game.CardValues[h * 10] > 0) + (game.CardValues[h * 10 + 1] > 0);
        }
    });
    QCoreApplication::sendPostedEvents();  // the first activation: the wizard, the shuffle, the betting
    ASSERT_TRUE(keysPressed);
    ASSERT_TRUE(seen) << "no round was dealt";
    int computerSeats = 0;
    for (int seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE(seat);
        computerSeats += dealt[seat].computer && dealt[seat].bet > Currency{};
        EXPECT_EQ(dealt[seat].cards, dealt[seat].bet > Currency{} ? 2 : 0);
    }
    EXPECT_GE(computerSeats, 1) << "the round was dealt before the computer players had bet";
    EXPECT_EQ(dealt[game.UserSpot1 / 6].bet, Currency(5));
}

}  // namespace
}  // namespace dmbj::test
