/*
 * Reads and writes INI values and works out from them which folder an installation uses. Reads end
 * in strLeerValorINI and writes in EscribirValoresINI; both resolve the path and run inside a
 * platform guard. The two folder functions build on the reader: one returns another program's
 * folder, the other sets this process's network work folder.
 */
#include "common/BFG_FINI.h"

#include "common/BFG_FIC.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"

using FuncionesBasicas::strQuitarBlancos;

namespace BFG_FINI {
namespace {

constexpr int kBuffer = 256;

// The boxes of the INI procedures have no title of their own: the message
// service shows the program's.
const QString kSinTitulo;

}  // namespace

QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strDefecto) {
    // The trim also covers the default, so a value made of blanks comes back empty.
    return platform::guardedStep(kSinTitulo, QString(), [&] {
        return strQuitarBlancos(platform::readProfileString(platform::resolvePath(p_strFichero), p_strSeccion,
                                                            p_strClave, p_strDefecto, kBuffer));
    });
}

void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                      const QString& p_strValor) {
    EscribirValoresINI(p_strFichero, {{p_strSeccion, p_strClave, p_strValor}});
}

void EscribirValoresINI(const QString& p_strFichero, const std::vector<platform::ProfileEntry>& p_colValores) {
    platform::guardedRun(kSinTitulo,
                         [&] { platform::writeProfileStrings(platform::resolvePath(p_strFichero), p_colValores); });
}

// With "/ayuda/prog" registered in KVO.INI, the folder is "/ayuda/" and the program's INI is
// looked for there. Type "red" in any case gives its CarpetaRed, empty when missing; any other
// type gives "/ayuda/".
QString strCarpetaProgramaAyuda(const QString& p_strPrograma, const QString& p_strFicheroINI) {
    QString resultado;
    platform::guardedRun(QStringLiteral("Carpeta Red"), [&] {
        const QString comun = BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("KVO.INI"));
        const QString programa = strLeerValorINI(comun, QStringLiteral("PROGRAMAS DE AYUDA"), p_strPrograma, QString());
        // Leaves only the lambda: an unregistered program gives an empty result.
        if (strQuitarBlancos(programa).isEmpty()) return;
        const QString carpeta = BFG_FIC::strExtraerRuta(programa);
        const QString iniPrograma = BFG_FIC::strComponerRuta(carpeta, p_strFicheroINI);
        const QString tipo = strQuitarBlancos(platform::upperCase(
            strLeerValorINI(iniPrograma, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QString())));
        if (tipo == QLatin1String("RED"))
            resultado =
                strLeerValorINI(iniPrograma, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), QString());
        else
            resultado = carpeta;
    });
    return resultado;
}

void AplicarTipoInstalacion(const QString& p_strFicheroINI) {
    const QString seccion = QStringLiteral("Instalacion");
    const QString tipo =
        platform::upperCase(strLeerValorINI(p_strFicheroINI, seccion, QStringLiteral("TipoInstalacion"), QString()));
    QString carpeta;
    if (tipo == QLatin1String("RED")) {
        carpeta = platform::toSlashes(
            strLeerValorINI(p_strFicheroINI, seccion, QStringLiteral("CarpetaRed"), platform::mainFolder()));
        // The default above serves a missing key; this serves one that is present but blank.
        if (carpeta.isEmpty()) carpeta = platform::mainFolder();
        carpeta = platform::resolvePath(carpeta);
    }
    // Called for every type, so an installation that is not "RED" replaces an earlier network
    // folder with an empty one.
    platform::setNetworkWorkFolder(carpeta);
}

}  // namespace BFG_FINI
