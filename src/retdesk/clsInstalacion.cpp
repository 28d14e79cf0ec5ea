/*
 * Copies listed files that are missing, working from a count and numbered sections of an INI file.
 * A group has one origin and a run of destinations; strResolverFichero turns each value into a
 * path, and booRutaPermitida must accept both ends before the copy. The work folder is left empty
 * by the constructor, so strCarpetaTrabajo has to be set before booCompletarInstalacion for paths
 * inside it to be accepted.
 */
#include "retdesk/clsInstalacion.h"

#include "retdesk/CopiaFichero.h"
#include "retdesk/FalloPrograma.h"

#include "common/BFG_FIC.h"
#include "common/B_Utilidades_Comun.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace retdesk {
namespace {

constexpr int kMaximoDestinos = 99;

// The folder a mark stands for.
QString carpetaDeMarcador(int p_intIndice) {
    // The indices follow the order in which the constructor fills colMarcadores. A further mark
    // needs its own case here, or it would get the Windows folder.
    switch (p_intIndice) {
    case 0: return platform::mainFolder();
    case 1: return BFG_FIC::strDirectorioSystem();
    default: return BFG_FIC::strDirectorioWindows();
    }
}

// CInt of a text: one number, halves to even, within 16 bits.
qint16 entero16(const QString& p_strTexto) {
    // Two and a half gives 2, three and a half gives 4. A text that is no number and a value such
    // as 40000 both throw, which makes booCompletarInstalacion return false.
    const auto numero = platform::parseNumber(p_strTexto);
    if (!numero) throw FalloPrograma(strTextoTiposDistintos());
    const auto entero = platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, -32768, 32767);
    if (!entero) throw FalloPrograma(strTextoDesbordamiento());
    return static_cast<qint16>(*entero);
}

// The folder's real place (links followed), or "" when it does not exist.
QString carpetaReal(const QString& p_strCarpeta) {
    // An unset folder stops here, so it can't count as a permitted root.
    if (platform::trimBlanks(p_strCarpeta).isEmpty()) return QString();
    const QString encontrada = platform::findExisting(p_strCarpeta);
    return encontrada.isEmpty() ? QString() : QFileInfo(encontrada).canonicalFilePath();
}

}  // namespace

clsInstalacion::clsInstalacion() {
    colMarcadores << QStringLiteral("($APPPATH)") << QStringLiteral("($SYSPATH)") << QStringLiteral("($WINPATH)");
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    strFicheroINI = platform::joinPath(platform::mainFolder(), programa + QStringLiteral(".INI"));
}

QString clsInstalacion::strResolverFichero(QString& p_strFichero) {
    // The fallback is computed before the value is trimmed or loses its mark, so a failure yields
    // the value as it was passed in, with its slashes converted.
    return platform::guardedStep(QStringLiteral("Resolver Fichero"), platform::toSlashes(p_strFichero), [&] {
        p_strFichero = platform::trimBlanks(p_strFichero);
        for (int i = 0; i < colMarcadores.size(); ++i) {
            if (!p_strFichero.startsWith(colMarcadores[i], Qt::CaseInsensitive)) continue;
            p_strFichero = platform::trimBlanks(p_strFichero.mid(colMarcadores[i].size()));
            return platform::toSlashes(BFG_FIC::strComponerRuta(carpetaDeMarcador(i), p_strFichero));
        }
        return platform::toSlashes(p_strFichero);
    });
}

bool clsInstalacion::booRutaPermitida(const QString& p_strRuta) const {
    const QFileInfo ruta(p_strRuta);
    // A destination without a mark and without a full path ends here.
    if (!ruta.isAbsolute()) return false;
    // The folder the file lies in, as it really is: ".." and links resolved.
    const QString padre = carpetaReal(ruta.absolutePath());
    // The parent must exist already, which is why a destination in a missing folder is passed
    // over.
    if (padre.isEmpty()) return false;
    const QString nombre = ruta.fileName();
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (const QString& carpeta :
         {platform::mainFolder(), strCarpetaTrabajo, BFG_FIC::strDirectorioWindows(), BFG_FIC::strDirectorioSystem()}) {
        const QString raiz = carpetaReal(carpeta);
        if (raiz.isEmpty()) continue;
        // The closing slash keeps siblings apart: root "/opt/app" accepts "/opt/app/x" but not
        // "/opt/app2". A root of "/" already has its slash.
        if (padre == raiz || padre.startsWith(raiz.endsWith(QLatin1Char('/')) ? raiz : raiz + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool clsInstalacion::booCompletarInstalacion() {
    return platform::guardedStep(QStringLiteral("Completar Instalación"), false, [&] {
        const QFileInfo ini(strFicheroINI);
        const qint16 grupos =
            entero16(B_Utilidades_Comun::strLeerINI(ini.path(), ini.fileName(), QStringLiteral("Configuracion"),
                                                    QStringLiteral("ArchivosInstalacion"), QStringLiteral("0")));
        for (int i = 1; i <= grupos; ++i) {
            const QString seccion = QStringLiteral("ArchivosInstalacion%1").arg(i);
            QString origenLeido = B_Utilidades_Comun::strLeerINI(ini.path(), ini.fileName(), seccion,
                                                                 QStringLiteral("NombreOrigen"), QString());
            const QString origen = strResolverFichero(origenLeido);
            for (int j = 1; j <= kMaximoDestinos; ++j) {
                QString destinoLeido = B_Utilidades_Comun::strLeerINI(
                    ini.path(), ini.fileName(), seccion, QStringLiteral("NombreDestino%1").arg(j), QString());
                // The first blank destination ends the group: with NombreDestino1 and
                // NombreDestino3 but no NombreDestino2, the third isn't read.
                if (platform::trimBlanks(destinoLeido).isEmpty()) break;
                const QString destino = strResolverFichero(destinoLeido);
                if (BFG_FIC::booExisteFichero(destino)) continue;
                // A failed or refused copy is silent: the destination stays
                // missing and is tried again at the next start.
                const QString origenReal = platform::findExisting(origen);
                // The origin is judged by its canonical path, so a link inside a permitted folder
                // that leads outside is refused.
                if (origenReal.isEmpty() || !booRutaPermitida(QFileInfo(origenReal).canonicalFilePath()) ||
                    !booRutaPermitida(destino))
                    continue;
                booCopiarFicheroEntero(origenReal, destino);
            }
        }
        return true;
    });
}

}  // namespace retdesk
