/*
 * Keeps a table of text cells in one flat vector, row by row, and draws it as a widget. Setters
 * that take an index or a size check it and throw ControlError for a bad one, then store the
 * value; changes to the look go through Repaint, which asks for a paint only while redraw is on.
 * Sizes are stored in twips and turned into whole pixels by RowPixels and ColPixels. Painting,
 * CellRect and CellAt add up these same pixel sizes, so their cell edges agree. The per-row and
 * per-column vectors must match rows_ and cols_, which Resize sees to.
 */
#include "platform/Grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Gdi.h"

namespace dmbj {

namespace {

constexpr double kStartColWidth = 960;   // twips
constexpr double kStartRowHeight = 240;  // twips

}  // namespace

Grid::Grid(Container* container, const QString& name, int index) : ControlWidget(container, name, index) {
    back_ = SysWindowBackground;
    fore_ = SysWindowText;
    fixedRows_ = 1;
    fixedCols_ = 1;
    Resize(2, 2);
}

void Grid::Resize(int rows, int cols) {
    if (rows < 0 || cols < 0) throw ControlError(380, QStringLiteral("Invalid property value"));
    std::vector<Cell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    // At still indexes with the old cols_, so the members are replaced only after this copy, while
    // the new vector uses the new width. Going from 2 to 3 columns moves cell (1, 0) from index 2
    // to index 3.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) cells[static_cast<size_t>(r) * cols + c] = At(r, c);
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // Rows and columns that remain keep their sizes and settings; only added ones get the
    // defaults.
    colWidthTw_.resize(static_cast<size_t>(cols), kStartColWidth);
    colAlign_.resize(static_cast<size_t>(cols), GridAlignLeft);
    rowHeightTw_.resize(static_cast<size_t>(rows), kStartRowHeight);
    mergeRow_.resize(static_cast<size_t>(rows), false);
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    // With no rows left, row_ ends at 0, which CheckCell then refuses; the same goes for columns.
    row_ = std::clamp(row_, 0, std::max(0, rows_ - 1));
    col_ = std::clamp(col_, 0, std::max(0, cols_ - 1));
    Repaint();
}

void Grid::SetRows(int n) { Resize(n, cols_); }
void Grid::SetCols(int n) { Resize(rows_, n); }

void Grid::SetFixedRows(int n) {
    if (n < 0 || n > rows_) throw ControlError(380, QStringLiteral("Invalid property value"));
    fixedRows_ = n;
    Repaint();
}

void Grid::SetFixedCols(int n) {
    if (n < 0 || n > cols_) throw ControlError(380, QStringLiteral("Invalid property value"));
    fixedCols_ = n;
    Repaint();
}

void Grid::CheckCell(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) throw ControlError(381, QStringLiteral("Subscript out of range"));
}

Grid::Cell& Grid::At(int r, int c) { return cells_[static_cast<size_t>(r) * cols_ + c]; }
const Grid::Cell& Grid::At(int r, int c) const { return cells_[static_cast<size_t>(r) * cols_ + c]; }

void Grid::SetRow(int r) {
    CheckCell(r, col_);
    row_ = r;
}

void Grid::SetCol(int c) {
    CheckCell(row_, c);
    col_ = c;
}

QString Grid::TextMatrix(int r, int c) const {
    CheckCell(r, c);
    return At(r, c).text;
}

void Grid::SetTextMatrix(int r, int c, const QString& text) {
    CheckCell(r, c);
    At(r, c).text = text;
    Repaint();
}

QString Grid::TextArray(int index) const {
    // The index counts cells row by row: with 3 columns, 7 is row 2, column 1. The test for zero
    // columns guards the division, and an index past the end gives a row that CheckCell refuses.
    if (cols_ == 0 || index < 0) throw ControlError(381, QStringLiteral("Subscript out of range"));
    return TextMatrix(index / cols_, index % cols_);
}

void Grid::SetTextArray(int index, const QString& text) {
    if (cols_ == 0 || index < 0) throw ControlError(381, QStringLiteral("Subscript out of range"));
    SetTextMatrix(index / cols_, index % cols_, text);
}

void Grid::SetFormatString(const QString& format) {
    // Empty parts count, so "Name||Total" is three headings with a blank one in the middle. The
    // table grows to fit them but does not shrink, and columns after the last heading keep their
    // text.
    const QStringList headings = format.split(QLatin1Char('|'));
    if (rows_ == 0) Resize(1, cols_);
    if (headings.size() > cols_) Resize(rows_, static_cast<int>(headings.size()));
    for (int c = 0; c < headings.size(); ++c) At(0, c).text = headings[c];
    Repaint();
}

ColorRef Grid::CellBackColor() const {
    CheckCell(row_, col_);
    const ColorRef c = At(row_, col_).back;
    // A cell's own colour wins; kNoColor falls back to the button colour for fixed cells and to
    // the grid's colour for others. paintEvent repeats this order, so both must change together.
    if (c != kNoColor) return c;
    return IsFixed(row_, col_) ? SysButtonFace : back_;
}

ColorRef Grid::CellForeColor() const {
    CheckCell(row_, col_);
    const ColorRef c = At(row_, col_).fore;
    if (c != kNoColor) return c;
    return IsFixed(row_, col_) ? SysButtonText : fore_;
}

void Grid::SetCellBackColor(ColorRef c) {
    CheckCell(row_, col_);
    At(row_, col_).back = c;
    Repaint();
}

void Grid::SetCellForeColor(ColorRef c) {
    CheckCell(row_, col_);
    At(row_, col_).fore = c;
    Repaint();
}

double Grid::ColWidth(int c) const {
    if (c < 0 || c >= cols_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    return colWidthTw_[static_cast<size_t>(c)];
}

double Grid::RowHeight(int r) const {
    if (r < 0 || r >= rows_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    return rowHeightTw_[static_cast<size_t>(r)];
}

void Grid::SetColWidth(int c, double twips) {
    if (c < 0 || c >= cols_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    // Written as a negated test so that NaN is refused too. A width of 0 is allowed and hides the
    // column.
    if (!(twips >= 0)) throw ControlError(380, QStringLiteral("Invalid property value"));
    colWidthTw_[static_cast<size_t>(c)] = twips;
    Repaint();
}

void Grid::SetRowHeight(int r, double twips) {
    if (r < 0 || r >= rows_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    if (!(twips >= 0)) throw ControlError(380, QStringLiteral("Invalid property value"));
    rowHeightTw_[static_cast<size_t>(r)] = twips;
    Repaint();
}

int Grid::ColAlignment(int c) const {
    if (c < 0 || c >= cols_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    return colAlign_[static_cast<size_t>(c)];
}

void Grid::SetColAlignment(int c, int alignment) {
    if (c < 0 || c >= cols_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    if (alignment < GridAlignLeft || alignment > GridAlignRight)
        throw ControlError(380, QStringLiteral("Invalid property value"));
    colAlign_[static_cast<size_t>(c)] = alignment;
    Repaint();
}

bool Grid::MergeRow(int r) const {
    if (r < 0 || r >= rows_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    return mergeRow_[static_cast<size_t>(r)];
}

void Grid::SetMergeRow(int r, bool on) {
    if (r < 0 || r >= rows_) throw ControlError(381, QStringLiteral("Subscript out of range"));
    mergeRow_[static_cast<size_t>(r)] = on;
    Repaint();
}

void Grid::SetGridLines(bool on) {
    gridLines_ = on;
    Repaint();
}

void Grid::SetRedraw(bool on) {
    redraw_ = on;
    // Changes made while redraw was off are stored but not shown; one update here shows them
    // together.
    if (on) update();
}

void Grid::Clear() {
    // Resets texts and cell colours, headings included; sizes, alignments and merge flags stay.
    for (Cell& cell : cells_) cell = Cell();
    Repaint();
}

void Grid::Repaint() {
    if (redraw_) update();
}

int Grid::ColPixels(int c) const { return TwipsToPixels(colWidthTw_[static_cast<size_t>(c)]); }
int Grid::RowPixels(int r) const { return TwipsToPixels(rowHeightTw_[static_cast<size_t>(r)]); }

QRect Grid::CellRect(int r, int c) const {
    CheckCell(r, c);
    int x = 0, y = 0;
    for (int i = 0; i < c; ++i) x += ColPixels(i);
    for (int i = 0; i < r; ++i) y += RowPixels(i);
    return QRect(x, y, ColPixels(c), RowPixels(r));
}

bool Grid::CellAt(double xTwips, double yTwips, int& row, int& col) const {
    row = col = -1;
    // Cells lie at whole pixels; the place is taken in pixels the same way.
    const int px = static_cast<int>(std::floor(xTwips / TwipsPerPixelUnit));
    // floor sends a place just above or left of the grid to -1, where a plain cast would give 0
    // and hit the first cell.
    const int py = static_cast<int>(std::floor(yTwips / TwipsPerPixelUnit));
    if (px < 0 || py < 0) return false;
    int x = 0;
    for (int c = 0; c < cols_; ++c) {
        x += ColPixels(c);
        // The strict comparison passes over hidden columns: with widths 10, 0 and 20, px = 10
        // fails for the first two and falls in column 2.
        if (px < x) {
            col = c;
            break;
        }
    }
    int y = 0;
    for (int r = 0; r < rows_; ++r) {
        y += RowPixels(r);
        if (py < y) {
            row = r;
            break;
        }
    }
    // A place beyond the last row or column clears both, so a caller may test the row alone, as
    // mousePressEvent does.
    if (row < 0 || col < 0) {
        row = col = -1;
        return false;
    }
    return true;
}

void Grid::TrackMouse(const QPointF& pos) {
    // The event position is in pixels while CellAt takes twips. Off the cells both members become
    // -1.
    CellAt(pos.x() * TwipsPerPixelUnit, pos.y() * TwipsPerPixelUnit, mouseRow_, mouseCol_);
}

void Grid::mousePressEvent(QMouseEvent* e) {
    TrackMouse(e->position());
    // A press off the cells leaves the current cell as it was.
    if (mouseRow_ >= 0) {
        row_ = mouseRow_;
        col_ = mouseCol_;
    }
    e->accept();
}

void Grid::mouseMoveEvent(QMouseEvent* e) {
    TrackMouse(e->position());
    e->accept();
}

void Grid::paintEvent(QPaintEvent*) {
    if (!redraw_) return;
    QPainter p(this);
    p.fillRect(rect(), ToQColor(SysButtonShadow));  // the area beyond the last cell
    const QColor lines = ToQColor(SysButtonShadow);
    int y = 0;
    for (int r = 0; r < rows_ && y < height(); ++r) {
        const int h = RowPixels(r);
        if (h == 0) continue;
        int x = 0;
        for (int c = 0; c < cols_ && x < width();) {
            // A merging row draws a run of equal neighbouring texts as one cell.
            int last = c;
            // Texts A, A, B with c = 0 give last = 1, so one box covers columns 0 and 1 and c goes
            // on to 2. The first cell supplies the text, colours and alignment for the whole run.
            if (mergeRow_[static_cast<size_t>(r)])
                while (last + 1 < cols_ && At(r, last + 1).text == At(r, c).text) ++last;
            int w = 0;
            for (int i = c; i <= last; ++i) w += ColPixels(i);
            if (w > 0) {
                const Cell& cell = At(r, c);
                const bool fixed = IsFixed(r, c);
                const QRect box(x, y, w, h);
                const ColorRef back = cell.back != kNoColor ? cell.back : (fixed ? SysButtonFace : back_);
                const ColorRef fore = cell.fore != kNoColor ? cell.fore : (fixed ? SysButtonText : fore_);
                p.fillRect(box, ToQColor(back));
                if (gridLines_) {
                    p.setPen(lines);
                    // The lines lie on the box's own last column and row of pixels, so the fill of
                    // the next cell does not cover them.
                    p.drawLine(box.topRight(), box.bottomRight());
                    p.drawLine(box.bottomLeft(), box.bottomRight());
                }
                int flags = Qt::AlignVCenter | Qt::TextSingleLine;
                const int a = colAlign_[static_cast<size_t>(c)];
                flags |= a == GridAlignCenter ? Qt::AlignHCenter : (a == GridAlignRight ? Qt::AlignRight : Qt::AlignLeft);
                p.setPen(ToQColor(fore));
                p.drawText(box.adjusted(2, 0, -2, 0), flags, cell.text);
            }
            x += w;
            c = last + 1;
        }
        y += h;
    }
}

void Grid::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The counts and the vectors sized by them are copied as a set; taking the counts alone could
    // let At index beyond cells_. Another kind of control gives only what Control itself copies.
    if (auto* o = dynamic_cast<const Grid*>(&other)) {
        rows_ = o->rows_;
        cols_ = o->cols_;
        fixedRows_ = o->fixedRows_;
        fixedCols_ = o->fixedCols_;
        cells_ = o->cells_;
        colWidthTw_ = o->colWidthTw_;
        rowHeightTw_ = o->rowHeightTw_;
        colAlign_ = o->colAlign_;
        mergeRow_ = o->mergeRow_;
        gridLines_ = o->gridLines_;
        Repaint();
    }
}

}  // namespace dmbj
