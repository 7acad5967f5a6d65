// The grid: cell texts and colours, the cell under the pointer, merged rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/Controls3D.h"
#include "platform/Form.h"
#include "platform/Gdi.h"
#include "platform/Grid.h"

using namespace dmbj;

namespace {

class GridWindow : public Form {
public:
    GridWindow() : Form("frmGrid") {}
};

class GridTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (frm.IsLoaded()) frm.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QMouseEvent e(type, p, w->mapToGlobal(p), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    FormRef<GridWindow> frm;
};

TEST_F(GridTest, CellTextsAndColoursReadBackByCellLinearIndexAndCurrentCell) {
    auto* g = new Grid(&*frm, "G1");
    g->SetRows(11);
    g->SetCols(11);
    g->SetFormatString("|2|3|4|5|6|7|8|9|X|A");
    EXPECT_EQ(g->Cols(), 11);
    EXPECT_EQ(g->TextMatrix(0, 10), "A");
    EXPECT_EQ(g->TextMatrix(0, 0), "");

    // The linear index is Cols x row + column.
    g->SetTextArray(11 * 3 + 4, "17");
    EXPECT_EQ(g->TextMatrix(3, 4), "17");
    g->SetRow(5);
    g->SetCol(2);
    g->SetText("-3");
    EXPECT_EQ(g->TextArray(11 * 5 + 2), "-3");

    // Colours belong to the current cell; a cell never given one has the grid's (or the heading's) colours.
    const ColorRef red = RGB(255, 0, 0), white = RGB(255, 255, 255);
    g->SetCellBackColor(red);
    g->SetCellForeColor(white);
    struct Case {
        int row, col;
        ColorRef back, fore;
    };
    const Case cases[] = {
        {5, 2, red, white},
        {5, 3, g->BackColor(), g->ForeColor()},
        {0, 4, SysButtonFace, SysButtonText},  // fixed heading row
        {7, 0, SysButtonFace, SysButtonText},  // fixed label column
    };
    for (const Case& c : cases) {
        g->SetRow(c.row);
        g->SetCol(c.col);
        EXPECT_EQ(g->CellBackColor(), c.back) << c.row << "," << c.col;
        EXPECT_EQ(g->CellForeColor(), c.fore) << c.row << "," << c.col;
    }

    // Fewer rows keep the cells that remain; Clear empties texts and colours but keeps the size.
    g->SetRows(6);
    EXPECT_EQ(g->TextMatrix(5, 2), "-3");
    EXPECT_EQ(g->Row(), 5);
    g->SetRows(8);
    EXPECT_EQ(g->TextMatrix(7, 1), "");
    g->Clear();
    EXPECT_EQ(g->TextMatrix(5, 2), "");
    g->SetRow(5);
    g->SetCol(2);
    EXPECT_EQ(g->CellBackColor(), g->BackColor());
    EXPECT_EQ(g->Rows(), 8);

    EXPECT_THROW(g->TextMatrix(8, 0), ControlError);
    EXPECT_THROW(g->SetRow(8), ControlError);
    EXPECT_THROW(g->TextArray(8 * 11), ControlError);
    EXPECT_THROW(g->SetRowHeight(1, -15), ControlError);
}

TEST_F(GridTest, TheCellUnderThePointerFollowsWidthsAndHeightsAndSkipsHiddenRows) {
    frm->SetScaleMode(ScaleMode::Pixels);
    auto* g = new Grid(&*frm, "GN", 2);
    g->Move(10, 10, 300, 300);
    g->SetRows(5);
    g->SetCols(3);
    g->SetColWidth(0, 900);   // 60 pixels
    g->SetColWidth(1, 600);   // 40 pixels
    g->SetColWidth(2, 300);   // 20 pixels
    for (int r = 0; r < 5; ++r) g->SetRowHeight(r, 300);  // 20 pixels
    g->SetRowHeight(2, 0);    // hidden

    struct Case {
        double x, y;  // twips from the grid's corner
        int row, col;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {899, 299, 0, 0},
        {900, 300, 1, 1},
        {1499, 599, 1, 1},
        {1500, 600, 3, 2},  // row 2 has no height: the next row follows row 1 at once
        {1799, 1199, 4, 2},
        {1800, 0, -1, -1},  // beyond the last column
        {0, 1200, -1, -1},  // beyond the last row
        {-1, 5, -1, -1},
    };
    for (const Case& c : cases) {
        int row = 99, col = 99;
        EXPECT_EQ(g->CellAt(c.x, c.y, row, col), c.row >= 0) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    }
    EXPECT_EQ(g->CellRect(3, 1), QRect(60, 40, 40, 20));

    // A user's press: MouseDown gets the place in twips; the cell pressed is current when Click comes.
    frm->Show();
    std::vector<std::string> seen;
    g->OnMouseDown = [&](int button, int, double x, double y) {
        seen.push_back("down " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    g->OnClick = [&] { seen.push_back("click " + std::to_string(g->Row()) + "," + std::to_string(g->Col())); };
    Mouse(g, QEvent::MouseButtonPress, QPoint(70, 45));
    Mouse(g, QEvent::MouseButtonRelease, QPoint(70, 45));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1 1050,675", "click 3,1"}));
    EXPECT_EQ(g->MouseRow(), 3);
    EXPECT_EQ(g->MouseCol(), 1);
}

TEST_F(GridTest, MouseEventsAreInTwipsAlsoInsideAPanel) {
    frm->SetScaleMode(ScaleMode::Pixels);
    auto* panel = new Panel3D(&*frm, "pnlPeekN", 0);
    panel->Move(0, 0, 200, 146);
    auto* g = new Grid(panel, "GN", 0);
    g->Move(15, 15, 2970, 1800);
    frm->Show();
    double gotX = -1, gotY = -1;
    g->OnMouseDown = [&](int, int, double x, double y) { gotX = x, gotY = y; };
    Mouse(g, QEvent::MouseButtonPress, QPoint(4, 6));
    Mouse(g, QEvent::MouseButtonRelease, QPoint(4, 6));
    EXPECT_DOUBLE_EQ(gotX, 60);
    EXPECT_DOUBLE_EQ(gotY, 90);
}

// A merging row draws a run of equal texts as one cell: no line between them, while other rows keep it.
TEST_F(GridTest, AMergedRowDrawsEqualNeighboursAsOneCell) {
    frm->SetScaleMode(ScaleMode::Pixels);
    auto* g = new Grid(&*frm, "G11");
    g->Move(0, 0, 160, 60);
    g->SetRows(2);
    g->SetCols(2);
    g->SetFixedCols(0);
    g->SetColWidth(0, 1200);  // 80 pixels: the line lies at x = 79
    g->SetColWidth(1, 1200);
    g->SetRowHeight(0, 300);
    g->SetRowHeight(1, 300);
    g->SetTextMatrix(0, 0, "T");
    g->SetTextMatrix(0, 1, "T");
    g->SetMergeRow(0, true);
    const QImage shot = g->grab().toImage();
    const QColor line = ToQColor(SysButtonShadow);
    EXPECT_NE(shot.pixelColor(79, 5), line);   // row 0: one cell across both columns
    EXPECT_EQ(shot.pixelColor(79, 25), line);  // row 1: two cells
    g->SetMergeRow(0, false);
    EXPECT_EQ(g->grab().toImage().pixelColor(79, 5), line);
}

}  // namespace
