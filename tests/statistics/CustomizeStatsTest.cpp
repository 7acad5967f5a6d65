// The customize popup statistics window: its lists and colours, toggling rows on the table's popups, the
// hotspot switches, all stored with the player.
#include "StatisticsFixture.h"
#include "platform/Form.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/PopupStats.h"

namespace dmbj::test {
namespace {

// Works the customize window through its real handlers and compares the live player record in
// game, the window's own cells and boxes, and the record read back from the names file. Tests that
// need hidden rows put them in the record before Get() hands out the window. One window is shared
// through CustStatWindow(), so TearDown unloads it before the base class closes the files it
// stores to.
class CustomizeStats : public StatisticsTest {
protected:
    void TearDown() override {
        CustStatWindow().Unload();
        StatisticsTest::TearDown();
    }
    // The handler is given only the panel, so the clicked row has to be made the grid's current
    // row first.
    static void ClickRow(CustomizeStatsWindow& w, int panel, int row) {
        w.GN(panel).SetRow(row);
        w.ToggleStatRowVisibility(panel);
    }
};

TEST_F(CustomizeStats, ListsShowEveryLabelRedWhenHidden) {
    game.CurrentPlayer.PopupRow(1, 2) = -1;
    game.CurrentPlayer.PopupRow(2, 3) = -1;
    CustomizeStatsWindow& w = CustStatWindow().Get();
    EXPECT_EQ(w.Caption(), QStringLiteral("Customize Stats"));
    EXPECT_EQ(w.GN(3).Rows(), 25);
    EXPECT_EQ(w.GN(1).TextMatrix(2, 0), QStringLiteral("Total Initial Bets"));
    EXPECT_EQ(BackAt(w.GN(1), 2, 0), kRed);
    EXPECT_EQ(BackAt(w.GN(1), 3, 0), kGreen);
    EXPECT_EQ(w.GN(2).RowHeight(3), 0);  // always hidden rows are not offered
    EXPECT_EQ(w.GN(3).RowHeight(24), 0);
    EXPECT_GT(w.GN(3).RowHeight(9), 0);
    // The lists stand from left to right: Discard, Errors, Bankroll, Shoe.
    EXPECT_LT(w.GN(3).Left(), w.GN(2).Left());
    EXPECT_LT(w.GN(1).Left(), w.GN(0).Left());
    EXPECT_EQ(w.optShow(3).Caption(), QStringLiteral("Show Discard Stats"));
    EXPECT_TRUE(w.optShow(0).Value());
    EXPECT_FALSE(w.optShow(1).Visible());
}

TEST_F(CustomizeStats, ClickingALabelTogglesTheRowAndStoresIt) {
    CustomizeStatsWindow& w = CustStatWindow().Get();
    ClickRow(w, 1, 4);
    EXPECT_EQ(game.CurrentPlayer.PopupRow(1, 4), -1);
    EXPECT_EQ(BackAt(w.GN(1), 4, 0), kRed);
    EXPECT_EQ(StoredPlayer().PopupRow(1, 4), -1);
    ClickRow(w, 1, 4);
    EXPECT_EQ(StoredPlayer().PopupRow(1, 4), 0);
    EXPECT_EQ(BackAt(w.GN(1), 4, 0), kGreen);
    // The title row changes nothing.
    const auto before = game.CurrentPlayer.PopupRowHidden;
    ClickRow(w, 1, 0);
    EXPECT_EQ(game.CurrentPlayer.PopupRowHidden, before);
}

TEST_F(CustomizeStats, HotspotSwitchesAreStored) {
    CustomizeStatsWindow& w = CustStatWindow().Get();
    // The record holds the opposite of the box: unticked is stored as -1 (popup off), ticked as 0.
    w.optShow(0).SetValue(false);
    EXPECT_EQ(game.CurrentPlayer.PopupOff[0], -1);
    EXPECT_EQ(StoredPlayer().PopupOff[0], -1);
    w.optShow(0).SetValue(true);
    EXPECT_EQ(StoredPlayer().PopupOff[0], 0);
}

TEST_F(CustomizeStats, TheCommandShowsTheWindowModallyAndUnloadsIt) {
    bool shown = false;
    // The script has to be in place before the command, which shows the window modally; its
    // Unload() ends that show, and the flag proves that it ran.
    SetModalScript(QStringLiteral("frmCustStat"), [&shown](Form& f) {
        shown = true;
        static_cast<CustomizeStatsWindow&>(f).cmdInit->Widget()->setFocus();
        static_cast<CustomizeStatsWindow&>(f).Unload();
    });
    OpenCustomizePopupStats();
    ClearModalScripts();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(CustStatWindow().IsLoaded());
}

}  // namespace
}  // namespace dmbj::test
