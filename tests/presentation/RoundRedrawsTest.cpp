// What the table shows after the steps of a round that draw over earlier pictures, on the real table window built
// offscreen from the shipped pictures: the outcome label laid again over a settled hand's redrawn cards, split hands
// that a hit card covers, a tossed hand redrawn in place, the Heads-Up row of burn cards, a Multi-Action dealer hand
// after the first, side bets settled beside the cards, the sevens bet's word and the chip-count panel's size.
#include <functional>
#include <map>

#include "play/RoundHarness.h"
#include "platform/Controls3D.h"
#include "platform/TableScreen.h"
#include "play/Settlement.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/TableControls.h"
#include "round/DealPhase.h"
#include "round/Shoe.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class RoundRedraws : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        StopTableTimers();
        UseLoneUserTable();
        Options({OptSoundOn, OptWaveSounds});
    }
    void TearDown() override {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void BuildTable(int format, int size) {
        ASSERT_TRUE(TableWindowTest::Build(format, size));
        ASSERT_TRUE(TableGraphicsAttached());
    }

    static const QImage& ScreenImage() { return TableWindow().Peek()->frmtableX->Screen().Image(); }
    static QRect CardRect(int slot) {
        const QPoint at = game.CardPlace[static_cast<std::size_t>(slot)];
        return {at.x(), at.y(), game.CardWidth, game.CardHeight};
    }

    HookedSoundSink sound_;
};

// A lost hand that stays on the table (the settled hands are swept at the end of the round) has its cards drawn
// again; the " Lose " label lies on them when the lost chips go to the house.
TEST_F(RoundRedraws, ASettledHandKeepsItsLabelOverItsRedrawnCards) {
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        BuildTable(3, size);
        game.CurrentPlayer.Block5914 = -1;
        game.Bankroll = Currency(200);
        SeatPlayers({{3, SpotState::Human, Currency(10)}});
        // The user's 17 against the dealer's 19.
        ScriptShoe({Card(10), Card(9), Card(7, 2), Card(10, 1)});
        PrepareDealerCardPlaces();
        QImage atLoss;
        sound_.hook = [&](const QString& name) {
            if (name == QLatin1String("chipin2.wav") && atLoss.isNull()) atLoss = ScreenImage().copy();
        };
        Deal();
        Play("S");
        sound_.hook = nullptr;
        ASSERT_FALSE(atLoss.isNull()) << "no lost chips went to the house";
        ASSERT_GT(game.OutcomeLabelX, 0);
        const QImage* art = DcImage(game.PipImageDC);
        ASSERT_NE(art, nullptr);
        const int lx = game.OutcomeLabelX, ly = game.OutcomeLabelY;
        int same = 0, checked = 0;
        for (int j = 1; j < game.OutcomeArtWidth - 1; j += 3)
            for (int i = 1; i < game.OutcomeArtHeight - 2; i += 3, ++checked)
                same += atLoss.pixel(lx + i, ly + j) == art->pixel(game.OutcomeArtRow + i, game.OutcomeArtBase + j);
        EXPECT_EQ(same, checked) << "the label lies on the cards";
    }
}

// After two splits the hands of the seat overlap; a hit on the first hand lays its card over them, and they are
// drawn again over it: drawing them once more changes nothing on the screen.
TEST_F(RoundRedraws, AHitAfterTwoSplitsLeavesTheOtherSplitHandsOnTop) {
    Options({OptSoundOn, OptWaveSounds, OptResplitToFourHands});
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        BuildTable(3, size);
        game.Bankroll = Currency(500);
        SeatPlayers({{3, SpotState::Human, Currency(10)}});
        // Eights for the user, a six up; the first hand gets another eight, is split again, then a two and a three.
        ScriptShoe({Card(8), Card(6), Card(8, 1), Card(10, 1), Card(8, 2), Card(8, 3), Card(2), Card(3), Card(4)});
        PrepareDealerCardPlaces();
        Deal();
        ASSERT_TRUE(Waiting());
        CmdSplitClick();
        ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Split)) << "the eights can be split again";
        CmdSplitClick();
        ASSERT_EQ(game.SplitCount, 2);
        ASSERT_EQ(game.CurrentHand, 18);
        CmdHitClick();
        ASSERT_EQ(game.CurrentHand, 18);
        const QImage afterHit = ScreenImage().copy();
        int later = 0;
        for (int slot = game.NextCardSlot; slot <= 239; ++slot)
            if (game.CardValues[static_cast<std::size_t>(slot)] > 0) {
                DrawCardAtSlot(slot, game.TableCards[static_cast<std::size_t>(slot)], 1);
                ++later;
            }
        ASSERT_GE(later, 2);
        EXPECT_EQ(ScreenImage(), afterHit);
        Play("");
    }
}

// A face-down hand is tossed face up after the other cards; drawing the spot again later (a Bust Out bet settled)
// lays every card where it lies and none a second time at its first place.
TEST_F(RoundRedraws, ATossedHandIsRedrawnWhereItLies) {
    Options({OptSoundOn, OptWaveSounds, OptCardsFaceDown});
    BuildTable(3, 1);
    game.Bankroll = Currency(200);
    SeatPlayers({{3, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(10), Card(9), Card(7, 2), Card(10, 1)});
    PrepareDealerCardPlaces();
    Deal();
    ASSERT_TRUE(Waiting());
    // The user's cards lie face down, as a face-down game deals them.
    DrawCardAtSlot(180, game.TableCards[180], 0);
    DrawCardAtSlot(181, game.TableCards[181], 0);
    game.CurrentHand = 18;
    game.CurrentSeat = 3;
    TurnUpHandCards(180, QStringLiteral("UO"));
    const QImage tossed = ScreenImage().copy();
    EXPECT_NE(tossed.copy(CardRect(180)), tossed.copy(CardRect(183))) << "the cards left their first places";
    RedrawHand(18);
    // The hand's room: every card place of the spot (the money label under it follows the rack's colour).
    QRect room;
    for (int slot = 180; slot <= 189; ++slot) room |= CardRect(slot);
    EXPECT_EQ(ScreenImage().copy(room), tossed.copy(room));
    Play("S");
}

// A Multi-Action dealer hand after the first starts on the same up card: before its first card comes, the dealer's
// row shows the up card alone, the first hand's other cards gone from the felt.
TEST_F(RoundRedraws, TheNextMultiActionDealerHandStartsFromTheUpCardAlone) {
    Options({OptSoundOn, OptWaveSounds, OptMultiAction});
    BuildTable(6, 1);
    const QImage clean = ScreenImage().copy();
    game.DealDelay = 0.2f;
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    game.MoneyTable[24][Box2MainBet] = Currency(10);
    game.MoneyTable[24][Box3MainBet] = Currency(10);
    game.Bankroll -= Currency(20);
    // The user's 19 against a ten up: 10, 2, 5 (17); then 10, 9 and 10, ace.
    ScriptShoe({Card(10), Card(10, 1), Card(9), Card(2), Card(5), Card(9, 1), Card(1)});
    // The table as it stands while each dealer hand is announced, before the hand's first card.
    std::map<int, QImage> announced;
    QRect first, second;  // the first dealer hand's second and third cards
    std::function<void()> watch = [&] {
        if (game.SettlingDealerHand == 1 && game.CardValues[2] > 0) {
            first = CardRect(1);
            second = CardRect(2);
        }
        const int n = game.SettlingDealerHand;
        const QString title = n == 2 ? QStringLiteral("Dealer's 2nd Hand") : QStringLiteral("Dealer's 3rd Hand");
        if (n >= 2 && game.StatusText == title && !announced.count(n)) {
            EXPECT_EQ(game.CardValues[1], 0) << n;
            announced[n] = ScreenImage().copy();
        }
        if (game.RoundInProgress || n == 0) clock_->After(0.01, watch);
    };
    clock_->After(0.01, watch);
    Deal();
    Play("S");
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_FALSE(second.isEmpty()) << "the first dealer hand drew a third card";
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(announced.count(n));
        const QImage& at = announced[n];
        // Where the first hand's cards lay right of the up card, the felt is bare again.
        for (const QRect& card : {first, second}) {
            const QRect strip(card.right() - 8, card.top() + game.CardHeight / 4, 6, game.CardHeight / 2);
            EXPECT_EQ(at.copy(strip), clean.copy(strip));
        }
        EXPECT_NE(at.copy(CardRect(0)), clean.copy(CardRect(0))) << "the up card stays";
    }
}

// The Heads-Up row of burn cards runs along the top edge and goes under the control strip from its fourth card.
TEST_F(RoundRedraws, HeadsUpBurnCardsPastTheThirdGoUnderTheStrip) {
    Options({OptSoundOn, OptWaveSounds, OptShowBurnCards, OptHeadsUp});
    BuildTable(0, 5);
    ScriptShoe({Card(2), Card(3), Card(4), Card(5), Card(6)});
    const QImage before = ScreenImage().copy();
    DealBurnCards(5);
    const int strip = static_cast<int>(RoundHalfEven(TableTargets().StripScaleHeight));
    EXPECT_EQ(game.CardPlace[41].y(), 3);
    EXPECT_EQ(game.CardPlace[42].y(), 3);
    EXPECT_EQ(game.CardPlace[43].y(), strip + 3);
    EXPECT_EQ(game.CardPlace[44].y(), strip + 3);
    const QRect row(game.CardPlace[40].x(), 3, 5 * (game.CardWidth + 5), game.CardHeight + strip);
    EXPECT_EQ(ScreenImage().copy(row.intersected(ScreenImage().rect())),
              before.copy(row.intersected(ScreenImage().rect())));
}

// On a Heads-Up table the label over the rack tells the Heads-Up seat's bet, whatever other spot the user holds.
TEST_F(RoundRedraws, TheHeadsUpLabelTellsTheBetInPlay) {
    Options({OptSoundOn, OptWaveSounds, OptHeadsUp});
    BuildTable(0, 5);
    game.HandOwner[18] = SpotState::Human;
    game.MoneyTable[18][MainBet] = Currency(25);
    game.HandOwner[24] = SpotState::Human;
    DrawSpotBets(-1, 0);
    EXPECT_EQ(game.SeatBetTotal, Currency(25));
    const QRect label(game.RackX - 40, game.RackY - 28, 200, game.ChipHeight);
    const QImage shown = ScreenImage().copy(label);
    game.MoneyTable[18][MainBet] = Currency{};
    DrawSpotBets(-1, 0);
    EXPECT_NE(ScreenImage().copy(label), shown) << "the label follows the bet";
}

// On a Lifelike table the user's spots are laid out afresh at the deal: the chips leave the place they lay at and
// lie at the new one.
TEST_F(RoundRedraws, TheLifelikeReLayoutMovesTheChipsAlong) {
    Options({OptSoundOn, OptWaveSounds, OptLifelike});
    BuildTable(3, 2);
    const int spot = game.UserSpot1;
    ASSERT_GE(spot, 6);
    const QImage clean = ScreenImage().copy();
    const QPoint place = game.BetPlace[static_cast<std::size_t>(spot)];
    // The chips lie where the spot was before its new layout: a little to the left of its place.
    game.BetPlace[static_cast<std::size_t>(spot)] = place - QPoint(3 * game.ChipWidth, 0);
    game.MoneyTable[spot][MainBet] = Currency(25);
    DrawSpotBets(spot, 0);
    const QRect old(place.x() - 2 * game.ChipWidth, place.y(), game.ChipWidth, game.ChipHeight);
    ASSERT_NE(ScreenImage().copy(old), clean.copy(old)) << "the chips lie at the old place";
    RedrawUserSpots();
    EXPECT_EQ(game.BetPlace[static_cast<std::size_t>(spot)], place);
    EXPECT_EQ(ScreenImage().copy(old), clean.copy(old)) << "nothing left at the old place";
    const QRect now(place.x() + game.ChipWidth, place.y(), game.ChipWidth, game.ChipHeight);
    EXPECT_NE(ScreenImage().copy(now), clean.copy(now)) << "the chips at the new place";
    EXPECT_EQ(game.MoneyTable[spot][MainBet], Currency(25));
}

// An Over 13 bet settled at the deal on a six-seat table: its circle's chips come and go beside the spot's cards,
// which are drawn again over them: drawing the cards once more changes nothing.
TEST_F(RoundRedraws, SideBetsSettledAtTheDealLeaveTheCardsOnTop) {
    Options({OptSoundOn, OptWaveSounds, OptOverUnder13});
    BuildTable(0, 1);
    const int spot = game.UserSpot1;
    ASSERT_GE(spot, 6);
    ASSERT_EQ(game.SeatCount, 6);
    game.Bankroll = Currency(100);
    const int s = spot * 10;
    const int cards[][2] = {{s, Card(10)}, {s + 1, Card(8, 1)}, {0, Card(9, 2)}};
    for (const auto& [slot, code] : cards) {
        game.TableCards[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
        game.CardValues[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(std::min(10, (code - 1) % 13 + 1));
        DrawCardAtSlot(slot, code, 1);
    }
    game.MoneyTable[spot][SideBetB] = Currency(5);
    DrawSpotBets(spot, 0);
    SettleDealSideBets();
    EXPECT_EQ(game.Bankroll, Currency(110)) << "the Over 13 bet won even money";
    const QImage settled = ScreenImage().copy();
    DrawCardAtSlot(s + 1, game.TableCards[static_cast<std::size_t>(s + 1)], 1);
    EXPECT_EQ(ScreenImage().copy(CardRect(s + 1)), settled.copy(CardRect(s + 1)));
}

// On the realistic and Lifelike tables the first side-bet circle lies against the spot's two cards: an Under 13
// bet settled at the deal, won or lost, leaves both cards whole on top of where its chips came and went.
TEST_F(RoundRedraws, SideBetsSettledAtTheDealLeaveBothCardsOnTopOfRealisticTables) {
    struct Case {
        const char* what;
        int format;
        bool lifelike;
        int second;  // the spot's second card: a 2 makes 12 (the bet wins), an 8 makes 18 (it loses)
        Currency bankroll;  // after the settlement: 100 before the bet of 5
    };
    const Case cases[] = {
        {"realistic table, won", 12, false, 2, Currency(105)},
        {"realistic table, lost", 12, false, 8, Currency(95)},
        {"Lifelike table, won", 3, true, 2, Currency(105)},
        {"Lifelike table, lost", 3, true, 8, Currency(95)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Options({OptSoundOn, OptWaveSounds, OptOverUnder13});
        SetOption(OptLifelike, c.lifelike);
        BuildTable(c.format, 1);
        ASSERT_TRUE(game.RealisticTable || game.LifelikeOnStandard);
        const int spot = game.UserSpot1;
        ASSERT_GE(spot, 6);
        game.Bankroll = Currency(100);
        const int s = spot * 10;
        const int cards[][2] = {{s, Card(10)}, {s + 1, Card(c.second, 1)}, {0, Card(9, 2)}};
        for (const auto& [slot, code] : cards) {
            game.TableCards[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
            game.CardValues[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(std::min(10, (code - 1) % 13 + 1));
            game.SlotFace[static_cast<std::size_t>(slot)] = 1;
            DrawCardAtSlot(slot, code, 1);
        }
        game.MoneyTable[spot][SideBetA] = Currency(5);
        game.Bankroll -= Currency(5);
        DrawSpotBets(spot, 0);
        SettleDealSideBets();
        EXPECT_EQ(game.Bankroll, c.bankroll);
        EXPECT_EQ(game.MoneyTable[spot][SideBetA], Currency{});
        const QImage settled = ScreenImage().copy();
        DrawCardAtSlot(s, game.TableCards[static_cast<std::size_t>(s)], 1);
        DrawCardAtSlot(s + 1, game.TableCards[static_cast<std::size_t>(s + 1)], 1);
        EXPECT_EQ(ScreenImage().copy(CardRect(s)), settled.copy(CardRect(s)));
        EXPECT_EQ(ScreenImage().copy(CardRect(s + 1)), settled.copy(CardRect(s + 1)));
        for (int slot : {s, s + 1, 0}) {
            game.TableCards[static_cast<std::size_t>(slot)] = game.CardValues[static_cast<std::size_t>(slot)] = 0;
        }
    }
}

// The sevens bet shows "Win" or "Lose" beside its circle in the chip text colour.
TEST_F(RoundRedraws, TheSevensBetShowsItsOutcome) {
    struct Case {
        const char* name;
        int firstCard;
        Currency bankrollAfter;
    };
    const Case cases[] = {{"a seven first: won 3 to 1", Card(7), Currency(120)},
                          {"no seven: lost", Card(5), Currency(100)}};
    Options({OptSoundOn, OptWaveSounds, OptSevensSideBet});
    BuildTable(3, 1);
    game.CurrentPlayer.ChipTextColor = static_cast<std::int32_t>(RGB(255, 0, 255));
    const int spot = game.UserSpot1;
    ASSERT_GE(spot, 6);
    ASSERT_GT(game.SideBetAX[1], 0);
    game.PayoffDelay = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Bankroll = Currency(100);
        game.CardValues[spot * 10] = 7;
        game.TableCards[spot * 10] = static_cast<std::int16_t>(c.firstCard);
        game.TableCards[spot * 10 + 1] = static_cast<std::int16_t>(Card(5, 1));
        game.MoneyTable[spot][SideBetA] = Currency(5);
        game.CurrentHand = spot;
        game.CurrentPlayer.ChipTextColor = static_cast<std::int32_t>(RGB(255, 0, 255));
        QImage shown;
        clock_->OnNextEvents([&] { shown = ScreenImage().copy(); });
        SettleSevensSideBet();
        ASSERT_FALSE(shown.isNull());
        const double scale = static_cast<double>(game.TableScaleNum) / game.TableScaleDen;
        const QRect word(static_cast<int>(game.SideBetAX[1] - 16 * scale), game.SideBetY[1] + game.ChipHeight / 2,
                         static_cast<int>(40 * scale), game.ChipHeight);
        int lettered = 0;
        for (int y = word.top(); y <= word.bottom(); ++y)
            for (int x = word.left(); x <= word.right(); ++x) lettered += shown.pixel(x, y) == qRgb(255, 0, 255);
        EXPECT_GT(lettered, 8);
        EXPECT_EQ(game.Bankroll, c.bankrollAfter);
    }
}

// The chip count over the rack is a square two thirds of a chip wide, in the large font of the table's size.
TEST_F(RoundRedraws, TheChipCountPanelGrowsWithTheTable) {
    for (int size : {1, 2, 5}) {
        SCOPED_TRACE(size);
        BuildTable(3, size);
        Panel3D* panel = TableControls().pnlnum;
        ASSERT_NE(panel, nullptr);
        const QRect r = panel->PixelRect();
        EXPECT_NEAR(r.width(), game.ChipWidth * 0.67, 1.0);
        EXPECT_NEAR(r.height(), game.ChipWidth * 0.67, 1.0);
        EXPECT_EQ(panel->FontSize(), game.LargeFontSize);
    }
}

}  // namespace
}  // namespace dmbj::test
