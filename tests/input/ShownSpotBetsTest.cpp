// Bets go only where the felt shows the player a spot: the typed-bet box, the spot keys and B, Clear, F4, chips
// dropped, the bet menu and the Multi-Action boxes, on tables whose layout has seats the player's felt does not show
// (the Head-On table's one circle, the Multi-Action table's one set of boxes, a Lifelike felt's four circles, a seating
// plan with a seat between the player's two). Each table is a stored player's, started as the program starts it;
// the rounds the bets deal are played out and the inspector checks the player's files.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <functional>
#include <map>
#include <vector>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "platform/Toolbar.h"
#include "session/PlayerFile.h"
#include "session/StartUpValues.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "shared/UserSpots.h"

namespace dmbj::test {
namespace shown_spots {
namespace {

constexpr int ClassicSixSeats = 0, SixSeatsDealerLeft = 2, SixSeatsDealerRight = 4, MultiActionTable = 6,
              HeadOnTable = 8, LifelikeSixSeats = 9;
constexpr int PeekingHouse = 1, LakesideSingleDeck = 4;

// A table as a stored player record makes it.
struct Table {
    const char* name;
    int mode, casino;
    std::function<void(PlayerRecord&)> record;  // what the stored record carries beside the setup window's choice
    std::vector<int> shown;                     // the player's spots the felt shows, in seat order
    int other;                                  // a seat of the layout the felt does not show as the player's
};

void ThreeSpots(PlayerRecord& r) { r.UserSpots = 3; }
// The player at seats 1 and 3; seats 2 and 4 hold computer players.
void SeatsOneAndThree(PlayerRecord& r) {
    r.AltPlayersOn = 1;
    r.AltPlayers = 2;
    r.Block4484 = {9, 0, 2, 0, 2, 9, 9, 9};
}
// The player at seats 2 and 4, a computer player between them at seat 3 and one at seat 5.
void SeatsTwoAndFour(PlayerRecord& r) {
    r.AltPlayersOn = 1;
    r.AltPlayers = 2;
    r.Block4484 = {9, 9, 0, 2, 0, 2, 9, 9};
}

const Table HeadOn{"Head-On table, three spots asked for", HeadOnTable, LakesideSingleDeck, ThreeSpots, {18}, 24};
const Table MultiAction{"Multi-Action table, three spots asked for", MultiActionTable, PeekingHouse, ThreeSpots, {24}, 30};
const Table Lifelike{"Lifelike six seats, the player at seats 1 and 3", LifelikeSixSeats, PeekingHouse, SeatsOneAndThree,
                     {18}, 6};
const Table Plan{"six seats, the player at seats 2 and 4", ClassicSixSeats, PeekingHouse, SeatsTwoAndFour, {12, 24}, 18};

class ShownSpotBets : public NewPlayerTest {
public:
    static TableForm& W() { return *TableWindow().Peek(); }

    // F4, sent as the keyboard sends it: to the control that holds the focus.
    static void PressF4() {
        QWidget* to = W().focusWidget() ? W().focusWidget() : &W();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &release);
    }
    static void Type(const char* keys) {
        for (const char* k = keys; *k; ++k) TypeAtTable(*k);
    }

    // A new player takes the table's mode and casino; the record gets what the table asks for, and a later start
    // builds the table from it.
    void StartAt(const Table& t, const std::function<void(PlayerRecord&)>& more = {}) {
        EndProgram();
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, t.mode, t.casino));
        if (t.record) t.record(game.CurrentPlayer);
        if (more) more(game.CurrentPlayer);
        SavePlayerRecord();
        EndProgram();
        ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, 800, 600));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.BurnCards = 0;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        LayShoeOfTens();
        before_ = Money();
    }

    // What every hand of the table holds, and the rack.
    struct Holdings {
        Currency rack;
        std::map<int, Currency> hands;  // hand -> everything on it (tip winnings left out)
    };
    static Holdings Money() {
        Holdings m{game.Bankroll, {}};
        for (int h = 6; h <= 47; ++h) {
            Currency sum{};
            for (int k = 0; k < BetKindCount; ++k)
                if (k != TipWinnings) sum += game.MoneyTable[h][k];
            m.hands[h] = sum;
        }
        return m;
    }
    static bool Shown(const Table& t, int hand) {
        for (int spot : t.shown)
            if (hand >= spot && hand < spot + 6) return true;
        return false;
    }
    static Currency OnShownSpots(const Table& t) {
        Currency sum{};
        for (int spot : t.shown)
            for (int k = 0; k < BetKindCount; ++k)
                if (k != TipWinnings) sum += game.MoneyTable[spot][k];
        return sum;
    }

    static bool Computers(int hand) {
        return game.HandOwner[hand] == SpotState::Computer || game.HandOwner[hand] == SpotState::ComputerSplit;
    }

    // The player has the shown spots; no bet and no card came to a seat that is not one of them, and no chip
    // left a computer player's spot. Before a deal the player's money is all in the rack and on his shown spots.
    void ExpectOnlyShownSpotsChanged(const Table& t) {
        EXPECT_EQ(UserSpotList(), ([&t] {
                      std::array<int, 7> spots{};
                      for (std::size_t n = 0; n < t.shown.size(); ++n) spots[n] = t.shown[n];
                      return spots;
                  }()));
        const Holdings now = Money();
        Currency player = now.rack, playerBefore = before_.rack;
        for (int h = 6; h <= 47; ++h) {
            if (Shown(t, h)) {
                player += now.hands.at(h);
                playerBefore += before_.hands.at(h);
                continue;
            }
            if (!Computers(h) || !game.RoundInProgress) {
                EXPECT_EQ(now.hands.at(h), before_.hands.at(h)) << "hand " << h;
            }
            if (Computers(h)) continue;
            for (int slot = h * 10; slot < h * 10 + 10; ++slot) EXPECT_EQ(game.CardValues[slot], 0) << "card at hand " << h;
        }
        if (!game.RoundInProgress) {
            EXPECT_EQ(player, playerBefore);
        }
    }

    // The round the bets dealt is played out by standing; the program ends and the inspector checks the files.
    void PlayOutAndInspect() {
        for (int guard = 0; MouseTableTest::Waiting() && guard < 12; ++guard) TypeAtTable('s');
        ASSERT_FALSE(game.RoundInProgress);
        EndProgram();
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    }

    // The bet box as the player sees it: over one of the shown spots, where that spot's chips stand.
    static int SpotUnderBox(const Table& t) {
        for (int spot : t.shown)
            if (W().pnlbet->Left() == game.BetPlace[spot].x() &&
                W().pnlbet->Top() == game.BetPlace[spot].y() - 2 * game.ChipHeight)
                return spot;
        return 0;
    }

    void TearDown() override {
        if (TableForm* w = TableWindow().Peek())
            if (QMenu* m = w->BBar->Bands(QStringLiteral("PopB")).Menu()) m->hide();
        NewPlayerTest::TearDown();
    }

    Holdings before_;
};

// The player's typed bets, $10 each: the box opens over each of his shown spots in turn, in seat order, and the
// bet on the last of them deals, with his bets on those spots only.
TEST_F(ShownSpotBets, TheTypedBetBoxOpensOverTheShownSpotsOnly) {
    for (const Table& t : {HeadOn, Lifelike, Plan}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t));
        ASSERT_TRUE(GetOption(OptKeypadBetting));
        for (std::size_t n = 0; n < t.shown.size(); ++n) {
            ASSERT_FALSE(game.RoundInProgress) << "dealt before the bet on spot " << n + 1;
            TypeAtTable('+');
            ASSERT_TRUE(W().pnlbet->Visible());
            EXPECT_EQ(SpotUnderBox(t), t.shown[n]) << "the box for spot " << n + 1;
            Type("10\r");
        }
        ASSERT_TRUE(game.RoundInProgress);
        for (int spot : t.shown) EXPECT_EQ(game.MoneyTable[spot][MainBet], Currency(10)) << spot;
        ExpectOnlyShownSpotsChanged(t);
        ASSERT_NO_FATAL_FAILURE(PlayOutAndInspect());
    }
}

// The spot keys 1, 2 and 3, each followed by B: a key for a spot the player has makes it the one B bets; a key for
// a spot he does not have changes nothing, and B bets the spot chosen before. On the Multi-Action table B bets the
// three boxes of the one spot.
TEST_F(ShownSpotBets, TheSpotKeysChooseOnlyTheShownSpotsForB) {
    for (const Table& t : {HeadOn, MultiAction, Lifelike, Plan}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t));
        std::map<int, int> minimums;  // spot -> minimum bets B put there
        std::size_t chosen = 0;
        for (std::size_t n = 0; n < 3; ++n) {
            if (n < t.shown.size()) chosen = n;
            ++minimums[t.shown[chosen]];
            TypeAtTable(static_cast<char>('1' + n));
            TypeAtTable('b');
        }
        ASSERT_FALSE(game.RoundInProgress);
        const Currency min = game.TableMinBet;
        for (int spot : t.shown) {
            EXPECT_EQ(game.MoneyTable[spot][MainBet], min * minimums[spot]) << spot;
            if (GetOption(OptMultiAction)) {
                EXPECT_EQ(game.MoneyTable[spot][Box2MainBet], min * minimums[spot]);
                EXPECT_EQ(game.MoneyTable[spot][Box3MainBet], min * minimums[spot]);
            }
        }
        ExpectOnlyShownSpotsChanged(t);
    }
}

// A deal the table refuses (a bet off the betting strategy stops it, as the player's record asks) leaves the typed
// bets' turn past the player's last spot: B and Clear then act on his first spot, not on the seat after his last.
TEST_F(ShownSpotBets, AfterARefusedDealBAndClearActOnTheFirstSpot) {
    const Table classic{"six seats", ClassicSixSeats, PeekingHouse, nullptr, {18, 24}, 30};
    const Table left{"six seats, dealer at the left", SixSeatsDealerLeft, PeekingHouse, nullptr, {30, 36}, 42};
    const Table right{"six seats, dealer at the right", SixSeatsDealerRight, PeekingHouse, nullptr, {6, 12}, 18};
    for (const Table& t : {HeadOn, classic, left, right}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t, [](PlayerRecord& r) {
            r.OptionFlagsHigh[OptStopDealOnBetError - 100] = 'Y';
            r.OptionFlagsHigh[OptCheckBets - 100] = 'Y';
        }));
        for (std::size_t n = 0; n < t.shown.size(); ++n) Type("+35\r");
        ASSERT_FALSE(game.RoundInProgress) << "the table took the bets";
        ASSERT_FALSE(W().pnlbet->Visible());
        for (int spot : t.shown) ASSERT_EQ(game.MoneyTable[spot][MainBet], Currency(35)) << spot;
        TypeAtTable('b');
        EXPECT_EQ(game.MoneyTable[t.shown.front()][MainBet], Currency(35) + game.TableMinBet);
        ExpectOnlyShownSpotsChanged(t);
        TypeAtTable('0');
        EXPECT_EQ(game.MoneyTable[t.shown.front()][MainBet], Currency{});
        ExpectOnlyShownSpotsChanged(t);
    }
}

// F4 puts the last round's bets back: a bet kept for a spot the player does not have on this table (one he had at
// the table before it) stays off it; his shown spots get theirs and the round is dealt.
TEST_F(ShownSpotBets, RebetPutsTheLastBetsOnTheShownSpotsOnly) {
    for (const Table& t : {HeadOn, MultiAction, Lifelike, Plan}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t));
        for (int element : {0, 1, 2, 3, 30}) game.LastBets[static_cast<std::size_t>(element)] = Currency(10);
        PressF4();
        ASSERT_TRUE(game.RoundInProgress);
        for (int spot : t.shown) EXPECT_EQ(game.MoneyTable[spot][MainBet], Currency(10)) << spot;
        ExpectOnlyShownSpotsChanged(t);
        ASSERT_NO_FATAL_FAILURE(PlayOutAndInspect());
    }
}

// Chips carried from the rack and let go where the layout has a seat the felt does not show as the player's go
// back to the rack; on his spot they are his bet.
TEST_F(ShownSpotBets, ChipsDroppedBesideTheShownSpotsGoBackToTheRack) {
    for (const Table& t : {HeadOn, MultiAction, Lifelike, Plan}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t));
        const int stack = MouseTableTest::StackWithChips(0);
        ASSERT_LT(stack, 6);
        MouseTableTest::CarryChips(stack, 1, MouseTableTest::BoxPoint(t.other));
        EXPECT_EQ(game.Bankroll, before_.rack);
        EXPECT_EQ(OnShownSpots(t), Currency{});
        ExpectOnlyShownSpotsChanged(t);
        MouseTableTest::CarryChips(stack, 1, MouseTableTest::BoxPoint(t.shown.front()));
        EXPECT_GT(OnShownSpots(t), Currency{});
        ExpectOnlyShownSpotsChanged(t);
    }
}

// The bet menu's entry for three hands (a betting strategy that bets three at once) bets each of the player's shown
// spots, and no other seat, and deals.
TEST_F(ShownSpotBets, TheBetMenusEntryForSeveralHandsBetsTheShownSpotsOnly) {
    for (const Table& t : {HeadOn, MultiAction, Lifelike, Plan}) {
        SCOPED_TRACE(t.name);
        ASSERT_NO_FATAL_FAILURE(StartAt(t));
        game.BetStratFirstBet = 2000 + 10;  // three hands of ten units
        const QPointF felt = MouseTableTest::Felt();
        MouseTableTest::Press(felt.x(), felt.y(), Qt::RightButton);
        MouseTableTest::Release(felt.x(), felt.y(), Qt::RightButton);
        ASSERT_EQ(W().BBar->LastPopupBand(), QStringLiteral("PopB"));
        Tool& entry = W().BBar->Bands(QStringLiteral("PopB")).Tools(QStringLiteral("bet1"));
        ASSERT_TRUE(entry.Visible());
        ASSERT_TRUE(entry.Caption().startsWith(QStringLiteral("3x$"))) << entry.Caption().toStdString();
        const Currency each(entry.Caption().mid(3).toInt());
        entry.Action()->trigger();
        ASSERT_TRUE(game.RoundInProgress);
        for (int spot : t.shown) EXPECT_EQ(game.MoneyTable[spot][MainBet], each) << spot;
        ExpectOnlyShownSpotsChanged(t);
        ASSERT_NO_FATAL_FAILURE(PlayOutAndInspect());
    }
}

// On the Head-On table, at a first start and at a later one, on two screens: the pause key, a typed $25, then the
// plus key, 10 and Enter again. The $25 is on the player's only spot, so it deals (and ends the pause); the keys after
// it come during the round and bet nothing. One hand is dealt, on the circle, played and logged; the files pass the
// inspector.
TEST_F(ShownSpotBets, TwoTypedBetsInThePauseOnTheHeadOnTableBetTheOneCircleOnly) {
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        EndProgram();
        data_ = NewDataFolder(dir_);
        ASSERT_FALSE(data_.isEmpty());
        for (bool later : {false, true}) {
            SCOPED_TRACE(later ? "later start" : "first start");
            if (later) {
                EndProgram();
                ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, screen.width(), screen.height()));
            } else {
                ASSERT_NO_FATAL_FAILURE(
                    StartNewPlayerAtTable(data_, screen.width(), screen.height(), HeadOnTable, LakesideSingleDeck));
            }
            ASSERT_TRUE(GetOption(OptHeadsUp));
            EXPECT_EQ(game.TableWidth, screen.width());
            FillDefaultKeyMap(game.CurrentPlayer);
            game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
            LayShoeOfTens();
            before_ = Money();
            Type("z+25\r");
            ASSERT_TRUE(game.RoundInProgress);
            EXPECT_NE(game.StatusText, QStringLiteral(" Game Paused "));
            Type("+10\r");
            EXPECT_FALSE(W().pnlbet->Visible());
            EXPECT_EQ(game.MoneyTable[18][MainBet], Currency(25));
            EXPECT_EQ(game.LastBets[0], Currency(25));
            EXPECT_EQ(game.LastBets[1], Currency{});
            ExpectOnlyShownSpotsChanged(HeadOn);
            ASSERT_TRUE(MouseTableTest::Waiting());
            for (int guard = 0; MouseTableTest::Waiting() && guard < 4; ++guard) TypeAtTable('s');
            ASSERT_FALSE(game.RoundInProgress);
        }
        EndProgram();
        // One hand each start, $25 pushed by a 20 against the dealer's 20.
        EXPECT_EQ(LoggedHandRows(data_, {"logbet", "logstat"}).toStdString(), "50 P, 50 P");
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    }
}

}  // namespace
}  // namespace shown_spots
}  // namespace dmbj::test
