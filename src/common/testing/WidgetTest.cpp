/*
 * Shows widgets and types into them for tests: the key events go straight to the given widget
 * through sendEvent, so focus plays no part and each is handled before the next is made.
 */
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace testsupport {

bool showAndWait(QWidget* widget) {
    if (!widget) return false;
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

void teclear(QWidget* widget, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace testsupport
