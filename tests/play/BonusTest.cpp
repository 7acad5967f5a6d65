/*
 * Feeds bonus rules and laid-out cards to ApplyBonusRules and checks the money it leaves in the
 * bonus cell of hand 24. A test fills in the rules and the hand with its main bet, then settles
 * with an outcome text. Everything passes through the global game state, so rules and cards must
 * be in place before the settlement, and a paid amount stays in the cell until a test clears it.
 */
#include <QFile>

#include "PlayFixture.h"
#include "platform/Paths.h"
#include "play/Settlement.h"
#include "platform/RecordCodec.h"

namespace dmbj::test {
namespace {

class BonusTest : public PlayTest {
protected:
    // A user spot hand of the given cards with a main bet.
    static void Hand(std::initializer_list<int> codes, Currency bet) {
        // Hand h keeps its cards from slot h * 10, so hand 24 begins at 240.
        LayCards(240, codes);
        game.MoneyTable[24][MainBet] = bet;
    }
    static Currency Pay(const QString& outcome = QStringLiteral(" Win ")) {
        QString text = outcome;
        ApplyBonusRules(text, 24);
        return game.MoneyTable[24][BlackjackBonus];
    }
    // Fills in one rule of set 0. Each condition pair is a row and the code stored there; rows not
    // named keep what they held. The multiple counts half bets and the fixed amount comes on top:
    // a bet of 10 with multiple 2 and fixed 5 pays 10 + 5 = 15.
    static void Rule(int kind, std::initializer_list<std::pair<int, int>> conditions, int multiple, int fixed = 0) {
        auto& r = game.PlayerBonuses;
        r.Payout(kind, 0, 0) = -1;
        for (auto [row, code] : conditions) r.Condition(kind, row, 0) = static_cast<std::int16_t>(code);
        r.PayAmount(kind, 0, 0) = multiple;
        r.PayAmount(kind, 1, 0) = fixed;
    }
};

TEST_F(BonusTest, ConditionCodes) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> conditions;
        std::initializer_list<int> cards;
        double bet, pays;
    } const cases[] = {
        {"five-card 21 at 3:2", {{0, 4}, {1, 20}}, {Card(2), Card(3), Card(4), Card(2, 1), Card(10)}, 10, 15},
        {"three or more cards", {{0, 7}}, {Card(2), Card(3), Card(4)}, 10, 15},
        {"two cards are not three or more", {{0, 7}}, {Card(2), Card(3)}, 10, 0},
        {"exactly two cards", {{0, 1}}, {Card(2), Card(3)}, 10, 15},
        {"21 or more", {{1, 43}}, {Card(10), Card(5), Card(6)}, 10, 15},
        {"20 or less", {{1, 67}}, {Card(10), Card(5), Card(6)}, 10, 0},
        {"three sevens", {{3, 7}, {4, 7}, {5, 7}}, {Card(7), Card(7, 1), Card(7, 2)}, 10, 15},
        {"7-7-6 is no three sevens", {{3, 7}, {4, 7}, {5, 7}}, {Card(7), Card(7, 1), Card(6)}, 10, 0},
        {"any ten-value card", {{3, 14}}, {Card(12), Card(9)}, 10, 15},
        {"suit 0 only", {{2, 2}}, {Card(2), Card(9)}, 10, 15},
        {"suit 0 only, a card of suit 1", {{2, 2}}, {Card(2), Card(9, 1)}, 10, 0},
        {"one suit", {{2, 1}}, {Card(2, 3), Card(9, 3), Card(5, 3)}, 10, 15},
        {"7.50 counts as 8", {{0, 1}}, {Card(2), Card(3)}, 7.5, 12},
        {"6.50 counts as 6", {{0, 1}}, {Card(2), Card(3)}, 6.5, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh state for each case: the first case's code in row 1 would otherwise still bind the
        // second, which sets row 0 only.
        SetUp();
        // Three half bets: 10 pays 15. 7.5 is rounded to 8 and pays 12, 6.5 to 6 and pays 9.
        Rule(0, c.conditions, 3);
        Hand(c.cards, Currency::FromDouble(c.bet));
        EXPECT_EQ(Pay(), Currency::FromDouble(c.pays));
    }
}

TEST_F(BonusTest, PayoutFlags) {
    Rule(0, {{0, 1}}, 2, 5);
    game.PlayerBonuses.Payout(0, 2, 0) = -1;  // only on a winning hand
    Hand({Card(2), Card(3)}, Currency(10));
    EXPECT_EQ(Pay(QStringLiteral(" Lose ")), Currency{});
    EXPECT_EQ(Pay(QStringLiteral(" Win ")), Currency(15));
    // A seat that has split: the rule pays there only when its split flag is -1 (1 does not count).
    game.MoneyTable[24][BlackjackBonus] = Currency{};
    // A card in the first slot of hand 25 makes seat 4 count as split.
    LayCards(250, {Card(8)});
    game.PlayerBonuses.Payout(0, 1, 0) = 1;
    EXPECT_EQ(Pay(), Currency{});
    game.PlayerBonuses.Payout(0, 1, 0) = -1;
    EXPECT_EQ(Pay(), Currency(15));
}

TEST_F(BonusTest, SpanishSetOnlyWithItsRule) {
    // The last index picks the bonus set. This rule has a fixed amount and no multiple, so it pays
    // 7 whatever the bet.
    game.PlayerBonuses.Payout(0, 0, 1) = -1;
    game.PlayerBonuses.PayAmount(0, 1, 1) = 7;
    Hand({Card(2), Card(3)}, Currency(10));
    game.ActiveBonusSet = 0;
    EXPECT_EQ(Pay(), Currency{});
    game.ActiveBonusSet = 1;
    EXPECT_EQ(Pay(), Currency(7));
}

TEST_F(BonusTest, ShippedTemplatePaysTheCommonBonuses) {
    QFile f((dmbj::BuildShareFolder() + QStringLiteral("/bon.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), BonusRecord::Size);
    game.PlayerBonuses = DecodeRecord<BonusRecord>(bytes);
    Hand({Card(2), Card(3), Card(4), Card(2, 1), Card(10)}, Currency(10));  // a five-card 21
    game.ActiveBonusSet = 0;
    EXPECT_EQ(Pay(), Currency(5));
    game.MoneyTable[24][BlackjackBonus] = Currency{};
    Hand({Card(6, 2), Card(7, 2), Card(8, 2)}, Currency(10));  // suited 6-7-8 under the Spanish tables: 2:1
    // The previous hand had five cards; its last two, in slots 243 and 244, must go or this would
    // be no three-card hand.
    for (int slot = 243; slot < 250; ++slot) LayCards(slot, {0});
    game.ActiveBonusSet = 1;
    EXPECT_EQ(Pay(), Currency(10));
}

}  // namespace
}  // namespace dmbj::test
