// Placing top-level windows: centred windows stay inside the screen's available area, also when they are
// taller or wider than it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/Desktop.h"
#include "platform/Form.h"

using namespace dmbj;

namespace {

TEST(Placement, KeepOnScreenMovesAWindowTheLeastIntoTheArea) {
    const QRect area(0, 0, 800, 600);
    struct Case { QRect frame; QPoint expected; };
    const Case cases[] = {
        {{100, 50, 300, 200}, {100, 50}},    // inside: unchanged
        {{0, -8, 800, 596}, {0, 0}},         // above the top by a few pixels (the table on a small screen)
        {{-30, 10, 200, 100}, {0, 10}},      // off the left edge
        {{700, 550, 200, 100}, {600, 500}},  // past the right and bottom edges
        {{-80, -40, 960, 700}, {0, 0}},      // larger than the area: its top-left corner inside
        {{300, 200, 960, 700}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.frame, area), c.expected) << c.frame.x() << "," << c.frame.y();
    // An area that is not at the origin (a second screen, a panel at the top).
    EXPECT_EQ(KeepOnScreen({900, 10, 300, 200}, {800, 30, 1024, 738}), QPoint(900, 30));
    EXPECT_EQ(KeepOnScreen({1700, 700, 300, 200}, {800, 30, 1024, 738}), QPoint(1524, 568));
}

TEST(Placement, ACentredWindowTallerThanTheScreenLessTheBandShowsItsTop) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(area.height(), 40);
    // Centred above a band of 20 pixels, a window 4 pixels lower than the screen would start 12 pixels above it.
    QWidget w;
    w.resize(200, 100);
    w.show();
    const QSize border = w.frameGeometry().size() - w.size();
    w.resize(area.width() - border.width(), area.height() - 4 - border.height());
    CenterWindowOnScreen(&w, 20);
    EXPECT_EQ(w.frameGeometry().topLeft(), area.topLeft());
    EXPECT_TRUE(area.contains(w.frameGeometry())) << w.frameGeometry().y();

    // A small window is still centred above the band.
    w.resize(200, 100);
    CenterWindowOnScreen(&w, 20);
    const QSize frame = w.frameGeometry().size();
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(area.left() + area.width() / 2 - frame.width() / 2,
                                                  area.top() + (area.height() - 20) / 2 - frame.height() / 2));
}

TEST(Placement, AWindowCentredOnTheScreenAtItsFirstShowStaysInsideIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form f("frmBig");
    f.resize(area.width() + 100, area.height() + 60);
    f.SetStartUpPosition(2);
    f.Show();
    EXPECT_EQ(f.frameGeometry().topLeft(), area.topLeft());
    f.Unload();

    Form g("frmSmall");
    g.resize(200, 100);
    g.SetStartUpPosition(2);
    g.Show();
    EXPECT_EQ(g.frameGeometry().center(), area.center());
    g.Unload();
}

}  // namespace
