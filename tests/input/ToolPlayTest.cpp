// The play tools during a hand: each reaches its button's command on the real table window, only while that
// button is enabled, and "play for me" makes the advised play once.
#include <gtest/gtest.h>

#include <QAction>

#include "input/ToolDispatch.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/Walk.h"
#include "round/Shoe.h"
#include "shared/Cards.h"
#include "support/Seams.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class PlayTools : public TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(3, 0));
        game.CardsPerDeck = 52;
        game.PlayerDelay = game.DealDelay = game.PayoffDelay = 0;
        game.CurrentPlayer.SessionMinBankroll = Currency(99999999);
        game.TableReady = 1;
        game.TableInPlay = true;
    }

    // The user alone at seat 1 with a bet of 10 holds ten and six (or the cards given) against the dealer's ten and seven; the walk
    // waits for the user's decision.
    void DealTenSixAgainstSeventeen(int first = 10, int second = 6) {
        // user, dealer, user, dealer, then the draws
        const std::vector<int> codes{first, 10, second, 7, 2, 4, 3, 2, 9, 8};
        game.ShoeCards.fill(0);
        for (std::size_t i = 0; i < codes.size(); ++i) game.ShoeCards[i] = static_cast<std::int16_t>(codes[i]);
        game.CardsDealt = 0;
        game.ShoeInOrder = true;
        game.UserSpot1 = 6;
        game.HandOwner[6] = SpotState::Human;
        game.Bankroll = Currency(90);
        game.MoneyTable[6][BetKind::MainBet] = Currency(10);
        for (int pass = 0; pass < 2; ++pass) {
            DealCardToSlot(60 + pass, 1, 0);
            DealCardToSlot(pass, pass == 0 ? 1 : 0, 0);
        }
        game.DealerUpCard = game.CardValues[0];
        game.FirstPlayHand = 6;
        game.CurrentHand = 5;
        game.LastWalkHand = 47;
        game.RoundInProgress = true;
        PlayOutRound();
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Hit));
        ASSERT_EQ(game.CurrentHand, 6);
    }

    static void Click(const char* band, const char* tool) {
        W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool)).Action()->trigger();
        QCoreApplication::processEvents();
    }
    static int UserCards() {
        int n = 0;
        for (int s = 60; s < 70; ++s) n += game.CardValues[s] > 0;
        return n;
    }
};

TEST_F(PlayTools, HitToolDealsACardAndStandToolEndsTheHand) {
    DealTenSixAgainstSeventeen();
    game.PlayToolCaption[0] = QStringLiteral("&Hit");
    Click("Pop", "cmdhit");
    EXPECT_EQ(UserCards(), 3);
    EXPECT_EQ(game.CardValues[62], 2);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));  // 18 waits for the next decision
    Click("Controls", "cmdstand");
    EXPECT_FALSE(IsPlayButtonEnabled(PlayButton::Stand));
    EXPECT_FALSE(game.RoundInProgress);  // the dealer played and the round was settled
}

TEST_F(PlayTools, DoubleToolDoublesTheBet) {
    Set(OptDoubleAnyHard);
    DealTenSixAgainstSeventeen(6, 5);
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    Click("Controls", "cmddouble");
    // The double's 10 came off the rack, the one card (a two: 13) ended the hand, and the dealer's 17 won.
    EXPECT_EQ(game.Bankroll, Currency(80));
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_FALSE(game.DoubleToolBusy);
}

TEST_F(PlayTools, ToolsOfDisabledButtonsDoNothing) {
    DealTenSixAgainstSeventeen();
    SetPlayButtonState(PlayButton::Split, 0);
    SetPlayButtonState(PlayButton::Surrender, 0);
    Click("Pop", "cmdsplit");
    Click("Pop", "cmdsurrender");
    EXPECT_EQ(UserCards(), 2);
    EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Hit));
    EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet], Currency(10));
}

struct PlayForMeCase {
    int first, second;   // the user's two cards against the dealer's ten
    PlayDecision advice;
    bool decidesAgain;   // the walk waits at the hand for the next decision (else the round was settled)
};

// The shipped basic strategy advises; the rest of the table is as in PlayTools.
class PlayForMe : public PlayTools, public ::testing::WithParamInterface<PlayForMeCase> {
protected:
    void SetUp() override {
        PlayTools::SetUp();
        UseShippedPlayStrategy();
    }
};

// The advised play is made through the play's own command, so it is judged and counted as the player's own
// decision, a right one; a suggestion shows the play and counts nothing.
TEST_P(PlayForMe, MakesTheAdvisedPlayOnce) {
    const PlayForMeCase c = GetParam();
    Set(OptWarningOnStrategyError);
    DealTenSixAgainstSeventeen(c.first, c.second);
    game.PlayDecisionCount = 25;
    game.PlayErrorCount = 5;
    Click("Pop", "Suggest");
    EXPECT_EQ(game.PlayDecisionCount, 25) << "a suggestion is no decision";
    Click("Pop", "Play for me");
    EXPECT_EQ(game.CorrectPlay, static_cast<int>(c.advice));
    EXPECT_EQ(game.PlayDecisionCount, 26);
    EXPECT_EQ(game.PlayErrorCount, 5);
    if (c.decidesAgain) {
        // One card (the two: 14), and the user decides again.
        EXPECT_EQ(UserCards(), 3);
        EXPECT_EQ(game.CardValues[62], 2);
        EXPECT_TRUE(IsPlayButtonEnabled(PlayButton::Stand));
        EXPECT_EQ(game.CurrentHand, 6);
    } else {
        // Stood: the dealer's 17 met the user's 17, and the push leaves the bet on the spot.
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.MoneyTable[6][BetKind::MainBet] + game.Bankroll, Currency(100));
    }
}

// Hard 12 against a ten is hit once, hard 17 is stood on.
INSTANTIATE_TEST_SUITE_P(Hands, PlayForMe,
                         ::testing::Values(PlayForMeCase{10, 2, PlayDecision::Hit, true},
                                           PlayForMeCase{10, 7, PlayDecision::Stand, false}));

}  // namespace
}  // namespace dmbj::test
