// Players taking turns: the sign that names whose turn it is stays up while the player bets and plays, so it lies
// where it hides none of the cards on the table nor the places his hand's next cards take, none of the signs,
// panels and buttons on the table (the limit sign with the round's limits, the deal strip, the tournament panel),
// none of the labels that tell each seat's chips and none of the tool strip he plays with. Players take turns at
// a tournament: the setup window's tournament table, and a tournament a player record keeps at any other table of
// the setup window (its table mode and options, several human seats); at 800x600, 1024x768 and 1600x1200, at the
// largest table the screen takes, on a desktop that draws no title area over the window (as here, and under a
// bare X server). The three players bet and play by keys, through one whole hand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <set>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "shared/Codes.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "windows/PauseBanner.h"

namespace dmbj {
namespace {

struct TurnScreen {
    const char* name;
    int width, height;
    int tableSize;  // the largest table size the screen takes
};
struct TurnTable {
    int mode;  // the setup window's table mode
    TurnScreen screen;
};
void PrintTo(const TurnTable& t, std::ostream* os) { *os << "table mode " << t.mode << " at " << t.screen.name; }

class TurnSignPlace : public test::NewPlayerTest, public ::testing::WithParamInterface<TurnTable> {
protected:
    void TearDown() override {
        PauseBanner().Unload();
        NewPlayerTest::TearDown();
    }
    static TableForm& W() { return *TableWindow().Peek(); }

    // A key pressed and let go on the table, where the players type.
    static void Press(int qtKey, const char* text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, qtKey, Qt::NoModifier, QString::fromLatin1(text));
            QCoreApplication::sendEvent(W().frmtableX, &e);
        }
        QCoreApplication::processEvents();
    }
    static QRect OnScreen(const Control& c) {
        QWidget* w = c.Widget();
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    // A place on the table, on the screen.
    static QRect TableOnScreen(const QRect& r) { return r.translated(W().frmtableX->mapToGlobal(QPoint(0, 0))); }
    static QRect SlotOnScreen(int slot) {
        return TableOnScreen(
            QRect(game.CardPlace[static_cast<std::size_t>(slot)], QSize(game.CardWidth, game.CardHeight)));
    }

    // The sign of the turn now lies clear of everything the player looks at and clicks.
    void ExpectSignHidesNothing() {
        SCOPED_TRACE(game.TurnBannerText.toStdString());
        PauseForm& banner = *PauseBanner();
        ASSERT_TRUE(banner.isVisible()) << "no sign shows whose turn it is";
        ++looks_;
        const QRect sign = banner.frameGeometry();
        const auto where = [&sign] {
            return std::to_string(sign.left()) + ".." + std::to_string(sign.right()) + " x " +
                   std::to_string(sign.top()) + ".." + std::to_string(sign.bottom());
        };
        QWidget* button = banner.Command3D1->Widget();
        const QRect click(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(sign.contains(click)) << "Click to Continue is cut by the sign's edge";
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(click))
            << "Click to Continue is off the screen";
        QWidget* text = banner.Panel3D1->Widget();
        const int textRight = text->mapToGlobal(QPoint(0, 0)).x() +
                              text->fontMetrics().horizontalAdvance(banner.Panel3D1->Caption());
        EXPECT_LT(textRight, click.left()) << "Click to Continue covers the name of the player";
        const QRect strip(W().BBar->mapToGlobal(QPoint(0, 0)), W().BBar->size());
        EXPECT_FALSE(sign.intersects(strip)) << "the sign " << where() << " lies over the tool strip " << strip.top();
        const Control* const onTable[] = {W().cmdlimitback, W().cmdlimit, W().cmdcont,   W().pnlTourn,
                                          W().cmdCam,       W().statbox,  W().pnlerr,    W().PnlErrB,
                                          W().cmdhit,       W().cmdstand, W().cmddouble, W().cmdSplit,
                                          W().cmdsurrender};
        for (const Control* c : onTable) {
            if (!c->Widget()->isVisible()) continue;
            EXPECT_FALSE(sign.intersects(OnScreen(*c)))
                << "the sign " << where() << " lies over " << c->Name().toStdString() << " "
                << OnScreen(*c).top() << ".." << OnScreen(*c).bottom();
        }
        // The seats' bets and the labels under their spots, with the chips each seat holds.
        for (int seat = 1; seat <= 6; ++seat) {
            if (game.CurrentPlayer.SeatInPlay[static_cast<std::size_t>(seat)] == 0) continue;
            const QRect bet(game.BetPlace[static_cast<std::size_t>(seat * 6)], QSize(game.ChipWidth, game.ChipHeight));
            EXPECT_FALSE(sign.intersects(TableOnScreen(bet)))
                << "the sign " << where() << " lies over the bet of seat " << seat;
            EXPECT_FALSE(sign.intersects(TableOnScreen(SeatLabelBox(seat))))
                << "the sign " << where() << " lies over the label of seat " << seat;
        }
        // The cards on the table, and the places the next cards of the hand whose turn it is take.
        std::set<int> places;
        for (int slot = 0; slot < static_cast<int>(game.TableCards.size()); ++slot)
            if (game.TableCards[static_cast<std::size_t>(slot)] != 0 && (slot < 40 || slot > 59))
                places.insert(slot);
        const int spot = game.TurnSeat * 6;
        for (int n = 0; n < game.HandCardLimit[static_cast<std::size_t>(spot)]; ++n)
            places.insert(spot * 10 + n);
        for (int slot : places)
            EXPECT_FALSE(sign.intersects(SlotOnScreen(slot)))
                << "the sign " << where() << " lies over the card at slot " << slot << ", "
                << SlotOnScreen(slot).top() << ".." << SlotOnScreen(slot).bottom();
    }

    int looks_ = 0;
};

TEST_P(TurnSignPlace, TheSignHidesNoCardNoSignOfTheTableAndNoToolOfTheStrip) {
    SeedRandom(20261230);
    const TurnScreen screen = GetParam().screen;
    // A player whose record seats the humans at seats 3, 4 and 5, with the turn sign on, in a tournament at his
    // table: a later start.
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, screen.width, screen.height, GetParam().mode, 1));
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = 2;
    p.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    SetOption(OptTurnSign, true);
    SetOption(OptConfirmOddPlays, false);  // the players stand on any hand
    SavePlayerRecord();
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, screen.width, screen.height));
    ASSERT_EQ(game.TableSize, screen.tableSize);
    ASSERT_TRUE(game.MultiHuman);
    ASSERT_EQ(game.HumanCount, 3);
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));

    // Each player in turn bets the minimum and asks for the deal, then stands at his turn to play, until the
    // next hand calls the first of them to bet.
    bool played = false;
    for (int guard = 0; guard < 20; ++guard) {
        ASSERT_FALSE(game.TurnsEnded) << "the table waits for nobody";
        ExpectSignHidesNothing();
        if (HasFatalFailure()) return;
        const QString text = game.TurnBannerText;
        if (text.endsWith(QLatin1String(" Bet"))) {
            if (played) break;
            Press(Qt::Key_B, "b");
            Press(Qt::Key_G, "g");
        } else if (text.endsWith(QLatin1String(" Insurance"))) {
            Press(Qt::Key_N, "n");
        } else {
            ASSERT_TRUE(text.endsWith(QLatin1String(" Play"))) << text.toStdString();
            played = true;
            Press(Qt::Key_S, "s");
        }
    }
    EXPECT_TRUE(played) << "no player's turn to play came";
    EXPECT_GE(looks_, 6);
}

// Every table mode the setup window offers on the screen, played at the largest table the screen takes. Players
// take turns on no smaller screen: the tournament is played at no table smaller than 800x600.
std::vector<TurnTable> Tables() {
    const TurnScreen screens[] = {{"800x600", 800, 600, 1}, {"1024x768", 1024, 768, 2}, {"1600x1200", 1600, 1200, 5}};
    std::vector<TurnTable> tables;
    for (const TurnScreen& screen : screens)
        for (int mode = 0; mode < 12; ++mode)
            if (TableModeTakesSize(mode, screen.tableSize)) tables.push_back({mode, screen});
    return tables;
}

INSTANTIATE_TEST_SUITE_P(Tables, TurnSignPlace, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<TurnTable>& info) {
                             return "Mode" + std::to_string(info.param.mode) + "At" + info.param.screen.name;
                         });

}  // namespace
}  // namespace dmbj
