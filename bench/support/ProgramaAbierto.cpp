/*
 * Starts the whole program inside the benchmark's own process and keeps it open for the object's
 * lifetime. The constructor prepares the INI, runs the program's Main and pumps events until the
 * first notice is closed; the destructor takes it down again. Boxes go to cajas_ throughout.
 */
#include "ProgramaAbierto.h"

#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "retdesk/Mdi.h"
#include "retdesk/modMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace benchsupport {

ProgramaAbierto::ProgramaAbierto() {
    // Installed before Main and removed last in the destructor, so boxes raised while starting or
    // ending are covered too.
    platform::installMessageService(&cajas_);
    if (!carpeta_.isValid()) return;
    ini_ = retdesk::strFicheroINIPrograma();
    QFile::remove(ini_);
    QFile::copy(carpeta_.path(QStringLiteral("retdesk.INI")), ini_);
    platform::writeProfileString(ini_, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                 QStringLiteral("N"));
    // The notice the main window shows at its first activation is answered
    // before anything is timed.
    bool booAvisoCerrado = false;
    QTimer aviso;
    // Polling by timer also works inside an event loop that Main may run, where the code after it
    // could not act.
    QObject::connect(&aviso, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("F_ESCUDO")) {
                if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("cmd")))
                    b->click();
                else
                    w->close();
                booAvisoCerrado = true;
            }
    });
    aviso.start(5);
    retdesk::Main(servicios_);
    QElapsedTimer espera;
    espera.start();
    while (!booAvisoCerrado && espera.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Success depends on the main window alone; the wait above ends after ten seconds even without
    // the notice.
    abierto_ = retdesk::Mdi::objVentanaPrincipal() != nullptr;
}

ProgramaAbierto::~ProgramaAbierto() {
    delete retdesk::Mdi::objVentanaPrincipal();
    // Objects given to deleteLater are destroyed here, before TerminarProceso, since no event loop
    // is running to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    retdesk::TerminarProceso(servicios_);
    if (!ini_.isEmpty()) QFile::remove(ini_);
    platform::installMessageService(nullptr);
}

QString ProgramaAbierto::baseTrabajo() const {
    return platform::joinPath(servicios_.gstrCarpetaTrabajo, QStringLiteral("TD560W04.mdb"));
}

void ProgramaAbierto::imprimirCajas() const {
    for (const auto& caja : cajas_.texts()) std::printf("box: %s\n", caja.toUtf8().constData());
}

}  // namespace benchsupport
