// Players taking turns at the tournament table: the sign that names whose turn it is stays up while the
// player bets and plays, so it lies where it hides none of the cards on the table nor the places his hand's
// next cards take, none of the signs along the table's top edge (the limit sign with the round's limits, the
// deal strip) and none of the tool strip he plays with; at 800x600, 1024x768 and 1600x1200, on a desktop that
// draws no title area over the window (as here, and under a bare X server). The three players bet and play by
// keys, through one whole hand.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <set>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "session/Options.h"
#include "session/PlayerFile.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "windows/PauseBanner.h"

namespace dmbj {
namespace {

constexpr int TournamentTableMode = 7;  // the setup window's table mode

struct TurnScreen {
    const char* name;
    int width, height;
};
void PrintTo(const TurnScreen& s, std::ostream* os) { *os << s.name; }

class TurnSignPlace : public test::NewPlayerTest, public ::testing::WithParamInterface<TurnScreen> {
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
    // The place of a card slot on the screen.
    static QRect SlotOnScreen(int slot) {
        const QPoint at = W().frmtableX->mapToGlobal(game.CardPlace[static_cast<std::size_t>(slot)]);
        return QRect(at, QSize(game.CardWidth, game.CardHeight));
    }

    // The sign of the turn now lies clear of everything the player looks at and clicks.
    void ExpectSignHidesNothing() {
        SCOPED_TRACE(game.TurnBannerText.toStdString());
        PauseForm& banner = *PauseBanner();
        ASSERT_TRUE(banner.isVisible()) << "no sign shows whose turn it is";
        ++looks_;
        const QRect sign = banner.frameGeometry();
        const auto where = [&sign] {
            return std::to_string(sign.top()) + ".." + std::to_string(sign.bottom());
        };
        QWidget* button = banner.Command3D1->Widget();
        const QRect click(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(sign.contains(click)) << "Click to Continue is cut by the sign's edge";
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(click))
            << "Click to Continue is off the screen";
        const QRect strip(W().BBar->mapToGlobal(QPoint(0, 0)), W().BBar->size());
        EXPECT_FALSE(sign.intersects(strip))
            << "the sign " << where() << " lies over the tool strip " << strip.top();
        const Control* const edgeSigns[] = {W().cmdlimitback, W().cmdlimit, W().cmdcont};
        for (const Control* edgeSign : edgeSigns) {
            if (!edgeSign->Widget()->isVisible()) continue;
            EXPECT_FALSE(sign.intersects(OnScreen(*edgeSign)))
                << "the sign " << where() << " lies over " << edgeSign->Name().toStdString() << " "
                << OnScreen(*edgeSign).top() << ".." << OnScreen(*edgeSign).bottom();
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
    // A player whose record seats the humans at seats 3, 4 and 5, with the turn sign on: a later start.
    ASSERT_NO_FATAL_FAILURE(
        test::StartNewPlayerAtTable(data_, GetParam().width, GetParam().height, TournamentTableMode, 1));
    auto& p = game.CurrentPlayer;
    p.SeatKind[3] = p.SeatKind[5] = 2;
    SetOption(OptTurnSign, true);
    SavePlayerRecord();
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, GetParam().width, GetParam().height));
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

INSTANTIATE_TEST_SUITE_P(Screens, TurnSignPlace,
                         ::testing::Values(TurnScreen{"800x600", 800, 600}, TurnScreen{"1024x768", 1024, 768},
                                           TurnScreen{"1600x1200", 1600, 1200}),
                         [](const ::testing::TestParamInfo<TurnScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dmbj
