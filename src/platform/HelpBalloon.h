#pragma once
// Help balloons: one balloon serves the program and is attached to one window at a time. When the pointer has
// rested on a control of that window for the show delay, the balloon asks the program for the text (OnRequest,
// with the control's name, followed for an element of a control array by its index in parentheses, and a show
// flag the handler may set to 0 to cancel); it then shows BalloonText beside the control, as a blue balloon with
// white text. Moving onto another control starts the delay again; leaving the control, a mouse button or a key
// takes the balloon away. While switched off no balloon shows.
#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/Form.h"
#include "platform/Timer.h"

class QLabel;

namespace dmbj {

// Where a balloon stands: below the control (the usual place) or above it.
inline constexpr int BalloonBelow = 2;
inline constexpr int BalloonAbove = 0;

class HelpBalloon : public QObject {
public:
    HelpBalloon();
    ~HelpBalloon() override;
    HelpBalloon(const HelpBalloon&) = delete;
    HelpBalloon& operator=(const HelpBalloon&) = delete;

    // Attaches the balloon to a window (nullptr: to none); a balloon on screen goes away.
    void Attach(Form* window);
    Form* AttachedWindow() const { return window_; }
    // The attached window's handle, 0 when none is attached.
    int AttachedWindowHandle() const;

    bool BalloonsOn() const { return on_; }
    // Switching off takes away the balloon on screen and any balloon about to show.
    void SetBalloonsOn(bool on);
    // Takes away the balloon on screen and any balloon about to show.
    void HideBalloon();

    // The text of the balloon about to show (set by the request handler).
    const QString& BalloonText() const { return text_; }
    void SetBalloonText(const QString& text) { text_ = text; }
    int BalloonPlacement() const { return placement_; }
    void SetBalloonPlacement(int placement) { placement_ = placement; }
    int BalloonStyleA() const { return styleA_; }
    int BalloonStyleB() const { return styleB_; }
    void SetBalloonStyleA(int s) { styleA_ = s; }
    void SetBalloonStyleB(int s) { styleB_ = s; }
    // Milliseconds the pointer rests on a control before its balloon shows.
    int ShowDelay() const { return delayMs_; }
    void SetShowDelay(int ms);

    // Whether a balloon is on screen, with which text, and the control it belongs to (its name as requested).
    bool Showing() const;
    QString ShownText() const;
    const QString& ShownFor() const { return shownFor_; }
    // The balloon's window (for a look at it on screen).
    QWidget* BalloonWidget() const;

    // The request before a balloon shows: the control's name, and the show flag (-1 show, 0 cancel).
    std::function<void(QString& controlName, int& show)> OnRequest;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* ControlWidgetAt(QWidget* w) const;
    void Hover(QWidget* control);
    void Leave();
    void Due();

    QPointer<Form> window_;
    QPointer<QWidget> hover_;
    QLabel* balloon_ = nullptr;
    Timer timer_;
    bool on_ = true;
    QString text_;
    QString shownFor_;
    int placement_ = BalloonBelow;
    int styleA_ = 3, styleB_ = 3;
    int delayMs_ = 700;
};

}  // namespace dmbj
