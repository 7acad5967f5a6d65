// A new player's two spots at the real table window (800 x 600, a house with late surrender), played by keys: once a
// hand's play is taken the strip offers that hand none of its tools, also when the verdict's pause has ended; and a
// key acts on the hand the table shows in turn, never on the next hand before the table has shown it.
#include <QCoreApplication>
#include <QEvent>
#include <QToolBar>
#include <string>
#include <vector>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "play/PlayButtons.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"

namespace dmbj::test {
namespace played_hand {
namespace {

constexpr int ClassicSixSeats = 0;     // the setup window's table mode
constexpr int LateSurrenderHouse = 2;  // a six-deck house with late surrender whose dealer looks under an ace or a ten
constexpr int Two = 2, Three = 3, Six = 6, Seven = 7, Eight = 8, Nine = 9, Ten = 10, Queen = 12;

// Every paint of the strip's five play tools from the verdict's pause on, while one hand is the hand in turn: the
// tools painted lit then.
class StripPaints : public QObject {
public:
    StripPaints(TableForm& w, int hand) : hand_(hand) {
        static const char* const names[] = {"cmdhit", "cmdstand", "cmddouble", "cmdsplit", "cmdsurrender"};
        Band& band = w.BBar->Bands(QStringLiteral("Controls"));
        auto* strip = qobject_cast<QToolBar*>(band.Widget());
        for (int i = 0; i < PlayButtonCount; ++i) {
            QWidget* button = strip ? strip->widgetForAction(band.Tools(QString::fromLatin1(names[i])).Action()) : nullptr;
            buttons_.push_back(button);
            if (button) button->installEventFilter(this);
        }
    }
    ~StripPaints() override {
        for (QWidget* b : buttons_)
            if (b) b->removeEventFilter(this);
    }
    int Paints() const { return paints_; }
    // The tools painted lit, one letter each (H, S, D, P, R), in the order seen.
    const std::string& Lit() const { return lit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        taken_ = taken_ || game.ErrorPauseBusy;
        if (event->type() != QEvent::Paint || !taken_ || game.CurrentHand != hand_) return false;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (buttons_[i] != watched) continue;
            ++paints_;
            if (buttons_[i]->isEnabled()) lit_ += "HSDPR"[i];
        }
        return false;
    }

private:
    int hand_;
    std::vector<QWidget*> buttons_;
    bool taken_ = false;
    int paints_ = 0;
    std::string lit_;
};

class PlayedHand : public NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }

    // Ann bets $5 on each of her two spots and deals: her first spot holds the two cards given, her second 10-8,
    // every other seat 10-7, and the dealer a queen over a seven. Returns when the walk waits for her first spot.
    void DealToTwoSpots(int first, int second, bool dealerLooksUnderTen) {
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, ClassicSixSeats, LateSurrenderHouse));
        ASSERT_TRUE(GetOption(OptLateSurrender));
        ASSERT_TRUE(GetOption(OptWarningOnStrategyError));
        game.CurrentPlayer.BurnCards = 0;
        SetOption(OptConfirmOddPlays, false);
        SetOption(OptDealerPeeksOnTen, dealerLooksUnderTen);
        a_ = game.UserSpot1;
        b_ = game.UserSpot2;
        ASSERT_GE(a_, 6);
        ASSERT_GT(b_, a_) << "the walk reaches the second spot after the first";
        for (char k : {'1', 'b', '2', 'b'}) Key(k);
        std::vector<int> codes;
        for (int pass = 0; pass < 2; ++pass) {
            for (int h = 6; h <= 42; h += 6) {
                if (game.HandOwner[h] == SpotState::Empty || game.MoneyTable[h][BetKind::MainBet] <= Currency{}) continue;
                if (h == a_) codes.push_back(pass == 0 ? first : second);
                else codes.push_back(pass == 0 ? Ten : (h == b_ ? Eight : Seven));
            }
            codes.push_back(pass == 0 ? Queen : Seven);
        }
        LayShoeInOrder(codes);
        Key('g');
        QCoreApplication::processEvents();  // the table shows the first spot in turn
        ASSERT_EQ(game.CurrentHand, a_);
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand)) << "the first spot waits for its play";
    }

    int a_ = 0, b_ = 0;
};

struct TakenCase {
    const char* what;
    char key;
    int first, second;  // the first spot's cards against the queen: the play is wrong
    bool dealerLooksUnderTen;
    const char* staysOut;  // the tools never painted lit for the hand once its play is taken (letters of HSDPR)
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.what; }

class TakenPlay : public PlayedHand, public ::testing::WithParamInterface<TakenCase> {};

// A wrong play by key holds the table for the verdict's pause; after it, while the play is carried out, the strip
// is not painted with the played hand's tools lit again (they used to come back for as long as the settlement took,
// the bet still whole and the arrow on the hand, inviting a second key that then played the next spot). The play
// is made on the first spot, and the second spot waits for its own.
TEST_P(TakenPlay, TheStripOffersTheHandNothingOnceItsPlayIsTaken) {
    const TakenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DealToTwoSpots(c.first, c.second, c.dealerLooksUnderTen));
    const int errors = game.PlayErrorCount;
    std::string lit;
    int paints = 0;
    {
        StripPaints watch(W(), a_);
        Key(c.key);
        lit = watch.Lit();
        paints = watch.Paints();
    }
    EXPECT_EQ(game.PlayErrorCount, errors + 1) << "the play is judged wrong";
    EXPECT_GT(paints, 0) << "the strip was not painted while the play was taken";
    for (const char* t = c.staysOut; *t; ++t)
        EXPECT_EQ(lit.find(*t), std::string::npos) << "tool " << *t << " was painted lit for the played hand (" << lit << ")";
    switch (c.key) {
        case 'r': EXPECT_TRUE(game.HandSurrendered[a_]) << "the first spot is given up"; break;
        case 'd': EXPECT_GT(game.MoneyTable[a_][BetKind::DoubleDown], Currency{}) << "the first spot is doubled"; break;
        default: break;
    }
    EXPECT_EQ(game.CurrentHand, b_) << "the second spot is the hand in turn";
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand)) << "the second spot waits for its play";
    EXPECT_FALSE(game.HandSurrendered[b_]);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, TakenPlay,
    ::testing::Values(TakenCase{"SurrenderSettledAtOnce", 'r', Ten, Three, true, "HSDPR"},
                      TakenCase{"SurrenderSettledAtTheEnd", 'r', Ten, Three, false, "HSDPR"},
                      TakenCase{"Stand", 's', Ten, Two, true, "HSDPR"},
                      TakenCase{"Double", 'd', Ten, Three, true, "DPR"}),
    [](const ::testing::TestParamInfo<TakenCase>& info) { return std::string(info.param.what); });

struct SecondKeyCase {
    const char* what;
    int first, second;  // the first spot's cards against the queen
    bool dealerLooksUnderTen;
    char key;
    double typedAfter;  // seconds after the first key; 0: at once, while the first key is being carried out
};

void PrintTo(const SecondKeyCase& c, std::ostream* os) { *os << c.what; }

class SecondKey : public PlayedHand, public ::testing::WithParamInterface<SecondKeyCase> {};

// The player presses a play key twice, the second time before the table has shown his second spot in turn (at once,
// or during the verdict's pause of a wrong play): the first press plays the first spot, the second plays nothing.
// His second spot then waits for its own play, which a key pressed once it is shown makes.
TEST_P(SecondKey, ActsOnlyOnTheHandTheTableShowsInTurn) {
    const SecondKeyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(DealToTwoSpots(c.first, c.second, c.dealerLooksUnderTen));
    const char key = c.key;
    clock_->After(c.typedAfter, [key] { Key(key); });
    Key(key);
    clock_->Advance(0.001);  // the next pass of events after the first key's handler
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_EQ(game.CurrentHand, b_) << "the second spot is the hand in turn";
    EXPECT_FALSE(game.HandSurrendered[b_]) << "the second key gave up the second spot";
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand)) << "the second key played the second spot";
    EXPECT_EQ(clock_->PendingActions(), 0) << "the second key was not typed";

    // Shown in turn, the second spot takes the key.
    Key(key);
    EXPECT_TRUE(key != 'r' || game.HandSurrendered[b_]) << "the second spot is not given up";
    EXPECT_FALSE(game.CurrentHand == b_ && IsPlayButtonEnabled(PlayButton::Stand)) << "the second spot still waits";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SecondKey,
    ::testing::Values(SecondKeyCase{"SurrenderSettledAtTheEndTwice", Ten, Six, false, 'r', 0},
                      SecondKeyCase{"SurrenderSettledAtOnceTwice", Ten, Six, true, 'r', 0},
                      SecondKeyCase{"StandTwice", Ten, Nine, true, 's', 0},
                      SecondKeyCase{"WrongSurrenderAndAgainInThePause", Ten, Three, true, 'r', 1.0}),
    [](const ::testing::TestParamInfo<SecondKeyCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace played_hand
}  // namespace dmbj::test
