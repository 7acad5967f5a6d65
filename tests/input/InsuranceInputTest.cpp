// The insurance offer answered on the real table window by the mouse and the toolbar: a vertical scratch insures
// and a horizontal wave passes, the control strip's Insure tool and the insurance menu's Insure and Pass tools do
// the same through the insure and pass keys; each answer ends the offer's wait at once.
#include <QAction>
#include <functional>

#include "MouseTableFixture.h"
#include "session/StartUpValues.h"
#include "session/SharedUtilities.h"

namespace dmbj::test {
namespace {

Tool& BarTool(const char* band, const char* tool) {
    return MouseTableTest::W().BBar->Bands(QString::fromLatin1(band)).Tools(QString::fromLatin1(tool));
}
void ClickTool(const char* band, const char* tool) {
    BarTool(band, tool).Action()->trigger();
    QCoreApplication::processEvents();
}

struct AnswerCase {
    const char* name;
    std::function<void()> answer;
    bool insures;
};

class InsuranceAnswer : public MouseTableTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(InsuranceAnswer, TheAnswerEndsTheOfferAtOnce) {
    const AnswerCase& c = GetParam();
    FillDefaultKeyMap(game.CurrentPlayer);
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    CarryChips(2, 1, BoxPoint(Spot));
    CarryChips(2, 1, BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(10));
    Tool& insureTool = BarTool("Controls", "cmdinsure");
    EXPECT_FALSE(insureTool.Enabled()) << "no offer yet";
    // User 10, 9 against the dealer's ace and 10: an insurance of 5 wins 10 and makes up for the lost bet of 10.
    ScriptShoe({Code(10), Code(1), Code(9), Code(10, 1), Code(2), Code(2)});
    const double start = clock->SecondsSinceStart();
    bool answered = false;
    clock->After(0.5, [&] {
        ASSERT_NE(game.InsuranceOffered, 0);
        EXPECT_TRUE(insureTool.Enabled());
        EXPECT_EQ(insureTool.Caption(), QStringLiteral("&Insure"));
        c.answer();
        answered = true;
        EXPECT_EQ(game.MoneyTable[Spot][Insurance], c.insures ? Currency(5) : Currency{});
        EXPECT_EQ(game.Bankroll, c.insures ? Currency(985) : Currency(990));
        EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
        EXPECT_EQ(game.GestureLeft, 0);
    });
    Deal();
    ASSERT_TRUE(answered);
    EXPECT_LT(clock->SecondsSinceStart() - start, 1.0) << "the wait ran on after the answer";
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), c.insures ? Currency(1000) : Currency(990));
    // After the offer the tool is blank and off again.
    EXPECT_FALSE(insureTool.Enabled());
    EXPECT_EQ(insureTool.Caption(), QStringLiteral(" "));
}

INSTANTIATE_TEST_SUITE_P(
    ByMouseAndToolbar, InsuranceAnswer,
    ::testing::Values(AnswerCase{"Scratch", [] { MouseTableTest::Scratch(); }, true},
                      AnswerCase{"Wave", [] { MouseTableTest::Wave(); }, false},
                      AnswerCase{"StripInsureTool", [] { ClickTool("Controls", "cmdinsure"); }, true},
                      AnswerCase{"MenuInsureTool", [] { ClickTool("PopI", "cmdinsure"); }, true},
                      AnswerCase{"MenuPassTool", [] { ClickTool("PopI", "Pass"); }, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The gesture sends the player's own insure key: with that key moved to another letter the scratch still
// insures, and with the slot blank (the space bar, which no slot holds) it insures nothing and the offer runs on.
TEST_F(MouseTableTest, TheInsuranceScratchSendsThePlayersOwnInsureKey) {
    FillDefaultKeyMap(game.CurrentPlayer);
    Set(OptInsurance);
    game.BetInsureWait = 5;
    CarryChips(2, 1, BoxPoint(Spot));
    CarryChips(2, 1, BoxPoint(Spot));
    // User 10, 9 against the dealer's ace and 7 (no peek): the hand waits for its play after the offer.
    ScriptShoe({Code(10), Code(1), Code(9), Code(7), Code(2), Code(2)});
    auto& keys = game.CurrentPlayer.KeyMap;
    keys[static_cast<std::size_t>(KeySlot::Insure)] = 0;
    int waitAfterBlank = -1;
    Currency insuredAfterBlank(-1);
    const double start = clock->SecondsSinceStart();
    clock->After(0.5, [&] {
        Scratch();
        waitAfterBlank = static_cast<int>(game.WaitState);
        insuredAfterBlank = game.MoneyTable[Spot][Insurance];
        keys[static_cast<std::size_t>(KeySlot::Insure)] = 'K';
        Scratch();
    });
    Deal();
    EXPECT_EQ(insuredAfterBlank, Currency{});
    EXPECT_NE(waitAfterBlank, static_cast<int>(DecisionWaitState::Decided));
    EXPECT_EQ(game.MoneyTable[Spot][Insurance], Currency(5)) << "insured by the moved key";
    EXPECT_LT(clock->SecondsSinceStart() - start, 1.0) << "the second scratch ended the wait";
    EXPECT_TRUE(Waiting());
}

}  // namespace
}  // namespace dmbj::test
