#pragma once
// The visible table: a widget that shows its own picture. Whatever is drawn into the picture (a BitBlt to its
// hDC, a drawing method) is repainted at once, inside the call, so a procedure that animates while it runs is
// seen frame by frame. Its paint, mouse and double-click events go to handlers that the owning window sets.
#include <QWidget>
#include <functional>

#include "platform/PictureSurface.h"

namespace dmbj {

class TableScreen : public QWidget {
    Q_OBJECT
public:
    explicit TableScreen(QWidget* parent = nullptr);
    ~TableScreen() override;

    // The picture the screen shows, in pixels. Resizing the widget resizes the picture.
    PictureSurface& Screen() { return screen_; }
    GdiHandle hDC() const { return screen_.hDC(); }

    // Handlers: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in pixels.
    std::function<void()> Paint;  // runs before the picture is shown; may draw into it
    std::function<void(int button, int shift, float x, float y)> MouseDown;
    std::function<void(int button, int shift, float x, float y)> MouseMove;
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    // The second press of a double-click, at its place (the press handler does not see it).
    std::function<void(float x, float y)> DblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Drawn(const QRect& rect);

    PictureSurface screen_;
    bool painting_ = false;
    bool showingDrawn_ = false;  // a repaint that shows what was drawn into the picture
};

// Button and shift codes of a mouse event, as the table's handlers take them.
int MouseButtonCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

}  // namespace dmbj
