#include "common/BFG_FIC.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/SharedFolder.h"
#include "common/platform/RuntimeFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using FuncionesBasicas::strQuitarBlancos;

namespace BFG_FIC {
namespace {

const QString kTitulo = QStringLiteral("Funciones generales de ficheros");
constexpr qint64 kBloque = 64 * 1024;

void MostrarError(const QString& procedimiento, const QString& texto) {
    platform::showMessage(platform::MessageKind::Information, kTitulo + QLatin1Char(':') + procedimiento, texto);
}

QString limpia(const QString& ruta) { return strQuitarBlancos(platform::toSlashes(ruta)); }

// Copies `origen` into `destino` through a temporary file that replaces the
// destination only once the copy is whole. Empty text on success, the
// reason otherwise.
QString copiar(const QString& origen, const QString& destino) {
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly)) return entrada.errorString();
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly)) return salida.errorString();
    if (!platform::keepDataFileMode(salida, destino)) return salida.errorString();
    while (!entrada.atEnd()) {
        const QByteArray bloque = entrada.read(kBloque);
        if (bloque.isEmpty() && entrada.error() != QFileDevice::NoError) {
            salida.cancelWriting();
            return entrada.errorString();
        }
        if (salida.write(bloque) != bloque.size()) {
            const QString motivo = salida.errorString();
            salida.cancelWriting();
            return motivo;
        }
    }
    if (!salida.commit()) return salida.errorString();
    return QString();
}

}  // namespace

QString strExtraerRuta(const QString& p_strRuta) {
    const QString ruta = limpia(p_strRuta);
    const qsizetype p = ruta.lastIndexOf(QLatin1Char('/'));
    return p >= 0 ? strQuitarBlancos(ruta.left(p + 1)) : QString();
}

QString strExtraerNombreFichero(const QString& p_strRuta) {
    const QString ruta = limpia(p_strRuta);
    const qsizetype p = ruta.lastIndexOf(QLatin1Char('/'));
    if (p < 0) return ruta;
    if (p == ruta.size() - 1) return QString();
    return strQuitarBlancos(ruta.mid(p + 1));
}

QString strComponerRuta(const QString& p_strCarpeta, const QString& p_strFichero) {
    QString carpeta = limpia(p_strCarpeta);
    QString fichero = limpia(p_strFichero);
    if (carpeta.isEmpty()) return fichero;
    if (!carpeta.endsWith(QLatin1Char('/'))) carpeta += QLatin1Char('/');
    if (fichero.startsWith(QLatin1Char('/'))) fichero = strQuitarBlancos(fichero.mid(1));
    return carpeta + fichero;
}

bool booExisteFichero(const QString& p_strRuta) {
    const QString ruta = limpia(p_strRuta);
    if (ruta.isEmpty()) return false;
    const QString encontrado = platform::findExisting(ruta);
    return !encontrado.isEmpty() && QFileInfo(encontrado).isFile();
}

bool booEsDirectorio(const QString& p_strRuta) {
    const QString encontrado = platform::findExisting(p_strRuta);
    return !encontrado.isEmpty() && QFileInfo(encontrado).isDir();
}

bool booQuitarAtributos(const QString& p_strRuta) {
    const QString encontrado = platform::findExisting(p_strRuta);
    if (encontrado.isEmpty()) return false;
    return QFile::setPermissions(encontrado,
                                 QFile::permissions(encontrado) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool booBorrarFichero(const QString& p_strRuta) {
    booQuitarAtributos(p_strRuta);
    const QString encontrado = platform::findExisting(p_strRuta);
    if (encontrado.isEmpty() || !QFileInfo(encontrado).isFile()) return false;
    return QFile::remove(encontrado);
}

QString strCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QString motivo;
    // A failure is one more reason.
    platform::guardedRunReported(
        [&](const platform::Failure& f) { motivo = f.text; },
        [&] {
            const QString origen = platform::findExisting(platform::toSlashes(p_strOrigen));
            const QString destino = platform::resolvePath(p_strDestino);
            if (origen.isEmpty() || !QFileInfo(origen).isFile()) {
                motivo = QStringLiteral("No se encuentra el fichero de origen.");
            } else if (QFileInfo(destino).isSymLink()) {
                // A link in the destination's place (one pointing nowhere
                // included) would have the copy written wherever it points.
                motivo = QStringLiteral("El destino es un enlace a otro archivo.");
            } else {
                // A database that a writer left half written is copied as it was
                // before that write: the copy would not take the journal along.
                const platform::DatabaseError recuperacion = platform::Database::recoverInterruptedWrite(origen);
                motivo = recuperacion.isError() ? recuperacion.description() : copiar(origen, destino);
            }
        });
    return motivo;
}

bool booCopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    const QString motivo = strCopiarFichero(p_strOrigen, p_strDestino);
    if (motivo.isEmpty()) return true;
    MostrarError(QStringLiteral("booCopiarFichero"), QStringLiteral("Origen: ") + p_strOrigen +
                                                         QStringLiteral("\r\nDestino: ") + p_strDestino +
                                                         QStringLiteral("\r\nError: ") + motivo);
    return false;
}

QString strDirectorioWindows() { return strQuitarBlancos(platform::windowsFolder()); }

QString strDirectorioSystem() { return strQuitarBlancos(platform::systemFolder()); }

bool booCrearCarpeta(const QString& p_strRuta) {
    const QString ruta = platform::toSlashes(p_strRuta);
    // Made as its parent is shared: a folder of the shared work folder must
    // serve every user of it, whatever the umask of the one who made it.
    return !ruta.isEmpty() && platform::createSharedFolder(ruta);
}

bool booCrearRuta(const QString& p_strRuta) {
    QString ruta = platform::toSlashes(p_strRuta);
    if (ruta.isEmpty()) return true;
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    for (qsizetype i = 0; i < ruta.size(); ++i) {
        if (ruta.at(i) != QLatin1Char('/')) continue;
        const QString nivel = ruta.left(i);
        // The root ("", "/", "//") of an absolute path always exists.
        if (QString(nivel).remove(QLatin1Char('/')).isEmpty()) continue;
        if (booEsDirectorio(nivel)) continue;
        // The levels above exist by now, perhaps in another case: create
        // this one inside them as they are spelled on disk.
        if (!booCrearCarpeta(platform::resolvePath(nivel))) return false;
    }
    return true;
}

}  // namespace BFG_FIC
