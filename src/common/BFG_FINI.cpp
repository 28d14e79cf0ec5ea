#include "common/BFG_FINI.h"

#include "common/BFG_FIC.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/TextCase.h"

#include <exception>

using FuncionesBasicas::strQuitarBlancos;

namespace BFG_FINI {
namespace {

constexpr int kBuffer = 256;

// A box without a title of its own: the message service shows the program's.
void MostrarError(const std::exception& e) {
    platform::showMessage(platform::MessageKind::Information, QString(),
                          QString::fromLocal8Bit(e.what()));
}

}  // namespace

QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strDefecto) {
    try {
        return strQuitarBlancos(platform::readProfileString(platform::resolvePath(p_strFichero), p_strSeccion,
                                                            p_strClave, p_strDefecto, kBuffer));
    } catch (const std::exception& e) {
        MostrarError(e);
        return QString();
    }
}

void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                      const QString& p_strValor) {
    try {
        platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave, p_strValor);
    } catch (const std::exception& e) {
        MostrarError(e);
    }
}

QString strCarpetaProgramaAyuda(const QString& p_strPrograma, const QString& p_strFicheroINI) {
    QString resultado;
    try {
        const QString comun = BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("KVO.INI"));
        const QString programa = strLeerValorINI(comun, QStringLiteral("PROGRAMAS DE AYUDA"), p_strPrograma, QString());
        if (strQuitarBlancos(programa).isEmpty()) return QString();
        const QString carpeta = BFG_FIC::strExtraerRuta(programa);
        const QString iniPrograma = BFG_FIC::strComponerRuta(carpeta, p_strFicheroINI);
        const QString tipo = strQuitarBlancos(platform::upperCase(
            strLeerValorINI(iniPrograma, QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QString())));
        if (tipo == QLatin1String("RED"))
            resultado =
                strLeerValorINI(iniPrograma, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), QString());
        else
            resultado = carpeta;
    } catch (const std::exception& e) {
        platform::showMessage(platform::MessageKind::Information, QStringLiteral("Carpeta Red"),
                              QString::fromLocal8Bit(e.what()));
    }
    return resultado;
}

}  // namespace BFG_FINI
