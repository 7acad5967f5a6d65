// The buttons and panels on the table played with real clicks: the play buttons play the hand, the Foul button
// catches a dealer error, the details button explains, the camouflage button deals, and a click on the status
// box insures.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <numeric>

#include "MouseTableFixture.h"
#include "platform/Form.h"
#include "input/KeyCommands.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "presentation/PlayTools.h"
#include "round/Timers.h"
#include "session/StartUpValues.h"

namespace dmbj::test {
namespace table_buttons {
namespace {

constexpr int Ten = 10;

class TableButtons : public MouseTableTest {
protected:
    void SetUp() override {
        // The options the window reads when it loads: the play buttons shown.
        MouseTableTest::SetUp();
        Set(OptPlayButtons);
        for (Command3D* b : {W().cmdhit, W().cmdstand, W().cmdSplit, W().cmddouble}) b->SetVisible(true);
    }
    // One $5 chip carried from the rack to the betting box.
    void BetFive() {
        const Currency before = game.MoneyTable[Spot][MainBet];
        CarryChips(2, 1, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], before + Currency(5));
    }
    // The buttons follow the round when the window is idle; the test's clicks come at such moments.
    static void Idle() { ShowPlayTools(W()); }
};

enum Button { Hit, Stand, Double, Split, Surrender };

Command3D& ButtonOf(Button b) {
    TableForm& w = MouseTableTest::W();
    Command3D* const buttons[] = {w.cmdhit, w.cmdstand, w.cmddouble, w.cmdSplit, w.cmdsurrender};
    return *buttons[b];
}

struct PlayCase {
    const char* name;
    std::vector<int> shoe;  // user, dealer, user, dealer, then the draws
    std::vector<Button> clicks;
    int cardsAfterFirstClick;  // the hand's cards while it waits after the first click; -1: the round is over
    double money;  // the user's money after the round
};

// A hit deals a card and a stand ends the hand; a double stakes the bet again and deals one card; a split
// makes a second hand with its own bet; a surrender gives half the bet back.
TEST_F(TableButtons, ThePlayButtonsPlayTheHand) {
    Set(OptDoubleOn10And11);
    Set(OptLateSurrender);
    Set(OptDiscardTray, false);
    SetTableFormat(game.CurrentPlayer.TableFormat);
    ASSERT_TRUE(W().cmdsurrender->Visible()) << "the surrender rule shows its button";
    game.TableMinBet = Currency(5);
    game.TableMaxBet = Currency(500);
    const PlayCase cases[] = {
        {"hit, stand", {Code(Ten), Code(9), Code(3), Code(8), Code(5), Code(2)}, {Hit, Stand}, 3, 1005},
        {"stand", {Code(Ten), Code(9), Code(8), Code(8), Code(2)}, {Stand}, -1, 1005},
        {"double", {Code(6), Code(9), Code(5), Code(8), Code(9, 1), Code(2)}, {Double}, -1, 1010},
        {"split, stand, stand",
         {Code(8), Code(6), Code(8, 1), Code(Ten), Code(Ten, 1), Code(3), Code(Ten, 2), Code(2)},
         {Split, Stand, Stand},
         2,
         1010},
        {"surrender", {Code(Ten), Code(9), Code(6), Code(8), Code(2)}, {Surrender}, -1, 997.5},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.Bankroll = Currency(1000);
        UpdateChipRack(-1, 0);
        BetFive();
        ScriptShoe(c.shoe);
        Deal();
        ASSERT_TRUE(Waiting());
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            Idle();
            ClickOn(ButtonOf(c.clicks[i]));
            if (i == 0 && c.cardsAfterFirstClick < 0) {
                EXPECT_FALSE(game.RoundInProgress);
            }
            if (i == 0 && c.cardsAfterFirstClick >= 0) {
                EXPECT_TRUE(Waiting());
                EXPECT_EQ(CardsOf(game.CurrentHand), c.cardsAfterFirstClick);
            }
        }
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(UserMoney(), Currency::FromDouble(c.money));
        for (Button b : {Hit, Stand, Double, Split, Surrender})
            EXPECT_FALSE(ButtonOf(b).Widget()->isEnabled()) << "a button looks live after the round: " << b;
        // The next round starts from an empty table.
        for (int h = Spot; h < Spot + 6; ++h) game.MoneyTable[h].fill(Currency{});
    }
}

// A button that still looks enabled after its play has closed (the buttons follow the round when the window is
// idle) does nothing when clicked.
TEST_F(TableButtons, AButtonWhosePlayHasClosedDoesNothing) {
    BetFive();
    ScriptShoe({Code(Ten), Code(9), Code(8), Code(8), Code(2), Code(3)});
    Deal();
    ASSERT_TRUE(Waiting());
    Idle();
    ClickOn(*W().cmdstand);
    ASSERT_FALSE(game.RoundInProgress);
    const Currency money = UserMoney();
    const int dealt = game.CardsDealt;
    W().cmdhit->SetEnabled(true);
    ClickOn(*W().cmdhit);
    EXPECT_EQ(game.CardsDealt, dealt);
    EXPECT_EQ(UserMoney(), money);
}

// A key typed on the keyboard: it goes to the control of the table window that holds the focus, as the
// window system delivers it (press and release each to the control that has the focus at that moment).
void TypeKey(int qtKey, const QString& text) {
    TableForm& w = MouseTableTest::W();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* focused = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent e(type, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &e);
    }
}
void TypeEnter() { TypeKey(Qt::Key_Return, QStringLiteral("\r")); }
void TypeSpace() { TypeKey(Qt::Key_Space, QStringLiteral(" ")); }
// The table window on the screen and active, as the player has it: a click gives a button the focus.
void ShowActive() {
    TableForm& w = MouseTableTest::W();
    w.Show();
    w.activateWindow();
    QCoreApplication::processEvents();
}

// After a click on a play button the keyboard belongs to the table again: Enter (the deal key) and Space never
// press the button clicked last, so no card comes that the player did not ask for.
TEST_F(TableButtons, KeysAfterAPlayClickGoToTheTableNotToTheButton) {
    struct Case {
        const char* name;
        std::vector<int> shoe;  // user, dealer, user, dealer, then the draws
        Button click;
    };
    const Case cases[] = {
        // 10, 3 hit to 18 against the dealer's 9: the hand waits with three cards.
        {"hit", {Code(Ten), Code(9), Code(3), Code(8), Code(5), Code(2), Code(2)}, Hit},
        // 8, 8 split: the first hand takes its second card (a 10) and waits.
        {"split", {Code(8), Code(6), Code(8, 1), Code(Ten), Code(Ten, 1), Code(3), Code(Ten, 2), Code(2)}, Split},
    };
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Bankroll = Currency(1000);
        for (int h = Spot; h < Spot + 6; ++h) game.MoneyTable[h].fill(Currency{});
        UpdateChipRack(-1, 0);
        BetFive();
        ScriptShoe(c.shoe);
        Deal();
        ASSERT_TRUE(Waiting());
        Idle();
        ClickOn(ButtonOf(c.click));
        ASSERT_TRUE(Waiting());
        const int hand = game.CurrentHand, cards = CardsOf(hand), dealt = game.CardsDealt;
        EXPECT_EQ(W().focusWidget(), W().cmdcont) << "the focus went to the deal strip";
        TypeEnter();
        EXPECT_EQ(game.CardsDealt, dealt) << "Enter dealt a card";
        TypeSpace();
        EXPECT_EQ(game.CardsDealt, dealt) << "Space dealt a card";
        EXPECT_EQ(game.CurrentHand, hand);
        EXPECT_EQ(CardsOf(hand), cards);
        EXPECT_TRUE(Waiting());
        // The round is played out for the next case.
        while (game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand)) {
            Idle();
            ClickOn(*W().cmdstand);
        }
        ASSERT_FALSE(game.RoundInProgress);
    }
}

// A play that ends the round leaves the keyboard to the table too: Enter deals the next round, which waits.
TEST_F(TableButtons, EnterAfterThePlayThatEndsTheRoundDealsTheNextOne) {
    Set(OptDoubleOn10And11);
    Set(OptLateSurrender);
    Set(OptDiscardTray, false);
    SetTableFormat(game.CurrentPlayer.TableFormat);
    game.TableMinBet = Currency(5);
    game.TableMaxBet = Currency(500);
    ShowActive();
    struct Case {
        const char* name;
        std::vector<int> shoe;  // this round's cards; the next round deals 10, 7 against the dealer's 9
        Button click;
    };
    const Case cases[] = {
        {"stand", {Code(Ten), Code(9), Code(8), Code(8)}, Stand},
        {"double", {Code(6), Code(9), Code(5), Code(8), Code(9, 1)}, Double},
        {"surrender", {Code(Ten), Code(9), Code(6), Code(8)}, Surrender},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int h = Spot; h < Spot + 6; ++h) game.MoneyTable[h].fill(Currency{});
        BetFive();
        std::vector<int> shoe = c.shoe;
        for (int code : {Code(Ten, 1), Code(9, 1), Code(7), Code(8, 1), Code(2)}) shoe.push_back(code);
        ScriptShoe(shoe);
        Deal();
        ASSERT_TRUE(Waiting());
        Idle();
        ClickOn(ButtonOf(c.click));
        ASSERT_FALSE(game.RoundInProgress);
        EXPECT_EQ(W().focusWidget(), W().cmdcont) << "the focus went to the deal strip";
        // What the round left on the spot is bet again; a surrender's half is topped up to the table minimum.
        if (game.MoneyTable[Spot][MainBet] < game.TableMinBet) BetFive();
        TypeEnter();
        EXPECT_TRUE(Waiting()) << "Enter dealt the next round, which waits for the player";
        EXPECT_EQ(CardsOf(Spot), 2);
        EXPECT_EQ(game.CardsDealt, static_cast<int>(c.shoe.size()) + 4);
        Idle();
        ClickOn(*W().cmdstand);
        ASSERT_FALSE(game.RoundInProgress);
    }
}

// A betting phase gives the keyboard to the deal strip, wherever it was: with the keyboard on the Hit button (where
// the window's activation puts it when the play buttons are shown), File > Shuffle starts the betting anew, and
// Enter then deals the bet instead of pressing the button. With the table-hopping practice the keyboard is the
// table's while the cards are dealt unseen, and is taken back after them: the player may have clicked meanwhile.
TEST_F(TableButtons, ABettingPhaseGivesTheKeysBackToTheTable) {
    ShowActive();
    for (const bool hopping : {false, true}) {
        SCOPED_TRACE(hopping ? "table hopping" : "plain");
        Set(OptWonging, hopping);
        game.CountTags = {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, -1};
        game.CurrentPlayer.HopEntryCount = 1;
        W().cmdhit->setFocus();
        ASSERT_EQ(W().focusWidget(), W().cmdhit);
        // An event pass while the unseen cards are dealt: the keyboard is seen, then a click gives it to Hit. The
        // calls are queued on an object of this pass, so that one still waiting goes with it.
        QObject scope;
        QWidget* focusDuringDealOut = nullptr;
        std::function<void()> clickDuringDealOut = [&] {
            if (game.SilentDealing && game.CardsDealt > 0) {
                focusDuringDealOut = W().focusWidget();
                W().cmdhit->setFocus();
            } else {
                QMetaObject::invokeMethod(&scope, clickDuringDealOut, Qt::QueuedConnection);
            }
        };
        if (hopping) QMetaObject::invokeMethod(&scope, clickDuringDealOut, Qt::QueuedConnection);
        Tool& shuffle = W().BBar->Bands(QStringLiteral("File")).Tools(QStringLiteral("Shuffle"));
        ASSERT_TRUE(shuffle.Visible());
        shuffle.Action()->trigger();
        EXPECT_EQ(W().focusWidget(), W().cmdcont) << "the keyboard stayed where it was";
        EXPECT_EQ(game.CardsDealt > 0, hopping) << "cards dealt unseen from the new shoe";
        if (hopping) {
            EXPECT_EQ(focusDuringDealOut, W().cmdcont) << "the keyboard during the unseen deal";
        }
        BetFive();
        ScriptShoe({Code(Ten), Code(9), Code(3), Code(8), Code(2)});
        TypeEnter();
        EXPECT_TRUE(Waiting()) << "Enter did not deal";
        EXPECT_EQ(CardsOf(Spot), 2);
        Idle();
        ClickOn(*W().cmdstand);
        ASSERT_FALSE(game.RoundInProgress);
        W().cmdhit->SetEnabled(true);  // as the window's start left it
    }
}

// A dealer error that the player catches with the Foul button is counted as caught: the hand is paid what it
// was owed, the record is cleared (so the next deal reports nothing missed) and the rack is drawn again.
TEST_F(TableButtons, TheFoulButtonCatchesADealerError) {
    Set(OptDealerErrorWinNotPaid);
    game.CurrentPlayer.DealerErrorFrequency = 0;  // no error of the dealer's own making
    W().cmderror->SetVisible(true);
    BetFive();
    // 10, 8 against the dealer's 9, 8: the user's 18 wins, and the dealer leaves it unpaid.
    ScriptShoe({Code(Ten), Code(9), Code(8), Code(8), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    Idle();
    ClickOn(*W().cmdstand);
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_TRUE(game.FoulEnabled);
    game.MoneyTable[Spot][Winnings] = Currency{};
    game.DealerErrorHand = Spot;
    game.DealerErrorName = QStringLiteral("Winning hand not paid");
    game.DealerErrorAmount = 10;
    // Whatever covered the rack meanwhile is painted over by the redraw.
    PictureSurface& back = W().theback->Surface();
    const QPoint chip = game.RackStackPos[StackWithChips(0)] + QPoint(game.ChipWidth / 2, game.ChipHeight / 2);
    const QColor before = back.Image().pixelColor(chip);
    back.Image().fill(Qt::black);
    // While the answer shows, the auto-deal waits and the error is no longer pending: a deal that came then
    // would otherwise report it as missed.
    Set(OptDealerDoesntWait);
    ArmAutoDealTimer();
    QStringList shown;
    bool dealCouldCome = true, stillPending = true, buttonLive = true;
    SetDialogHandler([&](const DialogCall& call) {
        shown.append(call.prompt);
        buttonLive = W().cmderror->Widget()->isEnabled();
        dealCouldCome = AutoDealTimer().Enabled();
        stillPending = game.DealerErrorHand != 0;
        return DialogAnswer{};
    });
    Idle();
    ClickOn(*W().cmderror);
    SetDialogHandler(nullptr);
    EXPECT_EQ(shown, QStringList{QStringLiteral("You caught a dealer error: Winning hand not paid")});
    EXPECT_FALSE(dealCouldCome);
    EXPECT_FALSE(stillPending);
    EXPECT_FALSE(buttonLive) << "the button went grey when it was pressed";
    EXPECT_EQ(game.DealerErrorHand, 0);
    EXPECT_EQ(game.MoneyTable[Spot][Winnings], Currency(5));
    EXPECT_EQ(UserMoney(), Currency(1005));
    EXPECT_EQ(back.Image().pixelColor(chip), before) << "the rack is drawn again";
}

// With the dealer dealing by himself, a press of the Foul button holds the next deal only while its answer shows:
// after " No dealer errors ", and after a record that names no hand of the table (dropped), the deal comes again.
TEST_F(TableButtons, TheFoulButtonLeavesTheAutomaticDealRunning) {
    Set(OptDealerDoesntWait);
    W().cmderror->SetVisible(true);
    for (const int hand : {0, 48, -1}) {
        SCOPED_TRACE(hand);
        game.DealerErrorHand = hand;
        game.FoulEnabled = true;
        ArmAutoDealTimer();
        ASSERT_TRUE(AutoDealTimer().Enabled());
        Idle();
        ClickOn(*W().cmderror);
        EXPECT_EQ(game.DealerErrorHand, 0);
        EXPECT_TRUE(AutoDealTimer().Enabled()) << "the automatic deal stopped for good";
    }
}

// The details button: with no error on show it says so; with one on show it gives the keyboard back to the table,
// whose error panel holds the correct play, and opens no window.
TEST_F(TableButtons, TheDetailsButtonExplains) {
    W().cmdq->SetVisible(true);
    const int before = game.MessageWindowCount;
    ClickOn(*W().cmdq);
    EXPECT_EQ(game.MessageWindowCount, before + 1);
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("There was no Error"));
    game.ErrorText = QStringLiteral("Hit");
    ClickOn(*W().cmdq);
    EXPECT_EQ(game.MessageWindowCount, before + 1) << "an error on show opens no window";
}

// The camouflage button marks the bet as camouflage and deals it.
TEST_F(TableButtons, TheCamouflageButtonDeals) {
    Set(OptCamouflageButton);
    W().cmdCam->SetVisible(true);
    BetFive();
    ScriptShoe({Code(Ten), Code(9), Code(8), Code(8), Code(2)});
    const auto camouflage = static_cast<int>(DecisionKind::Camouflage);
    const int declared = game.DecisionCounts[camouflage][1];
    ClickOn(*W().cmdCam);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(CardsOf(Spot), 2);
    EXPECT_EQ(game.DecisionCounts[camouflage][1], declared + 1) << "the bet was declared camouflage";
    EXPECT_FALSE(game.CamClicked) << "the deal took the mark";
}

// A click on the status box while insurance is offered insures the bet at half its amount.
TEST_F(TableButtons, AClickOnTheStatusBoxInsures) {
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    BetFive();
    BetFive();
    // 10, 9 against the dealer's ace and 10: the insurance of 5 pays 10, the bet of 10 is lost.
    ScriptShoe({Code(Ten), Code(1), Code(9), Code(Ten, 1), Code(2), Code(2)});
    bool offered = false;
    clock->After(0.5, [&] {
        offered = game.InsuranceOffered != 0;
        ClickOn(*W().statbox);
        EXPECT_EQ(game.MoneyTable[Spot][Insurance], Currency(5));
    });
    Deal();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1000)) << "the insurance's win pays the lost bet";
}


// Sends the key the player's key map gives the action, as a key typed on the table window.
void PressKey(KeySlot slot) {
    const QString text(QChar(KeyMapChar(slot)));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(&MouseTableTest::W(), &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(&MouseTableTest::W(), &release);
}

void ClickBarTool(const char* tool) {
    MouseTableTest::W().BBar->Bands(QStringLiteral("Controls")).Tools(QString::fromLatin1(tool)).Action()->trigger();
    QCoreApplication::processEvents();
}

// A press on the rack takes the automatic amount; the release drops it at the point.
void CarryAutomaticAmount(QPointF to) {
    const QPoint stack = game.RackStackPos[4];
    const QPointF from(stack.x() + game.ChipWidth / 2, stack.y() + game.ChipHeight / 2);
    MouseTableTest::Drag(from.x(), from.y(), to.x(), to.y());
}

enum class Play { Double, Split, Insure };

struct MoneyPath {
    const char* name;
    Play play;
    std::function<void()> make;
};

// In normal play a double, a split or insurance is made in full whatever the rack holds, by every way of making
// it: with 6 left in the rack a double or split of a 10 bet stakes 10 and leaves the rack at -4, and with 3 left
// the insurance of 5 leaves it at -2. The rack then holds no chips and its money shows below zero.
class NegativeRack : public TableButtons, public ::testing::WithParamInterface<MoneyPath> {};

TEST_P(NegativeRack, ThePlayIsMadeInFull) {
    const MoneyPath& c = GetParam();
    FillDefaultKeyMap(game.CurrentPlayer);
    Set(OptDoubleOn10And11);
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    BetFive();
    BetFive();
    const bool insure = c.play == Play::Insure;
    Currency left = Currency(insure ? 3 : 6);
    std::vector<int> shoe;
    if (c.play == Play::Double) shoe = {Code(6), Code(9), Code(5), Code(8), Code(9, 1), Code(2), Code(2)};
    if (c.play == Play::Split) shoe = {Code(8), Code(6), Code(8, 1), Code(Ten), Code(Ten, 1), Code(3), Code(Ten, 2)};
    if (insure) shoe = {Code(Ten), Code(1), Code(9), Code(7), Code(2), Code(2)};
    ScriptShoe(shoe);
    Currency rackAfter(-1), staked{};
    auto makePlay = [&] {
        game.Bankroll = left;
        UpdateChipRack(-1, 0);
        Idle();
        c.make();
        rackAfter = game.Bankroll;
        if (c.play == Play::Double) staked = game.MoneyTable[Spot][DoubleDown];
        if (c.play == Play::Split) staked = game.MoneyTable[Spot + 1][MainBet];
        if (insure) staked = game.MoneyTable[Spot][Insurance];
        UpdateChipRack(-1, 0);
        EXPECT_EQ(std::accumulate(game.RackChips.begin(), game.RackChips.end(), 0), 0) << "an empty rack";
        EXPECT_EQ(ChipMoneyText(game.Bankroll), insure ? QStringLiteral("-$2") : QStringLiteral("-$4"));
    };
    if (insure) clock->After(0.5, makePlay);
    Deal();
    if (!insure) {
        ASSERT_TRUE(Waiting());
        makePlay();
    }
    EXPECT_EQ(staked, Currency(insure ? 5 : 10));
    EXPECT_EQ(rackAfter, Currency(insure ? -2 : -4));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, NegativeRack,
    ::testing::Values(
        MoneyPath{"DoubleButton", Play::Double, [] { ClickOn(*MouseTableTest::W().cmddouble); }},
        MoneyPath{"DoubleKey", Play::Double, [] { PressKey(KeySlot::Double); }},
        MoneyPath{"DoubleTool", Play::Double, [] { ClickBarTool("cmddouble"); }},
        MoneyPath{"DoubleByMouse", Play::Double,
                  [] { CarryAutomaticAmount(MouseTableTest::BoxPoint(MouseTableTest::Spot)); }},
        MoneyPath{"SplitButton", Play::Split, [] { ClickOn(*MouseTableTest::W().cmdSplit); }},
        MoneyPath{"SplitKey", Play::Split, [] { PressKey(KeySlot::Split); }},
        MoneyPath{"SplitTool", Play::Split, [] { ClickBarTool("cmdsplit"); }},
        MoneyPath{"SplitByMouse", Play::Split,
                  [] { CarryAutomaticAmount(MouseTableTest::BoxPoint(MouseTableTest::Spot)); }},
        MoneyPath{"InsureStatusBox", Play::Insure, [] { ClickOn(*MouseTableTest::W().statbox); }},
        MoneyPath{"InsureKey", Play::Insure, [] { PressKey(KeySlot::Insure); }},
        MoneyPath{"InsureTool", Play::Insure, [] { ClickBarTool("cmdinsure"); }},
        MoneyPath{"InsureByMouse", Play::Insure,
                  [] { CarryAutomaticAmount(MouseTableTest::InsurancePoint(MouseTableTest::Spot)); }}),
    [](const ::testing::TestParamInfo<MoneyPath>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace table_buttons
}  // namespace dmbj::test
