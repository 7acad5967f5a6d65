#pragma once
// The desktop around the program: opening addresses in the user's browser or viewer, placing windows.
#include <QPoint>
#include <QRect>
#include <QUrl>
#include <functional>

class QWidget;

namespace dmbj {

enum class UrlOpenResult { Opened, NoBrowser, Failed };
using UrlOpener = std::function<UrlOpenResult(const QUrl&)>;

// Opens the address with the desktop's handler for it (a web page in the default browser, a local file in
// its viewer). No file is written and no command line is built from the address.
UrlOpenResult OpenUrl(const QUrl& url);
// Installs an opener in place of the desktop's (tests); an empty one restores it.
void SetUrlOpener(UrlOpener opener);

// Centres a top-level window on its screen, less a band of `bottomBandPixels` at the bottom of the screen. A
// maximised or full-screen window is left where it is.
// The window is then kept inside the screen's available area.
void CenterWindowOnScreen(QWidget* window, int bottomBandPixels);

// The top-left corner for a window of outer rectangle `frame` moved the least so that it lies inside
// `available`; a window larger than the area is put at the area's top or left edge.
QPoint KeepOnScreen(const QRect& frame, const QRect& available);

// Gives the keyboard back to `window` after a window over it has gone (a dialog, a message box), as a desktop
// gives it back to the window a dialog belonged to: unless the window is hidden or another shown window holds the
// keyboard. A desktop without a window manager leaves it with no window, and a window's shortcuts (a tool's Alt
// key) work only while it holds the keyboard.
void GiveKeyboardBack(QWidget* window);

// The primary screen's area that windows may take (without the desktop's panels), in pixels; empty without a
// screen.
QRect ScreenAvailableArea();

}  // namespace dmbj
