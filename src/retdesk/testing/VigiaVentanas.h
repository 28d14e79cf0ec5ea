#pragma once
// Acts on a window that is not modal (a window with its own wait loop, a
// child of the main window) once it shows, as GuionVentanas does for the
// modal ones: each step waits for a visible window with the step's object
// name while no modal window is open.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace retdesk_tests {

class Vigia {
public:
    using Accion = std::function<void(QWidget&)>;
    Vigia() {
        reloj_.setInterval(5);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { mirar(); });
        reloj_.start();
    }
    ~Vigia() { EXPECT_TRUE(pasos_.empty()) << "never shown: " << pasos_.front().first.toStdString(); }
    void paso(const QString& p_strVentana, Accion p_Accion) { pasos_.emplace_back(p_strVentana, std::move(p_Accion)); }

private:
    void mirar() {
        if (pasos_.empty() || QApplication::activeModalWidget()) return;
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() != pasos_.front().first || !w->isVisible()) continue;
            auto accion = std::make_shared<Accion>(std::move(pasos_.front().second));
            pasos_.pop_front();
            QPointer<QWidget> objetivo(w);
            QMetaObject::invokeMethod(
                &reloj_,
                [accion, objetivo] {
                    if (objetivo) (*accion)(*objetivo);
                },
                Qt::QueuedConnection);
            return;
        }
    }
    QTimer reloj_;
    std::deque<std::pair<QString, Accion>> pasos_;
};

}  // namespace retdesk_tests
