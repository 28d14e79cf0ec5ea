/*
 * Finds the first number in a folder whose file can be locked, empties that file and keeps it
 * locked as this object's own. strCrear stores its arguments in the members, checks folder and
 * width, and then walks the numbers; booCerrar gives up the lock, and booBorrar also deletes the
 * file. m_booAbierto allows one held file at a time, while m_strFileName outlasts the closing so
 * that booBorrar still knows what to delete.
 */
#include "genval/clsFicheroUnico.h"

#include "genval/Conversiones.h"

#include "common/FuncionesBasicas.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace genval {

// A file already closed with booCerrar is deleted here as well, because its name is still stored.
clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

bool clsFicheroUnico::booAbierto() const { return m_booAbierto; }

void clsFicheroUnico::strFileExt(const QString& p_strFileExt) {
    if (FuncionesBasicas::booStrVacio(p_strFileExt) || p_strFileExt == QLatin1String(".")) return;
    if (!p_strFileExt.startsWith(QLatin1Char('.'))) {
        m_strFileExt = QLatin1Char('.') + p_strFileExt;
    } else if (!p_strFileExt.mid(1).contains(QLatin1Char('.'))) {
        // ".TXT" passes; ".A.B" has another point after the first and is ignored.
        m_strFileExt = p_strFileExt;
    }
}

QString clsFicheroUnico::strFileExt() const { return m_strFileExt; }

void clsFicheroUnico::strPath(const QString& p_strPath) {
    if (FuncionesBasicas::booStrVacio(p_strPath)) return;
    m_strPath = FuncionesBasicas::strAddBS(p_strPath);
}

QString clsFicheroUnico::strPath() const { return m_strPath; }

QString clsFicheroUnico::strFileName() const { return m_strFileName; }

QString clsFicheroUnico::strCodigo() const { return m_strCodigo; }

// The folder as it is spelt on disk (found without regard to case), or ""
// when it does not exist or is no folder.
QString clsFicheroUnico::carpetaExistente() const {
    if (FuncionesBasicas::booStrVacio(m_strPath)) return QString();
    const QString encontrada = platform::findExisting(m_strPath);
    return !encontrada.isEmpty() && QFileInfo(encontrada).isDir() ? encontrada : QString();
}

QString clsFicheroUnico::strCrear(const QVariant& p_strPath, const QVariant& p_strPrefijo,
                                  const QVariant& p_intLongitud, const QVariant& p_strFileExt,
                                  const QVariant& p_intCodigoInicio) {
    return platform::guardedStepSilent(QString(), [&] {
        if (m_booAbierto) return QString();
        // Each argument is stored as soon as it converts and stays for later calls, even when a
        // following one fails and the result is "".
        if (p_strPath.isValid()) {
            const auto v = aTexto(p_strPath);
            if (!v) return QString();
            strPath(*v);
        }
        if (p_strPrefijo.isValid()) {
            const auto v = aTexto(p_strPrefijo);
            if (!v) return QString();
            strPrefijo = *v;
        }
        if (p_intLongitud.isValid()) {
            const auto v = aEntero16(p_intLongitud);
            if (!v) return QString();
            intLongitud = *v;
        }
        if (p_strFileExt.isValid()) {
            const auto v = aTexto(p_strFileExt);
            if (!v) return QString();
            strFileExt(*v);
        }
        const std::optional<qint32> inicio = p_intCodigoInicio.isValid() ? aEntero32(p_intCodigoInicio) : qint32(0);
        if (!inicio) return QString();

        const QString carpeta = carpetaExistente();
        if (carpeta.isEmpty() || intLongitud == 0) return QString();
        // A length of 8 with the prefix "AB" leaves 6 digits; a prefix as long as the length, or
        // longer, leaves none and ends the call.
        const qsizetype ancho = intLongitud - strPrefijo.size();
        if (ancho < 1) return QString();

        // The largest number of the width, and never past what a 32-bit
        // number holds.
        qint64 mayor = std::numeric_limits<qint32>::max();
        // A width of 3 gives 10 * 10 * 10 - 1 = 999. Nine digits still fit in 32 bits; from ten on
        // the 32-bit maximum stays as the limit.
        if (ancho < 10) {
            mayor = 1;
            for (qsizetype i = 0; i < ancho; ++i) mayor *= 10;
            mayor -= 1;
        }
        // The counter has 64 bits so that it can step past 2147483647 and end the loop instead of
        // overflowing.
        for (qint64 n = *inicio; n <= mayor; ++n) {
            const QString codigo =
                FuncionesBasicas::strAlinNumeroDer(QString::number(n), static_cast<qint16>(ancho), QStringLiteral("0"));
            const QString nombre = strPrefijo + codigo + m_strFileExt;
            const QString completo = platform::joinPath(carpeta, nombre);
            if (!m_objFichero.acquire(completo, platform::FileLock::Mode::Exclusive)) continue;
            // Emptied only once the lock says nobody else holds it.
            if (!QFile::resize(completo, 0)) {
                // The lock must go before the next number is tried, or a file that was not claimed
                // would stay held.
                m_objFichero.release();
                continue;
            }
            // Set only after locking and emptying have both worked, so the stored name belongs to
            // a file this object claimed.
            m_strCodigo = codigo;
            m_strFileName = nombre;
            m_booAbierto = true;
            return completo;
        }
        return QString();
    });
}

bool clsFicheroUnico::booCerrar() {
    if (!m_booAbierto) return false;
    m_objFichero.release();
    m_booAbierto = false;
    return true;
}

bool clsFicheroUnico::booBorrar() {
    booCerrar();
    if (m_strFileName.isEmpty()) return false;
    const QString carpeta = carpetaExistente();
    if (carpeta.isEmpty()) return false;
    // The path is put together again from m_strPath, so the folder has to be the one strCrear
    // used.
    return QFile::remove(platform::joinPath(carpeta, m_strFileName));
}

}  // namespace genval
