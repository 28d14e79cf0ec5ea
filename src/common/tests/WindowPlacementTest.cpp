// Where a window opens: centred, frame included, in the free part of its
// screen, or over another window that is shown.
#include "common/platform/WindowPlacement.h"

#include "common/testing/WidgetTest.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The distance between two centres, in pixels along each axis.
int distancia(const QRect& a, const QRect& b) {
    const QPoint d = a.center() - b.center();
    return std::max(std::abs(d.x()), std::abs(d.y()));
}

}  // namespace

TEST(WindowPlacement, AWindowOpensCentredOnItsScreenOrOverAnother) {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    ASSERT_NE(pantalla, nullptr);
    const QRect area = pantalla->availableGeometry();
    for (const QSize tamano : {QSize(300, 200), QSize(641, 377), QSize(area.width() / 2, area.height() / 3)}) {
        SCOPED_TRACE(tamano.width());
        QDialog ventana;
        ventana.resize(tamano);
        ventana.move(area.topLeft());
        // Before it is shown, and again once it has its frame.
        platform::centerOnScreen(ventana);
        EXPECT_LE(distancia(ventana.frameGeometry(), area), 1);
        ASSERT_TRUE(testsupport::showAndWait(&ventana));
        ventana.move(area.topLeft());
        platform::centerOnScreen(ventana);
        EXPECT_LE(distancia(ventana.frameGeometry(), area), 1);
    }

    QDialog debajo;
    debajo.setGeometry(area.x() + 20, area.y() + 30, 500, 400);
    QDialog encima;
    encima.resize(200, 100);
    // Not shown yet: the screen.
    platform::centerOver(encima, &debajo);
    EXPECT_LE(distancia(encima.frameGeometry(), area), 1);
    platform::centerOver(encima, nullptr);
    EXPECT_LE(distancia(encima.frameGeometry(), area), 1);
    ASSERT_TRUE(testsupport::showAndWait(&debajo));
    platform::centerOver(encima, &debajo);
    EXPECT_LE(distancia(encima.frameGeometry(), debajo.frameGeometry()), 1);
    EXPECT_GT(distancia(encima.frameGeometry(), area), 1);
}
