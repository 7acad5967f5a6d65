/*
 * Checks how SettleDealSideBets settles side bets once the first two cards and the dealer's up
 * card are out. Each table row sets its options, places a bet and cards on hand 18, settles, then
 * compares the rack, the circle and the log mark. Random draws are scripted because the blackjack
 * bonus depends on one. The bonus table and the rounding of payoffs are also tested on their own.
 */
#include <vector>

#include "RoundFixture.h"
#include "platform/Random.h"
#include "round/DealPhase.h"
#include "round/SideBets.h"

namespace dmbj::test {
namespace {

struct SideBetCase {
    const char* name;
    std::vector<int> options;
    int card1, card2, upCard;  // codes
    int kind;                  // BetKind::SideBetA or SideBetB
    double bet;
    // The stake is included: 10 at even money brings back 20.
    double paid;  // what comes back to the rack (bet x odds), 0 for a lost bet
    double left;  // what stays in the circle
    char mark;    // the play log's side-bet mark
};

class SideBets : public RoundTest, public ::testing::WithParamInterface<SideBetCase> {};

TEST_P(SideBets, OutcomeAndOdds) {
    const auto& c = GetParam();
    SeatUser();
    for (int o : c.options) Set(o);
    // Chosen by the row's name, so renaming that row means changing this line too.
    if (c.name == std::string("FortyCardDeckColourGap")) game.CardsPerDeck = 40;
    Money(18, BetKind::MainBet) = Currency(100);
    // The bet is put in the circle without being taken from the rack, so the rack changes only by
    // what is paid.
    Money(18, c.kind) = Currency::FromDouble(c.bet);
    // A hand's cards start at slot hand x 10, so hand 18 has 180 and 181; slot 0 is the dealer's
    // up card.
    PutCard(180, c.card1);
    PutCard(181, c.card2);
    PutCard(0, c.upCard);
    // A draw near 1 reaches the top bonus, 1000 for each unit bet.
    ScriptRandom({0.9999f});
    SettleDealSideBets();
    EXPECT_EQ(game.Bankroll, Currency(1000) + Currency::FromDouble(c.paid));
    EXPECT_EQ(Money(18, c.kind), Currency::FromDouble(c.left));
    // The mark is compared only when the bet has left the circle.
    if (c.left == 0) {
        EXPECT_EQ(game.HandLog[18].SideBet, c.mark);
    }
}

using K = BetKind;
// Codes run ace to king, 13 to a suit: 14 is another ace and 26 another king, so 12 with 26 is not
// suited. Exactly 13 loses both over and under. A dealer's two loses in both circles, even in the
// colour that was bet on. The 0.5 bet returns 0.5 x 3.5 = 1.75, trimmed to 1.5.
const SideBetCase kSideBetCases[] = {
    {"Over13Wins", {OptOverUnder13}, 10, 5, 9, K::SideBetB, 10, 20, 0, '8'},
    {"Over13LosesOnThirteen", {OptOverUnder13}, 10, 3, 9, K::SideBetB, 10, 0, 0, '8'},
    {"Under13Wins", {OptOverUnder13}, 2, 3, 9, K::SideBetA, 10, 20, 0, '9'},
    {"Under13LosesOnThirteen", {OptOverUnder13}, 10, 3, 9, K::SideBetA, 10, 0, 0, '9'},
    {"Under13TwoAces", {OptOverUnder13}, 1, 14, 9, K::SideBetA, 10, 20, 0, '9'},
    {"Under13TwoAcesSevenToOne", {OptOverUnder13, OptUnder13AcesPay7To1}, 1, 14, 9, K::SideBetA, 10, 80, 0, '9'},
    {"RoyalMatchSuited", {OptRoyalMatch}, 2, 3, 9, K::SideBetA, 10, 40, 0, 'R'},
    {"RoyalMatchSuitedOtherPayoff", {OptRoyalMatch, OptRoyalMatchAltPayoff}, 2, 3, 9, K::SideBetA, 10, 35, 0, 'R'},
    {"RoyalMatchKingQueen", {OptRoyalMatch}, 13, 12, 9, K::SideBetA, 10, 110, 0, 'R'},
    {"RoyalMatchKingQueenOtherPayoff", {OptRoyalMatch, OptRoyalMatchAltPayoff}, 12, 13, 9, K::SideBetA, 10, 260, 0,
     'R'},
    {"RoyalMatchUnsuitedQueenKing", {OptRoyalMatch}, 12, 26, 9, K::SideBetA, 10, 0, 0, 'R'},
    {"RoyalMatchQuarterTrimmed", {OptRoyalMatch, OptRoyalMatchAltPayoff}, 2, 3, 9, K::SideBetA, 0.5, 1.5, 0, 'R'},
    {"FirstColourInCircleB", {OptRedBlackSideBet}, 10, 7, 5, K::SideBetB, 10, 20, 0, '8'},
    {"FirstColourLosesInCircleA", {OptRedBlackSideBet}, 10, 7, 5, K::SideBetA, 10, 0, 0, '9'},
    {"OtherColourInCircleA", {OptRedBlackSideBet}, 10, 7, 30, K::SideBetA, 10, 20, 0, '9'},
    {"OtherColourLosesInCircleB", {OptRedBlackSideBet}, 10, 7, 30, K::SideBetB, 10, 0, 0, '8'},
    {"DealerTwoTakesCircleB", {OptRedBlackSideBet}, 10, 7, 2, K::SideBetB, 10, 0, 0, '8'},
    {"DealerTwoTakesCircleA", {OptRedBlackSideBet}, 10, 7, 28, K::SideBetA, 10, 0, 0, '9'},
    {"MadnessTopBonus", {OptBlackjackSideBet}, 1, 13, 9, K::SideBetA, 10, 10000, 0, 'M'},
    {"MadnessWithoutBlackjack", {OptBlackjackSideBet}, 10, 13, 9, K::SideBetA, 10, 0, 0, 'M'},
    {"SevensStayOnTheTable", {OptOverUnder13, OptSevensSideBet}, 2, 3, 9, K::SideBetA, 10, 0, 10, 'N'},
    {"FortyCardDeckColourGap", {OptRedBlackSideBet}, 10, 7, 22, K::SideBetB, 10, 0, 10, 'N'},
};

// The names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SideBets, ::testing::ValuesIn(kSideBetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundTest, MadnessBonusIsShownAsTheOdds) {
    SeatUser();
    Set(OptBlackjackSideBet);
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::SideBetA) = Currency(1);
    PutCard(180, 1);
    PutCard(181, 11);
    PutCard(0, 9);
    // The lowest draw gives the smallest bonus, 5.
    ScriptRandom({0.0f});
    SettleDealSideBets();
    EXPECT_EQ(game.MessageWindowLastText, QStringLiteral("5:1 Bonus"));
    // The 5 includes the stake of 1, so the win is 4.
    EXPECT_EQ(game.Bankroll, Currency(1005));
    EXPECT_EQ(game.HandLog[18].OverUnder, 8);  // twice the win of 4
}

// Checks both ends of each band of draws, where an off-by-one would show; 294 and 295 are bands of
// a single draw.
TEST(MadnessOdds, TableOfDraws) {
    const std::pair<int, int> table[] = {{0, 5},     {199, 5},   {200, 6},   {249, 6},   {250, 8},   {269, 8},
                                         {270, 10},  {279, 10},  {280, 25},  {285, 25},  {286, 50},  {289, 50},
                                         {290, 100}, {291, 100}, {292, 250}, {293, 250}, {294, 500}, {295, 1000}};
    for (auto [r, odds] : table) EXPECT_EQ(MadnessOdds(r), odds) << r;
}

// Amounts round down to a multiple of 0.5, and a negative amount becomes zero.
TEST(TrimQuarter, QuartersComeOffHalvesStay) {
    const std::pair<double, double> table[] = {{1.75, 1.5}, {1.25, 1.0}, {2.5, 2.5}, {3.0, 3.0}, {0.25, 0.0}, {-1, 0}};
    for (auto [in, out] : table) EXPECT_EQ(TrimQuarter(Currency::FromDouble(in)), Currency::FromDouble(out)) << in;
}

}  // namespace
}  // namespace dmbj::test
