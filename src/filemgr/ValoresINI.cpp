/*
 * Reads and writes INI values and converts their texts to numbers. Reading and writing resolve the
 * path and run guarded under the library's title, so their failures end there. The conversions
 * have no guard and throw, so they belong inside a caller's guarded step.
 */
#include "filemgr/ValoresINI.h"

#include "filemgr/FalloFicheros.h"
#include "common/platform/Currency.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"

#include <limits>

namespace filemgr {

namespace {

// GetPrivateProfileString's buffer of the original: 255 characters and the
// terminator.
constexpr int kBufferINI = 256;

}  // namespace

QString strTituloLibreria() { return QStringLiteral("Procesador de ficheros"); }

void AvisoLibreria(const QString& p_strTexto) { platform::showPlain(strTituloLibreria(), p_strTexto); }

QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strDefecto) {
    // After a failure the answer is an empty text, not p_strDefecto; the default is only handed to
    // the read itself and is trimmed like a stored value.
    return platform::guardedStep(strTituloLibreria(), QString(), [&] {
        return platform::trimBlanks(platform::readProfileString(platform::resolvePath(p_strFichero), p_strSeccion,
                                                                p_strClave, p_strDefecto, kBufferINI));
    });
}

void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                      const QString& p_strValor) {
    platform::guardedRun(strTituloLibreria(), [&] {
        platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave, p_strValor);
    });
}

// Strict reading: the whole text must be a number, so "12abc" is a type mismatch, where
// lngNumeroInicial takes just the number at the start.
std::int32_t lngEnteroINI(const QString& p_strValor) {
    const auto n = texto::lngNumeroEntero(p_strValor, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
    if (!n) throw FalloFicheros(strTextoTiposNoCoinciden());
    return static_cast<std::int32_t>(*n);
}

std::int32_t lngNumeroInicial(const QString& p_strValor) {
    const auto n =
        platform::toWholeNumber(platform::leadingNumber(p_strValor), platform::Rounding::HalfToEven,
                                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!n) throw platform::OverflowError();
    return static_cast<std::int32_t>(*n);
}

QString strNumeroInicial(const QString& p_strValor) {
    // Works on the digits as text, so no integer limit applies. "-007.50" loses its outer zeros
    // and becomes "-7.5"; with no digits left before the point a "0" is put there.
    const platform::DecimalText n = platform::leadingNumber(p_strValor);
    qsizetype desde = 0;
    while (desde < n.integerDigits.size() && n.integerDigits[desde] == u'0') ++desde;
    QString entero = n.integerDigits.mid(desde);
    QString decimales = n.fractionDigits;
    while (!decimales.isEmpty() && decimales.back() == u'0') decimales.chop(1);
    if (entero.isEmpty()) entero = QStringLiteral("0");
    QString texto = decimales.isEmpty() ? entero : entero + u'.' + decimales;
    // Zero carries no sign: "-0.0" has been cut down to "0" by now and stays so, while "-0.5"
    // keeps its minus.
    if (n.negative && texto != QLatin1String("0")) texto.prepend(u'-');
    return texto;
}

QString strTextoObjetoNoEstablecido() {
    return QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida.");
}

QString strDosCifras(std::int32_t p_lngNumero) {
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart. The sign
    // stands outside the two digits: 7 gives "07", -5 gives "-05", and 123 stays "123".
    const qint64 n = p_lngNumero;
    const QString cifras = QStringLiteral("%1").arg(n < 0 ? -n : n, 2, 10, QChar(u'0'));
    return n < 0 ? u'-' + cifras : cifras;
}

}  // namespace filemgr
