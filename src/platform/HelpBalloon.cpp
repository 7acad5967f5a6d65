/*
 * Shows a help text beside the control under the pointer, driven by an event filter on the whole
 * application. Enter and mouse-move events are traced to a control of the attached window, and
 * arriving on a new control starts a timer; when it runs out, Due asks the program for the text,
 * then places and shows the label. HideBalloon is the common way back: it stops the timer, hides
 * the label and forgets the name. The QApplication must exist before the balloon is built and
 * until it is destroyed.
 */
#include "platform/HelpBalloon.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "platform/Control.h"
#include "platform/Form.h"

namespace dmbj {

HelpBalloon::HelpBalloon() {
    balloon_ = new QLabel();
    balloon_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    balloon_->setAttribute(Qt::WA_ShowWithoutActivating);
    balloon_->setAutoFillBackground(true);
    balloon_->setMargin(6);
    balloon_->setWordWrap(true);
    balloon_->setMaximumWidth(320);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    balloon_->setFont(f);
    QPalette pal = balloon_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    balloon_->setPalette(pal);
    timer_.SetEnabled(false);
    timer_.SetInterval(delayMs_);
    timer_.OnTimer = [this] { Due(); };
    qApp->installEventFilter(this);
}

HelpBalloon::~HelpBalloon() {
    // The filter goes first: deleting the label can send events through the application, and the
    // filter uses balloon_. The label has no parent, so it has to be deleted here.
    qApp->removeEventFilter(this);
    delete balloon_;
}

void HelpBalloon::Attach(Form* window) {
    HideBalloon();
    window_ = window;
}

int HelpBalloon::AttachedWindowHandle() const { return window_ ? window_->hWnd() : 0; }

void HelpBalloon::SetBalloonsOn(bool on) {
    on_ = on;
    if (!on) HideBalloon();
}

void HelpBalloon::HideBalloon() {
    timer_.SetEnabled(false);
    balloon_->hide();
    shownFor_.clear();
}

void HelpBalloon::SetShowDelay(int ms) {
    delayMs_ = ms < 1 ? 1 : ms;
    timer_.SetInterval(delayMs_);
    timer_.SetEnabled(false);
}

bool HelpBalloon::Showing() const { return balloon_->isVisible(); }
QString HelpBalloon::ShownText() const { return Showing() ? balloon_->text() : QString(); }
QWidget* HelpBalloon::BalloonWidget() const { return balloon_; }

// The innermost control of the attached window that holds the widget, or nullptr.
QWidget* HelpBalloon::ControlWidgetAt(QWidget* w) const {
    if (!window_) return nullptr;
    for (; w && w != window_; w = w->parentWidget()) {
        for (Control* c : window_->Controls())
            if (c->Widget() == w) return w;
    }
    return nullptr;
}

void HelpBalloon::Hover(QWidget* control) {
    // Movement within one control ends here, so the delay counts from arriving on the control, and
    // a balloon hidden by a key stays away until the pointer has gone elsewhere.
    if (control == hover_) return;
    HideBalloon();
    hover_ = control;
    if (control && on_) {
        timer_.SetInterval(delayMs_);
        timer_.SetEnabled(true);
    }
}

void HelpBalloon::Leave() {
    hover_ = nullptr;
    HideBalloon();
}

void HelpBalloon::Due() {
    timer_.SetEnabled(false);
    if (!on_ || !hover_ || !window_ || !hover_->isVisible()) return;
    QString name = hover_->objectName();  // "name" or "name(index)"
    int show = -1;
    if (OnRequest) {
        Form::Busy busy(window_);
        // Called through a copy, so a handler that assigns OnRequest does not destroy the function
        // while it runs.
        auto call = OnRequest;
        call(name, show);
    }
    // The handler may have destroyed the control, which clears the QPointer, or switched balloons
    // off, so both are checked again.
    if (show == 0 || text_.isEmpty() || !hover_ || !on_) return;
    balloon_->setText(text_);
    balloon_->adjustSize();
    const QRect r(hover_->mapToGlobal(QPoint(0, 0)), hover_->size());
    const int above = r.top() - balloon_->height() - 2, below = r.bottom() + 4;
    QPoint at(r.left() + r.width() / 2, placement_ == BalloonAbove ? above : below);
    // The balloon stays on the screen: on the other side of its control when its own side has no room, and
    // moved in from the left and right edges.
    if (const QScreen* screen = hover_->screen()) {
        const QRect area = screen->geometry();
        if (placement_ == BalloonAbove && above < area.top()) at.setY(below);
        if (placement_ != BalloonAbove && below + balloon_->height() > area.bottom() + 1 && above >= area.top())
            at.setY(above);
        // With a screen from 0 to 1919 and a balloon 200 wide, a control centred at 1850 gives
        // min(1850, 1720) = 1720. The outer max keeps the left edge in view when the balloon is
        // wider than the screen.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - balloon_->width())));
    }
    balloon_->move(at);
    balloon_->show();
    shownFor_ = name;
}

bool HelpBalloon::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w != balloon_) Hover(ControlWidgetAt(w));
            break;
        }
        case QEvent::Leave:
            if (watched == hover_) Leave();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (watched != balloon_ && (Showing() || timer_.Enabled())) HideBalloon();
            break;
        default:
            break;
    }
    // Events are only observed; false lets them go on to their receivers.
    return false;
}

}  // namespace dmbj
