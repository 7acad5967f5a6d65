// The customize window's "Show Shoe Stats" and "Show Discard Stats" boxes on a new player's Lifelike table, made
// through the real start: they start as the player record holds them (both off), a click on a box switches the
// popup that the pointer resting on the shoe or on the discard tray opens, the choice is stored and shown again
// at the next opening, and the control strip's Shoe and Tray tools show their panels whatever the boxes say.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <functional>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/RecordCodec.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"
#include "shared/records/PlayerRecord.h"
#include "statistics/CustomizeStatsWindow.h"
#include "support/ProgramRun.h"

namespace dmbj {
namespace {

constexpr int kShoe = 0;
constexpr int kDiscard = 3;
constexpr int kLifelikeSixSeats = 9;  // the setup window's table mode

// A left click in the middle of a control, as the player makes it.
void Click(QWidget* w) {
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(w->isEnabled());
    const QPointF at = QRectF(w->rect()).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, w->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

struct Screen {
    int width, height;
};

class HotspotSwitches : public test::NewPlayerTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        NewPlayerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, GetParam().width, GetParam().height, kLifelikeSixSeats, 1));
        ASSERT_TRUE(game.TableInPlay);
        ASSERT_FALSE(game.RoundInProgress);
    }
    static TableForm& W() { return *TableWindow().Peek(); }
    static Panel3D& Popup(int panel) { return PopupPanelsOf(&W())->pnlPeekN(panel); }
    static bool PopupShown(int panel) { return Popup(panel).isVisibleTo(&W()); }

    // The player record as the names file holds it.
    static PlayerRecord StoredPlayer() {
        return DecodeRecord<PlayerRecord>(NamesFile().Read(game.CurrentPlayerNumber));
    }

    // The pointer comes to rest over a hover area of the table (inside it, clear of its edges), after a move over
    // the middle of the felt, as a player's pointer comes from elsewhere.
    static void RestOn(int area) {
        const auto& r = game.HoverRect[static_cast<std::size_t>(area)];
        ASSERT_GT(r[1] - r[0], 8);
        ASSERT_GT(r[3] - r[2], 8);
        QWidget* table = W().frmtableX;
        for (const QPointF at : {QPointF(game.TableWidth / 2.0, game.TableHeight * 0.6),
                                 QPointF((r[0] + r[1]) / 2.0, r[2] + 4.0)}) {
            QMouseEvent e(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(table, &e);
        }
    }

    // History > Customize Popup Stats, the window's script run while it is open, and the window's Exit clicked.
    static void InCustomizeWindow(const std::function<void(CustomizeStatsWindow&)>& body) {
        bool shown = false;
        SetModalScript(QStringLiteral("frmCustStat"), [&](Form& f) {
            shown = true;
            auto& w = static_cast<CustomizeStatsWindow&>(f);
            body(w);
            Click(w.cmdInit->Widget());
        });
        W().BBar->Bands(QStringLiteral("History")).Tools(QStringLiteral("Customize Popup Stats")).Action()->trigger();
        QCoreApplication::processEvents();
        ClearModalScripts();
        ASSERT_TRUE(shown);
        ASSERT_FALSE(CustStatWindow().IsLoaded());
    }

};

TEST_P(HotspotSwitches, TheBoxesSwitchTheShoeAndTrayPopupsAndTheToolsShowThemAlways) {
    // A new player's record switches both hotspots off: the boxes start unticked and the hotspots open nothing.
    ASSERT_EQ(StoredPlayer().PopupOff[kShoe], -1);
    ASSERT_EQ(StoredPlayer().PopupOff[kDiscard], -1);
    for (int area : {kShoe, kDiscard}) {
        RestOn(area);
        EXPECT_FALSE(PopupShown(area)) << "area " << area;
    }
    InCustomizeWindow([](CustomizeStatsWindow& w) {
        EXPECT_EQ(w.optShow(kShoe).Caption(), QStringLiteral("Show Shoe Stats"));
        EXPECT_EQ(w.optShow(kDiscard).Caption(), QStringLiteral("Show Discard Stats"));
        EXPECT_FALSE(w.optShow(kShoe).Value());
        EXPECT_FALSE(w.optShow(kDiscard).Value());
        Click(w.optShow(kShoe).Widget());
        EXPECT_TRUE(w.optShow(kShoe).Value());
    });
    EXPECT_EQ(StoredPlayer().PopupOff[kShoe], 0);
    EXPECT_EQ(StoredPlayer().PopupOff[kDiscard], -1);
    RestOn(kShoe);
    EXPECT_TRUE(PopupShown(kShoe));
    RestOn(kDiscard);
    EXPECT_FALSE(PopupShown(kDiscard));
    EXPECT_FALSE(PopupShown(kShoe)) << "the shoe's popup closes when the pointer leaves the shoe";

    // The next opening shows the stored choice; the shoe goes off again and the tray on.
    InCustomizeWindow([](CustomizeStatsWindow& w) {
        EXPECT_TRUE(w.optShow(kShoe).Value());
        EXPECT_FALSE(w.optShow(kDiscard).Value());
        Click(w.optShow(kShoe).Widget());
        Click(w.optShow(kDiscard).Widget());
    });
    EXPECT_EQ(StoredPlayer().PopupOff[kShoe], -1);
    EXPECT_EQ(StoredPlayer().PopupOff[kDiscard], 0);
    RestOn(kShoe);
    EXPECT_FALSE(PopupShown(kShoe));
    RestOn(kDiscard);
    EXPECT_TRUE(PopupShown(kDiscard));

    // The control strip's Shoe tool shows the shoe's panel though its hotspot is off.
    RestOn(kShoe);
    ASSERT_FALSE(PopupShown(kShoe));
    W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Shoe")).Action()->hover();
    QCoreApplication::processEvents();
    EXPECT_TRUE(PopupShown(kShoe));
}

// Every size the Lifelike tables are drawn at has its own hover areas.
INSTANTIATE_TEST_SUITE_P(Sizes, HotspotSwitches, ::testing::Values(Screen{800, 600}, Screen{1024, 768}, Screen{1600, 1200}),
                         [](const ::testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
}  // namespace dmbj
