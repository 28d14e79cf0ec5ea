/*
 * Asks on a first start whether the installation is local or on a network, prepares the shared
 * folder and stores the answers in the INI file. The INI path and the shared files must be set
 * before the dialogue runs, because both the questions and the copying depend on them. A network
 * answer is written only once its files are in place, and the work folder is then read back from
 * the INI for the data recovery step. The folder itself carries the state of an unfinished copy,
 * through a mark file listing names.
 */
#include "retdesk/ClsConfInstalacion.h"

#include "retdesk/CopiaFichero.h"
#include "retdesk/F_RED.h"
#include "retdesk/F_RUTA_BD.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/InterfazRecuperador.h"

#include "common/BFG_FIC.h"
#include "common/BFG_FINI.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextFile.h"
#include "common/platform/TextTrim.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

namespace retdesk {
namespace {

const QString kSeccion = QStringLiteral("Instalacion");

// Ignores case, so "BDV.MDB" in a mark matches "bdv.mdb" in the list of shared files.
bool contieneSinMayusculas(const QStringList& p_colNombres, const QString& p_strNombre) {
    return p_colNombres.contains(p_strNombre, Qt::CaseInsensitive);
}

}  // namespace

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo) {
    platform::guardedRun(QStringLiteral("Agregar Archivo Red"), [&] {
        if (!p_strArchivo.isEmpty()) m_colArchivosRed << p_strArchivo;
    });
}

// A missing entry counts as "S", so a new INI file leads to the questions. Blanks and case do not
// matter: " s " is also yes.
bool ClsConfInstalacion::booPrimeraVez() const {
    return platform::upperCase(platform::trimBlanks(BFG_FINI::strLeerValorINI(
               StrFicheroINI, kSeccion, QStringLiteral("PrimeraVez"), QStringLiteral("S")))) == QLatin1String("S");
}

QString ClsConfInstalacion::strTipoInstalacion() const {
    return platform::upperCase(platform::trimBlanks(BFG_FINI::strLeerValorINI(
        StrFicheroINI, kSeccion, QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL"))));
}

// Not upper-cased: on this platform that would name another folder. An
// empty "CarpetaRed" would make every path relative to wherever the
// program was started, so it stands for the main folder as a missing one does.
QVariant ClsConfInstalacion::strCarpetaTrabajo() const {
    const QString principal = platform::mainFolder();
    if (strTipoInstalacion() == QLatin1String("LOCAL")) return principal;
    const QString carpeta = platform::trimBlanks(
        BFG_FINI::strLeerValorINI(StrFicheroINI, kSeccion, QStringLiteral("CarpetaRed"), principal));
    return carpeta.isEmpty() ? principal : platform::toSlashes(carpeta);
}

bool ClsConfInstalacion::booMostrarTipo() {
    F_RED ventana;
    ventana.exec();
    return ventana.booRed;
}

// Leaves p_strCarpeta untouched when the dialog is not accepted.
bool ClsConfInstalacion::booMostrarRuta(QString& p_strCarpeta) {
    F_RUTA_BD ventana;
    ventana.exec();
    if (!ventana.booAceptado) return false;
    p_strCarpeta = ventana.strRuta;
    return true;
}

// Compares by file name only: the folder part of each shared file's path is where it is copied
// from, not where it is looked for.
int ClsConfInstalacion::intArchivosPresentes(const QString& p_strCarpeta) const {
    int presentes = 0;
    for (const QString& archivo : m_colArchivosRed)
        if (BFG_FIC::booExisteFichero(
                BFG_FIC::strComponerRuta(p_strCarpeta, BFG_FIC::strExtraerNombreFichero(archivo))))
            ++presentes;
    return presentes;
}

bool ClsConfInstalacion::booCompletarInstalacion() {
    return platform::guardedStep(QStringLiteral("Completar Instalacion"), false, [&] {
        if (!booPrimeraVez()) return true;
        // Each pass starts again from the type question. Giving up on the folder dialog or failing
        // to copy comes back here, which lets the user choose a local installation instead.
        for (;;) {
            if (!booMostrarTipo()) {
                BFG_FINI::EscribirValorINI(StrFicheroINI, kSeccion, QStringLiteral("TipoInstalacion"),
                                           QStringLiteral("LOCAL"));
                BFG_FINI::EscribirValorINI(StrFicheroINI, kSeccion, QStringLiteral("CarpetaRed"), QString());
                break;
            }
            QString carpeta;
            bool tomada = false;
            while (booMostrarRuta(carpeta)) {
                const int presentes = intArchivosPresentes(carpeta);
                const bool enCurso =
                    BFG_FIC::booExisteFichero(BFG_FIC::strComponerRuta(carpeta, strMarcaInstalacion()));
                // With two shared files, a folder holding none or both is taken, and one holding a
                // single file is refused unless the mark shows that a copy was under way there.
                if (enCurso || presentes == 0 || presentes == m_colArchivosRed.size()) {
                    tomada = true;
                    break;
                }
                platform::showInformation(QStringLiteral("KVO"), QStringLiteral("La ruta indicada: ") + carpeta +
                                                                     QStringLiteral(" no es válida."));
            }
            if (!tomada) continue;
            // The shared files are the office's: copied with the folder's
            // group, as every later file with taxpayers' data.
            platform::setNetworkWorkFolder(platform::resolvePath(carpeta));
            if (!booInstalarArchivosRed(carpeta)) {
                // The folder was not taken after all, so the setting is cleared before the type is
                // asked again; otherwise a local choice would run with a network folder set.
                platform::setNetworkWorkFolder(QString());
                continue;
            }
            // Stored after the copy has succeeded, so a copy that fails or is cut short does not
            // leave the INI pointing at an incomplete folder.
            BFG_FINI::EscribirValorINI(StrFicheroINI, kSeccion, QStringLiteral("TipoInstalacion"),
                                       QStringLiteral("RED"));
            BFG_FINI::EscribirValorINI(StrFicheroINI, kSeccion, QStringLiteral("CarpetaRed"), carpeta);
            break;
        }
        // Has to come after the INI writes, since strCarpetaTrabajo reads the type and folder from
        // there. Starts that are not the first return earlier and recover nothing.
        if (objRecuperador) objRecuperador->RecuperarDatos(strCarpetaTrabajo());
        return true;
    });
}

bool ClsConfInstalacion::booInstalarArchivosRed(const QString& p_strCarpeta) {
    return platform::guardedStep(QStringLiteral("Instalar Archivos de Red"), false, [&] {
        platform::BusyCursor ocupado;
        const QString marca = platform::resolvePath(BFG_FIC::strComponerRuta(p_strCarpeta, strMarcaInstalacion()));
        // Files named in the mark were copied by an earlier attempt that
        // did not end: they are this installation's own.
        QStringList propios;
        // A mark that cannot be read gives an empty list, and files already present then count as
        // someone else's.
        if (BFG_FIC::booExisteFichero(marca))
            propios = platform::readTextLines(platform::findExisting(marca)).value_or(QStringList());
        QStringList faltan;
        for (const QString& archivo : m_colArchivosRed) {
            const QString nombre = BFG_FIC::strExtraerNombreFichero(archivo);
            if (!BFG_FIC::booExisteFichero(BFG_FIC::strComponerRuta(p_strCarpeta, nombre))) faltan << nombre;
        }
        // The mark is written before the first copy, so an interruption at any later point finds
        // it. It keeps the earlier names too: if it listed A and B is still missing, it now lists
        // A and B. When nothing is missing, no mark is written.
        if (!faltan.isEmpty()) {
            QStringList marcados = propios;
            for (const QString& n : faltan)
                if (!contieneSinMayusculas(marcados, n)) marcados << n;
            platform::writeTextLines(marca, marcados);
        }

        QStringList copiados;
        for (const QString& archivo : m_colArchivosRed) {
            const QString nombre = BFG_FIC::strExtraerNombreFichero(archivo);
            const QString destino = BFG_FIC::strComponerRuta(p_strCarpeta, nombre);
            if (BFG_FIC::booExisteFichero(destino)) {
                // A file that is present but not named in the mark came from another workstation,
                // so this one is not the first. One named in the mark leaves the flag as it was.
                if (!contieneSinMayusculas(propios, nombre)) m_booPrimerPuesto = false;
                continue;
            }
            if (!booCopiarArchivoRed(archivo, destino)) {
                // Back to a folder without this installation's files, so the
                // next attempt finds it as it was before.
                for (const QString& n : propios + copiados) {
                    const QString hecho = platform::findExisting(BFG_FIC::strComponerRuta(p_strCarpeta, n));
                    if (!hecho.isEmpty()) QFile::remove(hecho);
                }
                QFile::remove(marca);
                return false;
            }
            // Recorded only after a whole copy, so that the rollback removes files this run made
            // and those of the earlier attempt, but not files found here that the mark did not
            // name.
            copiados << nombre;
        }
        // Removed last: while any file may still be missing, the mark has to stay so that a partly
        // filled folder is accepted again.
        QFile::remove(marca);
        return true;
    });
}

// Tells the user the reason and both paths itself, so the caller only has to undo the set on
// false.
bool ClsConfInstalacion::booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino) {
    QString error;
    if (booCopiarFicheroEntero(p_strOrigen, p_strDestino, &error)) return true;
    platform::showInformation(
        QStringLiteral("Copiar Archivo de Red"),
        error + QStringLiteral("\r\nOrigen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino);
    return false;
}

}  // namespace retdesk
