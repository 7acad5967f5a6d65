// The tournament table as the player sees it at 800x600, 1024x768 and 1600x1200: the tournament panel stands clear
// of the tray, the shoe, the dealer's and the players' cards, and the rack's bar stays bare (the seats' labels tell
// the chips).
#include <QApplication>

#include "TournamentFixture.h"
#include "geometry/ShoePictures.h"
#include "geometry/TableCommands.h"
#include "geometry/TableFormats.h"
#include "geometry/TableWindow.h"
#include "platform/PictureSurface.h"
#include "presentation/Chips.h"
#include "presentation/CutCard.h"
#include "round/DealPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "round/TournamentPanel.h"
#include "session/SessionStart.h"
#include "shared/Options.h"
#include "support/Pictures.h"

namespace dmbj::test {
namespace {

class TournamentTableLooks : public TournamentTest, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        TournamentTest::SetUp();
        ASSERT_TRUE(OpenTournamentLogFile());
        game.TwipsPerPixel = 15;
        game.ScreenScale = Currency::FromDouble(1.25);
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0.05f;
        game.CardsPerDeck = 52;
        // A new player's tournament: seat 1 sits out.
        game.CurrentPlayer.SeatInPlay[1] = 0;
    }
    void TearDown() override {
        TableWindow().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TournamentTest::TearDown();
    }

    // The tournament table chosen from the list of tables at a table size, on the screen, and Start clicked.
    static void OpenAndStart(int size) {
        OpenTournamentTable(size);
        if (::testing::Test::HasFatalFailure()) return;
        W().cmdGo->Press();
        ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    }
    static TableForm& W() { return *TableWindow().Peek(); }
    static QRect Card(int slot) {
        return QRect(game.CardPlace[static_cast<std::size_t>(slot)], QSize(game.CardWidth, game.CardHeight));
    }
};

// The panel covered the first seat's cards at the left-hand edge and, after Start, the discard tray.
TEST_P(TournamentTableLooks, ThePanelStandsClearOfTheTrayTheShoeAndTheCards) {
    const int size = GetParam();
    {
        OpenAndStart(size);
        const Control& panel = *W().pnlTourn;
        ASSERT_TRUE(panel.Visible());
        const QRect at = panel.PixelRect();
        EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(at)) << at.x() << "," << at.y();
        EXPECT_FALSE(at.intersects(TrayPictureArea(size)));
        EXPECT_FALSE(at.intersects(ShoePictureArea(size)));
        for (int slot = 10; slot <= 13; ++slot) EXPECT_FALSE(at.intersects(Card(slot))) << "dealer's slot " << slot;
        int seats = 0;
        for (int seat = 1; seat <= 6; ++seat) {
            if (game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] == 0) continue;
            ++seats;
            // The deal and a hit, and the seat's chips and their labels.
            for (int n = 0; n <= 2; ++n) EXPECT_FALSE(at.intersects(Card(60 * seat + n))) << "seat " << seat << " card " << n;
            const QPoint bet = game.BetPlace[static_cast<std::size_t>(6 * seat)];
            EXPECT_FALSE(at.intersects(QRect(bet.x() - game.ChipWidth, bet.y() - 3 * game.ChipHeight, 3 * game.ChipWidth,
                                             5 * game.ChipHeight)))
                << "seat " << seat << "'s spot";
        }
        EXPECT_EQ(seats, 5);
        // Every control of the panel shows whole inside it.
        for (Control* c : {static_cast<Control*>(W().cmdGoP), static_cast<Control*>(W().cmdStopP),
                           static_cast<Control*>(W().cmdChipsx), static_cast<Control*>(&W().pnltour(5)),
                           static_cast<Control*>(&W().pnltour(7)), static_cast<Control*>(&W().cmdChips2(5))})
            EXPECT_TRUE(QRect(QPoint(0, 0), at.size()).contains(c->PixelRect())) << c->Name().toStdString();
    }
}

// The panel's counters and chip counts were cut at their top and bottom: every caption shows whole, before Start
// and with a round running, and so does every other caption on the table.
TEST_P(TournamentTableLooks, EveryTextOfThePanelShowsWhole) {
    OpenTournamentTable(GetParam());
    EXPECT_GE(ExpectTextsFit(W().pnlTourn), 14);
    W().cmdGo->Press();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    game.SeatChips[3] = Currency(99999);  // a count of five figures
    ShowTournamentPanel();
    EXPECT_EQ(W().pnltour(2).Caption(), QStringLiteral("99999"));
    EXPECT_GE(ExpectTextsFit(W().pnlTourn), 14);
    // And so does every other text on the table: the limit sign, the status line, the error panels.
    ExpectTextsFit(&W());
    KeepPicture(W().pnlTourn->Widget()->grab().toImage(), QStringLiteral("panel%1.png").arg(GetParam()));
}

// In a tournament the seats' labels tell every seat's chips, the user's too, and the dark red bar under the user's
// rack stays bare: no amount is printed on it, after Start nor after any change of the chips, while the labels
// show whole around it. At 800x600 the label of the seat left of the user's (seat 3) reaches over the top of the
// bar: redrawing the rack cuts no label.
TEST_P(TournamentTableLooks, TheRackBarStaysBareAndTheSeatsLabelsTellTheChips) {
    OpenAndStart(GetParam());
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const QRect bar(game.RackX, game.RackY, static_cast<int>(2.33 * cw), static_cast<int>(0.75 * ch));
    const QImage& screen = W().frmtableX->Screen().Image();
    // The bar's dark red, white letters (an amount) on it, and the cream letters of the seats' labels around it.
    enum class Ink { BarRed, White, Cream };
    const auto count = [&](const QRect& area, Ink ink) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                switch (ink) {
                    case Ink::BarRed: n += c.red() > 100 && c.green() < 40 && c.blue() < 40; break;
                    case Ink::White: n += c.red() > 200 && c.green() > 200 && c.blue() > 200; break;
                    case Ink::Cream: n += c.red() > 200 && c.green() > 200 && c.blue() > 120 && c.blue() < 200; break;
                }
            }
        return n;
    };
    const QRect labels = QRect(bar.left() - 2 * cw, bar.top() - 2 * ch, bar.width() + 4 * cw, 2 * ch + bar.height()) &
                         QRect(0, 0, game.TableWidth, game.TableHeight);
    EXPECT_GT(count(bar, Ink::BarRed), bar.width() * bar.height() / 3) << "the bar";
    EXPECT_EQ(count(bar, Ink::White), 0) << "an amount on the bar after Start";
    struct Case {
        Currency amount;
        const char* label;  // the user's seat label, whole dollars
    };
    for (const Case& c : {Case{Currency(500), "$500"}, Case{Currency(12345), "$12,345"},
                          Case{Currency::FromDouble(987.5), nullptr}}) {
        const Currency amount = c.amount;
        SCOPED_TRACE(amount.ToDouble());
        game.Bankroll = amount;
        game.SeatChips[3] = game.SeatChips[4] = amount;
        UpdateChipRack(-1, 0);
        const int seats = count(labels, Ink::Cream);
        EXPECT_EQ(count(bar, Ink::White), 0) << "an amount on the bar";
        EXPECT_GT(seats, ch) << "the seats' labels";
        if (c.label) {
            EXPECT_EQ(game.SeatChipLabel[4].trimmed(), QString::fromLatin1(c.label)) << "the user's label";
        }
        // Every seat's label printed again, as after every hand, and the rack again, as each bet does.
        ShowSeatChipTotals(0);
        EXPECT_EQ(count(labels, Ink::Cream), seats);
        UpdateChipRack(-1, 0);
        EXPECT_EQ(count(labels, Ink::Cream), seats) << "a seat's label cut by the rack";
        EXPECT_EQ(count(bar, Ink::White), 0);
    }
    KeepPicture(screen.copy(labels), QStringLiteral("rack-label-%1.png").arg(GetParam()));
}

// A card asked for while no shoe is in play (the first deal of a tournament coming during the wait of its Start's
// shuffle) starts the new shoe: the old shoe's cut card does not come out and stay on the felt as a blank plate.
TEST_P(TournamentTableLooks, NoCutCardIsLaidWhenTheFirstCardComesBeforeTheShoe) {
    OpenAndStart(GetParam());
    ASSERT_TRUE(game.CutCardInShoe);
    game.CardsDealt = 10000;
    const CutCardPlacement place = CutCardPlace();
    const QRect plate(place.X, place.Y, place.Width, place.Height);
    ASSERT_FALSE(plate.intersects(Card(120)));
    const QImage before = W().theback->Surface().Image().copy(plate);
    ASSERT_TRUE(DealCardToSlot(120, 1, 0));
    EXPECT_EQ(game.CardsDealt, 1);
    EXPECT_EQ(game.CutCardOut, 0);
    EXPECT_TRUE(W().theback->Surface().Image().copy(plate) == before) << "a plate laid on the felt";
}

// A bet and the deal asked for at once after Start, while its shuffle still waits: the computer seats bet first and
// the hand is dealt after them, its cards whole on the table (the hand dealt during the shuffle was wiped by the
// seats' betting that came after it, leaving strips of the cards).
TEST_P(TournamentTableLooks, ADealAskedForDuringTheStartsShuffleComesAfterTheSeatsHaveBet) {
    const int size = GetParam();
    // Held by the scheduled checks too: one may still be pending with the clock when the test ends early.
    struct Asked {
        bool done = false;
        int dealsBefore = -1, dealtAtOnce = -1;
    };
    const auto asked = std::make_shared<Asked>();
    InstantClock* instant = &clock.Get();
    std::shared_ptr<std::function<void()>> poll = std::make_shared<std::function<void()>>();
    *poll = [asked, instant, weak = std::weak_ptr<std::function<void()>>(poll)] {
        if (asked->done) return;
        // The new round's shuffle waits (the Go button already reads Pause).
        const bool shuffleWaits = TableWindow().Peek() && game.RoundSetUpRunning && game.ShuffleDepth > 0 &&
                                  game.GoButtonCaption == QStringLiteral("Pause");
        if (!shuffleWaits) {
            if (auto next = weak.lock()) instant->At(instant->NowNs() + 1, *next);
            return;
        }
        asked->done = true;
        asked->dealsBefore = DealPhaseRunCount();
        // The minimum bet on the user's spot, and the deal.
        Money(24, BetKind::MainBet) = game.TableMinBet;
        game.Bankroll -= game.TableMinBet;
        ClickControlStrip();
        asked->dealtAtOnce = DealPhaseRunCount() - asked->dealsBefore;
    };
    clock->At(clock->NowNs() + 1, *poll);
    OpenAndStart(size);
    ASSERT_TRUE(asked->done) << "the Start shuffle never waited";
    EXPECT_EQ(asked->dealtAtOnce, 0) << "dealt while the round was set up";
    EXPECT_EQ(DealPhaseRunCount(), asked->dealsBefore + 1);
    ASSERT_TRUE(game.RoundInProgress) << "the deal asked for was lost";
    EXPECT_EQ(Money(24, BetKind::MainBet), game.TableMinBet);
    // Every seat in play bet before the deal and holds its two cards.
    for (int seat = 1; seat <= 6; ++seat) {
        if (game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] == 0) continue;
        EXPECT_GT(Money(6 * seat, BetKind::MainBet), Currency{}) << "seat " << seat;
        EXPECT_GT(game.CardValues[static_cast<std::size_t>(60 * seat + 1)], 0) << "seat " << seat;
    }
    // The user's first card shows whole: a row through its upper part is the card's white across most of it.
    const QImage& screen = W().frmtableX->Screen().Image();
    const QRect card = Card(240);
    int white = 0;
    for (int x = card.left(); x <= card.right(); ++x) {
        const QColor c = screen.pixelColor(x, card.top() + card.height() / 3);
        white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
    }
    EXPECT_GT(white, card.width() / 2) << "of " << card.width() << " columns";
}

// 800x600, 1024x768 and 1600x1200.
INSTANTIATE_TEST_SUITE_P(Sizes, TournamentTableLooks, ::testing::Values(1, 2, 5));

// The tournament's table is a Lifelike table: at 640x480, where there is none, it was offered all the same and every
// card, the dealer's too, was drawn as a striped place-holder. It is offered at the other sizes and drawn whole
// there: before Start the felt without the shoe, the tray and the rack's chips, which come with Start's new shoe and
// the round's chips; then a hand dealt in the table's own cards.
class TournamentTableSizes : public TournamentTableLooks {
public:
    // The share of an area's pixels that are not the felt's green.
    static double NotFelt(const QImage& image, const QRect& area) {
        int other = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                other += !(c.green() > c.red() + 8 && c.green() > c.blue());
            }
        return static_cast<double>(other) / (area.width() * area.height());
    }
};

TEST_P(TournamentTableSizes, AtEverySizeItIsOfferedTheTableIsDrawnWhole) {
    const int size = GetParam();
    const bool offered = TableModeTakesSize(7, size);
    EXPECT_EQ(offered, size != 0);
    if (!offered) return;
    OpenTournamentTable(size);
    if (HasFatalFailure()) return;
    const QImage& screen = W().frmtableX->Screen().Image();
    // (At 1600x1200 the shoe's area reaches five pixels past the table's right-hand edge.)
    const QRect tray = TrayPictureArea(size) & screen.rect(), shoe = ShoePictureArea(size) & screen.rect();
    ASSERT_FALSE(tray.isEmpty() || shoe.isEmpty());
    EXPECT_LT(NotFelt(screen, tray), 0.02) << "a tray before Start";
    EXPECT_LT(NotFelt(screen, shoe), 0.02) << "a shoe before Start";
    const QImage before = screen.copy();

    W().cmdGo->Press();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_GT(NotFelt(screen, tray), 0.2) << "no tray after Start";
    EXPECT_GT(NotFelt(screen, shoe), 0.2) << "no shoe after Start";
    int stacks = 0;
    for (int k = 0; k <= 6; ++k) {
        if (game.RackChips[static_cast<std::size_t>(k)] <= 0) continue;
        ++stacks;
        const QPoint at = game.RackStackPos[static_cast<std::size_t>(k)];
        const QRect chip = QRect(at, QSize(game.ChipWidth, game.ChipHeight)) & screen.rect();
        int changed = 0;
        for (int y = chip.top(); y <= chip.bottom(); ++y)
            for (int x = chip.left(); x <= chip.right(); ++x) changed += screen.pixel(x, y) != before.pixel(x, y);
        EXPECT_GT(changed, chip.width() * chip.height() / 2) << "the rack's stack " << k;
    }
    EXPECT_GE(stacks, 3) << "the round's chips in the rack";

    Money(24, BetKind::MainBet) = game.TableMinBet;
    game.Bankroll -= game.TableMinBet;
    ClickControlStrip();
    ASSERT_TRUE(game.RoundInProgress);
    int cards = 0, striped = 0;
    for (int slot = 0; slot < 480; ++slot) {
        if (game.TableCards[static_cast<std::size_t>(slot)] == 0) continue;
        ++cards;
        striped += PixelsOf(screen, Card(slot), qRgb(255, 0, 255));
    }
    EXPECT_GE(cards, 12) << "the dealer's two cards and two for each of the five seats";
    EXPECT_EQ(striped, 0);
}

// Before Start the shoe and the tray are not on the table, and neither are their shadows: the felt where they will
// stand is as light low in their places as high up, with no dark patch under a shoe or a tray that is not there.
// (The felt's shading is gentle: its darkest block there is well within a tenth of the felt above it.)
TEST_P(TournamentTableSizes, BeforeStartNoShadowLiesWhereTheShoeAndTheTrayWillStand) {
    const int size = GetParam();
    if (!TableModeTakesSize(7, size)) return;
    OpenTournamentTable(size);
    if (HasFatalFailure()) return;
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Start"));
    const QImage& screen = W().frmtableX->Screen().Image();
    const auto green = [&](const QRect& r) {
        double sum = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) sum += screen.pixelColor(x, y).green();
        return sum / (r.width() * r.height());
    };
    const std::pair<const char*, QRect> places[] = {{"tray", TrayPictureArea(size) & screen.rect()},
                                                    {"shoe", ShoePictureArea(size) & screen.rect()}};
    for (const auto& [name, area] : places) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(area.isEmpty());
        // The middle third of the place: the felt in its upper part, and the darkest block of 8 x 8 pixels in its
        // lower part.
        const int left = area.left() + area.width() / 3, width = area.width() / 3;
        const double above = green(QRect(left, area.top() + area.height() * 15 / 100, width, area.height() * 30 / 100));
        double darkest = 255;
        for (int y = area.top() + area.height() * 6 / 10; y + 8 <= area.bottom() + 1; y += 4)
            for (int x = left; x + 8 <= left + width; x += 4) darkest = std::min(darkest, green(QRect(x, y, 8, 8)));
        EXPECT_GT(darkest, 0.9 * above) << "a dark patch of green " << darkest << " under felt of " << above;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, TournamentTableSizes, ::testing::Range(0, 6));

// The Table Size command's 640x480 during a tournament is refused with a message of the tournament (not of the
// Lifelike modes and the video driver), and the tournament goes on at its size.
TEST_F(TournamentTableSizes, TheTableSizeCommandRefuses640x480) {
    QStringList messages;
    SetMessageWindowHook([&](const QString& text) { messages << text; });
    OpenAndStart(2);
    if (HasFatalFailure()) return;
    W().BBar->OnToolClick(QStringLiteral("640x480"));
    SetMessageWindowHook(nullptr);
    EXPECT_EQ(messages, QStringList{TournamentSmallSizeRefusedText()});
    EXPECT_EQ(game.CurrentPlayer.TableSize, 2);
    EXPECT_TRUE(GetOption(OptLifelike));
    EXPECT_EQ(game.CurrentPlayer.TableFormat, 11);
    EXPECT_EQ(W().theback->Surface().Width(), 1024);
    EXPECT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
}

}  // namespace
}  // namespace dmbj::test
