// Rounds on the Head-On table (800 x 550): the dealer's cards come back to the same places at every deal, also
// after a round in which the dealer's row was laid out anew for a third card, or the user split.
#include "input/MouseTableFixture.h"
#include "presentation/PlayTools.h"

namespace dmbj::test {
namespace {

class HeadOnRounds : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        // The Head-On table as the setup window makes it: the dealer's cards in one simple row.
        Set(OptHeadsUp);
        Set(OptSimpleDealerCards);
        Set(OptPlayButtons);
        // A new player's looks: dealt and gathered cards move, the discard tray is on.
        for (int option : {OptTossBlackjacks, OptFlag170, OptAnimateChips, OptDiscardTray, OptAnimateDealerCards,
                           OptDealerDoesntWait, OptTurnTones})
            Set(option);
        ASSERT_TRUE(Build(0, 1));
        game.TableMinBet = Currency(5);
        game.TableMaxBet = Currency(500);
        game.TableInPlay = true;
        game.TableReady = 1;
        game.NewRoundPending = true;
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        game.Bankroll = Currency(1000);
        UpdateChipRack(-1, 0);
        for (Command3D* b : {W().cmdhit, W().cmdstand, W().cmdSplit, W().cmddouble}) b->SetVisible(true);
    }
    // $5 on the user's box and the cards given dealt, up to the user's turn.
    void DealRound(const std::vector<int>& shoe) {
        for (int h = game.UserSpot1; h < game.UserSpot1 + 6; ++h) game.MoneyTable[h].fill(Currency{});
        CarryChips(StackWithChips(2), 1, BoxPoint(game.UserSpot1));
        ScriptShoe(shoe);
        Deal();
        ASSERT_TRUE(Waiting());
    }
};

struct FirstRound {
    const char* name;
    std::vector<int> shoe;  // user, dealer, user, dealer, then the draws
    bool split;             // the user splits, then stands on each hand; else stands at once
};

TEST_F(HeadOnRounds, TheDealersCardsLieInTheSamePlacesEveryRound) {
    constexpr int Ten = 10;
    const FirstRound rounds[] = {
        // The user's 18 stands; the dealer's 2 and 3 draw a 4, a 5 and a 6.
        {"the dealer draws three cards", {Code(Ten), Code(2), Code(8), Code(3), Code(4), Code(5), Code(6)}, false},
        // The user's 5s are split and draw an 8 and a 9; the dealer's 15 draws a 2.
        {"the user splits", {Code(5), Code(5, 1), Code(5, 2), Code(Ten), Code(8), Code(9), Code(2), Code(3)}, true},
    };
    for (const FirstRound& r : rounds) {
        SCOPED_TRACE(r.name);
        DealRound(r.shoe);
        const QPoint upCard = game.CardPlace[0], holeCard = game.CardPlace[1];
        // The limit sign in the table picture's pixels, where the card places are.
        QWidget* signWidget = W().cmdlimit->Widget();
        const QRect sign(W().frmtableX->mapFromGlobal(signWidget->mapToGlobal(QPoint(0, 0))), signWidget->size());
        if (r.split) {
            ShowPlayTools(W());
            ClickOn(*W().cmdSplit);
        }
        for (int guard = 0; guard < 4 && Waiting(); ++guard) Wave();
        ASSERT_FALSE(game.RoundInProgress);
        // The next deal puts the dealer's up card and hole card where the first one did.
        DealRound({Code(Ten), Code(9), Code(8), Code(8), Code(2)});
        EXPECT_EQ(game.CardPlace[0], upCard);
        EXPECT_EQ(game.CardPlace[1], holeCard);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_FALSE(QRect(game.CardPlace[slot], QSize(game.CardWidth, game.CardHeight)).intersects(sign))
                << "the dealer's card place " << slot << " lies under the limit sign";
        Wave();
        ASSERT_FALSE(game.RoundInProgress);
    }
}

}  // namespace
}  // namespace dmbj::test
