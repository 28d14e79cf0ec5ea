#include "retdesk/CopiaFichero.h"

#include "common/platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace retdesk {

bool booCopiarFicheroEntero(const QString& p_strOrigen, const QString& p_strDestino, QString* p_strError) {
    const auto fallo = [&](const QString& p_strMotivo) {
        if (p_strError) *p_strError = p_strMotivo;
        return false;
    };
    const QString origen = platform::findExisting(platform::toSlashes(p_strOrigen));
    if (origen.isEmpty()) return fallo(QStringLiteral("No se ha encontrado el archivo"));
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly)) return fallo(entrada.errorString());
    const QString destino = platform::resolvePath(p_strDestino);
    // A link in the destination's place (one pointing nowhere included)
    // would have the copy written wherever it points.
    if (QFileInfo(destino).isSymLink()) return fallo(QStringLiteral("El destino es un enlace a otro archivo"));
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly)) return fallo(salida.errorString());
    QByteArray bloque;
    while (!(bloque = entrada.read(1 << 16)).isEmpty())
        if (salida.write(bloque) != bloque.size()) return fallo(salida.errorString());
    if (entrada.error() != QFileDevice::NoError) return fallo(entrada.errorString());
    if (!salida.commit()) return fallo(salida.errorString());
    return true;
}

}  // namespace retdesk
