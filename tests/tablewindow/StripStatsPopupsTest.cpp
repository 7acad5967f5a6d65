// The control strip's statistics popups as a new player opens them at the table: the pointer rested on a tool
// opens its panel, again after a visit to the table; and the Tray panel's counts and discards agree with each
// other over a shoe's last round, its shuffle and the new shoe.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <functional>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Grid.h"
#include "platform/Toolbar.h"
#include "round/Shoe.h"
#include "shared/GameState.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

enum DiscardRow { RemainingDecks = 1, RunningCount = 2, TensRow = 18, TenValued = 22, DiscardCards = 23 };
constexpr int ShoeCardsRow = 15;

class StripStatsPopups : public test::NewPlayerTest {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        // A new player at the seven-seat table on a 1024 x 768 screen: six decks, computer players beside.
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, 3, 1));
        ASSERT_EQ(game.DecksInPlay, 6);
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static PopupPanelControls& Popups() { return *PopupPanelsOf(&W()); }
    static QWidget* ToolWidget(const char* name) {
        Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
        auto* bar = qobject_cast<QToolBar*>(strip.Widget());
        return bar ? bar->widgetForAction(strip.Tools(QString::fromLatin1(name)).Action()) : nullptr;
    }
    // The pointer comes onto a tool of the strip from outside the bar.
    static void RestOn(const char* tool) {
        QWidget* w = ToolWidget(tool);
        ASSERT_NE(w, nullptr) << tool;
        const QPointF middle(w->width() / 2.0, w->height() / 2.0);
        QEnterEvent enter(middle, middle, w->mapToGlobal(middle));
        QCoreApplication::sendEvent(w, &enter);
        QCoreApplication::processEvents();
    }
    // ... and leaves the bar down onto the felt, moving over it.
    static void OntoTheFelt() {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(ToolWidget("Tray"), &leave);
        QCoreApplication::sendEvent(W().BBar, &leave);
        QWidget* table = W().frmtableX;
        const QPointF felt(game.TableWidth / 2.0, game.TableHeight / 2.0);
        QMouseEvent move(QEvent::MouseMove, felt, table->mapToGlobal(felt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table, &move);
    }
    static bool Shown(int panel) { return Popups().pnlPeekN(panel).isVisibleTo(&W()); }
    static std::string Cell(int panel, int row) { return Popups().GN(panel).TextMatrix(row, 1).trimmed().toStdString(); }

    static void Letter(char c) { test::TypeKey(W(), c); }

    std::function<void()> watch_;
};

TEST_F(StripStatsPopups, AToolRestedOnAgainAfterTheFeltOpensItsPanelAgain) {
    for (const char* tool : {"Tray", "Shoe"}) {
        SCOPED_TRACE(tool);
        const int panel = tool[0] == 'T' ? 3 : 0;
        RestOn(tool);
        ASSERT_TRUE(Shown(panel));
        OntoTheFelt();
        ASSERT_FALSE(Shown(panel));
        RestOn(tool);
        EXPECT_TRUE(Shown(panel));
        OntoTheFelt();
    }
}

TEST_F(StripStatsPopups, TheTrayPanelAgreesWithTheCountOverTheShoesLastRoundAndItsShuffle) {
    // The shoe in plain order, dealt up to a few cards before the cut card; the cards the round takes are tens
    // (swapped with tens of the part already dealt), so each counts -1 and every hand stands on 20.
    const int size = game.CardsPerDeck * game.DecksInPlay;
    for (int i = 0; i < size; ++i) game.ShoeCards[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 52 + 1);
    const auto isTen = [](int code) { return (code - 1) % 13 + 1 >= 10; };
    const int dealt = CutCardLimit() - 8;
    for (int i = dealt, j = 0; i < dealt + 24; ++i) {
        if (isTen(game.ShoeCards[static_cast<std::size_t>(i)])) continue;
        while (!isTen(game.ShoeCards[static_cast<std::size_t>(j)])) ASSERT_LT(++j, dealt);
        std::swap(game.ShoeCards[static_cast<std::size_t>(i)], game.ShoeCards[static_cast<std::size_t>(j)]);
    }
    int tensGone = 0;
    for (int i = 0; i < dealt; ++i) {
        tensGone += isTen(game.ShoeCards[static_cast<std::size_t>(i)]);
        game.ShoeCards[static_cast<std::size_t>(i)] = 0;
    }
    game.CardsDealt = dealt;
    game.ShoeInOrder = true;
    game.CutCardInShoe = true;
    game.NewShoeDue = false;
    ASSERT_EQ(game.RunningCount, 0.0f);

    // What the Tray panel shows, opened afresh, at the two moments after the round: its end, while the computer
    // players bet for the next round (the cut card is out, the shuffle to come), and the shuffle's wait.
    struct Seen {
        bool taken = false;
        int cardsDealt = 0;
        std::string decks, count, tens, cards, shoeCards;
    } ended, shuffling;
    const auto look = [](Seen& s) {
        s.taken = true;
        s.cardsDealt = game.CardsDealt;
        OntoTheFelt();
        RestOn("Shoe");
        s.shoeCards = Cell(0, ShoeCardsRow);
        RestOn("Tray");
        s.decks = Cell(3, RemainingDecks);
        s.count = Cell(3, RunningCount);
        s.tens = Cell(3, TenValued);
        s.cards = Cell(3, DiscardCards);
        OntoTheFelt();
    };
    watch_ = [&] {
        if (!ended.taken && game.RoundEnding && game.BetPlacingPause) {
            EXPECT_TRUE(game.NewShoeDue);  // the cut card came out in this round
            look(ended);
        }
        if (!shuffling.taken && game.StatusText == QStringLiteral(" Shuffling ")) look(shuffling);
        if (game.RoundInProgress) clock_->After(0.01, watch_);
    };
    clock_->After(0.01, watch_);
    Letter('b');
    Letter('g');
    ASSERT_TRUE(game.RoundInProgress);
    for (int guard = 0; guard < 20 && game.RoundInProgress; ++guard) Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_TRUE(ended.taken);
    ASSERT_TRUE(shuffling.taken);

    // The last round over: its cards are discards, and the count has every one of them.
    const int round = ended.cardsDealt - dealt;
    ASSERT_GT(round, 8);
    EXPECT_EQ(ended.cards, std::to_string(ended.cardsDealt));
    EXPECT_EQ(ended.tens, std::to_string(tensGone + round));
    EXPECT_EQ(ended.count, std::to_string(-round));
    EXPECT_EQ(ended.shoeCards, std::to_string(size - ended.cardsDealt));
    EXPECT_NE(ended.decks, "6");
    // Shuffling: the counts have started again, and the discards are back in a whole shoe.
    EXPECT_EQ(shuffling.count, "0");
    EXPECT_EQ(shuffling.decks, "6");
    EXPECT_EQ(shuffling.cards, "0");
    EXPECT_EQ(shuffling.tens, "0");
    EXPECT_EQ(shuffling.shoeCards, std::to_string(size));
    // The new shoe: its burn cards are the discards.
    const int burnt = game.CurrentPlayer.BurnCards;
    ASSERT_EQ(game.CardsDealt, burnt);
    RestOn("Shoe");
    EXPECT_EQ(Cell(0, ShoeCardsRow), std::to_string(size - burnt));
    RestOn("Tray");
    EXPECT_EQ(Cell(3, DiscardCards), std::to_string(burnt));
    EXPECT_EQ(Cell(3, RunningCount), "0");
}

}  // namespace
}  // namespace dmbj
