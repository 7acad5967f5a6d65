// A long hand gathered off the Lifelike tables, on the real table window (built offscreen from the shipped
// pictures), watched frame by frame: the felt is bare where its cards lay once the card has flown to the tray,
// and the dealer's cards the hand climbed over stay as the dealer laid them.
#include <QRegion>

#include "play/RoundHarness.h"
#include "platform/Gdi.h"
#include "platform/TableScreen.h"
#include "presentation/HandRemoval.h"
#include "round/DealPhase.h"
#include "round/Timers.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

struct Table {
    int format, size;
    const char* name;
};

// The Lifelike tables the setup window offers: six and seven seats on the standard felt, and the realistic table.
const Table Tables[] = {{0, 2, "Lifelike six seats, 1024"}, {0, 1, "Lifelike six seats, 800"},
                        {3, 1, "Lifelike seven seats, 800"}, {11, 2, "Lifelike seven-seat table, 1024"}};

class LifelikeGather : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        StopTableTimers();
        UseLoneUserTable();
        game.CurrentPlayer.AnimationSpeed = 10;
        game.CurrentPlayer.BurnCards = 0;
    }
    void TearDown() override {
        clock_->SetStuckHandler(nullptr);
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static const QImage& ScreenImage() { return TableWindow().Peek()->frmtableX->Screen().Image(); }

    // The user alone at seat 3 with a bet of 10; the first cards come by the deal phase's own two passes.
    bool DealTo(const Table& t, const std::vector<int>& shoe) {
        Options({OptLifelike, OptAnimateDealerCards});
        if (!TableWindowTest::Build(t.format, t.size) || !game.LifelikeActive) return false;
        game.Bankroll = Currency(500);
        SeatPlayers({{3, SpotState::Human, Currency(10)}});
        game.MoneyTable[18][BetKind::MainBet] = Currency(10);
        ScriptShoe(shoe);
        game.NewShoeDue = false;
        game.CutCardInShoe = true;
        PrepareDealerCardPlaces();
        StartRound();
        if (!DealFirstCards()) return false;
        SettleDealSideBets();
        OfferInsurance();
        DealerPeek();
        HandOff();
        return Waiting();
    }

    // Runs the check every millisecond of the round from now on.
    void EveryMillisecond(std::function<void()> check) {
        check_ = std::move(check);
        watching_ = true;
        tick_ = [this] {
            check_();
            if (watching_) clock_->After(0.001, tick_);
        };
        clock_->After(0.001, tick_);
    }
    void StopWatching() { watching_ = false; }

    // The pixels where the user's gathered cards lay (other cards' places left out) that differ from the clean
    // table.
    static int LeftOnTheFelt() {
        const QImage& img = ScreenImage();
        const QImage* clean = DcImage(game.TableBackgroundDC);
        QRegion area;
        for (int s = 180; s <= 189; ++s)
            if (SlotGoneFromTable(s)) area += QRect(game.CardPlace[s], QSize(game.CardWidth, game.CardHeight));
        for (int s = 0; s < state::CardSlotCount; ++s)
            if (game.CardValues[s] > 0 && !SlotGoneFromTable(s))
                area -= QRect(game.CardPlace[s] - QPoint(2, 2), QSize(game.CardWidth + 4, game.CardHeight + 4));
        int left = 0;
        for (const QRect& r : area)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    left += (img.pixel(x, y) & 0xFFFFFF) != (clean->pixel(x, y) & 0xFFFFFF);
        return left;
    }

    static int HandCards() {
        int n = 0;
        for (int s = 180; s <= 189; ++s) n += game.CardValues[s] > 0;
        return n;
    }

    void NextTable() {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetForTableWindow();
        SetUp();
    }

    std::function<void()> check_;
    std::function<void()> tick_;
    bool watching_ = false;
};

// Four aces and four twos, then a three: nine cards at a middle seat, climbing toward the dealer's row.
std::vector<int> LongHand(int dealerUp, int dealerHole, int last) {
    return {Card(1), dealerUp, Card(1, 1), dealerHole, Card(1, 2), Card(1, 3), Card(2), Card(2, 1),
            Card(2, 2), Card(2, 3), last, Card(9), Card(9, 1)};
}

TEST_F(LifelikeGather, TheFeltIsBareWhereTheGatheredCardsLay) {
    for (const Table& t : Tables) {
        SCOPED_TRACE(t.name);
        // The dealer stands on 17 over the user's 15 of nine cards: the hand loses and is gathered.
        ASSERT_TRUE(DealTo(t, LongHand(Card(7, 1), Card(10, 2), Card(3))));
        // The last frame in which the hand is off the table picture comes after its flight to the tray.
        int leftOver = -1, watched = 0, cards = 0;
        EveryMillisecond([&] {
            if (!SlotGoneFromTable(180)) return;
            if (watched == 0) cards = HandCards();
            leftOver = LeftOnTheFelt();
            ++watched;
        });
        Play("HHHHHHHS");
        StopWatching();
        ASSERT_EQ(cards, 9);
        EXPECT_GT(watched, 10) << "frames seen while the hand was off the table";
        EXPECT_EQ(leftOver, 0) << "pixels of the gathered cards left on the felt after the flight";
        NextTable();
    }
}

TEST_F(LifelikeGather, ABustedLongHandLeavesTheHoleCardFaceDown) {
    for (const Table& t : Tables) {
        SCOPED_TRACE(t.name);
        // A ten on twelve of eight cards busts before the dealer plays; the dealer shows a seven.
        ASSERT_TRUE(DealTo(t, LongHand(Card(7, 1), Card(10, 2), Card(10))));
        // The dealer's two cards as the deal left them: the up card over the hole card's right part, face down.
        const int left = std::min(game.CardPlace[31].x(), game.CardPlace[1].x());
        // (The dealer's cards are a few pixels narrower than the players'.)
        const int right = game.CardPlace[0].x() + game.CardWidth - 8;
        const QRect dealerRow(left, game.CardPlace[0].y(), right - left, game.CardHeight - 12);
        const QImage before = ScreenImage().copy(dealerRow);
        // The last frame with the hand off the table and the hole card not yet turned: the flight is over.
        QImage after;
        int cards = 0;
        EveryMillisecond([&] {
            if (!SlotGoneFromTable(180) || game.SlotFace[1] != 0) return;
            if (after.isNull()) cards = HandCards();
            after = ScreenImage().copy(dealerRow);
        });
        Play("HHHHHHHH");
        StopWatching();
        ASSERT_EQ(cards, 9);
        ASSERT_FALSE(after.isNull()) << "the busted hand was not gathered before the dealer played";
        EXPECT_EQ(after, before) << "the dealer's cards as they lay before the bust";
        NextTable();
    }
}

}  // namespace
}  // namespace dmbj::test
