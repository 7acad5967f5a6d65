/*
 * Measures laid-out widgets and rendered pictures for the tests and turns what does not fit into
 * test failures. The position checks map a widget to a screen rectangle and compare it with the
 * bounds given or with its window. The text check walks a widget tree, rebuilds for each kind of
 * control the box and flags its caption is laid out with, and asks the font's metrics whether the
 * result fits. The picture helpers work on an already rendered image, counting pixels of a colour
 * or saving it to disk. Nothing is kept between calls.
 */
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include "platform/Controls.h"
#include "platform/Controls3D.h"
#include "platform/Grid.h"

namespace dmbj::test {
namespace {

QRect ScreenRect(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The object name is added after the class name only when there is one, so an unnamed control is
// reported by its class alone.
QString Describe(QWidget* w) {
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// A caption drawn in `box` with the given text flags lies inside `visible` (what the control shows: its painter
// clips nothing else).
bool Fits(const QFontMetrics& m, const QRect& box, int flags, const QString& text, const QRect& visible) {
    return visible.contains(m.boundingRect(box, flags, text));
}

// A caption of one line drawn in `box` shows every stroke of its letters inside `clip` (a painter that clips at the
// box cuts the tops and bottoms of letters a low box cannot hold).
bool InkInside(const QFontMetrics& m, const QRect& box, int flags, const QString& text, const QRect& clip) {
    const QRect line = m.boundingRect(box, flags, text);
    // More than one line: judged by the lines' boxes alone.
    if (text.contains(QLatin1Char('\n')) || m.horizontalAdvance(text) > box.width()) return true;
    // tightBoundingRect measures from the baseline, with negative y above it, so the ink is moved
    // to the line's left edge and down by the ascent. With the line's top at 3 and an ascent of 12
    // the baseline is at 15, and ink starting at -9 lands at 6.
    const QRect ink = m.tightBoundingRect(text).translated(line.left(), line.top() + m.ascent());
    return clip.contains(ink);
}

}  // namespace

void ExpectInside(QWidget* w, const QRect& bounds, const QString& what) {
    ASSERT_NE(w, nullptr) << what.toStdString();
    EXPECT_TRUE(w->isVisible()) << what.toStdString() << " is not shown";
    const QRect r = ScreenRect(w);
    EXPECT_FALSE(r.isEmpty()) << what.toStdString() << " has no size";
    EXPECT_TRUE(bounds.contains(r)) << what.toStdString() << " at " << r.x() << "," << r.y() << " " << r.width()
                                    << "x" << r.height() << " reaches outside " << bounds.x() << "," << bounds.y()
                                    << " " << bounds.width() << "x" << bounds.height();
}

// The null check has to come before w->window(), because the one in ExpectInside would run too
// late.
void ExpectInsideItsWindow(QWidget* w, const QString& what) {
    ASSERT_NE(w, nullptr) << what.toStdString();
    ExpectInside(w, ScreenRect(w->window()), what);
}

// `root` must not be null. Failures do not stop the walk, so one call reports all the controls
// that cut off text, and the count lets a caller notice that nothing was measured.
int ExpectTextsFit(QWidget* root) {
    int checked = 0;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        // Visibility is judged relative to `root`, so the tree can be checked even while `root`
        // itself is not shown.
        if (!w->isVisibleTo(root) && w != root) continue;
        const QFontMetrics m(w->font());
        const std::string who = Describe(w).toStdString();
        if (auto* label = dynamic_cast<Label*>(w)) {
            if (label->Caption().isEmpty()) continue;
            QRect box = label->rect();
            // The border takes 2 pixels on each side: a label of 100x20 lays its text out in
            // 96x16, while the fit is still judged against the full 100x20.
            if (label->BorderStyle() == 1) box.adjust(2, 2, -2, -2);
            int flags = Qt::TextShowMnemonic | Qt::AlignTop | Qt::TextWordWrap;
            flags |= label->Alignment() == vbRightJustify ? Qt::AlignRight
                                                          : (label->Alignment() == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
            EXPECT_TRUE(Fits(m, box, flags, label->Caption(), label->rect())) << who << " cuts off \"" << label->Caption().toStdString() << '"';
            ++checked;
        } else if (auto* panel = dynamic_cast<Panel3D*>(w)) {
            if (panel->Caption().isEmpty()) continue;
            const int in = panel->Inset();
            const QRect box = panel->rect().adjusted(in, in, -in, -in);
            // One number holds both directions: 7 gives column 2 (centred) and row 1 (middle), 3
            // gives column 1 (right) and row 0 (top).
            const int column = panel->Alignment() / 3, row = panel->Alignment() % 3;
            int flags = Qt::TextWordWrap;
            flags |= column == 0 ? Qt::AlignLeft : (column == 1 ? Qt::AlignRight : Qt::AlignHCenter);
            flags |= row == 0 ? Qt::AlignTop : (row == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
            EXPECT_TRUE(Fits(m, box, flags, panel->Caption(), panel->rect()) &&
                        InkInside(m, box, flags, panel->Caption(), box))
                << who << " cuts off \"" << panel->Caption().toStdString() << '"';
            ++checked;
        } else if (auto* grid = dynamic_cast<Grid*>(w)) {
            for (int r = 0; r < grid->Rows(); ++r) {
                for (int c = 0; c < grid->Cols(); ++c) {
                    const QString text = grid->TextMatrix(r, c);
                    const QRect cell = grid->CellRect(r, c);
                    if (text.isEmpty() || cell.isEmpty()) continue;
                    // A merged row's equal neighbours share one cell: measured against the first column alone it
                    // would fail where the merged cell has room.
                    if (grid->MergeRow(r) && c + 1 < grid->Cols() && grid->TextMatrix(r, c + 1) == text) continue;
                    // Together with the test above, this leaves out every cell of a merged run,
                    // its last one included.
                    if (grid->MergeRow(r) && c > 0 && grid->TextMatrix(r, c - 1) == text) continue;
                    // The part of the cell the grid shows has room for the text.
                    const QRect shown = cell & grid->rect();
                    EXPECT_LE(m.horizontalAdvance(text), shown.width())
                        << who << " cell " << r << "," << c << " \"" << text.toStdString() << '"';
                    // Up to 2 pixels less than the font's height is accepted: a font 15 high
                    // passes in a row showing 13.
                    EXPECT_GE(shown.height(), m.height() - 2) << who << " row " << r << " is cut off";
                    ++checked;
                }
            }
        } else if (auto* qlabel = qobject_cast<QLabel*>(w)) {
            if (qlabel->text().isEmpty()) continue;
            const QRect box = qlabel->contentsRect().adjusted(qlabel->margin(), qlabel->margin(), -qlabel->margin(),
                                                              -qlabel->margin());
            const int flags = static_cast<int>(qlabel->alignment()) | (qlabel->wordWrap() ? Qt::TextWordWrap : 0);
            EXPECT_TRUE(Fits(m, box, flags, qlabel->text(), qlabel->rect())) << who << " cuts off \"" << qlabel->text().toStdString() << '"';
            ++checked;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QString text = button->text();
            // The mnemonic marker takes no room on screen, so "&Deal" is measured as "Deal".
            text.remove(QLatin1Char('&'));
            if (text.isEmpty()) continue;
            int room = button->width();
            // The indicator and its gap share the width with the caption: at a width of 100, an
            // indicator of 13 and a gap of 6 leave 81.
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                        button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            EXPECT_LE(m.horizontalAdvance(text), room) << who << " cuts off \"" << text.toStdString() << '"';
            ++checked;
        }
    }
    return checked;
}

int PixelsOf(const QImage& picture, const QRect& area, QRgb rgb) {
    int n = 0;
    // Clipping keeps pixel() within the picture. An area wholly outside it gives an empty
    // rectangle, the loops do not run and the result is 0.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += (picture.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

void KeepPicture(const QImage& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("DMBJ_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // The image format follows from the suffix of `name`. A folder that could not be made shows up
    // here as a failed save.
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name))) << name.toStdString();
}

}  // namespace dmbj::test
