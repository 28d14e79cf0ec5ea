#include "extlibs/RuntimeError.h"
#include "common/platform/TextTrim.h"

#include <QFile>
#include <QFileInfo>

namespace extlibs {

QString runtimeErrorDescription(int number) {
    switch (number) {
    case kErrInvalidCall: return QStringLiteral("Llamada a procedimiento o argumento no válidos");
    case kErrOverflow: return QStringLiteral("Desbordamiento");
    case kErrSubscript: return QStringLiteral("El subíndice está fuera del intervalo");
    case kErrBadFileName: return QStringLiteral("Nombre o número de archivo incorrecto");
    case kErrFileNotFound: return QStringLiteral("No se encontró el archivo");
    case kErrPastEndOfFile: return QStringLiteral("La entrada ha sobrepasado el final del archivo");
    case kErrPathFileAccess: return QStringLiteral("Error de acceso a la ruta o el archivo");
    default: return QStringLiteral("Error %1").arg(number);
    }
}

qint16 openForReadingError(const QString& path) {
    if (platform::isBlankText(path)) return kErrBadFileName;
    const QFileInfo info(path);
    if (!info.exists()) return kErrFileNotFound;
    if (info.isDir()) return kErrPathFileAccess;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return kErrPathFileAccess;
    return 0;
}

}  // namespace extlibs
