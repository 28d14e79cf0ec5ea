#include "common/WinApiGetWinHandle.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace WinApiGetWinHandle {

qint32 lngGetWinHandle(qint32 p_hInstanceShell) {
    if (p_hInstanceShell == 0 || p_hInstanceShell != QCoreApplication::applicationPid()) return 0;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isWindow() || w->parentWidget()) continue;
        // Asking winId() of a widget never shown would create a native
        // window for it; only windows that already exist count.
        if (!w->windowHandle()) continue;
        const auto handle = static_cast<qint32>(static_cast<quint32>(w->winId()));
        if (handle != 0) return handle;
    }
    return 0;
}

}  // namespace WinApiGetWinHandle
