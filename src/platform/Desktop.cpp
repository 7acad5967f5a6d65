/*
 * Opens addresses outside the program and places or activates its windows. OpenUrl goes to an
 * installed opener if there is one and otherwise to the desktop. CenterWindowOnScreen works out a
 * centred corner and lets KeepOnScreen correct it.
 */
#include "platform/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace dmbj {

namespace {

// Built on first use and returned by reference, so SetUrlOpener and OpenUrl share one object.
UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

UrlOpenResult DesktopOpen(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) return UrlOpenResult::Opened;
    // Qt hands web addresses to the desktop's opener; without one there is no browser to ask.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
        qEnvironmentVariableIsEmpty("BROWSER"))
        return UrlOpenResult::NoBrowser;
    return UrlOpenResult::Failed;
}

}  // namespace

UrlOpenResult OpenUrl(const QUrl& url) {
    // Tested first, so an installed opener is not handed an empty or invalid address either.
    if (!url.isValid() || url.isEmpty()) return UrlOpenResult::Failed;
    if (Opener()) return Opener()(url);
    return DesktopOpen(url);
}

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

void CenterWindowOnScreen(QWidget* window, int bottomBandPixels) {
    if (!window) return;
    // A child widget may be passed: its top-level window is the one moved.
    window = window->window();
    if (window->isMaximized() || window->isFullScreen()) return;
    QScreen* screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    // On a 1080 pixel screen at top 0, with a band of 40 and a 600 pixel window: 1040 / 2 - 300 =
    // 220.
    const int top = area.top() + (area.height() - bottomBandPixels) / 2 - size.height() / 2;
    const int left = area.left() + area.width() / 2 - size.width() / 2;
    window->move(KeepOnScreen(QRect(QPoint(left, top), size), screen->availableGeometry()));
}

QPoint KeepOnScreen(const QRect& frame, const QRect& available) {
    if (available.isEmpty()) return frame.topLeft();
    // A window larger than the area keeps its top-left corner (caption and menus) inside it.
    const int left = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    // QRect's bottom() is the last row inside, hence the + 1. In an area of rows 0 to 1039, a 500
    // pixel frame at 600 moves up to 540.
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return QPoint(left, top);
}

QRect ScreenAvailableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void GiveKeyboardBack(QWidget* window) {
    if (!window || !window->isVisible()) return;
    const QWidget* holder = QApplication::activeWindow();
    // A holder that is no longer visible counts as none, so a dialog just hidden does not keep the
    // keyboard from `window`.
    if (!holder || !holder->isVisible()) window->activateWindow();
}

}  // namespace dmbj
