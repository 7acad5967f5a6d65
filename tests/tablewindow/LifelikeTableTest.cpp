// The Lifelike tables as a new player meets them, made through the real start and played by keys on the real
// table window: where the computer players sit, the dealer's cards, and split hands (also on a classic table),
// read from the table's pixels.
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "geometry/TableWindow.h"
#include "platform/Gdi.h"
#include "platform/Random.h"
#include "platform/Spinner.h"
#include "platform/TableScreen.h"
#include "platform/Toolbar.h"
#include "presentation/CardDrawing.h"
#include "presentation/StatusLine.h"
#include "support/ProgramRun.h"
#include "support/ScriptedShoe.h"
#include "support/Seams.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace {

int CardCode(int rank, int suit = 0) { return suit * 13 + rank; }
constexpr int Jack = 11, Queen = 12, King = 13;

// The setup window's Lifelike table modes, and its Multi-Action and tournament tables.
constexpr int LifelikeSixSeats = 9, LifelikeSevenSeats = 10;
constexpr int MultiAction = 6, Tournament = 7;

class LifelikeTable : public ::testing::Test {
protected:
    void SetUp() override {
        test::EndProgram();
        ASSERT_TRUE(dir_.isValid());
        data_ = dir_.path() + QLatin1Char('/');
        ASSERT_EQ(InstallShippedFiles(data_), QString());
        SetMessageWindowHook([](const QString&) {});
    }
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }

    // A new player at a table mode on a screen of the given size, with no pause between the round's steps.
    void Start(int screenWidth, int screenHeight, int mode) {
        SeedRandom(20261214);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        ASSERT_TRUE(screen.width() >= screenWidth && screen.height() >= screenHeight)
            << "the table needs a screen of " << screenWidth << " x " << screenHeight << ": run with QT_QPA_PLATFORM="
            << "offscreen:configfile=tests/support/offscreen-1600x1200.json, as ctest does";
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, screenWidth, screenHeight, mode, 1));
        game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
        game.CurrentPlayer.BurnCards = 0;
    }

    static TableForm& W() { return *TableWindow().Peek(); }
    static const QImage& Screen() { return W().frmtableX->Screen().Image(); }

    // A key typed on the table window.
    static void Key(char c) {
        const int key = Qt::Key_A + (c - 'a');
        const QString text{QLatin1Char(c)};
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &release);
    }

    // Options > Settings, with a script in place of the player.
    static void VisitSettings(const std::function<void(SettingsForm&)>& script) {
        SetModalScript(QStringLiteral("frmenvopt"), [&](Form& f) { script(static_cast<SettingsForm&>(f)); });
        W().BBar->Bands(QStringLiteral("Options")).Tools(QStringLiteral("Settings")).Action()->trigger();
    }

    // Options > Settings, Other Players spun down to none.
    static void NoOtherPlayers() {
        VisitSettings([](SettingsForm& w) {
            for (int i = 0; i < 8; ++i) w.optplayers->Spin(-1);
            w.cmdOptOK->Press();
        });
    }

    // The next cards in dealing order (with no other players: the user's first, the dealer's up card, the user's
    // second, the hole card, then the draws); the shoe goes on with low cards.
    static void Shoe(const std::vector<int>& codes) { LayShoeInOrder(codes, 8); }

    // The seats whose first hand holds cards.
    static std::vector<int> SeatsDealt() {
        std::vector<int> seats;
        for (int s = 1; s <= 7; ++s)
            if (game.CardValues[static_cast<std::size_t>(60 * s)] > 0) seats.push_back(s);
        return seats;
    }
    // Every card a seat holds, each at its place and in the players' card size.
    static std::vector<QRect> CardsOfSeat(int seat) {
        std::vector<QRect> cards;
        for (int slot = 60 * seat; slot < 60 * seat + 50; ++slot)
            if (game.CardValues[static_cast<std::size_t>(slot)] > 0)
                cards.emplace_back(game.CardPlace[static_cast<std::size_t>(slot)], QSize(game.CardWidth, game.CardHeight));
        return cards;
    }

    // The betting circle round a spot's chips, as the screen shows it on the row of the chips' lower edge: the x
    // of its outline left and right of the stack; -1 where no outline lies within a circle's width.
    static std::pair<int, int> CircleAround(int hand) {
        const QImage& img = Screen();
        const QColor outline = ToQColor(static_cast<ColorRef>(game.CircleColor));
        const QPoint bet = game.BetPlace[static_cast<std::size_t>(hand)];
        const int y = bet.y() + game.ChipHeight - 1, reach = 3 * game.ChipWidth;
        auto find = [&](int from, int step) {
            for (int x = from, n = 0; n < reach && x >= 0 && x < img.width(); x += step, ++n)
                if (img.pixelColor(x, y) == outline) return x;
            return -1;
        };
        return {find(bet.x() - 1, -1), find(bet.x() + 2 * game.ChipWidth, +1)};
    }

    // The share of a rectangle's pixels that are the same in two pictures.
    static double Same(const QImage& a, const QImage& b, const QRect& r) {
        int same = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x, ++all) same += a.pixel(x, y) == b.pixel(x, y);
        return all ? static_cast<double>(same) / all : 0;
    }

    QTemporaryDir dir_;
    QString data_;
    InstantClockScope clock_;
    ScriptedDialogs dialogs_;
    HookedSoundSink sounds_;
};

// Settings > Other Players at its most on the seven-seat Lifelike table (1600 x 1200): the players the table seats
// each bet inside a circle of their own and their cards lie on the table, clear of one another's.
TEST_F(LifelikeTable, EveryComputerPlayerHasASpotOfHisOwn) {
    ASSERT_NO_FATAL_FAILURE(Start(1600, 1200, LifelikeSevenSeats));
    ASSERT_TRUE(game.LifelikeOnStandard);
    ASSERT_EQ(game.SeatCount, 7);
    int chosen = -1;
    VisitSettings([&chosen](SettingsForm& w) {
        for (int i = 0; i < 8; ++i) w.optplayers->Spin(+1);
        chosen = w.optplayers->Value();
        w.cmdOptOK->Press();
    });
    ASSERT_GE(chosen, 2);
    Key('b');
    Key('g');
    ASSERT_TRUE(game.RoundInProgress);
    const std::vector<int> seats = SeatsDealt();
    ASSERT_EQ(static_cast<int>(seats.size()), chosen + 1) << "the other players and the user's bet";
    std::vector<std::pair<int, int>> circles;
    for (int s : seats) {
        SCOPED_TRACE(testing::Message() << "seat " << s);
        const std::pair<int, int> circle = CircleAround(6 * s);
        EXPECT_GE(circle.first, 0) << "no circle outline left of the chips";
        EXPECT_GE(circle.second, 0) << "no circle outline right of the chips";
        for (const auto& other : circles) EXPECT_NE(circle, other) << "two seats' chips in one circle";
        circles.push_back(circle);
        for (const QRect& card : CardsOfSeat(s)) {
            EXPECT_TRUE(QRect(0, 0, game.TableWidth, game.TableHeight).contains(card)) << "a card off the table";
            for (int o : seats) {
                if (o == s) continue;
                for (const QRect& other : CardsOfSeat(o)) EXPECT_FALSE(card.intersects(other)) << "over seat " << o;
            }
        }
    }
    for (int i = 0; i < 4 && game.RoundInProgress; ++i) Key('s');
}

struct Case {
    const char* name;
    int screenWidth, screenHeight;
    int cardWidth, cardHeight;  // the dealer's cards at this size
    std::vector<int> dealer;    // up card, hole card, draws
};

// The user stands on 20 against the dealer's hand; while the user's hand is paid or taken, every card of the
// dealer's hand shows its corner index as the card itself has it, also where the row was laid out anew for a
// fifth card and under a " Bust " label.
TEST_F(LifelikeTable, EveryDealerCardShowsItsIndex) {
    const std::vector<int> drawsTo21 = {CardCode(8), CardCode(4, 1), CardCode(9, 2)};
    const std::vector<int> fiveCards = {CardCode(2), CardCode(2, 1), CardCode(3, 2), CardCode(3, 3), CardCode(Queen)};
    const std::vector<int> sixBust = {CardCode(2, 3), CardCode(2, 1), CardCode(3), CardCode(3, 2), CardCode(5, 1),
                                      CardCode(King, 2)};
    const std::vector<int> threeBust = {CardCode(5), CardCode(King, 1), CardCode(Queen, 2)};
    const Case cases[] = {{"1024, 8 4 9", 1024, 768, 93, 96, drawsTo21},  {"1024, 5 K Q", 1024, 768, 93, 96, threeBust},
                          {"1024, five cards", 1024, 768, 93, 96, fiveCards}, {"1024, six, bust", 1024, 768, 93, 96, sixBust},
                          {"800, 8 4 9", 800, 600, 73, 75, drawsTo21},    {"800, six, bust", 800, 600, 73, 75, sixBust}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EndProgram();
        ASSERT_NO_FATAL_FAILURE(Start(c.screenWidth, c.screenHeight, LifelikeSixSeats));
        ASSERT_TRUE(game.LifelikeOnStandard);
        NoOtherPlayers();
        std::vector<int> shoe = {CardCode(10), c.dealer[0], CardCode(Jack, 3), c.dealer[1]};
        shoe.insert(shoe.end(), c.dealer.begin() + 2, c.dealer.end());
        Shoe(shoe);
        // At the first sound of the user's settlement: the table as the player sees it, and each dealer card
        // drawn alone on top at its place.
        QImage seen;
        std::vector<QImage> alone;
        sounds_.hook = [&](const QString& name) {
            if (!seen.isNull() || game.CardValues[0] == 0 ||
                !(name == QLatin1String("chips2.wav") || name == QLatin1String("chipin2.wav") ||
                  name == QLatin1String("push2.wav")))
                return;
            seen = Screen().copy();
            for (std::size_t n = 0; n < c.dealer.size(); ++n) {
                DrawCardAtSlot(static_cast<int>(n), game.TableCards[n], 1);
                alone.push_back(Screen().copy());
            }
        };
        Key('b');
        Key('g');
        ASSERT_TRUE(game.RoundInProgress);
        Key('s');
        sounds_.hook = nullptr;
        ASSERT_FALSE(seen.isNull()) << "the user's hand was not settled";
        ASSERT_EQ(alone.size(), c.dealer.size());
        for (std::size_t n = 0; n < c.dealer.size(); ++n) {
            const QPoint at = game.CardPlace[n];
            const QRect index(at.x() + 2, at.y() + 2, c.cardWidth / 5, c.cardHeight / 3);
            EXPECT_GT(Same(seen, alone[n], index), 0.95) << "card " << n + 1 << " of the dealer's hand at " << at.x();
        }
    }
}

// A pair split at the user's spot; when the dealer turns to play, every card of the seat's hands shows its corner
// index as the card itself has it (the hand to the left came to lie over the first cards of the hand to its
// right). Eights on the Lifelike table at 1024 and on the six-seat table with the dealer at the left: the first
// hand draws to 17 and stands, the second draws two cards to 18. Kings on the tournament's table at 1600, split
// and split again, each of the three hands standing on a 5: there the hands lie a third of a card apart and
// their cards climb to the right between the next hand's.
TEST_F(LifelikeTable, SplitHandsShowEveryCardsIndex) {
    const std::vector<int> eights = {CardCode(8), CardCode(6, 1), CardCode(8, 2), CardCode(10, 3), CardCode(3), CardCode(2),
                                     CardCode(4), CardCode(5), CardCode(2, 1), CardCode(3, 1), CardCode(9, 3)};
    std::vector<int> kings(13, CardCode(King));  // five players and the dealer dealt kings, then the resplit
    for (int n = 0; n < 3; ++n) kings.push_back(CardCode(5, n));
    const struct {
        const char* name;
        int screenWidth, screenHeight, mode;
        std::vector<int> shoe;
        const char* keys;
        std::size_t cards;  // the seat's cards when the dealer plays
    } cases[] = {{"Lifelike six seats", 1024, 768, LifelikeSixSeats, eights, "phhshhs", 8},
                 {"six seats, dealer at the left", 1024, 768, 2, eights, "phhshhs", 8},
                 {"tournament at 1600", 1600, 1200, Tournament, kings, "ppsss", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EndProgram();
        ASSERT_NO_FATAL_FAILURE(Start(c.screenWidth, c.screenHeight, c.mode));
        if (game.TournamentMode) W().cmdGo->Press();
        else NoOtherPlayers();
        Shoe(c.shoe);
        const int seat = game.UserSpot1 / 6;
        const auto seatCards = [seat] {
            std::size_t n = 0;
            for (int slot = 60 * seat; slot < 60 * seat + 50; ++slot) n += game.CardValues[static_cast<std::size_t>(slot)] > 0;
            return n;
        };
        // At the first sound of the dealer's turn: the table as the player sees it, and each card of the seat
        // drawn alone at its place, the seat's other cards left out.
        QImage seen;
        struct Alone {
            int slot;
            QRect index;  // the card's corner index, where the card lay
            QImage picture;
        };
        std::vector<Alone> alone;
        sounds_.hook = [&](const QString&) {
            if (!seen.isNull() || game.CurrentHand != 0 || seatCards() < c.cards) return;
            seen = Screen().copy();
            const auto values = game.CardValues;
            for (int slot = 60 * seat; slot < 60 * seat + 50; ++slot) {
                if (values[static_cast<std::size_t>(slot)] == 0) continue;
                for (int other = 60 * seat; other < 60 * seat + 50; ++other)
                    game.CardValues[static_cast<std::size_t>(other)] = other == slot ? values[static_cast<std::size_t>(other)] : 0;
                DrawCardAtSlot(slot, game.TableCards[static_cast<std::size_t>(slot)], 1);
                const QPoint at = game.CardPlace[static_cast<std::size_t>(slot)];
                alone.push_back({slot, QRect(at.x() + 2, at.y() + 2, game.CardWidth / 6, game.CardHeight / 4), Screen().copy()});
            }
            game.CardValues = values;
        };
        Key('b');
        Key('g');
        ASSERT_TRUE(game.RoundInProgress);
        if (game.TournamentMode) {
            ASSERT_EQ(SeatsDealt().size(), 5u) << "the shoe is laid for five players";
        }
        for (const char* k = c.keys; *k != 0; ++k) Key(*k);
        sounds_.hook = nullptr;
        ASSERT_FALSE(seen.isNull()) << "the dealer did not play";
        ASSERT_EQ(alone.size(), c.cards);
        for (const Alone& a : alone)
            EXPECT_GT(Same(seen, a.picture, a.index), 0.95) << "card " << a.slot % 10 + 1 << " of hand " << a.slot / 10;
    }
}

// Eights split twice on the Multi-Action table: the first hand busts, and against the dealer's ten it stays on the
// table with its " Bust " label. The hand to its left, lying a third of a card away and under it, then gets its
// second card; the label still shows whole on the first hand's cards.
TEST_F(LifelikeTable, ASplitHandKeepsItsLabelWhenTheHandToItsLeftGetsACard) {
    ASSERT_NO_FATAL_FAILURE(Start(1024, 768, MultiAction));
    NoOtherPlayers();
    // No hole card: the user's 8, the dealer's 10, the user's 8; an 8 for the first hand (split again), a 6 and a
    // king to bust it, and a 9 for the second hand.
    Shoe({CardCode(8), CardCode(10, 1), CardCode(8, 2), CardCode(8, 3), CardCode(6), CardCode(King), CardCode(9, 1)});
    const int first = game.UserSpot1, left = first + 2;
    Key('b');
    Key('g');
    ASSERT_TRUE(game.RoundInProgress);
    Key('p');
    Key('p');
    ASSERT_EQ(game.SplitCount, 2);
    Key('h');
    ASSERT_GT(game.CardValues[static_cast<std::size_t>(first * 10)], 0) << "the busted hand left the table";
    ASSERT_GT(game.OutcomeLabelX, 0) << "no label on the busted hand";
    ASSERT_EQ(game.CurrentHand, left);
    ASSERT_EQ(game.CardValues[static_cast<std::size_t>(left * 10 + 1)], 9) << "the hand to the left got no second card";
    ASSERT_LT(game.CardPlace[static_cast<std::size_t>(left * 10)].x(), game.CardPlace[static_cast<std::size_t>(first * 10)].x());
    const QImage* art = DcImage(game.PipImageDC);
    ASSERT_NE(art, nullptr);
    const int width = game.OutcomeArtHeight - 1, height = game.OutcomeArtWidth;
    const QImage bust = art->copy(game.OutcomeArtTop + game.OutcomeArtHeight, game.OutcomeArtBase, width, height);
    const QImage shown = Screen().copy(game.OutcomeLabelX, game.OutcomeLabelY, width, height);
    EXPECT_EQ(Same(bust.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32),
                   QRect(0, 0, width, height)),
              1.0)
        << "the share of the label's pixels left in sight";
    for (int i = 0; i < 4 && game.RoundInProgress; ++i) Key('s');
}

// The leftmost computer player splits eights, which spreads the seat one chip to the right, and wins both hands, so
// the chips stay on the felt when the round ends. The next round's bets bring the seat's stack back to its own
// place, and the felt right of it is bare again, as before any bet.
TEST_F(LifelikeTable, ASplitSeatsChipsLeaveTheSpreadPlaceForTheNextRound) {
    const struct {
        const char* name;
        int screenWidth, screenHeight, mode;
    } cases[] = {{"six seats at 800", 800, 600, LifelikeSixSeats},
                 {"six seats at 1024", 1024, 768, LifelikeSixSeats},
                 {"seven seats at 1600", 1600, 1200, LifelikeSevenSeats}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EndProgram();
        ASSERT_NO_FATAL_FAILURE(Start(c.screenWidth, c.screenHeight, c.mode));
        const QImage bare = Screen().copy();
        Key('b');
        // The seats with a bet, in dealing order; the computer player's seat dealt last lies leftmost.
        std::vector<int> dealt;
        int seat = 0;
        for (int s = 1; s <= 7; ++s) {
            const auto h = static_cast<std::size_t>(6 * s);
            if (game.MoneyTable[h][BetKind::MainBet] <= Currency{}) continue;
            dealt.push_back(s);
            if (game.HandOwner[h] == SpotState::Computer) seat = s;
        }
        ASSERT_GT(seat, 0) << "no computer player bet";
        // That seat gets eights, the user 10 and 8, the other players 10 and 9; the dealer shows a 6 over a 10. The
        // split hands draw tens and stand on 18, and the dealer busts with a third ten.
        std::vector<int> shoe;
        for (int s : dealt) shoe.push_back(s == seat ? CardCode(8) : CardCode(10));
        shoe.push_back(CardCode(6));
        for (int s : dealt) {
            const bool user = game.HandOwner[static_cast<std::size_t>(6 * s)] == SpotState::Human;
            shoe.push_back(s == seat ? CardCode(8, 1) : user ? CardCode(8, 2) : CardCode(9, 2));
        }
        for (int n = 0; n < 4; ++n) shoe.push_back(CardCode(10, n));
        Shoe(shoe);
        Key('g');
        for (int i = 0; i < 4 && game.RoundInProgress; ++i) Key('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(game.HandOwner[static_cast<std::size_t>(6 * seat + 1)], SpotState::ComputerSplit) << "no split";
        ASSERT_GT(game.DealerTotal, 21);
        const QPoint bet = game.BetPlace[static_cast<std::size_t>(6 * seat)];
        const int cw = game.ChipWidth, ch = game.ChipHeight;
        const QRect right(bet.x() + 2 * cw, bet.y() - ch, cw, 2 * ch);
        EXPECT_EQ(Same(Screen(), bare, right), 1.0) << "the share of the bare felt right of seat " << seat << "'s stack";
    }
}

}  // namespace
}  // namespace dmbj::test
