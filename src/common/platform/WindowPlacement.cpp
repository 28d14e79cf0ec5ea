#include "common/platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// The frame's size when the window has one already; a window not yet shown
// has no frame, and its own size is the best there is.
void centerIn(QWidget& window, const QRect& area) {
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace

void centerOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) centerIn(window, screen->availableGeometry());
}

void centerOver(QWidget& window, const QWidget* over) {
    if (over && over->isVisible())
        centerIn(window, over->frameGeometry());
    else
        centerOnScreen(window);
}

}  // namespace platform
