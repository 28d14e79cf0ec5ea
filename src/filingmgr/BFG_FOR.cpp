/*
 * Converts amounts between database text, Currency values and screen text by way of separate
 * strings for sign, integer digits and decimal digits. Database text is first normalised to a "."
 * separator, then split, rounded and built into a Currency; the way to the screen rounds through
 * database text, splits that again and joins the parts with "," and grouping dots. Work inside
 * platform::guardedRun writes to a result prepared beforehand, so a failure part way returns what
 * was set so far. No state is kept between calls.
 */
#include "filingmgr/BFG_FOR.h"

#include "common/BFG_STR.h"
#include "filingmgr/FalloPresentacion.h"
#include "common/platform/TextTrim.h"

#include <cmath>

namespace filingmgr::BFG_FOR {
namespace {

QString strTitulo(const char* p_szProcedimiento) {
    return QStringLiteral("Funciones generales de conversión de formatos:") + QLatin1String(p_szProcedimiento);
}

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// True for the empty string as well, which strRedondearDecimales relies on: with no places kept
// and no carry its digits are empty and the result stays "0".
bool booTodoCeros(const QString& p_strDigitos) {
    for (QChar c : p_strDigitos)
        if (c != u'0') return false;
    return true;
}

}  // namespace

QString strEliminarCaracteresNoNumericos(const QString& p_strValor) {
    QString digitos;
    platform::guardedRun(strTitulo("strEliminarCaracteresNoNumericos"), [&] {
        for (QChar c : p_strValor)
            if (esDigito(c)) digitos += c;
    });
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

QString strEliminarCerosIzquierda(const QString& p_strValor) {
    QString resultado = p_strValor;
    platform::guardedRun(strTitulo("strEliminarCerosIzquierda"), [&] {
        // The loop stops one short of the end so that a text of zeros keeps its last one: "000"
        // gives "0" and "007" gives "7". Only digits are expected, since "0.5" would become ".5".
        qsizetype i = 0;
        while (i + 1 < resultado.size() && resultado.at(i) == u'0') ++i;
        resultado.remove(0, i);
    });
    return resultado;
}

QString strEliminarCerosDerecha(const QString& p_strValor) {
    QString resultado = p_strValor;
    platform::guardedRun(strTitulo("strEliminarCerosDerecha"), [&] {
        qsizetype n = resultado.size();
        while (n > 1 && resultado.at(n - 1) == u'0') --n;
        resultado.truncate(n);
    });
    return resultado;
}

QString strIncorporarSeparadoresDeMiles(const QString& p_strValor, const QString& p_strSeparador) {
    QString resultado = platform::trimBlanks(p_strValor);
    platform::guardedRun(strTitulo("strIncorporarSeparadoresDeMiles"), [&] {
        // Works from right to left, so an insertion never shifts a position still to be used:
        // "1234567" is split at 4 and then at 1, giving "1.234.567". Stopping at i > 0 keeps a
        // separator from landing in front of "123". A sign would be counted as a digit, so
        // StrValorPantalla adds it afterwards.
        for (qsizetype i = resultado.size() - 3; i > 0; i -= 3) resultado.insert(i, p_strSeparador);
    });
    return resultado;
}

QString strCeroSiVacio(const QString& p_strValor) {
    const QString t = platform::trimBlanks(p_strValor);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString strFormalizarValorBaseDatos(const QString& p_strValor) {
    QString resultado = QStringLiteral("0");
    platform::guardedRun(strTitulo("strFormalizarValorBaseDatos"), [&] {
        QString texto = platform::trimBlanks(p_strValor);
        if (texto.isEmpty()) return;
        QString signo;
        if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
            if (texto.startsWith(u'-')) signo = QStringLiteral("-");
            texto = platform::trimBlanks(texto.mid(1));
            if (texto.isEmpty()) return;
        }
        // A database text's last non-digit is its decimal separator,
        // whatever it is: "1.234" is one and some, never a thousand. What a
        // user types on screen is read by the screen's own rule.
        QString entero = texto;
        QString decimal = QStringLiteral("0");
        // Walks back over the trailing digits to the last non-digit. In "1.234,50" that is the
        // comma at 5, so the parts are "1.234" and "50", cleaned below to "1234" and "5" and
        // joined as "1234.5". With ultimo at -1 the text is all digits and has no decimals.
        qsizetype ultimo = texto.size() - 1;
        while (ultimo >= 0 && esDigito(texto.at(ultimo))) --ultimo;
        if (ultimo >= 0) {
            entero = texto.left(ultimo);
            decimal = texto.mid(ultimo + 1);
        }
        entero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(entero));
        decimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(decimal));
        // The sign is written only with a value other than zero, so "-0,00" gives "0".
        if (decimal != QLatin1String("0"))
            resultado = signo + entero + u'.' + decimal;
        else if (entero != QLatin1String("0"))
            resultado = signo + entero;
    });
    return resultado;
}

void voidTrocearNumero(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                       QString& p_strEntero, QString& p_strDecimal) {
    // The defaults go in before p_strValor is read, so blank text yields a well-formed zero; for
    // the same reason the output strings must be different objects from p_strValor and
    // p_strSeparador.
    p_strSigno = QStringLiteral("+");
    p_strEntero = QStringLiteral("0");
    p_strDecimal = QStringLiteral("0");
    platform::guardedRun(strTitulo("voidTrocearNumero"), [&] {
        QString texto = platform::trimBlanks(p_strValor);
        if (texto.isEmpty()) return;
        if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
            p_strSigno = texto.left(1);
            texto = platform::trimBlanks(texto.mid(1));
        }
        QString entero = texto;
        QString decimal;
        // An empty separator means no split, and the whole text counts as the integer part. With
        // "," the text "1.234,50" ends up as "1234" and "5".
        const qsizetype posicion = p_strSeparador.isEmpty() ? -1 : texto.lastIndexOf(p_strSeparador);
        if (posicion >= 0) {
            entero = texto.left(posicion);
            decimal = texto.mid(posicion + p_strSeparador.size());
        }
        p_strEntero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(entero));
        p_strDecimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(decimal));
    });
}

QString strRedondearDecimales(const QString& p_strDecimal, std::int16_t p_intDecimales) {
    QString resultado = QStringLiteral("0");
    platform::guardedRun(strTitulo("strRedondearDecimales"), [&] {
        const qsizetype n = p_intDecimales < 0 ? 0 : p_intDecimales;
        QString digitos = strEliminarCaracteresNoNumericos(
            platform::trimBlanks(p_strDecimal).isEmpty() ? QStringLiteral("0") : p_strDecimal);
        bool booAcarreo = false;
        if (digitos.size() < n) {
            digitos += QString(n - digitos.size(), u'0');
        } else if (digitos.size() > n) {
            // Only the first dropped digit decides the rounding. "345" to two places keeps "34",
            // which the 5 raises to "35"; "995" turns both nines into zeros and runs off the front
            // with i at -1, which is the carry. With no places kept i starts at -1, so "5" gives
            // "1" without entering the loop.
            const bool booSubir = digitos.at(n) >= u'5';
            digitos.truncate(n);
            if (booSubir) {
                // One unit of the last kept place, carried digit by digit.
                qsizetype i = n - 1;
                for (; i >= 0; --i) {
                    if (digitos.at(i) == u'9') {
                        digitos[i] = u'0';
                    } else {
                        digitos[i] = QChar(digitos.at(i).unicode() + 1);
                        break;
                    }
                }
                booAcarreo = i < 0;
            }
        }
        if (booAcarreo)
            resultado = QStringLiteral("1");
        else if (!booTodoCeros(digitos))
            resultado = QStringLiteral("0.") + strEliminarCerosDerecha(digitos);
    });
    return resultado;
}

Currency curCrearCurrency(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                          const QString& p_strCodigo) {
    Currency resultado;
    platform::guardedRun(strTitulo("curCrearCurrency"), [&] {
        const std::int16_t n = p_strCodigo == QLatin1String("E") ? 2 : 0;
        const QString entero =
            platform::trimBlanks(p_strEntero).isEmpty() ? QStringLiteral("0") : platform::trimBlanks(p_strEntero);
        const std::optional<Currency> valor = Currency::parse(entero);
        if (!valor) throw platform::OverflowError();
        const std::optional<Currency> fraccion = Currency::parse(strRedondearDecimales(p_strDecimal, n));
        if (!fraccion) throw platform::OverflowError();
        // The rounded fraction may be a full 1, which the addition carries into the integer part:
        // "1" and "995" with "E" give 2. The sign comes after the sum, so rounding works on the
        // magnitude, and resultado is assigned last, so an overflow leaves the default Currency.
        Currency total = *valor + *fraccion;
        if (p_strSigno == QLatin1String("-")) total = -total;
        resultado = total;
    });
    return resultado;
}

double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente) {
    double resultado = 0;
    platform::guardedRun(strTitulo("lngPotencia"), [&] {
        if (p_intExponente < 0) return;
        resultado = std::pow(static_cast<double>(p_lngBase), static_cast<double>(p_intExponente));
    });
    return resultado;
}

QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                         std::int16_t p_intDecimales, bool p_booSeparadorMiles) {
    QString resultado;
    platform::guardedRun(strTitulo("StrValorPantalla"), [&] {
        const QString signo = p_strSigno == QLatin1String("-") ? QStringLiteral("-") : QString();
        QString entero = platform::trimBlanks(p_strEntero);
        if (entero.isEmpty()) entero = QStringLiteral("0");
        entero = strEliminarCerosIzquierda(entero);
        const QString agrupado =
            p_booSeparadorMiles ? strIncorporarSeparadoresDeMiles(entero, QStringLiteral(".")) : entero;
        if (p_intDecimales > 0) {
            QString decimal = platform::trimBlanks(p_strDecimal);
            if (decimal.isEmpty()) decimal = QStringLiteral("0");
            decimal = strEliminarCerosDerecha(decimal);
            // Tested before the sign is joined, so a zero never shows as "-". Otherwise missing
            // places are filled with zeros: "1234" and "5" with two places become "1.234,50".
            if (booTodoCeros(entero) && booTodoCeros(decimal)) return;
            if (decimal.size() > p_intDecimales)
                decimal.truncate(p_intDecimales);
            else
                decimal += QString(p_intDecimales - decimal.size(), u'0');
            resultado = signo + agrupado + u',' + decimal;
        } else {
            if (booTodoCeros(entero)) return;
            resultado = signo + agrupado;
        }
    });
    return resultado;
}

Currency curBAS_VAL(const QString& p_strValor, const QString& p_strCodigo) {
    Currency resultado;
    platform::guardedRun(strTitulo("curBAS_VAL"), [&] {
        QString signo, entero, decimal;
        // Formalising first guarantees that "." is the separator to split at, whichever one
        // p_strValor used.
        voidTrocearNumero(strFormalizarValorBaseDatos(p_strValor), QStringLiteral("."), signo, entero, decimal);
        resultado = curCrearCurrency(signo, entero, decimal, p_strCodigo);
    });
    return resultado;
}

QString strCurrencyVAL_BAS(const Currency& p_curValor, const QString& p_strCodigo) {
    QString resultado = QStringLiteral("0");
    platform::guardedRun(strTitulo("strCurrencyVAL_BAS"), [&] {
        // Rounding is done by passing the value through its text, so curBAS_VAL's rule for the
        // code applies here too: 1234.5 with "P" gives "1235".
        const Currency redondeado = curBAS_VAL(p_curValor.toPlainText(), p_strCodigo);
        resultado = strFormalizarValorBaseDatos(redondeado.toPlainText());
    });
    return resultado;
}

QString strCurrencyVAL_PAN(const Currency& p_curValor, const QString& p_strCodigo) {
    QString resultado;
    platform::guardedRun(strTitulo("strCurrencyVAL_PAN"), [&] {
        QString signo, entero, decimal;
        voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strCodigo), QStringLiteral("."), signo, entero, decimal);
        // Rounding has already happened in strCurrencyVAL_BAS; this only chooses the places shown.
        // A code other than "E" and "P" is rounded to whole units yet shown with two places:
        // 1234.5 gives "1.235,00".
        const std::int16_t decimales = p_strCodigo == QLatin1String("P") ? 0 : 2;
        resultado = StrValorPantalla(signo, entero, decimal, decimales, true);
    });
    return resultado;
}

QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strCodigo) {
    QString resultado;
    platform::guardedRun(strTitulo("strCurrencyBAS_PAN"),
                         [&] { resultado = strCurrencyVAL_PAN(curBAS_VAL(p_strValor, p_strCodigo), p_strCodigo); });
    return resultado;
}

QVariant varJustificar(const QString& p_strValor, std::int16_t p_intAlineacion, std::int32_t p_lngAncho) {
    QString resultado;
    platform::guardedRunSilent(
        [&] { resultado = BFG_STR::strJustificar(p_strValor, BFG_STR::kTipoTexto, p_intAlineacion, p_lngAncho); });
    return QVariant(resultado);
}

}  // namespace filingmgr::BFG_FOR
