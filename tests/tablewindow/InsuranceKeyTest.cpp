// The insure key at the insurance offers a new player meets through the real start: on the Head-On table with a
// blackjack against the dealer's ace, and in a tournament with a 9 and a king. Pressed while the offer waits, it
// insures half the bet at once; pressed after the offer's time has run out, while the verdict on the silence (a
// pass where insuring was right) still shows the offer for two seconds, it comes too late and insures nothing, and
// the Insure tool is not lit then.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

constexpr int TournamentMode = 7, HeadOnMode = 8;  // the setup window's table modes

class InsuranceKey : public test::NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    // A key as the keyboard sends it: to the control that holds the focus.
    static void Key(char c) { test::TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
};

struct OfferCase {
    const char* name;
    int mode, width, height;
    int first, second;  // the cards of every seat with a bet (codes), against the dealer's ace and five
    bool late;          // the key comes once the offer's time has run out
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class InsureKeyAtTheOffer : public InsuranceKey, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(InsureKeyAtTheOffer, InsuresOnlyWhileTheOfferWaits) {
    const OfferCase& c = GetParam();
    SeedRandom(20261214);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, c.width, c.height, c.mode, 1));
    game.CurrentPlayer.BurnCards = 0;
    if (c.mode == TournamentMode) {
        W().cmdGo->Press();  // the round starts and the computer players bet
        QCoreApplication::processEvents();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    }
    const int spot = game.UserSpot1;
    Key('b');
    const Currency bet = game.MoneyTable[spot][BetKind::MainBet];
    ASSERT_GT(bet, Currency{});
    // Every seat with a bet gets the same two cards, the dealer an ace up and a five in the hole, whoever is
    // dealt first.
    int seats = 0;
    for (int h = 6; h <= 42; h += 6) seats += game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{};
    std::vector<int> codes(static_cast<std::size_t>(seats), c.first);
    codes.push_back(1);
    codes.insert(codes.end(), static_cast<std::size_t>(seats), c.second);
    codes.push_back(5 + 13);
    test::LayShoeInOrder(codes);
    game.RunningCount = 40;  // a count that asks for insurance: a pass is a wrong play

    bool offered = false, pressed = false;
    QString status;
    bool toolOn = false;
    int firstCard = 0;
    Currency insured{-1}, paid{-1};
    std::function<void()> watch = [&] {
        if (game.InsuranceOffered != 0 && !offered) offered = true;
        // In time: at once; late: while the verdict on the silence holds the table.
        if (offered && !pressed && game.InsuranceOffered != 0 && (!c.late || game.InputBusy)) {
            pressed = true;
            firstCard = game.CardValues[static_cast<std::size_t>(spot * 10)];
            status = W().statbox->isVisible() ? W().statbox->Caption() : QString();
            toolOn = W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("cmdinsure")).Enabled();
            const Currency rack = game.Bankroll;
            Key('y');
            insured = game.MoneyTable[spot][BetKind::Insurance];
            paid = rack - game.Bankroll;
            return;
        }
        if (game.CardValues[0] == 0 || game.RoundInProgress) clock_->After(0.05, watch);
    };
    clock_->After(0.05, watch);
    Key('g');
    for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Key('s');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_TRUE(pressed) << "no offer";
    EXPECT_EQ(firstCard, c.first);
    // The offer was on the table when the key came, and its tool on while the key could insure.
    EXPECT_EQ(status, QStringLiteral(" Insurance? "));
    EXPECT_EQ(toolOn, !c.late);
    const Currency stake = c.late ? Currency{} : bet * 0.5;
    EXPECT_EQ(insured, stake);
    EXPECT_EQ(paid, stake);
    // The dealer had no blackjack: an insurance taken was lost, and the hand's log row says so.
    EXPECT_EQ(game.HandLog[spot].Insurance, c.late ? 'N' : 'L');
}

INSTANTIATE_TEST_SUITE_P(
    Offers, InsureKeyAtTheOffer,
    ::testing::Values(OfferCase{"HeadOnBlackjack", HeadOnMode, 1024, 768, 1, 13, false},
                      OfferCase{"TournamentNineKing", TournamentMode, 800, 600, 9, 13, false},
                      OfferCase{"HeadOnBlackjackLate", HeadOnMode, 1024, 768, 1, 13, true},
                      OfferCase{"TournamentNineKingLate", TournamentMode, 800, 600, 9, 13, true}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj
