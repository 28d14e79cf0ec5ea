#include "common/testing/WidgetTest.h"

#include <QTest>

namespace testsupport {

bool showAndWait(QWidget* widget) {
    if (!widget) return false;
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

}  // namespace testsupport
