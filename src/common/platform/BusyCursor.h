#pragma once
// The busy pointer over the whole program while a long piece of work runs,
// put back however the work ends. Only a program with windows has a
// pointer: in a console program (the print module, a test without windows)
// it does nothing. It can step aside while a window waits for the user.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace platform {

class BusyCursor {
public:
    BusyCursor() { show(); }
    ~BusyCursor() { hide(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void show() {
        if (shown_ || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    }
    void hide() {
        if (!shown_) return;
        QGuiApplication::restoreOverrideCursor();
        shown_ = false;
    }

private:
    bool shown_ = false;
};

}  // namespace platform
