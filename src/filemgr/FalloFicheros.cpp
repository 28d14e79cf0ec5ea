/*
 * Supplies the failure descriptions shown in boxes and the checked text helpers that record
 * operations cut with. A helper given an impossible position or length throws FalloFicheros
 * instead of returning some text, and relies on the calling procedure's guarded step to catch it.
 * Names and numbers pass through the same blank trimming before they are upper-cased or parsed.
 */
#include "filemgr/FalloFicheros.h"

#include "common/FuncColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"

namespace filemgr {

QString strTextoClaveInexistente() {
    return QStringLiteral("No existe ningún elemento con esa clave en la colección.");
}
QString strTextoClaveDuplicada() { return FuncColecciones::strTextoClaveDuplicada(); }
QString strTextoPosicionInexistente() {
    return QStringLiteral("No existe ningún elemento en esa posición de la colección.");
}
QString strTextoTiposNoCoinciden() { return platform::runtimeErrorText(platform::kErrTypeMismatch); }
QString strTextoArgumentoNoValido() { return platform::runtimeErrorText(platform::kErrInvalidCall); }

QString strTextoDato(const Dato& p_Dato) {
    const QString* t = p_Dato.texto();
    if (!t) throw FalloFicheros(strTextoTiposNoCoinciden());
    return *t;
}

namespace texto {

QString strRecortar(const QString& p_str) {
    // Nearly every item has no blank at either end: it is handed back as it
    // is, shared, without a copy.
    if (p_str.isEmpty() || (p_str.front() != u' ' && p_str.back() != u' ')) return p_str;
    return FuncionesBasicas::strQuitarBlancos(p_str);
}

QString strNormalizar(const QString& p_str) { return platform::upperCase(strRecortar(p_str)); }

QString strMedio(const QString& p_str, qint64 p_lngInicio, qint64 p_lngLongitud) {
    // QString::mid would read a negative length as "up to the end", so it is refused first. A
    // start past the end is no failure and gives an empty text; from "ABCDE", start 2 and length 3
    // give "BCD".
    if (p_lngInicio < 1 || p_lngLongitud < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    if (p_lngInicio > p_str.size()) return QString();
    return p_str.mid(p_lngInicio - 1, p_lngLongitud);
}

QString strMedio(const QString& p_str, qint64 p_lngInicio) {
    if (p_lngInicio < 1) throw FalloFicheros(strTextoArgumentoNoValido());
    if (p_lngInicio > p_str.size()) return QString();
    return p_str.mid(p_lngInicio - 1);
}

QString strIzquierda(const QString& p_str, qint64 p_lngLongitud) {
    // QString::left, like QString::right below, returns the whole text for a negative length,
    // which would hide a wrong calculation.
    if (p_lngLongitud < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    return p_str.left(p_lngLongitud);
}

QString strDerecha(const QString& p_str, qint64 p_lngLongitud) {
    if (p_lngLongitud < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    return p_str.right(p_lngLongitud);
}

QString strRepetir(QChar p_chr, qint64 p_lngVeces) {
    if (p_lngVeces < 0) throw FalloFicheros(strTextoArgumentoNoValido());
    return QString(p_lngVeces, p_chr);
}

// Only the ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
bool booEsDigito(QChar p_chr) { return p_chr >= u'0' && p_chr <= u'9'; }

std::optional<qint64> lngNumeroEntero(const QString& p_str, qint64 p_lngMinimo, qint64 p_lngMaximo) {
    // Blanks around the digits are allowed, as around every item; any other
    // white space there (which the conversion would pass over) makes the
    // item no number.
    const QString t = strRecortar(p_str);
    if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace())) return std::nullopt;
    const auto numero = platform::parseNumber(t);
    if (!numero) return std::nullopt;
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. The limits apply to the
    // whole number, and one outside them throws, so callers can tell "too large" from "no number".
    const auto entero = platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, p_lngMinimo, p_lngMaximo);
    if (!entero) throw platform::OverflowError();
    return entero;
}

}  // namespace texto

}  // namespace filemgr
