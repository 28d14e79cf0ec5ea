#include "common/platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

const QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame's size when the window has one already; a window not yet shown
// has no frame, and its own size is the best there is.
void centerIn(QWidget& window, const QRect& area, ScreenRow row = ScreenRow::Middle) {
    const QSize size = window.frameGeometry().size();
    const int above = row == ScreenRow::OneHeightAbove ? size.height() : 0;
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2 - above);
}

}  // namespace

void centerOnScreen(QWidget& window) {
    if (const QScreen* screen = screenOf(window)) centerIn(window, screen->availableGeometry());
}

void centerOver(QWidget& window, const QWidget* over) {
    if (over && over->isVisible())
        centerIn(window, over->frameGeometry());
    else
        centerOnScreen(window);
}

void centerOnWholeScreen(QWidget& window, ScreenRow row) {
    if (const QScreen* screen = screenOf(window)) centerIn(window, screen->geometry(), row);
}

}  // namespace platform
