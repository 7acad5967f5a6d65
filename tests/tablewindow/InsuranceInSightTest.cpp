// The insurance a new player stakes on the real table window at 800 x 600 stays in sight while the hand is played:
// the dealer checks his hole card only after the hands (no peek), so the chips lie on the insurance line while the
// player hits, and the cards the hand takes climb up over that line. Once taken off the line (lost at the peek) the
// stake leaves behind neither chips nor bare felt: the line and the cards it lay on are as they were before it.
#include <QCoreApplication>
#include <functional>
#include <vector>

#include "geometry/TableWindow.h"
#include "input/MouseTableFixture.h"
#include "platform/Random.h"
#include "platform/TableScreen.h"
#include "play/PlayButtons.h"
#include "presentation/CardDrawing.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/Pictures.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"

namespace dmbj::test {
namespace {

struct InsuredTable {
    const char* name;
    int picture;  // the setup window's table mode
};

void PrintTo(const InsuredTable& c, std::ostream* os) { *os << c.name; }

class InsuranceInSight : public NewPlayerTest, public ::testing::WithParamInterface<InsuredTable> {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static QImage Screen() { return W().frmtableX->Screen().Image().copy(); }
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
};

struct TableSize {
    int width, height;
};

void PrintTo(const TableSize& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class InsuranceInSightThreeSpots : public NewPlayerTest, public ::testing::WithParamInterface<TableSize> {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static QImage Screen() { return W().frmtableX->Screen().Image().copy(); }
    static void Key(char c) { TypeKey(W().focusWidget() ? *W().focusWidget() : W(), c); }
};

// The player bets the minimum and gets 2 and 3 against the dealer's ace, insures by key and hits twice. The pixels
// the insurance chips made on the felt as they were staked are still those on the screen after each hit card has
// been laid over the place where they lie.
TEST_P(InsuranceInSight, HitCardsLeaveTheStakeInSight) {
    SeedRandom(20261214);
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, GetParam().picture, 1));
    game.CurrentPlayer.BurnCards = 0;
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    SetOption(OptInsurance, true);
    SetOption(OptDealerPeeksOnAce, false);
    SetOption(OptConfirmOddPlays, false);
    const int spot = game.UserSpot1;
    Key('b');
    ASSERT_GT(game.MoneyTable[spot][BetKind::MainBet], Currency{});
    int seats = 0;
    for (int h = 6; h <= 42; h += 6)
        seats += game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{};
    // Every seat with a bet: 2 and 3; the dealer: an ace up and a five in the hole; then small cards.
    std::vector<int> codes(static_cast<std::size_t>(seats), 2);
    codes.push_back(1);
    codes.insert(codes.end(), static_cast<std::size_t>(seats), 3);
    codes.push_back(5 + 13);
    LayShoeInOrder(codes);

    QImage felt, insured;
    QRect stack;
    std::function<void()> watch = [&] {
        if (game.InsuranceOffered != 0) {
            felt = Screen();
            Key('y');
            insured = Screen();
            const int s = spot / 6;
            const int x = qRound(game.BetPlace[spot].x() + game.ChipWidth / 2.0);
            const int base = qRound(game.SeatSpotY[s] + game.ChipHeight / 2.0);
            stack = QRect(x, game.InsuranceStackY[spot], game.ChipWidth,
                          base + game.ChipHeight - game.InsuranceStackY[spot]);
            return;
        }
        if (game.CardValues[0] == 0 || game.RoundInProgress) clock_->After(0.05, watch);
    };
    clock_->After(0.05, watch);
    Key('g');
    ASSERT_FALSE(insured.isNull()) << "no insurance offer";
    ASSERT_GT(game.MoneyTable[spot][BetKind::Insurance], Currency{});
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Hit));

    // The stake's own pixels: where the felt changed as it was put down.
    std::vector<QPoint> chips;
    for (int y = stack.top(); y <= stack.bottom(); ++y)
        for (int x = stack.left(); x <= stack.right(); ++x)
            if (felt.pixel(x, y) != insured.pixel(x, y)) chips.emplace_back(x, y);
    ASSERT_GT(chips.size(), 100u) << "no insurance chips drawn";

    bool covered = false;
    for (int hit = 1; hit <= 2; ++hit) {
        Key('h');
        const int slot = spot * 10 + 1 + hit;
        ASSERT_GT(game.CardValues[slot], 0) << "hit " << hit;
        // The card lies where the chips do: without them drawn again it would hide them.
        covered = covered || CardPictureAt(slot, game.CardPlace[slot]).Rect.intersects(stack);
        const QImage now = Screen();
        int shown = 0;
        for (const QPoint& p : chips) shown += now.pixel(p) == insured.pixel(p);
        // The marker over the hand in play may reach the stack's edge.
        EXPECT_GE(shown * 10, static_cast<int>(chips.size()) * 9)
            << "after hit " << hit << " only " << shown << " of the stake's " << chips.size() << " pixels show";
        KeepPicture(now, QStringLiteral("insurance-in-sight-%1-hit%2.png").arg(GetParam().name).arg(hit));
    }
    EXPECT_TRUE(covered) << "no hit card reached the insurance line";
    EXPECT_GT(game.MoneyTable[spot][BetKind::Insurance], Currency{}) << "the stake left the table during the hits";
}

// Three spots at the classic six-seat table, all insured by the Y key under the dealer's ace; the dealer looks under
// the ace and has no blackjack, and the peek takes the three stakes off the insurance line. Where a stake lay over its
// spot's cards, the cards show whole again: every pixel of the three spots' cards on the screen is as it was at the
// offer, before the stakes were laid.
TEST_P(InsuranceInSightThreeSpots, TakenStakesLeaveTheCardsUnderThemWhole) {
    const TableSize size = GetParam();
    SeedRandom(20261214);
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, size.width, size.height, 0, 1));
    game.CurrentPlayer.UserSpots = 3;
    ASSERT_TRUE(SavePlayerRecord());
    EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartStoredPlayer(data_, size.width, size.height));
    ASSERT_EQ(game.TableWidth, size.width);
    ASSERT_TRUE(GetOption(OptDealerPeeksOnAce));
    game.CurrentPlayer.BurnCards = 0;
    SetOption(OptConfirmOddPlays, false);
    const std::vector<int> spots{game.UserSpot1, game.UserSpot2, game.UserSpot3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_GE(spots[i], 6) << "spot " << i + 1;
        Key(static_cast<char>('1' + i));
        Key('b');
        ASSERT_GT(game.MoneyTable[spots[i]][BetKind::MainBet], Currency{}) << "spot " << i + 1;
    }
    // Every seat with a bet: 10-8; the dealer: an ace over a seven.
    std::vector<int> codes;
    for (int pass = 0; pass < 2; ++pass) {
        for (int h = 6; h <= 42; h += 6)
            if (game.HandOwner[h] != SpotState::Empty && game.MoneyTable[h][BetKind::MainBet] > Currency{})
                codes.push_back(pass == 0 ? 10 : 8);
        codes.push_back(pass == 0 ? 1 : 7);
    }
    LayShoeInOrder(codes);

    QImage offer;
    std::function<void()> watch = [&] {
        if (game.InsuranceOffered != 0) {
            offer = Screen();
            Key('y');
            return;
        }
        if (game.RoundInProgress || game.CardValues[0] == 0) clock_->After(0.05, watch);
    };
    clock_->After(0.05, watch);
    Key('g');
    ASSERT_FALSE(offer.isNull()) << "no insurance offer";
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Stand)) << "the hands wait for their play";
    bool staked = true;
    for (int spot : spots) staked = staked && game.HandLog[spot].Insurance == 'L';
    ASSERT_TRUE(staked) << "every spot was insured, and the insurance lost at the peek";
    const QImage now = Screen();
    KeepPicture(now, QStringLiteral("insurance-taken-three-spots-%1.png").arg(size.width));
    for (int i = 0; i < 3; ++i) {
        int differing = 0, pixels = 0;
        for (int slot = spots[i] * 10; slot <= spots[i] * 10 + 1; ++slot) {
            const QRect card = CardPictureAt(slot, game.CardPlace[slot]).Rect & now.rect();
            for (int y = card.top(); y <= card.bottom(); ++y)
                for (int x = card.left(); x <= card.right(); ++x) {
                    ++pixels;
                    differing += now.pixel(x, y) != offer.pixel(x, y);
                }
        }
        ASSERT_GT(pixels, 0);
        EXPECT_EQ(differing, 0) << "spot " << i + 1 << ": " << differing << " of its cards' " << pixels
                                << " pixels are not as they were at the offer";
    }
}

class SideBetBesideTheStake : public MouseTableTest {};

// A $1 sevens bet lies in its circle (it stays up during the hand) when the player insures his $5 with a click on
// the status box; the dealer looks under his ace and has no blackjack. The stake taken off the insurance line leaves
// the line as it was at the offer, before it was laid; the sevens chip keeps its circle.
TEST_F(SideBetBesideTheStake, TheTakenStakeLeavesTheLineAndTheSideBetStays) {
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    Set(OptSevensSideBet);
    game.Bankroll = Currency(1007);
    UpdateChipRack(-1, 0);
    CarryChips(2, 1, BoxPoint(Spot));
    const QPointF circle(game.SideBetAX[1], game.SideBetY[1]);
    CarryChips(1, 1, circle);
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    ASSERT_EQ(game.MoneyTable[Spot][SideBetA], Currency(1));
    ScriptShoe({Code(10), Code(1), Code(8), Code(7), Code(2), Code(2), Code(2)});
    const auto screen = [] { return W().frmtableX->Screen().Image().copy(); };
    QImage offer, insured;
    clock->After(0.05, [&] {
        ASSERT_NE(game.InsuranceOffered, 0);
        offer = screen();
        ClickOn(*W().statbox);
        insured = screen();
    });
    Deal();
    ASSERT_FALSE(insured.isNull()) << "no insurance offer";
    ASSERT_EQ(game.HandLog[Spot].Insurance, 'L') << "the stake was laid and lost at the peek";
    ASSERT_TRUE(Waiting());
    const QImage now = screen();
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const int x = qRound(game.BetPlace[Spot].x() + cw / 2.0), base = qRound(game.SeatSpotY[Spot / 6] + ch / 2.0);
    const QRect stack(x, game.InsuranceStackY[Spot], cw, base + ch - game.InsuranceStackY[Spot]);
    // The arrow over the hand in turn may stand where the stack lay.
    const QRect arrow(game.MarkerX, game.MarkerY, game.MarkerSize, game.MarkerSize);
    int laid = 0, left = 0;
    for (int y = stack.top(); y <= stack.bottom(); ++y)
        for (int i = stack.left(); i <= stack.right(); ++i) {
            laid += insured.pixel(i, y) != offer.pixel(i, y);
            left += !arrow.contains(i, y) && now.pixel(i, y) != offer.pixel(i, y);
        }
    ASSERT_GT(laid, 100) << "no stake drawn on the line";
    EXPECT_EQ(left, 0) << left << " pixels of the taken stake are left on the line";
    const QRect sevens(qRound(game.SideBetAX[1] - cw / 2.0), qRound(game.SideBetY[1] - ch / 2.0), cw, ch);
    int changed = 0;
    for (int y = sevens.top(); y <= sevens.bottom(); ++y)
        for (int i = sevens.left(); i <= sevens.right(); ++i) changed += now.pixel(i, y) != insured.pixel(i, y);
    EXPECT_EQ(changed, 0) << "the sevens chip's circle changed when the stake was taken";
}

INSTANTIATE_TEST_SUITE_P(Sizes, InsuranceInSightThreeSpots, ::testing::Values(TableSize{800, 600}, TableSize{640, 480}),
                         [](const ::testing::TestParamInfo<TableSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(Tables, InsuranceInSight,
                         ::testing::Values(InsuredTable{"ClassicSixSeats", 0}, InsuredTable{"LifelikeSixSeats", 9}),
                         [](const ::testing::TestParamInfo<InsuredTable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj::test
