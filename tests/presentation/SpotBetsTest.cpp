// The chip stacks of the bets at a hand and the seat's money label.
#include <QFontMetrics>

#include "ChipFixture.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::test {
namespace {

// Draws the bets of one hand through DrawSpotBets and checks the result by the colour of single
// pixels. The fixture gives hand 18 to the human player and makes the screen match the back
// picture; a test then writes amounts into game.MoneyTable, calls DrawSpotBets with the hand and a
// mode, and compares At, OnScreen and Clean at computed points. Sample points are worked out from
// the chip size, the chip step and the seat's places, so they follow the layout. The global game
// carries money, options and flags from one draw to the next, so cases in a loop set or clear what
// they depend on.
Currency AsCents(long long cents) { return Currency::FromRaw(cents * 100); }

class SpotBets : public ChipTable {
public:
    void SetUp() override {
        ChipTable::SetUp();
        game.UserSpot1 = Hand;
        game.HandOwner[Hand] = SpotState::Human;
        DrawSpotBets(-1, 0);
        // The screen must start equal to the back picture, because later checks compare screen
        // pixels with the clean table even where nothing was drawn.
        BitBlt(screen->hDC(), 0, 0, 640, 440, back->hDC(), 0, 0, SRCCOPY);
    }
    static constexpr int Hand = 18;  // seat 3
    static QPoint Bet() { return game.BetPlace[Hand]; }
    // The face of the chip whose visible strip contains the point (x, y) is checked by the colour there.
    void ExpectStack(int x, int baseY, std::initializer_list<int> faces) {
        int y = baseY;
        for (int face : faces) {
            EXPECT_EQ(At(x + 2, y + game.ChipHeight - 1), Face(face)) << "chip at y " << y;
            y -= game.ChipStep;
        }
        // Nothing above the top chip.
        EXPECT_EQ(At(x + 2, y + game.ChipStep - 1), Clean(x + 2, y + game.ChipStep - 1));
    }
};

TEST_F(SpotBets, StacksShowEveryAmountInItsDenominations) {
    struct Case {
        const char* name;
        int kind;
        long long cents;
        bool twoFifty;
        std::vector<int> faces;  // bottom first
    };
    // The faces follow from the amounts: 0 is 0.50, 1 is 1, 2 is 5, 3 is 25, 4 is 100 and 10 is
    // 2.50. Larger chips lie lower, so 130 gives 100, 25, 5 from the bottom up.
    const Case cases[] = {
        {"main bet of 2 with $2.50 chips", BetKind::MainBet, 200, true, {1, 1}},
        {"main bet of 2.50", BetKind::MainBet, 250, true, {10}},
        {"main bet of 130", BetKind::MainBet, 13000, false, {4, 3, 2}},
        {"insurance of 1.50", BetKind::Insurance, 150, true, {1, 0}},
        {"insurance of 7.50 without $2.50 chips", BetKind::Insurance, 750, false, {2, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOption(OptTwoFiftyChips, c.twoFifty);
        // The chip value is switched together with the option, so that the value table and the
        // option agree in every case.
        game.ChipValues[6] = c.twoFifty ? AsCents(250) : AsCents(50);
        game.MoneyTable[Hand][c.kind] = AsCents(c.cents);
        DrawSpotBets(Hand, 0);
        const int cw = game.ChipWidth, ch = game.ChipHeight;
        // The main bet starts one chip width right of the bet place, insurance only half a width.
        // Halves round to the even number: a place at 100 with chips 25 wide gives 112.5, hence
        // 112.
        const int x = c.kind == BetKind::MainBet ? Bet().x() + cw : static_cast<int>(RoundHalfEven(Bet().x() + cw / 2.0));
        const int y = c.kind == BetKind::MainBet ? Bet().y()
                                                 : static_cast<int>(RoundHalfEven(game.SeatSpotY[3] + ch / 2.0));
        int yy = y;
        for (int face : c.faces) {
            // The next chip lies ChipStep higher and leaves the lower edge of this one uncovered,
            // so the bottom pixel row identifies a chip anywhere in the stack.
            EXPECT_EQ(At(x + 2, yy + ch - 1), Face(face)) << "chip at y " << yy;
            yy -= game.ChipStep;
        }
        // After the loop yy is where one more chip would lie. With chips at 200, 196 and 192 and a
        // step of 4 it is 188, and row 191 is the one just above the top chip.
        EXPECT_EQ(At(x + 2, yy + game.ChipStep - 1), Clean(x + 2, yy + game.ChipStep - 1)) << "above the top chip";
        EXPECT_EQ(OnScreen(x + 2, y + ch - 1), Face(c.faces.front()));
        // A zero amount must erase the old stack; clearing it also keeps this bet out of the next
        // case, which may use the other kind.
        game.MoneyTable[Hand][c.kind] = Currency{};
        DrawSpotBets(Hand, 0);
        EXPECT_EQ(At(x + 2, y + ch - 1), Clean(x + 2, y + ch - 1)) << "taken away";
    }
}

TEST_F(SpotBets, SpotZeroDrawsNothing) {
    // The hand does have money, so a chip here would show that spot 0 was not ignored.
    game.MoneyTable[Hand][BetKind::MainBet] = Currency(25);
    DrawSpotBets(0, 0);
    EXPECT_EQ(At(Bet().x() + game.ChipWidth + 2, Bet().y() + game.ChipHeight - 1),
              Clean(Bet().x() + game.ChipWidth + 2, Bet().y() + game.ChipHeight - 1));
    EXPECT_EQ(game.DrawnMoney[Hand][BetKind::MainBet], 0);
}

TEST_F(SpotBets, InsuranceOnlyModeLeavesTheMainBetAlone) {
    game.MoneyTable[Hand][BetKind::MainBet] = Currency(25);
    DrawSpotBets(Hand, 0);
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const QPoint main(Bet().x() + cw + 2, Bet().y() + ch - 1);
    // The odd colour is painted over the main bet's chip in the back picture. It survives only if
    // the insurance redraw neither erases nor redraws that chip.
    Dot(*back, main.x(), main.y(), RGB(1, 2, 3));
    game.MoneyTable[Hand][BetKind::Insurance] = AsCents(1250);
    DrawSpotBets(Hand, 5);
    EXPECT_EQ(At(main.x(), main.y()), RGB(1, 2, 3));
    const int ix = static_cast<int>(RoundHalfEven(Bet().x() + cw / 2.0)),
              iy = static_cast<int>(RoundHalfEven(game.SeatSpotY[3] + ch / 2.0));
    EXPECT_EQ(OnScreen(ix + 2, iy + ch - 1), Face(2));
    EXPECT_EQ(game.SeatStackTopY[3], iy - 4 * game.ChipStep);  // 5, 5, 1, 1, 0.50: the fifth chip's y
    // The chip count is kept at index 2 for seat 3, while the stack top above uses index 3.
    EXPECT_EQ(game.InsuranceChipsShown[2], 5);
    // Insurance taken away: its chips are erased from the table and the screen.
    game.MoneyTable[Hand][BetKind::Insurance] = Currency{};
    DrawSpotBets(Hand, 5);
    EXPECT_EQ(OnScreen(ix + 2, iy + ch - 1), Clean(ix + 2, iy + ch - 1));
    EXPECT_EQ(At(main.x(), main.y()), RGB(1, 2, 3));
}

TEST_F(SpotBets, TheSeatLabelShowsTheWholeAmount) {
    // Text pixels of the label: the whole of "$100,000.50", not its first ten characters.
    game.MoneyTable[Hand][BetKind::MainBet] = AsCents(10000050);
    DrawSpotBets(Hand, 1);
    const int y = Bet().y() + game.ChipHeight;
    const ColorRef white = RGB(255, 255, 255);
    // These start values make the assertion below fail if no white pixel is found, before a width
    // is computed from them.
    int left = 9999, right = -1;
    for (int yy = y; yy < y + static_cast<int>(0.68 * game.ChipHeight); ++yy)
        for (int x = 0; x < 640; ++x)
            if (OnScreen(x, yy) == white && Clean(x, yy) != white) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const QFontMetrics metrics(back->Font());
    ASSERT_GE(right, left);
    // The advance width includes blank space beside the glyphs, so the painted span may be
    // slightly narrower than it.
    EXPECT_GE(right - left + 2, metrics.horizontalAdvance(QStringLiteral("$100,000.50")) - 2);
    EXPECT_EQ(game.SeatBetTotal, AsCents(10000050));

    // A shorter amount leaves nothing of the longer one.
    game.MoneyTable[Hand][BetKind::MainBet] = Currency(5);
    DrawSpotBets(Hand, 1);
    int after = -1;
    for (int yy = y; yy < y + static_cast<int>(0.68 * game.ChipHeight); ++yy)
        for (int x = 0; x < 640; ++x)
            if (OnScreen(x, yy) == white && Clean(x, yy) != white) after = std::max(after, x);
    // Any remains of the long label's right end would push the last white pixel back towards the
    // old edge.
    EXPECT_LT(after, right - 10);
}

TEST_F(SpotBets, ABoxWhoseSurrenderWaitsCarriesTheMarkerButton) {
    const int cw = game.ChipWidth, step = game.ChipStep, ch = game.ChipHeight;
    const int box2Y = Bet().y() - 4 * ch;
    // The index is one below the box number: entry 1 places box 2, entry 2 places box 3. Four chip
    // heights keep the stacks apart.
    game.SeatBetStackY[3][1] = box2Y;
    game.SeatBetStackY[3][2] = box2Y - 4 * ch;
    struct Case {
        const char* name;
        bool multiAction;
        bool pending[4];  // boxes 1..3
        bool buttonOnBox1, buttonOnBox2;
    };
    const Case cases[] = {
        {"surrender waits for the dealer", false, {false, true, true, true}, true, false},
        {"surrender settled: the halved bet alone", false, {false, false, false, false}, false, false},
        {"Multi-Action, box 1 settled, box 2 waits", true, {false, false, true, true}, false, true},
    };
    const int x = Bet().x() + cw;
    // This holds only for a stack of one chip, such as the bet of 5 used here: the button, face 9,
    // then lies one step above it.
    const auto buttonAbove = [&](int baseY) { return At(x + 2, baseY - step + ch - 1) == Face(9); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetOption(OptMultiAction, c.multiAction);
        game.MoneyTable[Hand][BetKind::MainBet] = Currency(5);
        game.MoneyTable[Hand][BetKind::Box2MainBet] = c.multiAction ? Currency(5) : Currency{};
        // The hand counts as surrendered in every case, so the button must depend on the pending
        // flag of its box.
        game.HandSurrendered[Hand] = true;
        for (int b = 1; b <= 3; ++b) game.BoxSurrenderPending[Hand][static_cast<std::size_t>(b)] = c.pending[b];
        DrawSpotBets(Hand, 0);
        EXPECT_EQ(At(x + 2, Bet().y() + ch - 1), Face(2));
        EXPECT_EQ(buttonAbove(Bet().y()), c.buttonOnBox1);
        if (c.multiAction) {
            EXPECT_EQ(At(x + 2, box2Y + ch - 1), Face(2));
            EXPECT_EQ(buttonAbove(box2Y), c.buttonOnBox2);
        }
        // The bets gone: no button.
        game.MoneyTable[Hand][BetKind::MainBet] = game.MoneyTable[Hand][BetKind::Box2MainBet] = Currency{};
        DrawSpotBets(Hand, 0);
        EXPECT_EQ(At(x + 2, Bet().y() + ch - 1), Clean(x + 2, Bet().y() + ch - 1));
        // In the first case box 1 is still pending here, so the missing money alone must remove
        // the button.
        EXPECT_FALSE(buttonAbove(Bet().y()));
    }
}

// The removal of a settled hand redraws its seat's chips; the money label keeps its text meanwhile.
TEST_F(SpotBets, TheSeatLabelStaysWhileASettlementRedrawsTheChips) {
    game.MoneyTable[Hand][BetKind::MainBet] = Currency(100);
    DrawSpotBets(Hand, 1);
    const int y = Bet().y() + game.ChipHeight, h = static_cast<int>(0.68 * game.ChipHeight);
    // QImage::copy makes a separate image, so later drawing on the screen cannot change the
    // reference.
    const QImage before = DcImage(screen->hDC())->copy(0, y, 640, h);
    game.MoneyTable[Hand][BetKind::MainBet] = Currency(5);
    game.SettlingRedraw = true;
    DrawSpotBets(Hand, 1);
    // The flag must be off before the last draw, otherwise the label would keep the old amount.
    game.SettlingRedraw = false;
    EXPECT_EQ(DcImage(screen->hDC())->copy(0, y, 640, h), before);
    DrawSpotBets(Hand, 1);
    EXPECT_NE(DcImage(screen->hDC())->copy(0, y, 640, h), before) << "the label follows the money again";
}

TEST_F(SpotBets, EachSideBetLiesInItsOwnCircle) {
    // The first circle holds BetKind::SideBetA, the second BetKind::SideBetB; the settlement redraws one circle
    // alone by passing its kind as the mode.
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    // The centres lie seven chip widths apart, so a chip in one circle cannot reach the sample
    // point of the other.
    game.SideBetAX[1] = Bet().x() - 2 * cw;
    game.SideBetBX[1] = Bet().x() + 5 * cw;
    game.SideBetY[1] = Bet().y();
    struct Case {
        const char* name;
        int kind, centreX, otherX;
    };
    const Case cases[] = {
        {"first circle", BetKind::SideBetA, game.SideBetAX[1], game.SideBetBX[1]},
        {"second circle", BetKind::SideBetB, game.SideBetBX[1], game.SideBetAX[1]},
    };
    // Turns a circle's centre into the sample point of its bottom chip, whose corner is half a
    // chip up and left. A centre at 200 with chips 25 wide gives 187.5, rounded to 188, and
    // samples column 190.
    const auto bottom = [&](int centreX) {
        return QPoint(static_cast<int>(RoundHalfEven(centreX - cw / 2.0)) + 2,
                      static_cast<int>(RoundHalfEven(game.SideBetY[1] - ch / 2.0)) + ch - 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint here = bottom(c.centreX), there = bottom(c.otherX);
        game.MoneyTable[Hand][c.kind] = Currency(5);
        DrawSpotBets(Hand, 0);
        EXPECT_EQ(At(here.x(), here.y()), Face(2));
        EXPECT_EQ(OnScreen(here.x(), here.y()), Face(2));
        EXPECT_EQ(At(there.x(), there.y()), Clean(there.x(), there.y()));
        game.MoneyTable[Hand][c.kind] = Currency{};
        DrawSpotBets(Hand, c.kind);
        EXPECT_EQ(OnScreen(here.x(), here.y()), Clean(here.x(), here.y())) << "settled and taken";
    }
}

}  // namespace
}  // namespace dmbj::test
