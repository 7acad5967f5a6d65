// The chip breakdown, the rack's stacks and one chip of a stack drawn into the back buffer.
#include <array>

#include "ChipFixture.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::test {
namespace {

// A raw Currency unit is a hundredth of a cent, hence the factor 100: Cents(1250) is raw 125000
// and prints as $12.50. Whole dollars are built with Currency(int) instead.
Currency Cents(long long cents) { return Currency::FromRaw(cents * 100); }

class ChipBreakdown : public ::testing::Test {
public:
    void SetUp() override {
        game = GameState{};
        game.CurrentPlayer.OptionFlagsLow.fill('N');
        game.CurrentPlayer.OptionFlagsHigh.fill('N');
    }
    // ChipValues runs from the largest chip to the smallest, so index 6 is the smallest one. The
    // option and this value must change together, or the breakdown would follow one rule with the
    // other rule's chip.
    static void TwoFifty(bool on) {
        SetOption(OptTwoFiftyChips, on);
        game.ChipValues[6] = on ? Cents(250) : Cents(50);
    }
};

TEST_F(ChipBreakdown, CountsTheChipsOfAnAmount) {
    struct Case {
        long long cents;
        bool twoFifty;
        int chips;
    };
    // Taking the largest chip first is not enough with $2.50 chips: 6.50 counts as five, 2.50 and
    // four $1 chips, because starting with a $5 chip would leave 1.50, which no chips pay exactly.
    // 7.50 is simply 5 and 2.50.
    const Case cases[] = {
        {0, false, 0},       {-500, false, 0},     {75, false, 1},      {261575, false, 8},  // 2 x 1000, 500, 100, 3 x 5, 0.50
        {750, true, 2},      {650, true, 5},       {2500, false, 1},    {1225, false, 4},    // x.25 drops to x.00: 5, 5, 1, 1
        {150, true, 1},      // a $1 chip: never a $2.50 chip for less than 2.50
        {100000000, false, 1000}, {100000050, false, 1001},
    };
    for (const Case& c : cases) {
        TwoFifty(c.twoFifty);
        EXPECT_EQ(CountChipsForAmount(Cents(c.cents)), c.chips) << c.cents << " cents, 2.50 chips " << c.twoFifty;
    }
}

TEST_F(ChipBreakdown, RoundsComputedBetsToAmountsChipsPayEasily) {
    const std::array<std::pair<int, int>, 11> cases{{{12, 10}, {80, 75}, {340, 300}, {399, 300}, {410, 400}, {10, 10},
                                                     {300, 300}, {11, 10}, {76, 75}, {301, 300}, {7, 7}}};
    for (auto [in, out] : cases) {
        std::int32_t amount = in;
        // The function takes the amount by reference, so the returned value and the changed
        // variable are both checked. Rounding goes down, 399 to 300 for example, and an amount
        // such as 7 stays as it is.
        EXPECT_EQ(RoundBetAmount(amount, 0), out) << in;
        EXPECT_EQ(amount, out) << in;
    }
}

TEST_F(ChipBreakdown, NoBreakdownShowsMoreThanTheAmount) {
    for (bool twoFifty : {false, true}) {
        TwoFifty(twoFifty);
        // Steps of 25 cents include amounts that no set of chips pays exactly, such as 0.25.
        for (long long cents = 0; cents <= 300000; cents += 25) {
            Currency rest = Cents(cents);
            // NextChipIndex gives the next chip to take from what is left, and a negative index
            // ends the breakdown. The rest must then be below the smallest chip but not below
            // zero.
            for (int i = NextChipIndex(rest); i >= 0; i = NextChipIndex(rest)) rest -= game.ChipValues[static_cast<std::size_t>(i)];
            ASSERT_GE(rest, Currency{}) << cents << " cents, 2.50 chips " << twoFifty;
            ASSERT_LT(rest, Cents(twoFifty ? 250 : 50)) << cents << " cents, 2.50 chips " << twoFifty;
        }
    }
}

TEST_F(ChipBreakdown, TheRackBreaksChipsDownToTheChangeOfTheTableMinimum) {
    struct Case {
        const char* name;
        long long cents;
        int minimum;
        bool keepTipChange, twoFifty;
        std::array<int, 7> stacks;  // stack 0 (the smallest chip) .. 6 ($1000)
    };
    // The stacks of the $1,000 case add up to the bankroll: 5 x 1, 4 x 5, 3 x 25, 4 x 100 and 1 x
    // 500. At a $25 table the $1 stack stays empty and 100 becomes 5 x 5 and 3 x 25, unless tip
    // change is kept.
    const Case cases[] = {
        {"nothing", 0, 5, false, false, {0, 0, 0, 0, 0, 0, 0}},
        {"less than nothing", -2000, 5, false, false, {0, 0, 0, 0, 0, 0, 0}},
        {"1,000 at a $5 table", 100000, 5, false, false, {0, 5, 4, 3, 4, 1, 0}},
        {"12.50", 1250, 5, false, false, {1, 2, 2, 0, 0, 0, 0}},
        {"100 at a $25 table", 10000, 25, false, false, {0, 0, 5, 3, 0, 0, 0}},
        {"keeping tip change", 10000, 25, true, false, {0, 5, 4, 3, 0, 0, 0}},
        {"25,000 shows 18,000", 2500000, 5, false, false, {0, 5, 4, 3, 4, 1, 17}},
        {"1.50 with $2.50 chips", 150, 5, false, true, {0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp replaces the whole game state, so it has to run before the case's options and chip
        // values are set. It also keeps one case's rack out of the next.
        SetUp();
        TwoFifty(c.twoFifty);
        SetOption(OptKeepTipChange, c.keepTipChange);
        game.TableMinBet = Currency(c.minimum);
        game.Bankroll = Cents(c.cents);
        UpdateChipRack(-1, 0);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(game.RackChips[static_cast<std::size_t>(k)], c.stacks[static_cast<std::size_t>(k)]) << "stack " << k;
            EXPECT_EQ(game.RackChipsShown[static_cast<std::size_t>(k)], c.stacks[static_cast<std::size_t>(k)]);
        }
        // Stacks count up from the smallest chip while ChipValues counts down, hence the index 6 -
        // k. The rack may show less than the bankroll, as with 25,000, but not more; a negative
        // bankroll is compared as zero.
        Currency shown{};
        for (int k = 0; k < 7; ++k)
            shown += Currency::FromRaw(game.ChipValues[static_cast<std::size_t>(6 - k)].Raw() * c.stacks[static_cast<std::size_t>(k)]);
        EXPECT_LE(shown, std::max(Currency{}, Cents(c.cents)));
    }
}

TEST_F(ChipBreakdown, MoneyTextsReadAsTheTablePrintsThem) {
    EXPECT_EQ(ChipMoneyText(Currency(0)), QStringLiteral("$0"));
    EXPECT_EQ(ChipMoneyText(Cents(1250)), QStringLiteral("$12.50"));
    EXPECT_EQ(ChipMoneyText(Cents(10000050)), QStringLiteral("$100,000.50"));
    EXPECT_EQ(ChipMoneyText(Currency(-1500)), QStringLiteral("-$1,500"));
}

// --- Drawing ---

class ChipDrawing : public ChipTable {};

TEST_F(ChipDrawing, TheTopChipIsDrawnWholeAndTheOthersShowTheirEdge) {
    struct Case {
        const char* name;
        int chip, position, option;
        int face;
        bool whole;
    };
    const Case cases[] = {
        {"top $25", 3, 0, -1, 3, true},
        {"stacked $25", 3, 1, -1, 3, false},
        {"stacked $25, mirrored", 3, 2, -1, 3, false},
        {"half-dollar piece below the top", 0, 4, -1, 0, true},
        {"the 0.50 piece of a small stack", 7, 2, -1, 0, true},
        {"$2.50 chip", 0, 0, OptTwoFiftyChips, 10, true},
        {"silver dollar", 1, 0, OptSilverDollars, 11, true},
        {"white hundred", 4, 1, OptWhiteHundreds, 12, false},
    };
    const int x = 300, y = 200, cw = game.ChipWidth, ch = game.ChipHeight, edge = game.ChipEdgeHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreBackgroundRect(x, y, cw, ch);
        // All three options are written for each case, so one left on by the case before is turned
        // off again. With -1 none matches and the ordinary faces are expected.
        for (int n : {OptTwoFiftyChips, OptSilverDollars, OptWhiteHundreds}) SetOption(n, n == c.option);
        DrawChipInStack(x, y, c.chip, c.position);
        // The edge fills the lowest ChipEdgeHeight rows. The two samples sit at its bottom left
        // and top right, so they hold for the mirrored edge as well.
        EXPECT_EQ(At(x, y + ch - 1), Face(c.face));
        EXPECT_EQ(At(x + cw - 1, y + ch - edge), Face(c.face));
        if (c.whole) {
            EXPECT_EQ(At(x + cw / 2, y), Face(c.face));
        }
        else EXPECT_EQ(At(x + cw / 2, y + ch - edge - 1), Clean(x + cw / 2, y + ch - edge - 1));
        EXPECT_EQ(At(x + cw, y), Clean(x + cw, y));  // nothing beside the chip
    }
}

TEST_F(ChipDrawing, RackStacksAreDrawnBottomUpAndOnlyWhenTheyChange) {
    game.TableMinBet = Currency(5);
    game.Bankroll = Currency(1000);
    UpdateChipRack(-1, 0);
    const QPoint five = game.RackStackPos[2];  // four $5 chips
    const int step = game.ChipStep;
    // The top chip lies three steps above the bottom one and is drawn whole; the screen shows the same.
    EXPECT_EQ(At(five.x() + 5, five.y() - 3 * step + 1), Face(2));
    EXPECT_EQ(OnScreen(five.x() + 5, five.y() - 3 * step + 1), Face(2));
    EXPECT_EQ(At(five.x() + 5, five.y() - 4 * step + 1), Clean(five.x() + 5, five.y() - 4 * step + 1));

    // An unchanged bankroll draws nothing.
    Dot(*back, five.x() + 5, five.y() - 3 * step + 1, RGB(1, 2, 3));
    // The dot stands on the top chip in a colour foreign to it, so it survives only if the call
    // paints nothing there.
    UpdateChipRack(-1, 0);
    EXPECT_EQ(At(five.x() + 5, five.y() - 3 * step + 1), RGB(1, 2, 3));

    // Forcing a redraw draws it again.
    game.RackChipsShown.fill(-1);
    // No stack can hold -1 chips, so every remembered count now differs from the rack and each
    // stack counts as changed.
    UpdateChipRack(-1, 0);
    EXPECT_EQ(At(five.x() + 5, five.y() - 3 * step + 1), Face(2));
}

TEST_F(ChipDrawing, AStackThatShrinksShowsNoChipItNoLongerHolds) {
    game.TableMinBet = Currency(5);
    game.Bankroll = Currency(18000);  // eighteen $1000 chips before the colour-down: a stack taller than its band
    UpdateChipRack(-1, 0);
    const QPoint thousand = game.RackStackPos[6];
    const int tallest = game.RackChips[6];
    // The stack holds 17 chips, since $1,000 of the 18,000 is broken into smaller ones. The guard
    // keeps the test meaningful: a short stack would not show whether erasing reaches the old top.
    ASSERT_GT(tallest, 10);
    const int topY = thousand.y() - (tallest - 1) * game.ChipStep + 1;
    ASSERT_EQ(At(thousand.x() + 5, topY), Face(6));
    game.Bankroll = Currency(1000);
    // At 1,000 the $1000 stack is empty, so the pixel sampled on its old top chip must return to
    // the background, both in the back buffer and on the screen.
    UpdateChipRack(-1, 0);
    EXPECT_EQ(At(thousand.x() + 5, topY), Clean(thousand.x() + 5, topY));
    EXPECT_EQ(OnScreen(thousand.x() + 5, topY), Clean(thousand.x() + 5, topY));
}

TEST_F(ChipDrawing, TheBankrollIsPrintedBesideTheRackUnlessHidden) {
    const auto textPixels = [&] {
        int n = 0;
        for (int y = game.RackY; y < game.RackY + game.ChipHeight; ++y)
            for (int x = game.RackX; x < game.RackX + 3 * game.ChipWidth; ++x) n += OnScreen(x, y) == RGB(255, 255, 255);
        return n;
    };
    game.Bankroll = Currency(500);
    UpdateChipRack(-1, 0);
    EXPECT_GT(textPixels(), 20);
    SetOption(OptHideOtherBankrolls, true);
    // The bankroll has to change here, because an unchanged one draws nothing and the 500 printed
    // before would stay.
    game.Bankroll = Currency(400);
    UpdateChipRack(-1, 0);
    for (int y = game.RackY; y < game.RackY + 15; ++y)
        for (int x = game.RackX; x < game.RackX + 70; ++x) ASSERT_EQ(At(x, y), Clean(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace dmbj::test
