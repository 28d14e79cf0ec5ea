#pragma once
// The start-up of the main program in this process, on a fresh copy of the
// built main folder: the fixture of the start-up and main-window tests.
// The program INI is named after this test program (not "retdesk"), a
// copy of the shipped one with its first run done; every box goes to the
// recorder, and the windows start-up opens are answered by GuionVentanas.
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "storemgr/clsInterfazAlmacDAO36.h"

#include "common/testing/GuionVentanas.h"

#include "common/testing/QStringPrinter.h"
#include "common/platform/Database.h"
#include "common/platform/FileLock.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace retdesk_tests {

using testsupport::GuionVentanas;

// What the start screen showed: every text its progress line was painted
// with, in order, and whether it was shown at all.
class ObservadorInicio : public QObject {
public:
    ObservadorInicio() { qApp->installEventFilter(this); }
    ~ObservadorInicio() override { qApp->removeEventFilter(this); }

    QStringList textos;
    bool booMostrada = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("F_INICIO")) booMostrada = true;
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("lblMensaje")) {
            auto* l = qobject_cast<QLabel*>(o);
            if (l && l->window()->objectName() == QLatin1String("F_INICIO") &&
                (textos.isEmpty() || textos.constLast() != l->text()))
                textos << l->text();
        }
        return false;
    }
};

inline const QStringList kProgreso = {
    QStringLiteral("Iniciando Aplicación ..."),
    QStringLiteral("Abriendo el Interfaz de Red ... ..."),
    QStringLiteral("Abriendo base de datos de lectura ..."),
    QStringLiteral("Abriendo base de datos de escritura ..."),
    QStringLiteral("Cargando el gestor de mensajes ..."),
    QStringLiteral("Cargando el gestor de pantallas ..."),
    QStringLiteral("Cargando el gestor de objetos ..."),
    QStringLiteral("Cargando el gestor de errores ..."),
    QStringLiteral("Cargando el gestor de validaciones ..."),
    QStringLiteral("Cargando el gestor de conexiones SQL ..."),
    QStringLiteral("Cargando el gestor de ficheros ..."),
};

inline const QString kFallo =
    QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación 'Declaración y Liquidación-2005'.");

class Arranque : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.0"));
        // This program is not called "retdesk": its INI is named after it,
        // while the companion tool's keys still go to "retdesk.INI".
        ini_ = retdesk::strFicheroINIPrograma();
        ASSERT_NE(QFileInfo(ini_).fileName(), QStringLiteral("retdesk.INI"));
        QFile::remove(ini_);
        ASSERT_TRUE(QFile::copy(folder_.path("retdesk.INI"), ini_));
        escribirINI("Instalacion", "PrimeraVez", "N");
    }

    void TearDown() override {
        cerrarVentana();
        retdesk::TerminarProceso(servicios_);
        retdesk::EstablecerImportadorPrimeraVez({});
    }

    void escribirINI(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strValor) {
        ASSERT_TRUE(platform::writeProfileString(ini_, p_strSeccion, p_strClave, p_strValor));
    }
    QString leerINI(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strIni = QString()) {
        return platform::readProfileString(p_strIni.isEmpty() ? ini_ : p_strIni, p_strSeccion, p_strClave,
                                           QStringLiteral("<ninguno>"));
    }

    // Main, with the notice of a main window that opens answered.
    void arrancar(GuionVentanas& p_Guion) {
        retdesk::Main(servicios_);
        if (retdesk::Mdi::objVentanaPrincipal()) {
            EXPECT_TRUE(esperarHasta([&] { return p_Guion.vistas().contains(QStringLiteral("F_ESCUDO")); }));
        }
    }
    static void aceptarAviso(GuionVentanas& p_Guion) {
        p_Guion.paso(QStringLiteral("F_ESCUDO"), [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmd")); });
    }

    void cerrarVentana() {
        if (retdesk::Mdi* mdi = retdesk::Mdi::objVentanaPrincipal()) {
            mdi->close();
            if (retdesk::Mdi::objVentanaPrincipal()) delete retdesk::Mdi::objVentanaPrincipal();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Nothing of the last start is held: no user slot, every database free
    // for an exclusive open.
    void nadaBloqueado(const QString& p_strCarpetaTrabajo) {
        const QDir usuarios(platform::joinPath(p_strCarpetaTrabajo, "_Usuarios"));
        for (const QString& f : usuarios.entryList({QStringLiteral("Usuario_*.TXT")}, QDir::Files)) {
            platform::FileLock cerrojo;
            EXPECT_TRUE(cerrojo.acquire(usuarios.filePath(f), platform::FileLock::Mode::Exclusive)) << f.toStdString();
        }
        for (const QString& bd : {platform::joinPath(folder_.mainFolder(), "TD560R04.MDB"),
                                  platform::joinPath(p_strCarpetaTrabajo, "TD560W04.mdb"),
                                  platform::joinPath(p_strCarpetaTrabajo, "QX56004_RED.MDB")}) {
            if (!QFileInfo::exists(bd)) continue;
            platform::Database db;
            EXPECT_TRUE(db.open(bd, true, false))
                << bd.toStdString() << ": " << db.lastError().description().toStdString();
        }
    }

    // Every shared object released but the network manager and the work
    // folder, which the release leaves to the end of the process.
    void globalesLiberados() {
        QStringList hechos = miembrosHechos(servicios_);
        hechos.removeAll(QStringLiteral("goGestorRed"));
        hechos.removeAll(QStringLiteral("gstrCarpetaTrabajo"));
        EXPECT_EQ(hechos, QStringList());
    }

    testsupport::TempMainFolder folder_;
    // What the program's start fills, as the executable's main owns it.
    retdesk::ServiciosPrograma servicios_;
    platform::ScopedMessageRecorder cajas_;
    QString ini_;
};

// The program started, its notice answered and its main window open,
// without a box on the way: the fixture of the tests that work in the main
// window. The child windows a test leaves open are closed after it.
class ArranqueAbierto : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        if (HasFatalFailure()) return;
        antesDeArrancar();
        arrancar(guion_);
        mdi_ = retdesk::Mdi::objVentanaPrincipal();
        ASSERT_NE(mdi_, nullptr);
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override {
        cerrarHijas();
        Arranque::TearDown();
    }

    // Closes the open child windows; with p_Respuesta, each box a closing
    // window asks (whatever was left typed) is answered so.
    void cerrarHijas(std::optional<platform::MessageAnswer> p_Respuesta = std::nullopt) {
        for (QMdiSubWindow* m : mdi_ ? mdi_->areaHijas()->subWindowList() : QList<QMdiSubWindow*>()) {
            if (p_Respuesta) cajas_.script(*p_Respuesta);
            m->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What a test sets in the program INI before the start, and the step
    // that answers the notice.
    virtual void antesDeArrancar() { aceptarAviso(guion_); }

    GuionVentanas guion_;
    QPointer<retdesk::Mdi> mdi_;
};

}  // namespace retdesk_tests
