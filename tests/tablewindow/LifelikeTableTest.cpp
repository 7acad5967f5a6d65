// The Lifelike tables as a new player meets them, made through the real start and played by keys on the real
// table window: where the computer players sit, the dealer's cards and split hands, read from the table's pixels.
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Spinner.h"
#include "platform/TableScreen.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "windows/SettingsWindow.h"

namespace dmbj::test {
namespace {

// The setup window's Lifelike table modes.
constexpr int LifelikeSixSeats = 9, LifelikeSevenSeats = 10;

class LifelikeTable : public ::testing::Test {
protected:
    void SetUp() override {
        test::EndProgram();
        ASSERT_TRUE(dir_.isValid());
        data_ = dir_.path() + QLatin1Char('/');
        ASSERT_EQ(InstallShippedFiles(data_), QString());
        SetMessageWindowHook([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override {
        SetMessageWindowHook({});
        ClearModalScripts();
        test::EndProgram();
    }

    // A new player at a Lifelike mode on a screen of the given size, with no pause between the round's steps.
    void Start(int screenWidth, int screenHeight, int mode) {
        SeedRandom(20261214);
        ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, screenWidth, screenHeight, mode, 1));
        ASSERT_TRUE(game.LifelikeOnStandard);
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

    QTemporaryDir dir_;
    QString data_;
    QStringList messages_;
    InstantClockScope clock_;
    ScriptedDialogs dialogs_;
    RecordingSoundSink sounds_;
};

// Settings > Other Players at its most on the seven-seat Lifelike table (1600 x 1200): the players the table seats
// each bet inside a circle of their own and their cards lie on the table, clear of one another's.
TEST_F(LifelikeTable, EveryComputerPlayerHasASpotOfHisOwn) {
    ASSERT_NO_FATAL_FAILURE(Start(1600, 1200, LifelikeSevenSeats));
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

}  // namespace
}  // namespace dmbj::test
