#pragma once
// A grid of text cells: a number of rows and columns, fixed heading rows and columns drawn in the button face
// colour, each cell with its own text, back and text colour, column widths and row heights in twips (a row of
// height 0 is hidden), column alignment, rows whose equal neighbouring cells are drawn as one, and a current
// cell.
//
// Mouse events carry places in twips from the grid's top left corner, whatever the container measures in. A
// press on a cell makes it the current cell (before Click is raised); MouseRow and MouseCol give the cell under
// the last mouse event. Values set in code raise no event.
#include <QString>
#include <vector>

#include "platform/Control.h"

namespace dmbj {

// Alignment of a column's text.
enum GridAlignment : int {
    GridAlignLeft = 0,
    GridAlignCenter = 1,
    GridAlignRight = 2,
};

class Grid : public ControlWidget<QWidget> {
public:
    Grid(Container* container, const QString& name, int index = -1);

    // Size. New rows and columns are empty; rows and columns cut off lose their cells. A negative count is a
    // ControlError (380); the fixed rows and columns shrink to fit.
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void SetRows(int n);
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    // The current cell. Setting either to a place outside the grid is a ControlError (381).
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int r);
    void SetCol(int c);

    // Texts: of a cell, of the current cell, and of a cell by its linear index Cols x row + column.
    QString TextMatrix(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
    QString TextArray(int index) const;
    void SetTextArray(int index, const QString& text);
    // Headings of the columns in row 0, separated by "|"; the column count grows to hold them.
    void SetFormatString(const QString& format);

    // Colours of the current cell. A cell never given one has the grid's back and fore colours (the fixed
    // cells: the button face and button text colours).
    ColorRef CellBackColor() const;
    ColorRef CellForeColor() const;
    void SetCellBackColor(ColorRef c);
    void SetCellForeColor(ColorRef c);

    // Widths and heights in twips (shown in whole pixels); a negative one is a ControlError (380).
    double ColWidth(int c) const;
    double RowHeight(int r) const;
    void SetColWidth(int c, double twips);
    void SetRowHeight(int r, double twips);
    int ColAlignment(int c) const;
    void SetColAlignment(int c, int alignment);
    // Equal neighbouring cells of the row are drawn as one cell.
    bool MergeRow(int r) const;
    void SetMergeRow(int r, bool on);
    // Whether lines are drawn between the cells.
    bool GridLines() const { return gridLines_; }
    void SetGridLines(bool on);

    // While off, the grid does not repaint; turning it on repaints it once.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);
    // Empties every cell's text and colours; the size, widths and heights stay.
    void Clear();

    // The cell under the last mouse event over the grid, -1 when it lay beyond the last row or column.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // The cell at a place in twips from the grid's top left, false (and -1, -1) beyond the last cell.
    bool CellAt(double xTwips, double yTwips, int& row, int& col) const;
    // The cell's rectangle in the grid's pixels (empty for a hidden row or column).
    QRect CellRect(int r, int c) const;

    void CopyPropertiesFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void ColorsChanged() override { Repaint(); }
    double MouseTwipsPerUnit() const override { return 1.0; }

private:
    struct Cell {
        QString text;
        ColorRef back = kNoColor;
        ColorRef fore = kNoColor;
    };
    static constexpr ColorRef kNoColor = 0xFFFFFFFFu;
    Cell& At(int r, int c);
    const Cell& At(int r, int c) const;
    void CheckCell(int r, int c) const;
    void Resize(int rows, int cols);
    void Repaint();
    void TrackMouse(const QPointF& pos);
    int ColPixels(int c) const;
    int RowPixels(int r) const;
    bool IsFixed(int r, int c) const { return r < fixedRows_ || c < fixedCols_; }

    int rows_ = 0, cols_ = 0;
    int fixedRows_ = 0, fixedCols_ = 0;
    int row_ = 0, col_ = 0;
    std::vector<Cell> cells_;
    std::vector<double> colWidthTw_, rowHeightTw_;
    std::vector<int> colAlign_;
    std::vector<bool> mergeRow_;
    bool gridLines_ = true;
    bool redraw_ = true;
    int mouseRow_ = -1, mouseCol_ = -1;
};

}  // namespace dmbj
