#include "platform/TableScreen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/Form.h"

namespace dmbj {

namespace {

// Runs one of the screen's handlers with the window that holds the screen kept alive: a handler may unload
// that window and let events run, and the screen must outlast the handler.
template <class Handler, class... Args>
void RunHandler(QWidget* screen, const Handler& handler, Args... args) {
    if (!handler) return;
    Form::Busy keep(qobject_cast<Form*>(screen->window()));
    auto call = handler;
    call(args...);
}

}  // namespace

int MouseButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

TableScreen::TableScreen(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    screen_.SetBackColor(RGB(128, 0, 0));
    SetDcDrawnHook(screen_.hDC(), [this](const QRect& r) { Drawn(r); });
}

TableScreen::~TableScreen() { SetDcDrawnHook(screen_.hDC(), nullptr); }

void TableScreen::Drawn(const QRect& rect) {
    // A paint in progress shows the picture when its handler returns; otherwise show the change now. Showing
    // what was drawn is no paint event of the program's: its handler would draw over the frame just drawn.
    if (painting_ || !isVisible()) return;
    showingDrawn_ = true;
    repaint(rect);
    showingDrawn_ = false;
}

void TableScreen::paintEvent(QPaintEvent* event) {
    painting_ = true;
    if (!showingDrawn_) RunHandler(this, Paint);
    painting_ = false;
    QPainter p(this);
    const QRect r = event->rect();
    const QImage& img = screen_.Image();
    const QRect shown = r & img.rect();
    if (!shown.isEmpty()) p.drawImage(shown.topLeft(), img, shown);
    // Outside the picture: the screen's back colour.
    const QRegion rest = QRegion(r).subtracted(QRegion(img.rect()));
    for (const QRect& part : rest) p.fillRect(part, ToQColor(screen_.BackColor()));
}

void TableScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The paint that follows a resize shows the new size; no repaint from inside the resize.
    painting_ = true;
    screen_.SetPixelSize(width(), height());
    painting_ = false;
}

void TableScreen::mousePressEvent(QMouseEvent* event) {
    RunHandler(this, MouseDown, MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
               static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void TableScreen::mouseMoveEvent(QMouseEvent* event) {
    RunHandler(this, MouseMove, MouseButtonCode(event->buttons()), ShiftCode(event->modifiers()),
               static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void TableScreen::mouseReleaseEvent(QMouseEvent* event) {
    RunHandler(this, MouseUp, MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
               static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void TableScreen::mouseDoubleClickEvent(QMouseEvent* event) {
    RunHandler(this, DblClick, static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
    event->accept();
}

}  // namespace dmbj
