#include "retdesk/AnfitrionCopia.h"

#include "retdesk/ClsConversionBD.h"
#include "retdesk/Mdi.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/Database.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace retdesk {

AnfitrionCopia::AnfitrionCopia(Mdi& p_Ventana) : QObject(&p_Ventana), m_Ventana(p_Ventana) {
    setObjectName(QStringLiteral("AnfitrionCopia"));
}

AnfitrionCopia& AnfitrionCopia::de(Mdi& p_Ventana) {
    // Only the window's own child: findChildren would also look inside the
    // child windows.
    if (auto* anfitrion = p_Ventana.findChild<AnfitrionCopia*>(QString(), Qt::FindDirectChildrenOnly))
        return *anfitrion;
    return *new AnfitrionCopia(p_Ventana);
}

void AnfitrionCopia::PrepararMenu() {
    m_Menu.strIdioma = m_Ventana.strIdioma();
    m_Menu.strCarpetaTrabajo = m_Ventana.objServicios().gstrCarpetaTrabajo;
    m_Menu.strCarpetaPrincipal = platform::mainFolder();
}

backupmgr::clsMenuCopiaSeguridad::Resultado AnfitrionCopia::HacerCopia() {
    PrepararMenu();
    const auto resultado = m_Menu.Guardar();
    TerminarSiBaseCerrada();
    return resultado;
}

backupmgr::clsMenuCopiaSeguridad::Resultado AnfitrionCopia::RecuperarCopia() {
    PrepararMenu();
    const auto resultado = m_Menu.Restaurar();
    TerminarSiBaseCerrada();
    return resultado;
}

bool AnfitrionCopia::booConectarAccesoExclusivo() {
    // Without a network manager nothing tells whether another copy works on
    // the folder: no exclusive access.
    const std::unique_ptr<clsGestorRed>& red = m_Ventana.objServicios().goGestorRed;
    return red && red->booConectarAccesoExclusivo();
}

void AnfitrionCopia::ConectarAccesoCompartido() {
    if (const std::unique_ptr<clsGestorRed>& red = m_Ventana.objServicios().goGestorRed)
        red->booConectarAccesoCompartido();
}

void AnfitrionCopia::CerrarBaseDatosTrabajo() {
    if (const auto& escritura = m_Ventana.objServicios().goInterfazEscritura) escritura->CerrarBD();
}

bool AnfitrionCopia::booAbrirBaseDatosTrabajo(const QString& p_strRuta) {
    // The storage object asks Retry or Cancel when the database does not
    // open; Cancel, its default, answers false here.
    const auto& escritura = m_Ventana.objServicios().goInterfazEscritura;
    return escritura && escritura->booConectar(p_strRuta, false, false);
}

bool AnfitrionCopia::booConvertirBaseDatos(const QString& p_strOrigen, const QString& p_strDestino) {
    ClsConversionBD conversion;
    conversion.AgregarTablasNuevas(QStringLiteral("T_VERSION"));
    conversion.AgregarTablas(QStringLiteral("PERSONAS"));
    conversion.AgregarTablas(QStringLiteral("DECLARANTES"));
    conversion.AgregarTablas(QStringLiteral("DECLARACION560"));
    conversion.StrBDVacia = platform::joinPath(platform::mainFolder(), QStringLiteral("BDV.mdb"));
    bool booComprobarVersion = true;
    const bool booConvertida = conversion.booTranspasarDatos(p_strOrigen, p_strDestino, booComprobarVersion);
    // The origin is the restore's private copy, read here only: the lock
    // file its reading left would stay behind in the temporary folder once
    // the copy is deleted.
    QFile::remove(platform::Database::lockFilePath(p_strOrigen));
    return booConvertida;
}

void AnfitrionCopia::RefrescarVentanas() {
    for (QMdiSubWindow* marco : m_Ventana.areaHijas()->subWindowList()) {
        QWidget* hija = marco->widget();
        if (!hija || hija->metaObject()->indexOfMethod("Refrescar()") < 0) continue;
        // One window that cannot read again does not keep the others from
        // doing so.
        platform::guardedRun(QStringLiteral("Recuperar Copia"),
                             [&] { QMetaObject::invokeMethod(hija, "Refrescar", Qt::DirectConnection); });
    }
}

QString AnfitrionCopia::strMensaje(int p_intCodigo) {
    return strObtenerMensaje(m_Ventana.objServicios(), QStringLiteral("PAN"), p_intCodigo, m_Ventana.strIdioma());
}

QString AnfitrionCopia::strTitulo() { return m_Ventana.windowTitle(); }

void AnfitrionCopia::TerminarSiBaseCerrada() {
    if (m_Menu.booBaseDatosAbierta()) return;
    // Nothing can be worked on without the working database. The child
    // windows go first, since the main window does not close over them.
    QList<QPointer<QMdiSubWindow>> marcos;
    for (QMdiSubWindow* marco : m_Ventana.areaHijas()->subWindowList()) marcos << marco;
    for (const QPointer<QMdiSubWindow>& marco : marcos) {
        platform::guardedRunSilent([&] {
            if (marco) marco->close();
        });
        // One that refused to close, or that only hides, goes as well.
        delete marco.data();
    }
    m_Ventana.close();
}

}  // namespace retdesk
