// Where a window centred on the whole screen lands, on two screens of a
// fixed size and place (screens.json, which CTest gives the platform): in
// the middle or one window height above it, on the screen the window is
// on, by its own size before it is shown and by its frame once it is.
#include "common/platform/WindowPlacement.h"

#include "common/testing/WidgetTest.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <ostream>

using platform::ScreenRow;

// A place as "(x, y)" in a failure's message.
void PrintTo(const QPoint& punto, std::ostream* os) { *os << '(' << punto.x() << ", " << punto.y() << ')'; }

namespace {

struct Caso {
    const char* nombre;
    int pantalla;  // index in QGuiApplication::screens()
    QSize tamano;  // the window's own size; shown, its frame adds 2 pixels on each side
    bool mostrada;
    ScreenRow fila;
    QPoint esperado;  // the frame's top left corner
};

}  // namespace

TEST(WholeScreenPlacement, EachRowOfTheTableLandsWhereTheScreenSizeSays) {
    const QList<QScreen*> pantallas = QGuiApplication::screens();
    ASSERT_EQ(pantallas.size(), 2) << "the test runs on the screens of screens.json";
    ASSERT_EQ(pantallas[0]->geometry(), QRect(0, 0, 1280, 1024));
    ASSERT_EQ(pantallas[1]->geometry(), QRect(1280, 100, 1600, 900));

    const Caso casos[] = {
        // left: ((1280 − w) / 2, (1024 − h) / 2 [− h])
        {"left, not shown, middle", 0, {300, 200}, false, ScreenRow::Middle, {490, 412}},
        {"left, not shown, above", 0, {300, 200}, false, ScreenRow::OneHeightAbove, {490, 212}},
        {"left, odd size, middle", 0, {301, 201}, false, ScreenRow::Middle, {489, 411}},
        {"left, shown, middle", 0, {300, 200}, true, ScreenRow::Middle, {488, 410}},
        {"left, shown, above", 0, {300, 200}, true, ScreenRow::OneHeightAbove, {488, 206}},
        // right: (1280 + (1600 − w) / 2, 100 + (900 − h) / 2 [− h])
        {"right, not shown, middle", 1, {300, 200}, false, ScreenRow::Middle, {1930, 450}},
        {"right, not shown, above", 1, {300, 200}, false, ScreenRow::OneHeightAbove, {1930, 250}},
        {"right, shown, middle", 1, {300, 200}, true, ScreenRow::Middle, {1928, 448}},
        {"right, shown, above", 1, {300, 200}, true, ScreenRow::OneHeightAbove, {1928, 244}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QScreen* pantalla = pantallas[c.pantalla];
        QDialog ventana;
        ventana.setScreen(pantalla);
        ventana.resize(c.tamano);
        const QPoint lejos = pantalla->geometry().topLeft() + QPoint(7, 9);
        ventana.move(lejos);
        if (c.mostrada) {
            ASSERT_TRUE(testsupport::showAndWait(&ventana));
            ventana.move(lejos);
            ASSERT_EQ(ventana.frameGeometry().size(), c.tamano + QSize(4, 4));
        }
        platform::centerOnWholeScreen(ventana, c.fila);
        EXPECT_EQ(ventana.frameGeometry().topLeft(), c.esperado);
        EXPECT_EQ(ventana.screen(), pantalla);
    }
}

TEST(WholeScreenPlacement, TheMiddleIsTheRowWhenNoneIsNamed) {
    QDialog ventana;
    ventana.setScreen(QGuiApplication::primaryScreen());
    ventana.resize(640, 480);
    platform::centerOnWholeScreen(ventana);
    EXPECT_EQ(ventana.frameGeometry().topLeft(), QPoint(320, 272));
}
