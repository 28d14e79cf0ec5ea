/*
 * Runs a backup or a restore of the working database as one sequence: exclusive access, database
 * closed, file work by a clsGestorCopiaSeguridad, database reopened, shared access again. The host
 * connects, closes, opens and converts, and these calls run inside platform guards so that a
 * failing step still leads on to the reopening and the return to shared access. Both entries share
 * the running flag, the name of the last file written and the open flag, which a caller reads
 * after the call.
 */
#include "backupmgr/clsMenuCopiaSeguridad.h"

#include "backupmgr/TextosCopia.h"
#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "common/BFG_FIC.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TempFileName.h"

namespace backupmgr {
namespace {

const QString kBaseTrabajo = QStringLiteral("TD560W04.mdb");

// Marks an operation running for as long as it lives.
class EnCurso {
public:
    // Sets the flag at once, so the test for a running operation has to come before this object is
    // made.
    explicit EnCurso(bool& p_booMarca) : m_booMarca(p_booMarca) { m_booMarca = true; }
    // Clears the flag on each way out of the operation, early returns included.
    ~EnCurso() { m_booMarca = false; }
    // A copy would clear the flag on its own destruction while the operation was still running.
    EnCurso(const EnCurso&) = delete;
    EnCurso& operator=(const EnCurso&) = delete;

private:
    bool& m_booMarca;
};

}  // namespace

QString clsMenuCopiaSeguridad::strClaveCopia() {
    return QStringLiteral("COP_") + QStringLiteral("560/561") + QStringLiteral("_") + QString::number(2005);
}

// Only messages 15 and 17 carry the detail, joined to the host's text by one blank; with any other
// number it is dropped.
void clsMenuCopiaSeguridad::Mostrar(int p_intMensaje, const QString& p_strDetalle) {
    QString texto = m_Anfitrion.strMensaje(p_intMensaje);
    if (p_intMensaje == 15 || p_intMensaje == 17) texto += QStringLiteral(" ") + p_strDetalle;
    platform::showInformation(m_Anfitrion.strTitulo(), texto);
}

// Stays silent on failure and records the outcome in the open flag; the callers decide when to
// show the critical box.
bool clsMenuCopiaSeguridad::booReabrir() {
    const QString ruta = platform::resolvePath(platform::joinPath(strCarpetaTrabajo, kBaseTrabajo));
    m_booBaseDatosAbierta =
        platform::guardedStepSilent(false, [&] { return m_Anfitrion.booAbrirBaseDatosTrabajo(ruta); });
    return m_booBaseDatosAbierta;
}

clsMenuCopiaSeguridad::Resultado clsMenuCopiaSeguridad::Guardar() {
    // Returns before the file name and the open flag are touched, so a second call leaves the
    // running operation's results alone.
    if (m_booEnCurso) return Resultado::Denegada;
    EnCurso enCurso(m_booEnCurso);
    m_strFichero.clear();
    // The database has not been closed yet, so a refusal just below leaves this true.
    m_booBaseDatosAbierta = true;
    if (!platform::guardedStep(QStringLiteral("Hacer Copia"), false,
                               [&] { return m_Anfitrion.booConectarAccesoExclusivo(); })) {
        Mostrar(6);
        return Resultado::Denegada;
    }
    // Failure is the starting value: leaving the guarded block early, by return or by fault, needs
    // no further assignment.
    Resultado resultado = Resultado::Fallida;
    platform::guardedRun(QStringLiteral("Hacer Copia"), [&] { m_Anfitrion.CerrarBaseDatosTrabajo(); });
    platform::guardedRun(QStringLiteral("Hacer Copia"), [&] {
        clsGestorCopiaSeguridad gestor;
        gestor.strIdioma = strIdioma;
        gestor.strClave = strClaveCopia();
        gestor.strModelo = QStringLiteral("560");
        gestor.intEjercicio = 2005;
        gestor.strRuta = strCarpetaTrabajo;
        if (!gestor.booAgregarFichero(QString(), kBaseTrabajo)) return;
        QString fichero;
        bool cancelado = false;
        // A cancel arrives as a true return with cancelado set, so failure is tested first and
        // cancel second.
        if (!gestor.booSalvar(fichero, cancelado)) {
            Mostrar(17, fichero);
        } else if (cancelado) {
            resultado = Resultado::Cancelada;
        } else {
            m_strFichero = fichero;
            resultado = Resultado::Hecha;
            Mostrar(15, fichero);
        }
    });
    // Reached after a save, a cancel and a failure alike, because the database was closed above in
    // each case.
    if (!booReabrir())
        platform::showCritical(m_Anfitrion.strTitulo(), strTextoCopia(TextoCopia::BaseNoAbierta, strIdioma)
                                                            .arg(platform::joinPath(strCarpetaTrabajo, kBaseTrabajo)));
    platform::guardedRun(QStringLiteral("Hacer Copia"), [&] { m_Anfitrion.ConectarAccesoCompartido(); });
    return resultado;
}

clsMenuCopiaSeguridad::Resultado clsMenuCopiaSeguridad::Restaurar() {
    const QString titulo = QStringLiteral("Recuperar Copia");
    if (m_booEnCurso) return Resultado::Denegada;
    EnCurso enCurso(m_booEnCurso);
    m_strFichero.clear();
    m_booBaseDatosAbierta = true;
    if (!platform::guardedStep(titulo, false, [&] { return m_Anfitrion.booConectarAccesoExclusivo(); })) {
        Mostrar(6);
        return Resultado::Denegada;
    }
    platform::guardedRun(titulo, [&] { m_Anfitrion.CerrarBaseDatosTrabajo(); });

    Resultado resultado = Resultado::Fallida;
    bool reabierta = false;
    // Declared outside the guarded block because the undo after a fault still needs to know what
    // was restored.
    clsGestorCopiaSeguridad gestor;
    const bool sinFallos = platform::guardedRun(titulo, [&] {
        gestor.strIdioma = strIdioma;
        gestor.strClave = strClaveCopia();
        gestor.strRuta = strCarpetaTrabajo;
        gestor.strBDLectura =
            platform::resolvePath(platform::joinPath(strCarpetaPrincipal, QStringLiteral("TD560R04.mdb")));
        gestor.strFIni = platform::resolvePath(platform::joinPath(strCarpetaPrincipal, QStringLiteral("retdesk.INI")));
        gestor.colConsultas = {QStringLiteral("RESUMEN_DECLARANTES")};
        gestor.convertirImagenJet = [this](const QString& p_strOrigen, const QString& p_strDestino) {
            return m_Anfitrion.booConvertirBaseDatos(p_strOrigen, p_strDestino);
        };
        // The one file a backup may bring back.
        if (!gestor.booAgregarFichero(QString(), kBaseTrabajo)) return;
        bool cancelado = false;
        if (!gestor.booRestaurar(cancelado)) return;
        if (cancelado) {
            resultado = Resultado::Cancelada;
            return;
        }
        // A database of another version is carried into the current design
        // from a copy of what was restored.
        const QString base = platform::resolvePath(platform::joinPath(strCarpetaTrabajo, kBaseTrabajo));
        // The conversion reads this temporary copy and writes over the base, so source and target
        // are never the same file. An empty name means no copy and no conversion, which ends in
        // the undo below.
        const QString copia = platform::makeTempFileName(platform::tempFolder(), QStringLiteral("_$$"), 0);
        const bool copiada = !copia.isEmpty() && BFG_FIC::booCopiarFichero(base, copia);
        const bool convertida = copiada && m_Anfitrion.booConvertirBaseDatos(copia, base);
        // The copy goes whether or not the conversion worked.
        if (!copia.isEmpty()) BFG_FIC::booBorrarFichero(copia);
        if (!convertida) {
            gestor.booDeshacerRestauracion();
            return;
        }
        // The restore counts as done only once the new database opens.
        reabierta = booReabrir();
        if (!reabierta) {
            // What was restored cannot be worked on: the previous database
            // goes back, and is opened instead.
            gestor.booDeshacerRestauracion();
            return;
        }
        resultado = Resultado::Hecha;
    });
    // A fault skips the undo calls inside the block, so a replaced file is put back here, before
    // the reopening.
    if (!sinFallos && !gestor.colRestaurados().empty()) gestor.booDeshacerRestauracion();
    // Covers cancel and failure; after a success the database is already open and is not opened
    // twice.
    if (!reabierta) reabierta = booReabrir();
    if (resultado == Resultado::Hecha) {
        Mostrar(16);
        platform::guardedRun(titulo, [&] { m_Anfitrion.RefrescarVentanas(); });
    } else if (resultado == Resultado::Fallida) {
        Mostrar(18);
    }
    if (!reabierta)
        platform::showCritical(m_Anfitrion.strTitulo(), strTextoCopia(TextoCopia::BaseNoAbierta, strIdioma)
                                                            .arg(platform::joinPath(strCarpetaTrabajo, kBaseTrabajo)));
    platform::guardedRun(titulo, [&] { m_Anfitrion.ConectarAccesoCompartido(); });
    return resultado;
}

}  // namespace backupmgr
