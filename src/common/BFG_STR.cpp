/*
 * Finds a character from the end of a text and brings texts to a fixed width. The width is reached
 * in a set order: trim, drop a numeric sign, cut, then fill, so the sign never takes up a place.
 */
#include "common/BFG_STR.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextTrim.h"

namespace BFG_STR {

std::int32_t strBurcarCaracterDesdeElFinal(const QString& p_strCadena, const QString& p_strCaracter) {
    if (p_strCaracter.isEmpty()) return 0;
    // A search without a match gives -1, so adding 1 yields both the 1-based position and the 0
    // for absence.
    return static_cast<std::int32_t>(p_strCadena.lastIndexOf(p_strCaracter.front(), -1, Qt::CaseSensitive) + 1);
}

QString strJustificar(const QString& p_strCadena, std::int16_t p_intTipo, std::int16_t p_intAlineacion,
                      std::int32_t p_lngLongitud) {
    QString texto = platform::trimBlanks(p_strCadena);
    if (p_intTipo == kTipoNumerico && (texto.startsWith(u'+') || texto.startsWith(u'-')))
        texto = platform::trimBlanks(texto.mid(1));
    if (p_lngLongitud < 0) {
        // The width the caller passes is a count of characters; a negative
        // one is the caller's fault, reported as the runtime reported it.
        platform::showInformation(QStringLiteral("Funciones generales de cadenas de caracteres:strJustificar"),
                                  QStringLiteral("Argumento o llamada a procedimiento no válida"));
        return texto;
    }
    // The cut is trimmed again and may then need filling: the text "AB CD" at width 3 becomes "AB"
    // and gets one blank.
    if (texto.size() > p_lngLongitud)
        texto =
            platform::trimBlanks(p_intTipo == kTipoNumerico ? texto.right(p_lngLongitud) : texto.left(p_lngLongitud));
    const qsizetype faltan = p_lngLongitud - texto.size();
    if (faltan <= 0) return texto;
    const QChar relleno = p_intTipo == kTipoNumerico ? QLatin1Char('0') : QLatin1Char(' ');
    switch (p_intAlineacion) {
    case kAlineacionDerecha: return QString(faltan, relleno) + texto;
    case kAlineacionIzquierda: return texto + QString(faltan, relleno);
    // With 3 characters missing, 1 goes in front and 2 behind.
    case kAlineacionCentrada: return QString(faltan / 2, relleno) + texto + QString(faltan - faltan / 2, relleno);
    default: return texto;
    }
}

}  // namespace BFG_STR
