/*
 * Appends a keyed digest line to a file, and later recomputes the digest to compare it with that
 * line. Both directions go through the same digest object and the same padded key, so a mark only
 * matches under the key it was made with. Each run resets m_intError first and records its outcome
 * there, which strError and MsgBoxError then turn into text. After marking a temporary copy, the
 * caller reads its path from strFicheroCodificado and ends with DestruirFicheroTemporal.
 */
#include "extlibs/clsKvoMD5.h"

#include "extlibs/RuntimeError.h"
#include "extlibs/clsFicTemporal.h"
#include "common/platform/MessageService.h"

#include <QFile>
#include <QFileInfo>

using namespace extlibs;

namespace {

constexpr int kKeyLength = 64;
// 1 + 32 + 2 = 35. This must equal the length of the line booCodificarFichero appends, or a check
// would cut the file at the wrong place.
constexpr int kMarkLength = 35;  // "Z", 32 digits, CR LF
// Negative, to stay apart from the positive numbers that strError prints as "Error n".
constexpr qint16 kMarkMismatch = -2;

// The key every mark is written and checked with: the receiving service
// checks marks with this same constant, so nothing outside the program may
// change it. 22 characters.
QString defaultKey() { return QStringLiteral("Ret560Kvo-MarcaFichero"); }

// Copies `from` onto the existing file `to`; 0 or the failure's number.
qint16 copyOnto(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return kErrPathFileAccess;
    QFile target(to);
    if (to.isEmpty()) return kErrBadFileName;
    // Truncating empties the target at once, so both names must never mean the same file: its
    // content would be gone before the first read.
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) return kErrPathFileAccess;
    // Copies in pieces of at most 65536 bytes, so memory use doesn't grow with the file.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) return kErrPathFileAccess;
        if (target.write(chunk) != chunk.size()) return kErrPathFileAccess;
    }
    return target.flush() ? 0 : kErrPathFileAccess;
}

}  // namespace

// The 22 characters of the built-in key get 42 blanks behind them to reach 64.
clsKvoMD5::clsKvoMD5() { setStrClave(defaultKey()); }

QString clsKvoMD5::strMarcaFichero() const { return m_strMarcaFichero; }
QString clsKvoMD5::strMD5() const { return m_strMD5; }

void clsKvoMD5::setStrClave(const QString& value) {
    if (value.size() > kKeyLength) {
        platform::showInformation(QStringLiteral("KVO"),
                                  QStringLiteral("La longitud de la clave no puede ser superior a ") +
                                      QString::number(kKeyLength) + QStringLiteral(" caracteres."));
        return;
    }
    // Empty is kept apart because padding it would give 64 blanks, which is a key block and not
    // the absence of one.
    m_strClave = value.isEmpty() ? QString() : value.leftJustified(kKeyLength, QLatin1Char(' '));
}

QString clsKvoMD5::strFicheroCodificado() const { return m_strFicheroCodificado; }
qint16 clsKvoMD5::intError() const { return m_intError; }
bool clsKvoMD5::booClaveIncorrecta() const { return m_intError == kMarkMismatch; }

QString clsKvoMD5::strError() const {
    if (m_intError == 0) return QString();
    if (m_intError == kMarkMismatch) return QStringLiteral("La clave del fichero no coincide con su contenido.");
    if (m_intError < 0) return QString();
    return QStringLiteral("Error %1").arg(m_intError);
}

void clsKvoMD5::MsgBoxError() const {
    if (m_intError != 0) platform::showInformation(QStringLiteral("MD5"), strError());
}

// Turns the empty key into "no value", so the digest call can tell it from a key block.
std::optional<QString> clsKvoMD5::clave() const {
    if (m_strClave.isEmpty()) return std::nullopt;
    return m_strClave;
}

bool clsKvoMD5::booCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    m_strFicheroCodificado.clear();
    if (const qint16 failure = openForReadingError(p_strFichero)) {
        m_intError = failure;
        return false;
    }
    // The digest is always taken from the caller's file, before any copy.
    m_strMD5 = m_objMD5.DigestFileToHexStr(p_strFichero, 0, clave());
    if (!m_objMD5.booProcesoOK()) {
        m_intError = m_objMD5.intError();
        return false;
    }

    QString target = p_strFichero;
    if (booUtilizarTemporal) {
        target = clsFicTemporal().strCrear();
        if (const qint16 failure = copyOnto(p_strFichero, target)) m_intError = failure;
    }
    // A failed copy still gets its mark line, but the result stays false.
    QFile file(target);
    const QByteArray line = "Z" + m_strMD5.toLatin1() + "\r\n";
    if (!target.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size() &&
        file.flush()) {
        // Set only once the whole line is written and flushed. When the file itself is marked, a
        // second run appends another line, whose digest also covers the first.
        m_strFicheroCodificado = target;
    } else if (m_intError == 0) {
        m_intError = target.isEmpty() ? kErrBadFileName : kErrPathFileAccess;
    }
    return m_intError == 0;
}

bool clsKvoMD5::booDeCodificarFichero(const QString& p_strFichero) {
    m_intError = 0;
    if (const qint16 failure = openForReadingError(p_strFichero)) {
        m_intError = failure;
        return false;
    }
    // Leaves the last 35 bytes out of the digest: a 100-byte file grows to 135 when marked, and
    // the check digests the first 100 again.
    m_strMD5 = m_objMD5.DigestFileToHexStr(p_strFichero, kMarkLength, clave());
    if (!m_objMD5.booProcesoOK()) {
        m_intError = m_objMD5.intError();
        return false;
    }
    m_strMarcaFichero = m_objMD5.strMarcaFichero();
    // The comparison is exact, including the case of the hexadecimal letters.
    if (m_strMarcaFichero != m_strMD5) {
        m_intError = kMarkMismatch;
        return false;
    }
    return true;
}

// The flag is read now, not remembered from the marking, so it must not change in between: it
// alone tells a disposable copy from the caller's own file.
void clsKvoMD5::DestruirFicheroTemporal() {
    if (!booUtilizarTemporal) return;
    const qint16 failure = openForReadingError(m_strFicheroCodificado);
    // Only these two failures end the attempt. After any other, removal is still tried, since a
    // file that can't be read may still be deletable.
    if (failure == kErrBadFileName || failure == kErrFileNotFound) {
        platform::showInformation(QString(), runtimeErrorDescription(failure));
        return;
    }
    if (!QFile::remove(m_strFicheroCodificado))
        platform::showInformation(QString(), runtimeErrorDescription(kErrPathFileAccess));
}
