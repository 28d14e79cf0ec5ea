/*
 * Sorts the characters of a typed number into sign, integer digits and decimal digits in one pass,
 * once it has settled which character separates the decimals.
 */
#include "common/BFG_FOR.h"

#include "common/FuncionesBasicas.h"

namespace BFG_FOR {

void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal) {
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    const QString numero = FuncionesBasicas::strQuitarBlancos(p_strNumero);
    if (numero.isEmpty()) return;

    QChar separador = QLatin1Char(',');
    // A lone point counts as the separator whatever follows it: "1.234" gives "1" and "234", while
    // "1.234,5" gives "1234" and "5".
    if (!numero.contains(QLatin1Char(',')) && numero.count(QLatin1Char('.')) == 1) separador = QLatin1Char('.');

    if (numero.front() == QLatin1Char('+') || numero.front() == QLatin1Char('-')) p_strSigno = numero.front();

    bool decimales = false;
    for (const QChar c : numero) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (decimales ? p_strDecimal : p_strEntero) += c;
        } else if (c == separador) {
            decimales = true;
        }
    }
}

}  // namespace BFG_FOR
