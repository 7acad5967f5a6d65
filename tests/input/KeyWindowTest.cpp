// Rounds played from the keyboard on the real table window, built offscreen with the shipped pictures: key
// events go through the window's own key path (key-down, key-press, key-up) as a keyboard's would.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <functional>

#include "input/KeyCommands.h"
#include "input/TypedBets.h"
#include "play/PlayButtons.h"
#include "platform/Timer.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "support/ScriptedShoe.h"
#include "windows/AboutWindow.h"
#include "round/DealPhase.h"
#include "round/KeysAtMoment.h"
#include "round/Timers.h"
#include "session/StartUpValues.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

// A card code by rank and suit (0..3).
int CardCode(int rank, int suit = 0) { return suit * 13 + rank; }

class KeyWindow : public TableWindowTest {
public:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 0));
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.ComputerPlayers = 0;
        game.CurrentPlayer.BurnCards = 0;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        // The user alone at seat 3 (the build seated its own players).
        game.HandOwner.fill(SpotState::Empty);
        game.UserSpot2 = game.UserSpot3 = game.UserSpot4 = game.UserSpot5 = game.UserSpot6 = game.UserSpot7 = 0;
        game.UserSpot1 = 18;
        game.HandOwner[18] = SpotState::Human;
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        game.Bankroll = Currency(1000);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
    }

    // The next cards in dealing order: the user's first, the dealer's up card, the user's second, the hole card,
    // then the draws.
    static void Shoe(std::initializer_list<int> codes) { LayShoeInOrder(codes, 8); }

    // A key pressed and released on the table window.
    static void Key(int qtKey, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QCoreApplication::sendEvent(&W(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QCoreApplication::sendEvent(&W(), &release);
    }
    static void Letter(char c) { Key(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))); }
    // A key held down until the keyboard repeats it `repeats` times, as X11 delivers it: each repeated press
    // comes after a release, both marked as repeats; the last release is the key let go.
    static void Hold(int qtKey, const QString& text, int repeats) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &press);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text, true);
            QCoreApplication::sendEvent(&W(), &up);
            QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text, true);
            QCoreApplication::sendEvent(&W(), &down);
        }
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &release);
    }

    // The rack and everything on the user's spot.
    static Currency UserMoney() {
        Currency sum = game.Bankroll;
        for (int h = 18; h < 24; ++h)
            for (int k = 0; k < BetKindCount; ++k)
                if (k != BetKind::Tip && k != BetKind::TipWinnings) sum += game.MoneyTable[h][k];
        return sum;
    }
    static int CardsIn(int hand) {
        int n = 0;
        for (int s = hand * 10; s < hand * 10 + 10; ++s) n += game.CardValues[s] > 0;
        return n;
    }
};

TEST_F(KeyWindow, TheDealKeyDealsAndTheHitAndStandKeysPlayTheHand) {
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(6), CardCode(8, 1), CardCode(3)});
    Letter('h');  // no hand to hit yet: nothing happens
    EXPECT_FALSE(game.RoundInProgress);
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(CardsIn(18), 2);
    EXPECT_EQ(CardsIn(0), 2);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
    Letter('h');
    EXPECT_EQ(CardsIn(18), 3);  // 10, 6, 3: 19
    ASSERT_TRUE(game.RoundInProgress);
    Letter('s');
    EXPECT_FALSE(game.RoundInProgress);
    // 19 beats the dealer's 18: the bet is paid even money.
    EXPECT_EQ(UserMoney(), Currency(1010));
}

// The round end calls for bets before it is over (the computer players bet, the shoe may be shuffled): keys
// pressed from that moment are the player's bets and deal for the next round, not lost.
TEST_F(KeyWindow, KeysPressedAsTheTableCallsForBetsCountForTheNextRound) {
    struct Case {
        const char* keys;
        bool nextDealt;
    };
    for (const Case& c : {Case{"b", false}, Case{"bg", true}}) {
        SCOPED_TRACE(c.keys);
        game.MoneyTable[18].fill(Currency{});
        game.MoneyTable[18][BetKind::MainBet] = Currency(10);
        game.Bankroll = Currency(990);
        Shoe({CardCode(10), CardCode(10, 1), CardCode(7), CardCode(9, 1)});  // 17 against 19: the bet is lost
        Letter('g');
        ASSERT_TRUE(game.RoundInProgress);
        const int deals = DealPhaseRunCount();
        bool typed = false;
        std::function<void()> watch = [&] {
            if (typed) return;
            if (game.RoundInProgress && game.StatusText == QStringLiteral(" Place your bets ")) {
                typed = true;
                for (const char* k = c.keys; *k; ++k) Letter(*k);
                return;
            }
            clock->At(clock->NowNs() + 1, watch);
        };
        clock->At(clock->NowNs() + 1, watch);
        Letter('s');
        ASSERT_TRUE(typed);
        if (c.nextDealt) {
            EXPECT_EQ(DealPhaseRunCount(), deals + 1);
            EXPECT_TRUE(game.RoundInProgress);
            EXPECT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(5));
            Shoe({CardCode(10), CardCode(10, 1), CardCode(7), CardCode(9, 1)});
            Letter('s');
        } else {
            EXPECT_EQ(DealPhaseRunCount(), deals);
            EXPECT_FALSE(game.RoundInProgress);
            EXPECT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(5));  // the minimum the key put down
            EXPECT_EQ(game.Bankroll, Currency(985));
        }
        ASSERT_FALSE(game.RoundInProgress);
    }
}

// The pause key during a round: the round is played out, and then the dealer deals nothing by himself, however
// long the table waits, until the player deals; the next round's end arms the automatic deal again.
TEST_F(KeyWindow, ThePauseKeyHoldsTheAutomaticDealUntilThePlayerDeals) {
    SetOption(OptDealerDoesntWait, true);
    game.BetInsureWait = 2.0f;
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    Letter('z');
    EXPECT_EQ(game.StatusText, QStringLiteral(" Game Paused "));
    Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Game Paused "));
    const int deals = DealPhaseRunCount();
    clock->Advance(60);
    EXPECT_EQ(DealPhaseRunCount(), deals);
    EXPECT_FALSE(AutoDealTimer().Enabled());
    // The player deals: the pause is over, and after this round the dealer deals by himself again.
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    Letter('g');
    ASSERT_EQ(DealPhaseRunCount(), deals + 1);
    Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Place your bets "));
    clock->Advance(game.BetInsureWait + 0.5);
    EXPECT_EQ(DealPhaseRunCount(), deals + 2);
}

// The betting time can run out while the computer players still bet: the dealer is then to deal as soon as the
// last of them has bet. The pause key pressed after that, before the deal, holds that deal too.
TEST_F(KeyWindow, ThePauseKeyWhileTheSeatsBetHoldsTheDealTheBettingTimeAskedFor) {
    SetOption(OptDealerDoesntWait, true);
    clock->SetTimersFireInWaits(true);
    game.BetInsureWait = 1.5f;
    game.PlayerDelay = 1.0f;
    game.CurrentPlayer.ComputerPlayers = 2;
    game.HandOwner[6] = game.HandOwner[30] = SpotState::Computer;
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    const int deals = DealPhaseRunCount();
    // Seat 1 bets in the first second, seat 5 in the next; the betting time ends at 1.5 s.
    bool askedBeforePause = false;
    clock->After(1.8, [&] {
        askedBeforePause = game.DealRequested;
        Letter('z');
    });
    game.NewRoundPending = true;
    RunBettingPhase();
    ASSERT_TRUE(askedBeforePause) << "the betting time had not run out during the computer players' bets";
    EXPECT_EQ(DealPhaseRunCount(), deals);
    EXPECT_FALSE(game.RoundInProgress);
    clock->Advance(60);
    EXPECT_EQ(DealPhaseRunCount(), deals);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Game Paused "));
    // The player's own deal is the end of the pause.
    Letter('g');
    EXPECT_EQ(DealPhaseRunCount(), deals + 1);
    EXPECT_TRUE(game.RoundInProgress);
}

// The spot marker's timer keeps the table window on the screen: a window reaching below it comes back to the
// middle, also one that Esc asked to minimise and the desktop left shown.
TEST_F(KeyWindow, TheMarkerTimerBringsTheWindowBackOnTheScreen) {
    for (const bool afterEsc : {false, true}) {
        SCOPED_TRACE(afterEsc ? "after Esc" : "a normal window");
        if (afterEsc) {
            W().show();
            QCoreApplication::processEvents();
            Key(Qt::Key_Escape, QStringLiteral("\x1b"));
            ASSERT_EQ(W().WindowState(), 1);
        }
        W().Move(0, ScreenHeightTwips() - 600);
        ASSERT_GT(W().Top() + W().Height(), ScreenHeightTwips());
        MarkActiveSpot(18 * 10);
        ASSERT_TRUE(MarkerTimer().Enabled());
        clock->FireTimer(&MarkerTimer());
        EXPECT_LE(W().Top() + W().Height(), ScreenHeightTwips());
        EXPECT_EQ(MarkerTimer().Interval(), 1000);
    }
}

TEST_F(KeyWindow, EnterDealsLikeTheDealKey) {
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    Key(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(game.RoundInProgress);
    Letter('s');  // 19 against 17
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1010));
}

TEST_F(KeyWindow, ATypedBetWithEnterShowsTheBoxBetsAndDeals) {
    SetOption(OptKeypadBetting, true);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(7), CardCode(9, 1)});
    Key(Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
    ASSERT_TRUE(W().pnlbet->Visible());
    EXPECT_EQ(W().pnlbet->Left(), game.BetPlace[18].x());
    Key(Qt::Key_2, QStringLiteral("2"), Qt::KeypadModifier);
    Key(Qt::Key_5, QStringLiteral("5"));
    Key(Qt::Key_Right, QString(), Qt::KeypadModifier);  // the keypad's 6 with Num Lock off
    Key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(W().pnlbet->Caption(), QStringLiteral("25"));
    Key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_FALSE(W().pnlbet->Visible());
    ASSERT_TRUE(game.RoundInProgress);  // no human seat after the user's: the bet deals
    EXPECT_EQ(game.MoneyTable[18][BetKind::MainBet], Currency(25));
    EXPECT_EQ(CardsIn(18), 2);
    Letter('s');  // 17 against 19
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(975));
}

TEST_F(KeyWindow, EscClosesTheBoxAndMinimisesTheTable) {
    SetOption(OptKeypadBetting, true);
    Key(Qt::Key_Plus, QStringLiteral("+"));
    Key(Qt::Key_4, QStringLiteral("4"));
    ASSERT_TRUE(W().pnlbet->Visible());
    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(W().pnlbet->Visible());
    EXPECT_EQ(W().WindowState(), 1);
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

// Esc asks the desktop to minimise the table. A desktop without a window manager leaves it where it is, shown
// and taking keys: the deal key then deals as on any table on the screen.
TEST_F(KeyWindow, EscThenTheDealKeyDealsWhereTheDesktopLeavesTheTableShown) {
    W().show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(W().windowHandle()->isExposed());
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_EQ(W().WindowState(), 1);
    ASSERT_TRUE(W().windowHandle()->isExposed());
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(CardsIn(18), 2);
    Letter('s');  // 19 against 17
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1010));
}

// Where the desktop leaves the table shown after Esc, the table stays in play as it was: the dealer still deals by
// himself when the betting time runs out, and the black backdrop stays behind the table. Once the desktop does
// take the window off the screen, the automatic deal stops and the backdrop goes; it comes back with the window.
TEST_F(KeyWindow, EscKeepsTheAutomaticDealAndTheBackdropUntilTheTableLeavesTheScreen) {
    SetOption(OptDealerDoesntWait, true);
    game.BetInsureWait = 2.0f;
    W().show();
    QCoreApplication::processEvents();
    ShowBackdrop();
    ArmAutoDealTimer();
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(10, 1), CardCode(9), CardCode(7, 1)});
    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    ASSERT_EQ(W().WindowState(), 1);
    ASSERT_TRUE(W().windowHandle()->isExposed());
    EXPECT_TRUE(Backdrop().IsLoaded() && Backdrop()->isVisible());
    ASSERT_TRUE(AutoDealTimer().Enabled());
    clock->FireTimer(&AutoDealTimer());
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(CardsIn(18), 2);
    Letter('s');  // 19 against 17
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1010));
    // The next betting time runs; then the desktop minimises the window after all.
    ASSERT_TRUE(AutoDealTimer().Enabled());
    W().hide();
    QCoreApplication::processEvents();
    ASSERT_TRUE(W().Minimised());
    EXPECT_FALSE(AutoDealTimer().Enabled());
    EXPECT_FALSE(Backdrop().IsLoaded());
    W().showNormal();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Backdrop().IsLoaded() && Backdrop()->isVisible());
    UnloadBackdrop();
}

TEST_F(KeyWindow, TheInsureKeyInsuresDuringTheOffer) {
    SetOption(OptInsurance, true);
    SetOption(OptDealerPeeksOnAce, true);
    game.MoneyTable[18][BetKind::MainBet] = Currency(10);
    game.Bankroll = Currency(990);
    Shoe({CardCode(10), CardCode(1, 1), CardCode(9), CardCode(7, 1)});
    // The answer comes once the offer is made, half a second into it.
    bool offered = false;
    double offeredAt = 0;
    std::function<void()> answer = [&] {
        if (game.InsuranceOffered == 0) {
            clock->After(0.05, answer);
            return;
        }
        if (!offered) {
            offered = true;
            offeredAt = clock->SecondsSinceStart();
            clock->After(0.5, answer);
            return;
        }
        Letter('y');
        EXPECT_EQ(game.MoneyTable[18][BetKind::Insurance], Currency(5));
        EXPECT_EQ(game.Bankroll, Currency(985));
        EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
    };
    clock->After(0.05, answer);
    Letter('g');
    ASSERT_TRUE(offered);
    // The key ended the wait long before the offer would have run out.
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_LT(clock->SecondsSinceStart() - offeredAt, game.BetInsureWait);
    EXPECT_EQ(game.HandLog[18].Insurance, 'L');  // no dealer Blackjack: the insurance is lost
    Letter('s');  // 19 against 18
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1005));
}

// The bet box acts on key releases: a held key acts once, when it is let go, however often it repeats.
struct HeldKeyCase {
    const char* typed;  // digits typed first
    int qtKey;
    const char* text;
    const char* caption;  // the box's text after the held key
};

class HeldKeyInTheBox : public KeyWindow, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKeyInTheBox, ActsOncePerRelease) {
    const HeldKeyCase& c = GetParam();
    SetOption(OptKeypadBetting, true);
    Key(Qt::Key_Plus, QStringLiteral("+"));
    ASSERT_TRUE(W().pnlbet->Visible());
    for (const char* d = c.typed; *d; ++d) Key(Qt::Key_0 + (*d - '0'), QString(QLatin1Char(*d)));
    Hold(c.qtKey, QString::fromLatin1(c.text), 5);
    EXPECT_EQ(W().pnlbet->Caption(), QString::fromLatin1(c.caption));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyInTheBox,
                         ::testing::Values(HeldKeyCase{"2", Qt::Key_5, "5", "25"},
                                           HeldKeyCase{"123", Qt::Key_Backspace, "\b", "12"},
                                           HeldKeyCase{"40", Qt::Key_Delete, "\x7f", "4"}));

TEST_F(KeyWindow, AHeldF4RepeatsTheBetsOnce) {
    // Each round ends at once: the user's Blackjack against the dealer's 9, 7. A second repeat would deal again.
    game.LastBets[0] = Currency(10);
    Shoe({CardCode(1), CardCode(9, 1), CardCode(13), CardCode(7, 1)});
    Hold(Qt::Key_F4, QString(), 5);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.CardsDealt, 4) << "one round only";
    EXPECT_EQ(UserMoney(), Currency(1015));
}

// A table whose shoe holds tens only: every hand, the dealer's too, is a push, so no round moves any money.
class TypedBetAtDeal : public KeyWindow {
public:
    static void TensOnly() {
        for (std::size_t i = 0; i < game.ShoeCards.size(); ++i)
            game.ShoeCards[i] = static_cast<std::int16_t>(CardCode(10, static_cast<int>(i % 4)));
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
        game.CutCardInShoe = true;
        game.NewShoeDue = false;
    }
    // "+", "5", "0" and Enter on the window's key path.
    static void TypeFifty() {
        Key(Qt::Key_Plus, QStringLiteral("+"), Qt::KeypadModifier);
        Key(Qt::Key_5, QStringLiteral("5"));
        Key(Qt::Key_0, QStringLiteral("0"));
        Key(Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    }
};

// Whenever the typed bet arrives around the automatic deal, the money on the rack and the spot is kept, the
// round is played and the box does not stay open.
TEST_F(TypedBetAtDeal, ATypedBetAroundTheAutomaticDealKeepsTheMoney) {
    SetOption(OptKeypadBetting, true);
    SetOption(OptDealerDoesntWait, true);
    game.BetInsureWait = 2.0f;
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.05f;
    KeysAtMoment keys(clock.Get(), &TypeFifty);
    using Moment = KeysAtMoment::Moment;
    int betting = 0, round = 0;
    for (int moment = -1; moment < 60; ++moment) {
        SCOPED_TRACE(moment);
        // A $100 bet left on the spot.
        for (int h = 18; h < 24; ++h)
            for (int k = 0; k < BetKindCount; ++k) {
                game.Bankroll += game.MoneyTable[h][k];
                game.MoneyTable[h][k] = Currency{};
            }
        ASSERT_EQ(game.Bankroll, Currency(1000));
        game.MoneyTable[18][BetKind::MainBet] = Currency(100);
        game.Bankroll -= Currency(100);
        TensOnly();
        ArmAutoDealTimer();
        ASSERT_TRUE(clock->IsArmed(&AutoDealTimer()));
        const int dealsBefore = DealPhaseRunCount();
        keys.At(moment);
        clock->FireTimer(&AutoDealTimer());
        for (int guard = 0; game.RoundInProgress && guard < 10; ++guard) Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_FALSE(W().pnlbet->Visible());
        EXPECT_EQ(DealPhaseRunCount(), dealsBefore + 1);  // one deal, never one inside another
        EXPECT_EQ(UserMoney(), Currency(1000));
        // The user was dealt in with the bet that stood: the typed one when it came before the deal.
        EXPECT_EQ(game.LastBets[0], keys.TypedAt() == Moment::Betting ? Currency(50) : Currency(100));
        betting += keys.TypedAt() == Moment::Betting;
        round += keys.TypedAt() == Moment::Round;
        keys.Drop();
    }
    // The moments reached from the betting on into the round.
    EXPECT_GT(betting, 0);
    EXPECT_GT(round, 0);
}

}  // namespace
}  // namespace dmbj::test
