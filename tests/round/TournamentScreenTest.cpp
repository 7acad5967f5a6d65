// A tournament on the table window as the player sees it: the table chosen in the first start's list, the panel's
// buttons clicked as a user clicks them, the counters, the pause overlay and the chips under the seats.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "KeysAtMoment.h"
#include "TournamentFixture.h"
#include "geometry/TableFormats.h"
#include "geometry/TableWindow.h"
#include "platform/Toolbar.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "round/BettingPhase.h"
#include "round/DealPhase.h"
#include "round/DealTriggers.h"
#include "presentation/Chips.h"
#include "round/TournamentPanel.h"
#include "session/StartUpValues.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj::test {
namespace {

class TournamentScreen : public TournamentTest {
public:
    void SetUp() override {
        TournamentTest::SetUp();
        ASSERT_TRUE(OpenTournamentLogFile());
        game.ChipWidth = 33;
        game.ChipHeight = 25;
        game.ChipStep = 3;
        game.TwipsPerPixel = 15;
        game.ScreenScale = Currency::FromDouble(1.25);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.05f;
        game.BetInsureWait = 2.0f;
        game.CardsPerDeck = 52;
        game.CurrentPlayer.TournamentChips = 600;
        OpenTournamentTable(1);
    }
    void TearDown() override {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TournamentTest::TearDown();
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static Panel3D* PausePanel() { return W().findChild<Panel3D*>(QStringLiteral("pnlPause")); }
    static Command3D* RestartButton() { return W().findChild<Command3D*>(QStringLiteral("cmdRestart")); }

    // A round of $2,000 chips at a $10-$500 table, dealt from a shoe of tens, with the winnings of the hands before
    // riding on the user's spot: $1,280, over the maximum.
    static void StartRoundWithWinningsOverTheMaximum() {
        FillDefaultKeyMap(game.CurrentPlayer);
        game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
        game.CurrentTournamentDef = Rounds({{2000, 10, 500, 10, 1, 0}});
        StartTournament();
        W().cmdGo->Press();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
        LayShoeOfTens();
        ASSERT_FALSE(game.RoundInProgress);
        Money(24, BetKind::MainBet) = Currency(1280);
        game.Bankroll -= Currency(1280);
    }

    // The user stands on every hand and bets the minimum between hands until the round wants the Go button.
    static void PlayRound() {
        for (int guard = 0; game.GoButtonCaption == QStringLiteral("Pause") && guard < 500; ++guard) {
            if (game.RoundInProgress && (IsPlayButtonEnabled(PlayButton::Stand) || IsPlayButtonEnabled(PlayButton::Hit))) {
                CmdStandClick();
            } else if (!game.RoundInProgress) {
                for (int k = 0; k <= 4; ++k) {
                    game.Bankroll += Money(24, k);
                    Money(24, k) = Currency{};
                }
                if (game.Bankroll >= game.TableMinBet) {
                    Money(24, BetKind::MainBet) = game.TableMinBet;
                    game.Bankroll -= game.TableMinBet;
                }
                ClickControlStrip();
            } else {
                FAIL() << "a round in play that waits for nobody";
            }
        }
    }
};

// True when the screen shows the seat's chip label as `text` reads: drawing that text over it changes no pixel.
bool ScreenShowsSeatLabel(TableForm& w, int seat, const QString& text) {
    const QRect box = SeatLabelBox(seat);
    const int y = box.top() + qRound(20.0 * game.TableScaleNum / std::max(1, game.TableScaleDen));
    const QRect area(box.left() - box.width() / 2, y, 2 * box.width(), 2 * box.height());
    const QImage shown = w.frmtableX->Screen().Image().copy(area);
    auto& label = game.SeatChipLabel[static_cast<std::size_t>(seat)];
    const QString kept = label;
    label = text;
    DrawSeatChipLabel(seat);
    const bool same = w.frmtableX->Screen().Image().copy(area) == shown;
    label = kept;
    DrawSeatChipLabel(seat);
    return same;
}

// A key pressed and let go on the table picture.
void PressTableKey(TableForm& w, int qtKey, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w.frmtableX, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w.frmtableX, &up);
}

// The shoe dealt in the order of its cards, card i of rank `rank(i)` and the suits in turn; no shuffle comes.
void LayShoe(const std::function<int(std::size_t)>& rank) {
    for (std::size_t i = 0; i < game.ShoeCards.size(); ++i)
        game.ShoeCards[i] = static_cast<std::int16_t>(i % 4 * 13 + rank(i));
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    game.CutCardInShoe = true;
    game.NewShoeDue = false;
}

// A pass of the deal at six seats: every seat's `first` card, the dealer's 6 up, every seat's `second` card, his
// `hole` card; nines after that.
void LayPassOfTheDeal(int first, int second, int hole) {
    LayShoe([=](std::size_t i) { return i < 6 ? first : i == 6 ? 6 : i < 13 ? second : i == 13 ? hole : 9; });
}

// Every human player bets the minimum `bets` times by the B key and deals by the G key, until the round is dealt.
void BetAndDealByKeys(TableForm& w, int bets = 1) {
    for (int guard = 0; guard < 4 && !game.RoundInProgress; ++guard) {
        for (int b = 0; b < bets; ++b) PressTableKey(w, Qt::Key_B, QStringLiteral("b"));
        PressTableKey(w, Qt::Key_G, QStringLiteral("g"));
        QCoreApplication::processEvents();
    }
}

TEST_F(TournamentScreen, TheTournamentTableChosenInNormalPlayOpensATournamentOnTheWindow) {
    TableForm& w = W();
    EXPECT_EQ(game.CurrentPlayer.PlayMode, static_cast<int>(GameMode::HandsTournament));
    EXPECT_TRUE(game.TournamentMode);
    EXPECT_TRUE(w.pnlTourn->Visible());
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Start"));
    EXPECT_EQ(w.Panel3D1(7).Caption(), QStringLiteral("Hand"));
    // Before Start the panel, the seats and the limits show the first round as Start sets it up (the player
    // record still held 600 chips from another tournament).
    EXPECT_EQ(w.pnltour(3).Caption(), QStringLiteral("500"));  // the user's seat
    EXPECT_EQ(w.pnltour(7).Caption(), QStringLiteral("0 of 6"));
    EXPECT_EQ(game.TableMinBet, Currency(5));
    EXPECT_EQ(game.TableMaxBet, Currency(250));
    // Its row is as high as the counters' and takes their font, or the amount is cut off.
    EXPECT_GT(game.SmallFontSize, w.pnltour(6).FontSize());
    EXPECT_EQ(w.pnltour(3).FontSize(), w.pnltour(6).FontSize());
    EXPECT_EQ(game.SeatChipLabel[4], QStringLiteral("$500      "));
    ASSERT_NE(PausePanel(), nullptr);
    EXPECT_FALSE(PausePanel()->Visible());
}

TEST_F(TournamentScreen, TheGoButtonRunsTheRoundAndThePanelFollows) {
    TableForm& w = W();
    w.activateWindow();
    w.cmdGo->setFocus();  // a click gives the button the focus
    w.cmdGo->Press();
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    // The keys go to the table again: Enter deals and must not click the button.
    EXPECT_EQ(QApplication::focusWidget(), w.frmtableX);
    EXPECT_EQ(w.pnltour(6).Caption(), QStringLiteral("1 of 4"));
    EXPECT_EQ(w.pnltour(7).Caption(), QStringLiteral("1 of 6"));
    EXPECT_EQ(w.pnltour(1).Caption(), QStringLiteral("500"));  // the first round's chips

    // Pause: the overlay covers the table and the panel goes; its Restart button goes on with the round.
    w.cmdGo->Press();
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Continue"));
    ASSERT_NE(PausePanel(), nullptr);
    EXPECT_TRUE(PausePanel()->Visible());
    EXPECT_EQ(PausePanel()->Caption(), QStringLiteral("Tournament Paused"));
    EXPECT_EQ(PausePanel()->Width(), game.TableWidth);
    EXPECT_FALSE(w.pnlTourn->Visible());
    RestartButton()->Press();
    EXPECT_FALSE(PausePanel()->Visible());
    EXPECT_TRUE(w.pnlTourn->Visible());
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
}

TEST_F(TournamentScreen, AfterTheRoundsLastHandTheGoButtonCanBeClickedForTheNextStep) {
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 2, 2, 1}, {800, 10, 400, 2, 2, 0}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    PlayRound();
    // Promoted, re-entered or out: the button reads what comes next and takes the click.
    EXPECT_TRUE(w.cmdGo->Caption() == QStringLiteral("Next") || w.cmdGo->Caption() == QStringLiteral("Start"))
        << w.cmdGo->Caption().toStdString();
    EXPECT_TRUE(w.cmdGo->Enabled());
    EXPECT_TRUE(w.cmdStop->Enabled());
    EXPECT_EQ(w.pnltour(7).Caption(), QStringLiteral("2 of 2"));
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_EQ(w.pnltour(seat - 1).Caption(),
                  QString::number(RoundHalfEven(game.SeatChips[static_cast<std::size_t>(seat)].ToDouble())))
            << seat;
    if (w.cmdGo->Caption() == QStringLiteral("Next")) {
        w.cmdGo->Press();
        EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_EQ(w.pnltour(6).Caption(), QStringLiteral("2 of 2"));
    }
}

TEST_F(TournamentScreen, EachSeatsChipsArePrintedUnderItsSpotAndRedrawnWhenTheyChange) {
    TableForm& w = W();
    const QImage before = w.theback->Surface().Image().copy();
    const Currency chipsBefore = game.SeatChips[4];
    game.SeatChips[4] = Currency(12345);
    ShowSeatChipTotals(4);
    const QImage after = w.theback->Surface().Image();
    // What changed lies under seat 4's spot, and only there.
    const QPoint spot = game.BetPlace[24];
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GT(changed.top(), spot.y() + game.ChipHeight);
    EXPECT_LT(changed.bottom(), spot.y() + game.ChipHeight * 3);
    EXPECT_LT(std::abs(changed.center().x() - (spot.x() + game.ChipWidth)), game.ChipWidth * 2);
    // And the screen shows it at once.
    EXPECT_EQ(w.frmtableX->Screen().Image().copy(changed), after.copy(changed));

    // The shorter amount again leaves nothing of the longer one behind.
    game.SeatChips[4] = chipsBefore;
    ShowSeatChipTotals(4);
    EXPECT_EQ(w.theback->Surface().Image().copy(changed), before.copy(changed));
}

// The next hand is dealt from inside the end of the hand before; a bet typed meanwhile ("+", "5", "0", Enter)
// at any step of that keeps the user's chips: with a shoe of tens every hand is a push, so the rack, the spot
// and the seat's chips add up to the starting chips after every hand.
TEST_F(TournamentScreen, ABetTypedWhileTheNextHandIsDealtKeepsTheUsersChips) {
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 40, 2, 1}});
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    StartTournament();
    SetOption(OptKeypadBetting, true);
    TableForm& w = W();
    auto key = [&w](int qtKey, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&w, &release);
    };
    KeysAtMoment keys(clock.Get(), [&key] {
        key(Qt::Key_Plus, QStringLiteral("+"));
        key(Qt::Key_5, QStringLiteral("5"));
        key(Qt::Key_0, QStringLiteral("0"));
        key(Qt::Key_Enter, QStringLiteral("\r"));
    });
    auto userChips = [] {
        Currency sum = game.Bankroll;
        for (int h = 24; h < 30; ++h)
            for (int k = 0; k <= BetKind::BlackjackBonus; ++k) sum += Money(h, k);
        return sum;
    };
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_FALSE(game.RoundInProgress);
    LayShoeOfTens();
    Money(24, BetKind::MainBet) = Currency(100);
    game.Bankroll -= Currency(100);
    ClickControlStrip();
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_EQ(userChips(), Currency(500));
    int round = 0;
    for (int moment = 0; moment < 600; moment += 40) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand));
        LayShoeOfTens();
        keys.At(moment);
        const int dealsBefore = DealPhaseRunCount();
        CmdStandClick();
        keys.Drop();
        // Dealt at most once more (the typed Enter deals; otherwise the next hand waits for the player), the
        // user's chips all there, and the seat's count agrees.
        EXPECT_LE(DealPhaseRunCount(), dealsBefore + 1);
        EXPECT_EQ(userChips(), Currency(500));
        EXPECT_EQ(game.SeatChips[4], Currency(500));
        EXPECT_FALSE(w.pnlbet->Visible());
        round += keys.TypedAt() == KeysAtMoment::Moment::Round;
        if (!game.RoundInProgress) {  // the typed bet went in while the hand was not yet dealt: deal it now
            ASSERT_GT(Money(24, BetKind::MainBet), Currency{});
            ClickControlStrip();
        }
    }
    EXPECT_GT(round, 0);  // the keys came while hands were played and dealt, not only between them
}

// Hands of the round by the player at the table: the minimum bet when the spot is empty, the deal strip, and a
// stand on every hand, until that many hands have been dealt and the last is over.
static void PlayHands(int hands) {
    int dealt = 0;
    for (int guard = 0; guard < 500 && (dealt < hands || game.RoundInProgress); ++guard) {
        if (game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand)) {
            CmdStandClick();
        } else if (!game.RoundInProgress) {
            Currency& bet = game.MoneyTable[24][BetKind::MainBet];
            if (bet == Currency{}) {
                bet = game.TableMinBet;
                game.Bankroll -= game.TableMinBet;
            }
            const int before = DealPhaseRunCount();
            ClickControlStrip();
            ASSERT_EQ(DealPhaseRunCount(), before + 1);
            ++dealt;
        } else {
            FAIL() << "a round in play that waits for nobody";
        }
    }
}

TEST_F(TournamentScreen, BetweenTwoHandsTheGoButtonPausesTheTableUntilRestart) {
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    PlayHands(1);
    if (HasFatalFailure()) return;
    const int hands = DealPhaseRunCount();
    // The hand is over: the button takes the click again (every deal greys it).
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_TRUE(w.cmdGo->Enabled());
    w.cmdGo->Press();
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Continue"));
    ASSERT_TRUE(PausePanel()->Visible());
    // Paused means paused: a minute on, the dealer has dealt nothing.
    clock->Advance(60);
    EXPECT_EQ(DealPhaseRunCount(), hands);
    RestartButton()->Press();
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_FALSE(PausePanel()->Visible());
    // Going on, the dealer waits the betting time again, then deals with the bet the player left.
    EXPECT_EQ(DealPhaseRunCount(), hands);
    clock->Advance(game.BetInsureWait + 0.5);
    EXPECT_EQ(DealPhaseRunCount(), hands + 1);
}

TEST_F(TournamentScreen, StopInterruptsTheRoundAndOffersAWayOut) {
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_TRUE(w.cmdStop->Enabled());
    w.cmdStop->Press();
    // The round is paused as by the Go button, and the overlay shows what may be done.
    EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Continue"));
    ASSERT_TRUE(PausePanel()->Visible());
    auto* leave = W().findChild<Command3D*>(QStringLiteral("cmdLeave"));
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->Visible());
    EXPECT_EQ(RestartButton()->Caption(), QStringLiteral("Restart"));
    const int hands = DealPhaseRunCount();
    clock->Advance(60);
    EXPECT_EQ(DealPhaseRunCount(), hands);
    // The menus that hold Exit are hidden in a tournament: the overlay's Exit ends the program.
    leave->Press();
    EXPECT_FALSE(TableWindow().IsLoaded());
}

// Stop before the first round or between two rounds shows the same screen as during a round, with its "Restart"
// and "Exit": "Restart" goes on with the tournament as the Go button would, starting the round that comes next.
TEST_F(TournamentScreen, StopBetweenRoundsOffersRestartWhichStartsTheNextRound) {
    TableForm& w = W();
    const auto stopAndRestart = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(w.cmdStop->Enabled());
        w.cmdStop->Press();
        ASSERT_TRUE(PausePanel()->Visible());
        EXPECT_FALSE(w.pnlTourn->Visible());
        auto* leave = W().findChild<Command3D*>(QStringLiteral("cmdLeave"));
        ASSERT_NE(leave, nullptr);
        EXPECT_EQ(RestartButton()->Caption(), QStringLiteral("Restart"));
        EXPECT_EQ(leave->Caption(), QStringLiteral("E&xit"));
        const int round = game.CurrentPlayer.TournamentRound;
        RestartButton()->Press();
        EXPECT_FALSE(PausePanel()->Visible());
        EXPECT_TRUE(w.pnlTourn->Visible());
        EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_NE(game.CurrentPlayer.TournamentRound, round) << "no round was started";
    };
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 2, 2, 1}, {800, 10, 400, 2, 2, 0}});
    StartTournament();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Start"));
    stopAndRestart("before the first round");
    PlayRound();
    ASSERT_NE(w.cmdGo->Caption(), QStringLiteral("Pause"));
    stopAndRestart("after the first round");
}

// A key reaches the table through the control that holds the focus: after a click on the Go button that is the
// table picture. Each key acts once: the minimum bet key stakes the minimum, the hit key deals one card (with a
// shoe of deuces the hand stays open).
TEST_F(TournamentScreen, EachKeyPressedAtTheTableActsOnce) {
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    TableForm& w = W();
    w.activateWindow();
    w.cmdGo->setFocus();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    auto press = [focus](int qtKey, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(focus, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(focus, &up);
    };
    LayShoe([](std::size_t) { return 2; });

    ASSERT_FALSE(game.RoundInProgress);
    const Currency bankroll = game.Bankroll;
    press(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(Money(24, BetKind::MainBet), game.TableMinBet);
    EXPECT_EQ(game.Bankroll, bankroll - game.TableMinBet);

    press(Qt::Key_G, QStringLiteral("g"));
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Hit));
    auto cards = [] {
        int n = 0;
        for (int slot = 240; slot < 250; ++slot) n += game.CardValues[static_cast<std::size_t>(slot)] > 0;
        return n;
    };
    ASSERT_EQ(cards(), 2);
    press(Qt::Key_H, QStringLiteral("h"));
    EXPECT_EQ(cards(), 3);
}

// A player record that asks for three spots (they are for the tables of normal play) gives the tournament player his
// one seat: between hands the spot keys, B, Clear and F4 act on seat 4 alone, and no chip of the computer players
// at seats 5 and 6 moves.
TEST_F(TournamentScreen, ThePlayersKeysBetHisOneSeatAlone) {
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    game.CurrentPlayer.UserSpots = 3;
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    LayShoeOfTens();
    // A first hand: the minimum by B, dealt by G, stood.
    PressTableKey(w, Qt::Key_B, QStringLiteral("b"));
    PressTableKey(w, Qt::Key_G, QStringLiteral("g"));
    ASSERT_TRUE(game.RoundInProgress);
    CmdStandClick();
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_GT(Money(30, BetKind::MainBet), Currency{}) << "seat 5 has not bet the next hand";
    const Currency seat5 = Money(30, BetKind::MainBet), seat6 = Money(36, BetKind::MainBet);
    const auto usersChips = [] {
        Currency sum = game.Bankroll;
        for (int h = 24; h < 30; ++h)
            for (int k = 0; k <= BetKind::BlackjackBonus; ++k) sum += Money(h, k);
        return sum;
    };
    const Currency chips = usersChips();
    const auto othersUnmoved = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Money(30, BetKind::MainBet), seat5);
        EXPECT_EQ(Money(36, BetKind::MainBet), seat6);
        EXPECT_EQ(usersChips(), chips);
    };
    for (const char* key : {"1", "2", "3"}) PressTableKey(w, Qt::Key_1 + (key[0] - '1'), QString::fromLatin1(key));
    PressTableKey(w, Qt::Key_B, QStringLiteral("b"));
    EXPECT_GT(Money(24, BetKind::MainBet), Currency{});
    othersUnmoved("B");
    PressTableKey(w, Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency{});
    othersUnmoved("Clear");
    PressTableKey(w, Qt::Key_F4, QString());
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(Money(24, BetKind::MainBet), game.LastBets[0]);
    othersUnmoved("F4");
}

// Players taking turns at seats 3, 4 and 5: the bet box opens over the spot of the player whose turn it is, his typed
// bet goes there from his chips, and the turn passes to the next player.
TEST_F(TournamentScreen, APlayerTakingHisTurnTypesHisBetOnHisOwnSeat) {
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    game.CurrentPlayer.SeatKind[3] = game.CurrentPlayer.SeatKind[5] = 2;
    StartTournament();
    SetOption(OptKeypadBetting, true);
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_EQ(game.HumanCount, 3);
    std::set<int> served;
    for (int turn = 0; turn < 2; ++turn) {
        const int seat = game.TurnSeat;
        SCOPED_TRACE(seat);
        ASSERT_TRUE(seat >= 3 && seat <= 5 && !served.count(seat)) << "not a player's turn";
        served.insert(seat);
        const Currency chips = game.Bankroll;
        PressTableKey(w, Qt::Key_Plus, QStringLiteral("+"));
        ASSERT_TRUE(w.pnlbet->Visible());
        EXPECT_EQ(w.pnlbet->Left(), game.BetPlace[seat * 6].x());
        PressTableKey(w, Qt::Key_2, QStringLiteral("2"));
        PressTableKey(w, Qt::Key_0, QStringLiteral("0"));
        PressTableKey(w, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_FALSE(w.pnlbet->Visible());
        EXPECT_EQ(Money(seat * 6, BetKind::MainBet), Currency(20));
        EXPECT_EQ(game.SeatChips[static_cast<std::size_t>(seat)], chips - Currency(20));
        for (int other = 3; other <= 5; ++other) {
            if (!served.count(other)) {
                EXPECT_EQ(Money(other * 6, BetKind::MainBet), Currency{}) << other;
            }
        }
        EXPECT_NE(game.TurnSeat, seat) << "the turn stayed with the player who bet";
    }
}

// The deal greys the Go and Stop buttons on the screen until the hand is over, whichever way it was dealt: by the
// player's deal command, by the dealer when the betting time ran out, or by a deal the player asked for while the
// hand before was still being cleared away (made once that hand is over). A click on them then does nothing.
TEST_F(TournamentScreen, TheDealGreysTheGoAndStopButtonsUntilTheHandIsOver) {
    enum class Dealt { ByStrip, ByTimer, AskedAsTheHandBeforeEnded };
    TableForm& w = W();
    w.cmdGo->Press();
    // Every hand a ten and a nine (a pass of the deal is seven cards): each seat stands, nobody splits or doubles,
    // and the player's hand waits for a play.
    auto tens = [] { LayShoe([](std::size_t i) { return i / 7 % 2 == 0 ? 10 : 9; }); };
    for (const Dealt way : {Dealt::ByStrip, Dealt::ByTimer, Dealt::AskedAsTheHandBeforeEnded}) {
        SCOPED_TRACE(static_cast<int>(way));
        ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_TRUE(w.cmdGo->Enabled());
        if (Money(24, BetKind::MainBet) == Currency{}) {
            Money(24, BetKind::MainBet) = game.TableMinBet;
            game.Bankroll -= game.TableMinBet;
        }
        tens();
        int hands = DealPhaseRunCount();
        if (way == Dealt::ByTimer) {
            clock->Advance(game.BetInsureWait + 0.5);
        } else {
            ClickControlStrip();
        }
        ASSERT_EQ(DealPhaseRunCount(), hands + 1);
        if (way == Dealt::AskedAsTheHandBeforeEnded) {
            // The deal strip is clicked as soon as the table calls for the next bets, while that hand still ends.
            bool clicked = false;
            std::function<void()> watch = [&] {
                if (game.RoundEnding && BetsOpen()) {
                    clicked = true;
                    ClickControlStrip();
                } else {
                    clock->At(clock->NowNs() + 1, watch);
                }
            };
            clock->At(clock->NowNs() + 1, watch);
            tens();
            CmdStandClick();
            ASSERT_TRUE(clicked);
            hands += 1;
            ASSERT_EQ(DealPhaseRunCount(), hands + 1);
        }
        ASSERT_TRUE(game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand));
        ASSERT_EQ(game.CardValues[240] + game.CardValues[241], 19);
        EXPECT_FALSE(w.cmdGo->Enabled());
        EXPECT_FALSE(w.cmdStop->Enabled());
        w.cmdGo->Press();
        w.cmdStop->Press();
        EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
        EXPECT_FALSE(PausePanel()->Visible());
        CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_TRUE(w.cmdGo->Enabled());
    }
}

// The drop-down band offers what the menu bar offers: between hands of a tournament the pointer at the table's
// top edge drops a band with Help alone (File, Options, History and Web would reset the tournament's chips or
// change its rules); back in normal play the band carries the four again. (The window as on a screen too short for
// its menu bar, which it leaves out there: the band drops only then.)
TEST_F(TournamentScreen, BetweenHandsTheDropDownBandOffersHelpAlone) {
    TableForm& w = W();
    const auto dropBand = [&w] {
        w.BBar->Bands(QStringLiteral("Menu")).SetVisible(false);
        QWidget* table = w.frmtableX;
        for (const double y : {300.0, 5.0}) {
            const QPointF at(300, y);
            QMouseEvent move(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(table, &move);
        }
    };
    const auto offered = [&w] {
        QStringList entries;
        for (QAction* a : w.BBar->Bands(QStringLiteral("Menu2")).Widget()->actions())
            if (a->isVisible()) entries << a->text();
        return entries.join(QLatin1Char(' ')).toStdString();
    };
    QWidget* band = w.BBar->Bands(QStringLiteral("Menu2")).Widget();
    w.cmdGo->Press();
    PlayHands(1);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(game.RoundInProgress);
    dropBand();
    ASSERT_TRUE(band->isVisibleTo(&w));
    EXPECT_EQ(offered(), "&Help");

    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    game.CurrentPlayer.TableFormat = 0;
    ASSERT_TRUE(SetTableFormat(game.CurrentPlayer.TableFormat));
    dropBand();
    ASSERT_TRUE(band->isVisibleTo(&w));
    EXPECT_EQ(offered(), "&File &Options His&tory &Web &Help");
}

// The label under a seat shows that seat's chips: under the user's seat the chips in the rack, whatever lies on the
// spot (a bet being placed, a hand in play, a settled hand's winnings); at the end of the round every seat's chips as
// the standings on the panel count them. Three hands played by keys: won, lost and won against a dealer who busts
// or makes 20 (every seat holds 19).
TEST_F(TournamentScreen, TheLabelUnderEachSeatShowsThatSeatsChips) {
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 3, 2, 1}, {800, 10, 400, 3, 1, 0}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    auto press = [&w](int qtKey, const QString& text) { PressTableKey(w, qtKey, text); };
    // A pass of the deal is seven cards: every seat a ten and a nine; the dealer a ten and a nine too (a push), a
    // ten and a six and then a ten (bust), or two tens.
    enum class Dealer { Busts, Twenty };
    auto shoe = [](Dealer dealer) {
        for (std::size_t i = 0; i < game.ShoeCards.size(); ++i)
            game.ShoeCards[i] = static_cast<std::int16_t>(i % 4 * 13 + (i < 7 ? 10 : 9));
        game.ShoeCards[13] = static_cast<std::int16_t>(dealer == Dealer::Busts ? 6 : 23);
        game.ShoeCards[14] = 36;
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
        game.CutCardInShoe = true;
        game.NewShoeDue = false;
    };
    auto label = [](int seat) { return game.SeatChipLabel[static_cast<std::size_t>(seat)].trimmed().toStdString(); };
    auto rack = [] { return SeatChipText(game.Bankroll).trimmed().toStdString(); };
    const Dealer hands[] = {Dealer::Busts, Dealer::Twenty, Dealer::Busts};
    for (const Dealer dealer : hands) {
        SCOPED_TRACE(dealer == Dealer::Busts ? "the dealer busts" : "the dealer makes 20");
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(label(4), rack()) << "before the bet";
        shoe(dealer);
        press(Qt::Key_B, QStringLiteral("b"));
        EXPECT_EQ(label(4), rack()) << "with the bet on the spot";
        press(Qt::Key_B, QStringLiteral("b"));
        EXPECT_EQ(label(4), rack()) << "with a second bet";
        press(Qt::Key_G, QStringLiteral("g"));
        ASSERT_TRUE(game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand));
        EXPECT_EQ(label(4), rack()) << "during the hand";
        CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        if (w.cmdGo->Caption() == QStringLiteral("Pause")) {
            EXPECT_EQ(label(4), rack()) << "after the hand";
        }
    }
    ASSERT_NE(w.cmdGo->Caption(), QStringLiteral("Pause")) << "the round is over";
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_EQ(label(seat), "$" + w.pnltour(seat - 1).Caption().toStdString()) << "seat " << seat;
}

// Every seat holds 16 against the dealer's 17, played at the table's pace: the user stands, and the dealer takes the
// seats' bets one by one. Every count the panel holds while the table waits in the hand is looked at: a computer
// seat's lost bet leaves its count on the panel as soon as it leaves the table, as it left the label under the seat
// (which shows the chips off the table): both show the chips the seat has left.
TEST_F(TournamentScreen, AComputerSeatsLostBetLeavesThePanelAsItLeavesTheLabel) {
    FillDefaultKeyMap(game.CurrentPlayer);
    game.CurrentPlayer.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 3, 2, 1}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    // Each seat a ten and a six, the dealer a seven up and a ten; tens after them.
    LayShoe([](std::size_t i) { return i < 6 ? 10 : i == 6 ? 7 : i < 13 ? 6 : 10; });
    // The table's pace: each card and each payoff takes its time, in which the table is looked at.
    game.PlayerDelay = 0.5f;
    game.PayoffDelay = 0.5f;
    BetAndDealByKeys(w);
    ASSERT_TRUE(game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand)) << "the hand waits for the user";
    std::set<int> lostSeen;
    QStringList wrong;
    std::function<void()> look = [&] {
        if (!game.RoundInProgress || game.RoundEnding) return;
        for (int seat = 1; seat <= 6; ++seat) {
            const auto s = static_cast<std::size_t>(seat);
            const bool lost = game.HandOwner[s * 6] == SpotState::Computer && game.SeatStake[s] > Currency{} &&
                              SeatMoneyOnTable(seat) == Currency{};
            if (!lost) continue;
            lostSeen.insert(seat);
            const QString panel = QStringLiteral("$") + w.pnltour(seat - 1).Caption();
            if (panel != game.SeatChipLabel[s].trimmed())
                wrong << QStringLiteral("seat %1: panel %2, label %3").arg(seat).arg(panel, game.SeatChipLabel[s].trimmed());
        }
        clock->At(clock->NowNs() + 1, look);
    };
    clock->At(clock->NowNs() + 1, look);
    PressTableKey(w, Qt::Key_S, QStringLiteral("s"));
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_GE(lostSeen.size(), 4u) << "the computer seats' lost bets were not seen off the table in the hand";
    wrong.removeDuplicates();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
}

// A bet above the round's maximum is refused at the deal and the table stays in its betting state: the Go and Stop
// buttons take clicks (the hand they were greyed for was never dealt), and once the chips are taken back by key the
// player's next bet is dealt by the deal key, or, with no bet at all, the dealer deals the others when the betting
// time runs out.
TEST_F(TournamentScreen, ABetAboveTheMaximumIsRefusedAndTheBettingGoesOn) {
    enum class Then { BetTheMinimumAndDeal, DealWithoutABet };
    for (const Then then : {Then::BetTheMinimumAndDeal, Then::DealWithoutABet}) {
        SCOPED_TRACE(then == Then::BetTheMinimumAndDeal ? "a new bet dealt" : "no bet");
        if (then != Then::BetTheMinimumAndDeal) {
            TearDown();
            SetUp();
        }
        ASSERT_NO_FATAL_FAILURE(StartRoundWithWinningsOverTheMaximum());
        TableForm& w = W();
        auto press = [&w](int qtKey, const QString& text) { PressTableKey(w, qtKey, text); };
        const int deals = DealPhaseRunCount();
        press(Qt::Key_G, QStringLiteral("g"));
        ASSERT_EQ(DealPhaseRunCount(), deals + 1);
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(w.statbox->Caption(), QStringLiteral(" Bet above table maximum "));
        EXPECT_EQ(Money(24, BetKind::MainBet), Currency(1280));
        EXPECT_EQ(game.PlayToolCaption[static_cast<std::size_t>(PlayButton::Hit)], QStringLiteral("&Deal"));
        EXPECT_TRUE(w.cmdGo->Enabled());
        EXPECT_TRUE(w.cmdStop->Enabled());
        // The Go button pauses the table and the overlay's Restart goes on.
        w.cmdGo->Press();
        EXPECT_EQ(w.cmdGo->Caption(), QStringLiteral("Continue"));
        ASSERT_TRUE(PausePanel()->Visible());
        RestartButton()->Press();
        ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));

        press(Qt::Key_0, QStringLiteral("0"));
        EXPECT_EQ(Money(24, BetKind::MainBet), Currency{});
        EXPECT_EQ(game.Bankroll, Currency(2000));
        if (then == Then::BetTheMinimumAndDeal) {
            press(Qt::Key_B, QStringLiteral("b"));
            press(Qt::Key_G, QStringLiteral("g"));
            ASSERT_TRUE(game.RoundInProgress);
            EXPECT_EQ(Money(24, BetKind::MainBet), Currency(10));
            EXPECT_GT(game.CardValues[240], 0);
            EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
        } else {
            // The first deal without a bet is put off for another betting time; then the others are dealt to.
            press(Qt::Key_G, QStringLiteral("g"));
            EXPECT_FALSE(game.RoundInProgress);
            EXPECT_EQ(game.CardsDealt, 0);
            clock->Advance(game.BetInsureWait + 0.5);
            EXPECT_GT(game.CardsDealt, 0);
            EXPECT_EQ(game.CardValues[240], 0);
        }
    }
}

// The dealer deals by himself when the betting time runs out, but he does not deal a bet the table refuses: a win
// left riding over the round's maximum stops the dealing for as long as it lies there, with the reason in the status
// line. Taken back with 0 and bet again with B, the betting time runs again and the dealer deals at its end.
TEST_F(TournamentScreen, TheDealerWaitsForARefusedBetToBeChanged) {
    ASSERT_NO_FATAL_FAILURE(StartRoundWithWinningsOverTheMaximum());
    TableForm& w = W();
    const int deals = DealPhaseRunCount();
    clock->Advance(game.BetInsureWait + 0.5);
    ASSERT_EQ(DealPhaseRunCount(), deals + 1) << "the betting time ran out";
    EXPECT_EQ(w.statbox->Caption(), QStringLiteral(" Bet above table maximum "));
    clock->Advance(600);
    EXPECT_EQ(DealPhaseRunCount(), deals + 1) << "the refused bet is not dealt again and again";
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.CardsDealt, 0);
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(1280));

    PressTableKey(w, Qt::Key_0, QStringLiteral("0"));
    PressTableKey(w, Qt::Key_B, QStringLiteral("b"));
    ASSERT_EQ(Money(24, BetKind::MainBet), Currency(10));
    clock->Advance(game.BetInsureWait + 0.5);
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_GT(game.CardValues[240], 0) << "the user's hand is dealt";
}

// With the pause after a shuffle a deal that had to shuffle first stops there, with no hand dealt: the Go and Stop
// buttons take clicks as between hands, and the next deal command deals the hand and greys them.
TEST_F(TournamentScreen, ADealStoppedAfterItsShuffleLeavesTheGoAndStopButtonsEnabled) {
    SetOption(OptPauseAfterShuffle, true);
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    Money(24, BetKind::MainBet) = game.TableMinBet;
    game.Bankroll -= game.TableMinBet;
    game.NewShoeDue = true;
    ClickControlStrip();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(game.NewShoeDue);
    EXPECT_TRUE(w.cmdGo->Enabled());
    EXPECT_TRUE(w.cmdStop->Enabled());
    LayShoeOfTens();
    ClickControlStrip();
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_FALSE(w.cmdGo->Enabled());
    EXPECT_FALSE(w.cmdStop->Enabled());
}

TEST_F(TournamentScreen, TheHiddenChipCountsShowOnTheTableForTheirSeconds) {
    SetOption(OptHideOtherBankrolls, true);
    game.CurrentTournamentDef.ChipCountTimes[0] = QStringLiteral("1,3");
    StartTournament();
    TableForm& w = W();
    struct ShowWatch : QObject {
        QStringList shownWith;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) shownWith << game.StatusText;
            return false;
        }
    } watch;
    w.pnlt1(2).installEventFilter(&watch);
    w.cmdGo->Press();
    PlayHands(3);
    w.pnlt1(2).removeEventFilter(&watch);
    // At the third hand the counts were hidden and came up for the wait, with the status saying so.
    EXPECT_TRUE(watch.shownWith.contains(QStringLiteral(" Chip counts displayed. "))) << watch.shownWith.join('|').toStdString();
    EXPECT_FALSE(w.pnlt1(2).Visible());
}

// A seat that splits or doubles puts a second stake on the table, and the label under it drops by that stake at
// once, while the hand is still in play: the computer seats played before the user (seats 1 to 3, eights or
// eleven against the dealer's 6), the user alone at the table, and players taking turns at seats 3, 4 and 5 (the
// first of them splits or doubles; with surrender after a double the doubled hand stays open). The seats that
// have not played yet show their chips less their bet.
struct StakeCase {
    const char* name;
    int first, second;  // the rank of every seat's first and second card
    bool turns;         // humans at seats 3, 4 and 5, taking turns
    Qt::Key key;
    const char* text;
};

void PrintTo(const StakeCase& c, std::ostream* os) { *os << c.name; }

class TournamentStakeLabels : public TournamentScreen, public ::testing::WithParamInterface<StakeCase> {};

TEST_P(TournamentStakeLabels, TheLabelUnderASeatThatSplitsOrDoublesDropsByTheNewStake) {
    const StakeCase& c = GetParam();
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = c.turns ? 2 : 1;
    p.HotSeat = c.turns ? 1 : 0;
    FillDefaultKeyMap(p);
    p.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    SetOption(OptDoubleOn10And11, true);
    SetOption(OptSurrenderAfterDouble, true);
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 3, 2, 1}, {800, 10, 400, 3, 1, 0}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_EQ(game.MultiHuman, c.turns);
    LayPassOfTheDeal(c.first, c.second, 10);
    // Every human bets $5 and deals.
    BetAndDealByKeys(w);
    ASSERT_TRUE(game.RoundInProgress);
    const int human = game.CurrentSeat;
    ASSERT_EQ(human, c.turns ? 3 : 4);
    // Each seat up to `last` has split or doubled: its label shows its chips less both stakes, on the screen too.
    const auto expectLabels = [&w](int last) {
        for (int seat = 1; seat <= 6; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            const auto s = static_cast<std::size_t>(seat);
            const Currency bet = game.SeatLastBet[s];
            ASSERT_GT(bet, Currency{});
            const bool played = seat <= last;
            if (played) {
                const bool split = game.SeatSplitCount[s] > 0;
                const bool doubled = Money(seat * 6, BetKind::DoubleDown) > Currency{};
                ASSERT_TRUE(GetParam().key == Qt::Key_P ? split : doubled) << "these cards no longer make the seat do it";
            }
            const QString shown = SeatChipText(Currency(500) - bet - (played ? bet : Currency{}));
            EXPECT_EQ(game.SeatChipLabel[s].toStdString(), shown.toStdString());
            EXPECT_TRUE(ScreenShowsSeatLabel(w, seat, shown)) << "the screen does not show " << shown.toStdString();
        }
    };
    {
        SCOPED_TRACE("the human's turn");
        expectLabels(human - 1);
    }
    PressTableKey(w, c.key, QString::fromLatin1(c.text));
    ASSERT_TRUE(game.RoundInProgress);
    ASSERT_EQ(game.CurrentSeat, human) << "the hand is still the human's";
    {
        SCOPED_TRACE("the human's split or double");
        expectLabels(human);
    }
    if (!c.turns) {
        EXPECT_EQ(game.SeatChipLabel[4], SeatChipText(game.Bankroll)) << "the user's label tells the rack";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SplitAndDouble, TournamentStakeLabels,
    ::testing::Values(StakeCase{"ComputerSeatsAndTheUserSplitEights", 8, 8, false, Qt::Key_P, "p"},
                      StakeCase{"ComputerSeatsAndTheUserDoubleEleven", 6, 5, false, Qt::Key_D, "d"},
                      StakeCase{"PlayersTakingTurnsTheFirstSplitsEights", 8, 8, true, Qt::Key_P, "p"},
                      StakeCase{"PlayersTakingTurnsTheFirstDoublesEleven", 6, 5, true, Qt::Key_D, "d"}),
    [](const ::testing::TestParamInfo<StakeCase>& info) { return std::string(info.param.name); });

// A player taking turns who holds another seat's chip panel down at his turn to bet sees that seat's chips in the
// rack; let go, the rack holds his own chips again as his bet left them.
TEST_F(TournamentScreen, AChipPanelHeldAtAPlayersTurnGivesHimBackHisRackAsHisBetLeftIt) {
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = 2;
    p.HotSeat = 1;
    FillDefaultKeyMap(p);
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    const int seat = game.TurnSeat;
    ASSERT_TRUE(seat >= 3 && seat <= 5 && !game.TurnsEnded) << "the betting waits for a player";
    PressTableKey(w, Qt::Key_B, QStringLiteral("b"));
    ASSERT_EQ(Money(seat * 6, BetKind::MainBet), Currency(5));
    ASSERT_EQ(game.Bankroll.ToDouble(), 495);
    const auto own = game.RackChipsShown;
    Command3D& panel = w.cmdChips2(0);  // seat 1
    const QPointF at = QRectF(panel.rect()).center();
    auto mouse = [&panel, at](QEvent::Type type) {
        QMouseEvent e(type, at, panel.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&panel, &e);
    };
    mouse(QEvent::MouseButtonPress);
    EXPECT_NE(game.RackChipsShown, own) << "the rack shows seat 1's chips";
    mouse(QEvent::MouseButtonRelease);
    EXPECT_EQ(game.Bankroll.ToDouble(), 495);
    EXPECT_EQ(game.RackChipsShown, own);
    EXPECT_EQ(game.SeatChipLabel[static_cast<std::size_t>(seat)].toStdString(), "$495      ");
}

// Players taking turns at seats 3, 4 and 5 each bet and play from their own chips: at a player's turn to play the
// rack holds his chips less the bet on his spot, so a double or a split takes only what is left there (a double
// shrinks to it, a split it cannot pay is refused), and after the hand the player's chips are those he had plus
// what the hand won or lost: taken back from his spot at his next turn to bet (which comes also when all his chips
// ride on his spot), they all lie in the rack. The same holds for a player alone with computer players whose
// betting waits for him as in hot-seat play.
struct HotSeatCase {
    const char* name;
    bool alone;     // the user alone at seat 4, with the hot seat on; else players at seats 3, 4 and 5
    int chips;      // each seat's chips at the round's start
    int bets;       // times each player presses the minimum bet ($5)
    int first, second, hole;  // ranks: every seat's two cards and the dealer's hole card (his up card is a 6)
    Qt::Key key;    // what each player does first at his turn (then he stands)
    const char* text;
    int taken;      // what that puts at stake besides the bet
    int result;     // what the hand wins (or loses) for each player
    const char* refusal;
};

void PrintTo(const HotSeatCase& c, std::ostream* os) { *os << c.name; }

class HotSeatMoney : public TournamentScreen, public ::testing::WithParamInterface<HotSeatCase> {};

TEST_P(HotSeatMoney, EachPlayersRackHoldsHisChipsOffTheTableAndTheHandBooksHisResult) {
    const HotSeatCase& c = GetParam();
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = c.alone ? 1 : 2;
    p.HotSeat = 1;
    const std::set<int> humans = c.alone ? std::set<int>{4} : std::set<int>{3, 4, 5};
    FillDefaultKeyMap(p);
    p.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    SetOption(OptDoubleOn10And11, true);
    game.CurrentTournamentDef = Rounds({{c.chips, 5, 250, 5, 2, 1}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_TRUE(game.MultiHuman);
    // The dealer busts on the nines unless his hole card is an ace.
    LayPassOfTheDeal(c.first, c.second, c.hole);
    auto press = [&w](Qt::Key key, const char* text) { PressTableKey(w, key, QString::fromLatin1(text)); };
    BetAndDealByKeys(w, c.bets);
    ASSERT_TRUE(game.RoundInProgress);

    ScriptedDialogs dialogs;
    if (c.refusal)
        for (std::size_t n = 0; n < humans.size(); ++n) dialogs.Answer(vbOK, QString::fromLatin1(c.refusal));
    std::set<int> played;
    for (int guard = 0; guard < 12 && game.RoundInProgress; ++guard) {
        const int seat = game.CurrentSeat;
        ASSERT_TRUE(humans.count(seat) == 1 && IsPlayButtonEnabled(PlayButton::Stand)) << "the round waits for seat " << seat;
        if (played.insert(seat).second) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            EXPECT_EQ(game.Bankroll.ToDouble(), c.chips - 5 * c.bets) << "the rack at the turn to play";
            EXPECT_EQ(game.SeatChipLabel[static_cast<std::size_t>(seat)].toStdString(), SeatChipText(game.Bankroll).toStdString());
            press(c.key, c.text);
            if (!game.RoundInProgress) continue;  // the last player's play ended the round: his hand is settled
            Currency staked{};
            for (int h = seat * 6; h < seat * 6 + 6; ++h) staked += Money(h, BetKind::MainBet) + Money(h, BetKind::DoubleDown);
            EXPECT_EQ(staked.ToDouble(), 5 * c.bets + c.taken) << "the money at stake after the play";
            if (game.CurrentSeat != seat) continue;
        }
        press(Qt::Key_S, "s");
    }
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(played, humans);
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause")) << "the round goes on";

    // The next betting: each player in turn takes his spot back and finds all his chips in the rack.
    std::set<int> counted;
    for (int guard = 0; guard < 6 && counted.size() < humans.size() && !game.RoundInProgress; ++guard) {
        const int seat = c.alone ? 4 : game.TurnSeat;
        ASSERT_TRUE(humans.count(seat) == 1 && (c.alone || !game.TurnsEnded)) << "the betting waits at seat " << seat;
        SCOPED_TRACE("seat " + std::to_string(seat) + " at the next betting");
        EXPECT_EQ(game.SeatChipLabel[static_cast<std::size_t>(seat)].toStdString(), SeatChipText(game.Bankroll).toStdString());
        press(Qt::Key_0, "0");
        EXPECT_EQ(game.Bankroll.ToDouble(), c.chips + c.result);
        counted.insert(seat);
        press(Qt::Key_B, "b");
        press(Qt::Key_G, "g");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counted, humans);
}


// Two players taking turns (seats 3 and 4) among computer seats: the tournament panel counts each player's chips
// as it counts a computer seat's, with the bet on his spot. A bet moves chips from the rack to the spot and leaves
// the count where it stood, at the player's turn and after it; the end of the hand moves it by the hand's result.
// Every count the panel holds while the table lets events run is looked at. Two hands, each won by every seat (the
// dealer busts): each player takes his spot back into his rack, bets $10 and deals.
TEST_F(TournamentScreen, APlayerTakingTurnsIsCountedOnThePanelWithTheBetOnHisSpot) {
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = 2;
    p.HotSeat = 1;
    FillDefaultKeyMap(p);
    p.RoundsPerShoe = 1000;  // no shuffle: the shoe stays as laid out
    game.CurrentTournamentDef = Rounds({{500, 5, 250, 5, 2, 1}});
    StartTournament();
    TableForm& w = W();
    w.cmdGo->Press();
    ASSERT_EQ(w.cmdGo->Caption(), QStringLiteral("Pause"));
    ASSERT_TRUE(game.MultiHuman && game.HumanCount == 2);
    const auto count = [&w](int seat) { return w.pnltour(seat - 1).Caption().toInt(); };
    std::map<int, std::set<int>> seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (int seat : {3, 4}) seen[seat].insert(count(seat));
    });
    look.start(0);
    auto press = [&w](Qt::Key key, const char* text) { PressTableKey(w, key, QString::fromLatin1(text)); };
    int held = 500;  // each player's chips at the hand's start
    for (int hand = 1; hand <= 2; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        LayPassOfTheDeal(10, 9, 7);
        std::set<int> turns;
        for (int guard = 0; guard < 4 && !game.RoundInProgress; ++guard) {
            const int seat = game.TurnSeat;
            ASSERT_TRUE((seat == 3 || seat == 4) && !game.TurnsEnded) << "the betting waits for a player";
            turns.insert(seat);
            for (int other : {3, 4}) EXPECT_EQ(count(other), held) << "seat " << other << " at seat " << seat << "'s turn";
            press(Qt::Key_0, "0");
            ASSERT_EQ(game.Bankroll.ToDouble(), held) << "all his chips in the rack";
            press(Qt::Key_B, "b");
            press(Qt::Key_B, "b");
            ASSERT_EQ(SeatMoneyOnTable(seat).ToDouble(), 10);
            EXPECT_EQ(count(seat), held) << "seat " << seat << " with his bet on the spot";
            press(Qt::Key_G, "g");
            QCoreApplication::processEvents();
            EXPECT_EQ(count(seat), held) << "seat " << seat << " after his turn";
        }
        ASSERT_EQ(turns, (std::set<int>{3, 4}));
        ASSERT_TRUE(game.RoundInProgress);
        for (int guard = 0; guard < 6 && game.RoundInProgress; ++guard) press(Qt::Key_S, "s");
        ASSERT_FALSE(game.RoundInProgress);
        QCoreApplication::processEvents();
        held += 10;
        for (int seat : {3, 4}) EXPECT_EQ(count(seat), held) << "seat " << seat << " after the hand";
    }
    look.stop();
    for (int seat : {3, 4}) {
        ASSERT_FALSE(seen[seat].empty());
        for (int shown : seen[seat]) EXPECT_TRUE(shown == 500 || shown == 510 || shown == 520) << "seat " << seat << ": " << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlayersTakingTurns, HotSeatMoney,
    ::testing::Values(HotSeatCase{"DoubleElevenAndWin", false, 500, 1, 6, 5, 10, Qt::Key_D, "d", 5, 10, nullptr},
                      HotSeatCase{"SplitEightsAndWinBoth", false, 500, 1, 8, 8, 10, Qt::Key_P, "p", 5, 10, nullptr},
                      HotSeatCase{"StandOnElevenAndLose", false, 500, 1, 6, 5, 1, Qt::Key_S, "s", 0, -5, nullptr},
                      HotSeatCase{"DoubleForLessThanTheBet", false, 100, 12, 6, 5, 10, Qt::Key_D, "d", 40, 100, nullptr},
                      HotSeatCase{"SplitTheRackCannotPay", false, 100, 12, 8, 8, 10, Qt::Key_P, "p", 0, 60,
                                  "Not enough money left."},
                      HotSeatCase{"AloneDoublesForLessThanTheBet", true, 100, 12, 6, 5, 10, Qt::Key_D, "d", 40, 100,
                                  nullptr}),
    [](const ::testing::TestParamInfo<HotSeatCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj::test
