#pragma once
// The busy mouse pointer while a zip action runs (only where a GUI exists).

#include <QCursor>
#include <QGuiApplication>

namespace extlibs {

class ZipBusyCursor {
public:
    ZipBusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~ZipBusyCursor() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
    }
    ZipBusyCursor(const ZipBusyCursor&) = delete;
    ZipBusyCursor& operator=(const ZipBusyCursor&) = delete;

private:
    bool shown_;
};

}  // namespace extlibs
