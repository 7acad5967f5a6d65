// The statistics windows as a person sees them: every popup panel and window is shown, lies wholly on its window or
// the screen, and shows every caption and cell text whole; with DMBJ_SCREENSHOTS set, the pictures are kept in
// that folder (for a look by eye).
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "StatisticsFixture.h"
#include "builder/PopupPanelControls.h"
#include "platform/Form.h"
#include "statistics/CustomizeStatsWindow.h"
#include "statistics/PopupStats.h"
#include "statistics/TablesWindow.h"
#include "strategy/StrategyFile.h"
#include "support/Pictures.h"

namespace dmbj::test {
namespace {

// Fills the game with plausible figures, shows the popup panels and then the windows, and checks
// each one's place and texts before keeping its picture. The panels are checked against the window
// that carries them, while Save checks a separate window against the screen. The single test runs
// in a fixed order: state is filled in before the window that displays it is obtained, and a
// window is unloaded before it is opened in another mode.
class Screenshots : public StatisticsTest {
protected:
    // A window on its own: on the screen, its texts whole.
    void Save(QWidget* w, const QString& name) {
        // Names the picture in any failure reported by the shared helpers below.
        SCOPED_TRACE(name.toStdString());
        w->show();
        // Lets Qt deal with the pending show and layout events, so that the checks and the grab
        // see the finished window.
        QApplication::processEvents();
        ExpectInside(w, QGuiApplication::primaryScreen()->geometry(), name);
        // The result is the number of texts checked; requiring more than 0 keeps a window without
        // texts from passing unnoticed.
        EXPECT_GT(ExpectTextsFit(w), 0);
        KeepPicture(w->grab().toImage(), name);
    }
};

TEST_F(Screenshots, PopupPanelsAndWindows) {
    Form window(QStringLiteral("frmshots"));
    window.SetScaleMode(ScaleMode::Pixels);
    window.SetClientSize(1024, 700);
    window.SetBackColor(RGB(0, 100, 0));
    PopupPanelControls* c = PopupPanelsOf(&window);
    game.CurrentPlayer.TableSize = 2;
    game.DecksInPlay = 1;
    // Every third card is taken out, 17 of the 52, so both the shoe and the discard panel have
    // counts to show.
    for (int k = 1; k <= 52; ++k) game.ShoeCards[static_cast<std::size_t>(k - 1)] = k % 3 == 0 ? 0 : static_cast<std::int16_t>(k);
    game.CurrentPlayer.SessionRounds = 12;
    game.CurrentPlayer.SessionTotalBet = Currency(180);
    game.CurrentPlayer.SessionMinBet = Currency(5);
    game.CurrentPlayer.SessionMaxBet = Currency(40);
    game.CurrentPlayer.SessionMinBankroll = Currency(455);
    game.CurrentPlayer.SessionMaxBankroll = Currency(560);
    // Over 12 rounds this gives an average bankroll of 6060/12 = 505; the total bet of 180 gives
    // an average of 15.
    game.CurrentPlayer.SessionBankrollSum = Currency(6060);
    game.LastBets[0] = Currency(10);
    game.LastBets[30] = Currency(25);
    game.PlayDecisionCount = 40;
    game.PlayErrorCount = 3;
    game.BetDecisionCount = 12;
    game.BetErrorCount = 2;
    game.DecisionCounts[6][1] = 2;
    game.DecisionCounts[2][1] = 1;
    SetUpPopupGridsOn(&window);
    window.Show();
    const char* names[4] = {"popup-shoe.png", "popup-bankroll.png", "popup-errors.png", "popup-discard.png"};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(names[p]);
        // Codes 10 to 13 show panels 0 to 3 at their control strip places, in the order of the
        // names above.
        ShowStatsPopupOn(&window, 10 + p);
        QApplication::processEvents();
        QWidget* panel = c->pnlPeekN(p).Widget();
        ExpectInsideItsWindow(panel, QString::fromLatin1(names[p]));
        // The title and at least three rows of label and value.
        EXPECT_GE(ExpectTextsFit(panel), 7);
        const QImage picture = panel->grab().toImage();
        // The grid's texts are drawn in its text colour.
        const QRect grid = c->GN(p).Widget()->geometry();
        // Texts that fit may still not be painted, so pixels in the text colour are counted inside
        // the grid's part of the picture.
        EXPECT_GT(PixelsOf(picture, grid, ToQColor(c->GN(p).ForeColor()).rgb()), 10);
        KeepPicture(picture, QString::fromLatin1(names[p]));
    }

    // One hidden row puts a red label among the green ones in the picture.
    game.CurrentPlayer.PopupRow(1, 3) = -1;
    Save(&CustStatWindow().Get(), QStringLiteral("customize.png"));
    CustStatWindow().Unload();

    StrategyBuilder s(StrategyCell::Never);
    for (int c2 = 0; c2 < 10; ++c2) {
        // Row 0 is the same in all ten columns, while row 4 runs from -3 in the first column
        // through 0 to 6 in the last, so negative, zero and positive numbers are all drawn.
        s.Base(StrategyTableKind::HardHitStand, 0, c2, StrategyCell::Always);
        s.Base(StrategyTableKind::HardHitStand, 4, c2, static_cast<std::int16_t>(c2 - 3));
    }
    s.Base(StrategyTableKind::HardHitStand, 2, 8, 1035);
    s.Base(StrategyTableKind::Split, 1, 4, -31505);
    s.Base(StrategyTableKind::Split, 3, 2, StrategyCell::ReverseVR);
    s.Base(StrategyTableKind::Surrender, 1, 8, 1001);
    s.Record().Name = QStringLiteral("Hi-Lo");
    s.Record().CountTags = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
    s.Record().InsuranceCode = 14;
    s.Record().InsuranceByDecks = {14, 25, 30, 30, 31, 32, 33, 34};
    s.Record().StartCountStep = -4;
    // The strategy has to be written before LoadPlayingStrategies reads it.
    s.Write(5);
    ASSERT_TRUE(LoadPlayingStrategies());
    game.StrategyName = QStringLiteral("Hi-Lo");
    auto& e = game.PlayerErrorTables;
    e.PlayErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(4, 8, 0))] = 3;
    e.PlayErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(5, 0, 0))] = 1;
    // The same cell as the line above, so one cell has both play and drill errors.
    e.DrillErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(5, 0, 0))] = 2;
    e.PlayErrors[static_cast<std::size_t>(ErrorTablesRecord::CellIndex(0, 9, 3))] = 31500;
    game.CurrentPlayer.ErrorDisplay = 2;
    game.ErrorTablesMode = 4;
    // The modes are set before Get(), so that the window opens on the error tables.
    game.TablesShowErrors = true;
    TablesWindow& w = TablesWindowRef().Get();
    Save(&w, QStringLiteral("tables-errors-hard.png"));
    w.vtab2->SetCurrentTab(4);
    Save(&w, QStringLiteral("tables-errors-split.png"));
    // Turns the same open window from the errors to the strategy for the next six pictures.
    w.ShowClick();
    // Listed in tab order, since the tab number picks the file name; split is number 4, as in the
    // errors picture above.
    const char* tabs[6] = {"hard-hit-stand", "soft-hit-stand", "hard-double", "soft-double", "split", "surrender"};
    for (int t = 0; t < 6; ++t) {
        w.vtab2->SetCurrentTab(t);
        Save(&w, QStringLiteral("tables-strategy-%1.png").arg(QString::fromLatin1(tabs[t])));
    }
    // Unloading makes the next Get() open the window anew under the modes set below.
    TablesWindowRef().Unload();
    // The seventh page, as a window opened without the error tables command shows it.
    game.TablesShowErrors = false;
    game.ErrorTablesMode = 0;
    game.TablesViewMode = 0;
    TablesWindow& page = TablesWindowRef().Get();
    // Pages count from 0, so 6 is the seventh, which the loop over the six strategy tabs does not
    // reach.
    page.vtab2->SetCurrentTab(6);
    Save(&page, QStringLiteral("tables-insurance-counts.png"));
    TablesWindowRef().Unload();
}

}  // namespace
}  // namespace dmbj::test
