#include "backupmgr/ClsLLamarInforme.h"

#include "backupmgr/F_INFORME_CS.h"
#include "backupmgr/FalloCopia.h"

#include "common/FuncColecciones.h"
#include "common/platform/RuntimeFailure.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <memory>

namespace backupmgr {

bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas) {
    return platform::guardedRun(QStringLiteral("Agregar Consultas"), [&] {
        if (!m_colConsultas.add(p_strNombreConsultas, p_strNombreConsultas))
            throw FalloCopia(FuncColecciones::strTextoClaveDuplicada());
    });
}

void ClsLLamarInforme::MostrarFormularioInforme() {
    platform::guardedRun(QStringLiteral("Mostrar Formulario Imforme"), [&] {
        booAceptar = false;
        auto ventana = std::make_unique<F_INFORME_CS>();
        ventana->strBDE = strBDE;
        ventana->strBDL = strBDL;
        ventana->strConfiguracion = strConfiguracion;
        ventana->strRutaCs = m_strRutaCs;
        ventana->strIdioma = strIdioma;
        ventana->colConsultas = &m_colConsultas;
        // The working database is closed while the restore waits here: no
        // other window of the program may act on it meanwhile.
        ventana->setWindowModality(Qt::ApplicationModal);

        QEventLoop espera;
        QPointer<F_INFORME_CS> vigilada(ventana.get());
        QObject::connect(ventana.get(), &F_INFORME_CS::Terminado, &espera, &QEventLoop::quit, Qt::QueuedConnection);
        QObject::connect(ventana.get(), &QObject::destroyed, &espera, &QEventLoop::quit, Qt::QueuedConnection);
        ventana->show();
        // The loop also ends when the program is asked to quit; the answer
        // is then no.
        if (vigilada && vigilada->BooActivo) espera.exec();
        if (!vigilada) {
            ventana.release();  // destroyed by someone else already
            return;
        }
        booAceptar = vigilada->booAceptar && !vigilada->BooActivo;
        if (vigilada->isVisible()) vigilada->close();
    });
}

}  // namespace backupmgr
