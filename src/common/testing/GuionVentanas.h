#pragma once
// Answers the modal windows of the code under test, one after another, as a
// person would: each step waits for a modal window with the step's object
// name and acts on it by its controls' names. A modal window that no step
// expects fails the test and is closed, so that no test can wait for ever.
// A step may also wait for a state of its window (a pick applied, a button
// enabled): a window that is back on top is not yet done with what made it
// come back.

#include "common/platform/ControlAdapter.h"
#include "common/platform/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace testsupport {

class GuionVentanas {
public:
    using Accion = std::function<void(QWidget&)>;
    using Condicion = std::function<bool(QWidget&)>;

    GuionVentanas() {
        reloj_.setInterval(5);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { mirar(); });
        reloj_.start();
    }
    ~GuionVentanas() {
        reloj_.stop();
        EXPECT_TRUE(pasos_.empty()) << pasos_.size() << " window(s) expected never opened, the first "
                                    << (pasos_.empty() ? std::string() : pasos_.front().ventana.toStdString());
    }
    GuionVentanas(const GuionVentanas&) = delete;
    GuionVentanas& operator=(const GuionVentanas&) = delete;

    // The next window to answer. A window left open by the step before is
    // answered again only by a step that says so (p_booMisma).
    GuionVentanas& paso(const QString& p_strVentana, Accion p_Accion, bool p_booMisma = false) {
        pasos_.push_back({p_strVentana, std::move(p_Accion), p_booMisma, {}, {}});
        return *this;
    }
    // The next window to answer once it shows the state the action needs
    // (said by p_strEstado when it never comes). The window may be the one
    // the step before answered.
    GuionVentanas& pasoCuando(const QString& p_strVentana, const QString& p_strEstado, Condicion p_Condicion,
                              Accion p_Accion) {
        pasos_.push_back({p_strVentana, std::move(p_Accion), true, std::move(p_Condicion), p_strEstado});
        return *this;
    }
    // The names of the windows answered, in order.
    const QStringList& vistas() const { return vistas_; }

    // Helpers for the actions.
    static void pulsar(QWidget& v, const QString& p_strBoton, int p_intIndice = -1) {
        auto* boton = qobject_cast<QAbstractButton*>(platform::ControlAdapter::find(&v, p_strBoton, p_intIndice));
        ASSERT_NE(boton, nullptr) << p_strBoton.toStdString();
        boton->click();
    }
    // The row of a grid that holds p_strTexto in column 0, clicked as a user
    // clicks it, its window made the active one first.
    static void pulsarFila(platform::FlexGrid& p_Grid, const QString& p_strTexto) {
        if (QApplication::activeWindow() != p_Grid.window()) {
            QApplication::setActiveWindow(p_Grid.window());
            EXPECT_TRUE(QTest::qWaitForWindowActive(p_Grid.window()));
        }
        for (int r = 0; r < p_Grid.rowCount(); ++r) {
            if (!p_Grid.item(r, 0) || p_Grid.item(r, 0)->text() != p_strTexto) continue;
            QTest::mouseClick(p_Grid.viewport(), Qt::LeftButton, {}, p_Grid.visualItemRect(p_Grid.item(r, 0)).center());
            QCoreApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no row " << p_strTexto.toStdString();
    }
    static void escribir(QWidget& v, const QString& p_strControl, const QString& p_strTexto) {
        QObject* control = platform::ControlAdapter::find(&v, p_strControl);
        ASSERT_NE(control, nullptr) << p_strControl.toStdString();
        ASSERT_TRUE(platform::ControlAdapter::setText(control, p_strTexto));
    }

private:
    struct Paso {
        QString ventana;
        Accion accion;
        bool misma = false;
        Condicion condicion;
        QString estado;
    };

    // Actions may open windows of their own (a nested modal loop), which
    // this same timer answers meanwhile.
    void mirar() {
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana || !ventana->isVisible()) return;
        const bool repetida = ventana == ultima_;
        if (repetida && (pasos_.empty() || !pasos_.front().misma)) {
            if (++esperas_ < kEsperasMaximas) return;
            esperas_ = 0;
        }
        if (pasos_.empty() || pasos_.front().ventana != ventana->objectName()) {
            ADD_FAILURE() << "unexpected window " << ventana->objectName().toStdString()
                          << (pasos_.empty() ? std::string(" (no step left)")
                                             : " (expected " + pasos_.front().ventana.toStdString() + ")");
            cerrar(*ventana);
            return;
        }
        if (pasos_.front().condicion && !pasos_.front().condicion(*ventana)) {
            if (++esperas_ < kEsperasMaximas) return;
            ADD_FAILURE() << ventana->objectName().toStdString()
                          << " never came to the state: " << pasos_.front().estado.toStdString();
            cerrar(*ventana);
            return;
        }
        esperas_ = 0;
        auto accion = std::make_shared<Accion>(std::move(pasos_.front().accion));
        pasos_.pop_front();
        ultima_ = ventana;
        vistas_ << ventana->objectName();
        // Run once this look has returned: a timer does not fire again
        // while its own handler runs, and the action may open a window.
        QPointer<QWidget> objetivo(ventana);
        QMetaObject::invokeMethod(
            &reloj_,
            [accion, objetivo] {
                if (objetivo) (*accion)(*objetivo);
            },
            Qt::QueuedConnection);
    }

    // After a failure: no step is left, and the window is closed.
    void cerrar(QWidget& p_Ventana) {
        pasos_.clear();
        esperas_ = 0;
        if (auto* d = qobject_cast<QDialog*>(&p_Ventana))
            d->done(QDialog::Rejected);
        else
            p_Ventana.close();
    }

    // A window left open with no step for it is given up after this many
    // looks (5 ms apart).
    static constexpr int kEsperasMaximas = 1000;

    QTimer reloj_;
    std::deque<Paso> pasos_;
    QPointer<QWidget> ultima_;
    int esperas_ = 0;
    QStringList vistas_;
};

}  // namespace testsupport
