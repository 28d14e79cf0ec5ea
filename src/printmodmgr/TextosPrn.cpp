/*
 * Supplies the failure texts the services share and reads definition files for them.
 * colLineasFichero passes the name through strFicheroLegible first, so a name that leads to no
 * readable file ends in an exception quoting it as the caller wrote it.
 */
#include "printmodmgr/TextosPrn.h"

#include "common/FuncColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace printmodmgr {

QString strTextoClaveInexistente() {
    return QStringLiteral("No existe ningún elemento con esa clave en la colección.");
}
QString strTextoClaveDuplicada() { return FuncColecciones::strTextoClaveDuplicada(); }
QString strTextoDesbordamiento() { return QStringLiteral("Desbordamiento"); }
QString strTextoFicheroNoEncontrado(const QString& p_strFichero) {
    return QStringLiteral("No se encontró el archivo '") + p_strFichero + QStringLiteral("'.");
}
QString strTextoFicheroIlegible(const QString& p_strFichero) {
    return QStringLiteral("Error de acceso a la ruta o el archivo '") + p_strFichero + QStringLiteral("'.");
}

QString strRecortar(const QString& p_str) { return FuncionesBasicas::strQuitarBlancos(p_str); }

QString strFicheroLegible(const QString& p_strFichero) {
    if (strRecortar(p_strFichero).isEmpty()) throw FalloPrn(strTextoFicheroNoEncontrado(p_strFichero));
    const QString ruta = platform::findExisting(p_strFichero);
    if (ruta.isEmpty()) throw FalloPrn(strTextoFicheroNoEncontrado(p_strFichero));
    QFile f(ruta);
    // The opening is only a trial: f closes again when the function returns, and the caller gets
    // the path as found on disk.
    if (QFileInfo(ruta).isDir() || !f.open(QIODevice::ReadOnly)) throw FalloPrn(strTextoFicheroIlegible(p_strFichero));
    return ruta;
}

QStringList colLineasFichero(const QString& p_strFichero) {
    const auto lineas = platform::readTextLines(strFicheroLegible(p_strFichero));
    // The file is opened a second time for reading, so this can still fail after the trial above
    // succeeded.
    if (!lineas) throw FalloPrn(strTextoFicheroIlegible(p_strFichero));
    return *lineas;
}

}  // namespace printmodmgr
