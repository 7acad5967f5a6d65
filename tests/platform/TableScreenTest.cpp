// The visible table shows a copy at once, while the copying procedure is still running.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/TableScreen.h"

namespace dmbj {
namespace {

// Records the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // The union of the rectangles and not their bounding box, so a point between two repainted
    // areas does not count as painted.
    QRegion painted;
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->rect();
            ++count;
        }
        // False passes the event on, so the widget still paints itself while it is watched.
        return false;
    }
};

TEST(TableScreen, ACopyToTheScreenRepaintsItsRectangleAtOnce) {
    TableScreen screen;
    screen.resize(200, 100);
    screen.show();
    QCoreApplication::processEvents();  // the window is shown and exposed
    // The picture behind the screen takes the widget's size, so copies to any visible place have
    // somewhere to land.
    ASSERT_EQ(screen.Screen().Width(), 200);
    Picture back(200, 100, RGB(0, 128, 0));
    // One yellow pixel inside the rectangle copied below, which covers x 40..59 and y 30..44. It
    // shows that the copy lands at the right offset and not just in the right colour.
    back.Image().setPixel(50, 40, ToQRgb(RGB(255, 255, 0)));

    PaintRecorder recorder;
    // Installed after the first paints have run, so the count covers the copy alone.
    screen.installEventFilter(&recorder);
    ASSERT_TRUE(BitBlt(screen.hDC(), 40, 30, 20, 15, back.hDC(), 40, 30, SRCCOPY));
    // No event loop has run: the paint happened inside the copy.
    EXPECT_GE(recorder.count, 1);
    EXPECT_TRUE(recorder.painted.contains(QRect(40, 30, 20, 15)));
    EXPECT_FALSE(recorder.painted.contains(QPoint(100, 80))) << "only the copied rectangle is repainted";
    screen.removeEventFilter(&recorder);

    const QImage shown = screen.grab().toImage();
    // The mask drops the alpha byte and leaves red, green, blue.
    EXPECT_EQ(shown.pixel(50, 40) & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(shown.pixel(45, 35) & 0xFFFFFF, 0x008000u);
    EXPECT_EQ(shown.pixel(100, 80) & 0xFFFFFF, 0x800000u) << "the rest keeps the screen's back colour";
}

TEST(TableScreen, PaintHandlerMayCopyIntoTheScreen) {
    TableScreen screen;
    screen.resize(50, 50);
    Picture back(50, 50, RGB(0, 0, 255));
    int calls = 0;
    // The handler runs during a paint event, and a copy normally repaints at once. Here that would
    // mean painting within a paint, so the copy must reach the picture without starting another
    // round.
    screen.Paint = [&] {
        ++calls;
        BitBlt(screen.hDC(), 0, 0, 50, 50, back.hDC(), 0, 0, SRCCOPY);
    };
    screen.show();
    const QImage shown = screen.grab().toImage();
    // Showing and grabbing may each paint, so the exact number is left open.
    EXPECT_GE(calls, 1);
    EXPECT_EQ(shown.pixel(25, 25) & 0xFFFFFF, 0x0000FFu);
}

TEST(TableScreen, MouseEventsReachTheHandlersInPixels) {
    TableScreen screen;
    screen.resize(50, 50);
    int button = 0, shift = 0;
    float x = 0, y = 0;
    screen.MouseDown = [&](int b, int s, float px, float py) {
        button = b;
        shift = s;
        x = px;
        y = py;
    };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&screen, &press);
    // Buttons and keys arrive as numbers: 2 is the right button, and the key mask adds 1 for Shift
    // and 2 for Ctrl, giving 3.
    EXPECT_EQ(button, 2);
    EXPECT_EQ(shift, 3);
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 34);
}

}  // namespace

TEST(TableScreen, AHandlerThatUnloadsItsWindowKeepsTheScreenUntilItReturns) {
    // QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QPointer<Form> form = new Form("frmTable");
    form->Load();
    // The screen is a child of the form's client area, so deleting the form deletes the screen
    // with it, even while the screen's own handler is running.
    QPointer<TableScreen> screen = new TableScreen(form->ClientWidget());
    screen->resize(40, 30);
    bool aliveAfterUnload = false;
    screen->MouseDown = [&](int, int, float, float) {
        form->Unload();
        // Events run while the handler goes on (a wait inside it, say), freeing what may be freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterUnload = !screen.isNull();
        // The handler goes on using the screen's picture after the unload, as the code after an
        // unload in a real handler may.
        if (screen) screen->Screen().Cls();
    };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &press);
    EXPECT_TRUE(aliveAfterUnload);
    // With the handler finished, nothing holds the deletion back, and this call carries it out
    // since no event loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "the unloaded window goes once the handler has returned";
    EXPECT_TRUE(screen.isNull());
}

}  // namespace dmbj
