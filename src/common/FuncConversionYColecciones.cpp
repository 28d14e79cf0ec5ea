/*
 * Turns typed values into screen, database and exchange-file text and back, and normalises dates
 * and times. Money read from text is split into sign, integer and decimal digits, built into a
 * Currency and then rounded; money written as text is rounded first, then split, grouped and
 * joined. Database money goes through the screen routines and differs by a swap of the decimal
 * separator, which is kept per thread and shared by both directions. Results start out empty or
 * zero, so when a guarded step fails the caller gets that start value or whatever an earlier step
 * had stored.
 */
#include "common/FuncConversionYColecciones.h"

#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace FuncConversionYColecciones {
namespace {

using platform::OverflowError;
using platform::Rounding;

// Only the ASCII digits count; digits of other scripts are treated like any other character by the
// splitters below.
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Throws instead of wrapping round, so it has to be called inside a guarded step, as
// strMEM_BAS_Currency and curPAN_MEM do.
std::int16_t aInt16(std::int32_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw OverflowError();
    return static_cast<std::int16_t>(v);
}

// Four is the number of decimals a Currency holds, so a larger request adds nothing and a negative
// one counts as 0.
int limitarDecimales(int d) { return std::clamp(d, 0, 4); }

// A digits text read as currency. A text that is a number too large for a
// currency is an overflow; anything else that is not a number is a type
// mismatch.
Currency currencyDeTexto(const QString& texto) {
    const auto numero = platform::parseNumber(texto);
    if (!numero) throw platform::RuntimeFailure(platform::kErrTypeMismatch);
    const auto v = platform::toCurrency(*numero, Rounding::HalfToEven);
    if (!v) throw OverflowError();
    return *v;
}

// A text of up to 9999 is read as a 32-bit integer; longer or empty parts
// read as 0, as the date and time splitters want.
std::int32_t parteEntera(const QString& digitos) {
    if (digitos.isEmpty()) return 0;
    // The digits are passed as a non-negative number without decimals. When no value within the
    // 32-bit range comes back, the part counts as 0 and no failure is raised.
    const auto v = platform::toWholeNumber(platform::DecimalText{false, digitos, QString()}, Rounding::HalfToEven, 0,
                                           std::numeric_limits<std::int32_t>::max());
    return v ? static_cast<std::int32_t>(*v) : 0;
}

// Pads but never cuts: 7 gives "07", while 123 stays "123". Callers check ranges first where the
// width matters.
QString dosCifras(std::int32_t v) { return QString::number(v).rightJustified(2, u'0'); }
QString cuatroCifras(std::int32_t v) { return QString::number(v).rightJustified(4, u'0'); }

// Each thread has its own copy, blank until strSeparadorDecimal first fills it, so read it through
// that function and not directly.
thread_local QString g_strSeparadorDecimal;

}  // namespace

// ---------------------------------------------------------------- separators

QString strSeparadorDecimal() {
    if (platform::isBlankText(g_strSeparadorDecimal)) g_strSeparadorDecimal = QStringLiteral(",");
    return g_strSeparadorDecimal;
}

// Derived from the decimal separator so that the two always differ: "." for decimals gives "," for
// thousands, and anything else gives ".".
QString strSeparadorMiles() {
    return strSeparadorDecimal() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

// ------------------------------------------------------------ number pieces

void SepararNumeroEnPartes(const QString& p_strNumero, const QString& p_strSeparador, QString& p_strSigno,
                           QString& p_strEntero, QString& p_strDecimal, std::int16_t p_intMaxDecimales) {
    // Characters that are neither a digit nor the separator are dropped without complaint, which
    // is how thousands marks disappear: "-1.234,56" with "," gives "-", "1234" and "56".
    platform::guardedRun(QStringLiteral("Separar Numero en Partes"), [&] {
        p_strSigno.clear();
        p_strEntero.clear();
        p_strDecimal.clear();
        QString texto = platform::trimBlanks(p_strNumero);
        if (!texto.isEmpty() && (texto[0] == u'-' || texto[0] == u'+')) {
            p_strSigno = texto[0];
            // The sign is blanked so that the loop below passes over it.
            texto[0] = u' ';
        }
        bool enDecimales = false;
        for (const QChar c : texto) {
            // The comparison is with a single character, so a separator of two or more characters,
            // or an empty one, never matches and all digits land in the integer part.
            if (QString(c) == p_strSeparador) {
                // Later separators change nothing: "1,2,3" gives "1" and "23".
                enDecimales = true;
            } else if (esDigito(c)) {
                (enDecimales ? p_strDecimal : p_strEntero) += c;
            }
        }
        if (p_strSigno == QLatin1String("+")) p_strSigno.clear();
        // An absent part becomes "0" so that curFormarCurrency always receives a number; ",5"
        // gives "0" and "5".
        if (p_strEntero.isEmpty()) p_strEntero = QStringLiteral("0");
        if (p_strDecimal.isEmpty()) p_strDecimal = QStringLiteral("0");
        // Surplus decimals are cut, not rounded: "23456" with a maximum of 4 becomes "2345". A
        // maximum of 0 or less means no limit.
        if (p_intMaxDecimales > 0 && p_strDecimal.size() > p_intMaxDecimales)
            p_strDecimal = p_strDecimal.left(p_intMaxDecimales);
    });
}

// Reads the integer and decimal digits as two separate amounts, scales the second down and adds
// them. The sign is applied at the very end.
Currency curFormarCurrency(const QString& p_strSigno, const QString& p_strEntero, const QString& p_strDecimal,
                           VarianteDesbordamiento p_variante) {
    const QString titulo = QStringLiteral("Formar Currency");
    // An overflow is reported once, by the variant's rule; any other failure
    // under the procedure's title.
    auto informar = [&](const platform::Failure& f) {
        if (f.number == platform::kErrOverflow && p_variante == VarianteDesbordamiento::ConMensaje)
            platform::showInformation(QString(), QStringLiteral("Importe demasiado grande"));
        else
            platform::showInformation(titulo, f.text);
    };
    // A part that is no number is shown and counts as 0; an overflow ends the
    // build.
    std::optional<platform::Failure> desbordamiento;
    // Runs one part under its own guard. An overflow is only stored here and reported after both
    // parts, while another failure is shown at once and leaves that part at 0.
    auto parte = [&](auto&& calcular) {
        // Once one part has overflowed the other is not tried, so the user sees a single box.
        if (desbordamiento) return;
        const auto apartar = [&](const platform::Failure& f) {
            if (f.number == platform::kErrOverflow)
                desbordamiento = f;
            else
                informar(f);
        };
        platform::guardedRunReported(apartar, calcular);
    };
    const QString signo = platform::trimBlanks(p_strSigno);
    const QString entero = platform::trimBlanks(p_strEntero);
    const QString decimales = platform::trimBlanks(p_strDecimal);
    Currency valorEntero, valorDecimal;
    parte([&] {
        // Blank digits are skipped because an empty text is not a number and would raise a type
        // mismatch; the part stays 0.
        if (!entero.isEmpty()) valorEntero = currencyDeTexto(entero);
    });
    parte([&] {
        if (decimales.isEmpty()) return;
        Currency d = currencyDeTexto(decimales);
        // One tenth per digit, each quotient taken back as currency.
        const Currency diez = Currency::fromInteger(10);
        // The division count is the length of the text, not of the number, so leading zeros keep
        // their weight: "05" is read as 5, then becomes 0.5 and 0.05. Up to four digits the result
        // is exact; from the fifth on, the quotients are rounded.
        for (int i = 0; i < decimales.size(); ++i) d = d.dividedBy(diez, Rounding::HalfToEven);
        valorDecimal = d;
    });
    if (desbordamiento) {
        informar(*desbordamiento);
        return Currency();
    }
    // The sum can overflow even when both parts fit, so it has its own guard, which reports by the
    // same rule and gives 0.
    return platform::guardedStepReported(Currency(), informar, [&] {
        Currency resultado = valorEntero + valorDecimal;
        // Negating the finished sum keeps the sign of amounts below one: "-", "0" and "25" give
        // -0.25, where a sign on the integer part alone would be lost.
        if (signo == QLatin1String("-")) resultado = -resultado;
        return resultado;
    });
}

// Rounds halves away from zero by working on the decimal digits of the magnitude. For 2.345 to two
// decimals the digits are "3450"; the first one removed is 5, so 2.34 gains 0.01 and becomes 2.35,
// and -2.345 becomes -2.35.
Currency curRedondear(const Currency& p_curValor, std::int16_t p_intDecimales, VarianteDesbordamiento p_variante) {
    Currency resultado;
    platform::guardedRun(QStringLiteral("Redondear"), [&] {
        if (p_curValor.isZero()) return;
        const bool negativo = p_curValor.isNegative();
        // Rounding the magnitude and restoring the sign afterwards makes positive and negative
        // amounts round symmetrically.
        const Currency magnitud = negativo ? -p_curValor : p_curValor;
        const QString texto = magnitud.toFixedText(4, u',');
        const int decimales = limitarDecimales(p_intDecimales);
        QString signo, entero, digitos;
        // The comma is fixed here for both writing and splitting, so the thread's own separator
        // has no influence on rounding.
        SepararNumeroEnPartes(texto, QStringLiteral(","), signo, entero, digitos, 4);
        Currency acarreo;
        // With four decimals asked nothing is removed, and the amount is rebuilt unchanged.
        if (digitos.size() > decimales) {
            const QChar primeraQuitada = digitos[decimales];
            digitos = digitos.left(decimales);
            if (primeraQuitada >= u'5') {
                // The carry is one unit of the last decimal kept: Currency::kScale units are 1,
                // and two divisions by ten leave 0.01. With 0 decimals the carry is a whole 1, so
                // 2.5 gives 3.
                std::int64_t unidades = Currency::kScale;
                for (int i = 0; i < decimales; ++i) unidades /= 10;
                acarreo = Currency::fromUnits(unidades);
            }
        }
        // The carry is added as an amount and not to the digits, so it runs through nines by
        // itself: 1.99 plus 0.01 is 2.00.
        Currency r = curFormarCurrency(QString(), entero, digitos, p_variante) + acarreo;
        resultado = negativo ? -r : r;
    });
    return resultado;
}

// Counts characters from the right without checking that they are digits, so it expects a whole
// number; a decimal part would be grouped along with the rest. "1234567" becomes "1.234.567" with
// the default separator, and a leading "+" is dropped.
QString strPonerSeparadoresMiles(const QString& p_strNumero) {
    QString resultado;
    platform::guardedRun(QStringLiteral("Poner Separadores Miles"), [&] {
        QString texto = platform::trimBlanks(p_strNumero);
        bool negativo = false;
        if (texto.startsWith(u'+')) {
            texto.remove(0, 1);
        } else if (texto.startsWith(u'-')) {
            texto.remove(0, 1);
            negativo = true;
        }
        // Trimmed again because blanks may stand between the sign and the digits, and they would
        // be counted as digits.
        texto = platform::trimBlanks(texto);
        const QString separador = strSeparadorMiles();
        int desdeSeparador = 0;
        for (int i = texto.size() - 1; i >= 0; --i) {
            resultado.prepend(texto[i]);
            // The test on i keeps a separator from being put before the first digit: "123" stays
            // "123".
            if (++desdeSeparador == 3 && i > 0) {
                resultado.prepend(separador);
                desdeSeparador = 0;
            }
        }
        // The sign stays in front, where every screen shows it; a trailing
        // "1.234-" would be read back as a positive amount by curPAN_MEM's
        // callers and by a person alike.
        if (!resultado.isEmpty() && negativo) resultado.prepend(u'-');
    });
    return resultado;
}

bool booEnteroAgrupado(const QString& p_strNumero) {
    QString texto = platform::trimBlanks(p_strNumero);
    if (texto.startsWith(u'-') || texto.startsWith(u'+')) texto.remove(0, 1);
    const QStringList grupos = texto.split(strSeparadorMiles());
    // A number without any separator is not in grouped form, so "1234" gives false.
    if (grupos.size() < 2) return false;
    for (int i = 0; i < grupos.size(); ++i) {
        const QString& g = grupos[i];
        // "0.500" is half of one: no one groups thousands behind a zero.
        const bool largoValido = i == 0 ? g.size() >= 1 && g.size() <= 3 && g[0] != u'0' : g.size() == 3;
        if (!largoValido || !std::all_of(g.begin(), g.end(), esDigito)) return false;
    }
    return true;
}

// ---------------------------------------------------------- currency to text

QString strMEM_PAN_Currency(const Currency& p_curValor, bool p_booSeparadorMiles, std::int16_t p_intDecimales,
                            bool p_booMostrarCero, VarianteDesbordamiento p_variante) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->PAN (currency)"), [&] {
        const int decimales = limitarDecimales(p_intDecimales);
        // The test is on the amount before rounding. With zeros hidden, 0 gives an empty text, but
        // 0.001 to two decimals still gives "0,00".
        if (p_curValor.isZero() && !p_booMostrarCero) return;
        const Currency redondeado = curRedondear(p_curValor, static_cast<std::int16_t>(decimales), p_variante);
        QString signo, entero, digitos;
        // The amount is already rounded, so cutting its four decimals to the number asked removes
        // only zeros.
        SepararNumeroEnPartes(redondeado.toFixedText(4, u','), QStringLiteral(","), signo, entero, digitos, 4);
        // Only the integer digits are grouped; the sign and the decimals are joined afterwards, as
        // in 1234.5 giving "1.234,50".
        if (p_booSeparadorMiles) entero = strPonerSeparadoresMiles(entero);
        const QString mostrados = decimales >= 1 ? digitos.left(decimales) : QString();
        resultado = signo + entero;
        if (!mostrados.isEmpty()) resultado += strSeparadorDecimal() + mostrados;
    });
    return resultado;
}

QString strMEM_BAS_Currency(const Currency& p_curValor, std::int32_t p_lngDecimales,
                            VarianteDesbordamiento p_variante) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->BAS (currency)"), [&] {
        // Grouping must stay off: the replacement below would leave thousands points next to the
        // decimal point. Zero gives an empty text, and so does a decimal count outside 16 bits,
        // after its failure is shown.
        resultado = strMEM_PAN_Currency(p_curValor, false, aInt16(p_lngDecimales), false, p_variante);
        const QString separador = strSeparadorDecimal();
        if (separador != QLatin1String(".")) resultado.replace(separador, QStringLiteral("."));
    });
    return resultado;
}

// File money has the same form as database money, so a change in strMEM_BAS_Currency also changes
// the exchange files.
QString strMEM_FIC_Currency(const Currency& p_curValor, std::int32_t p_lngDecimales,
                            VarianteDesbordamiento p_variante) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->FIC (currency)"),
                         [&] { resultado = strMEM_BAS_Currency(p_curValor, p_lngDecimales, p_variante); });
    return resultado;
}

// ---------------------------------------------------------- text to currency

Currency curPAN_MEM(const QString& p_strValor, std::int32_t p_lngDecimales, VarianteDesbordamiento p_variante) {
    const QString titulo = QStringLiteral("PAN->MEM (currency)");
    Currency resultado;
    const QString texto = platform::trimBlanks(p_strValor);
    if (texto.isEmpty()) return resultado;
    QString signo, entero, digitos;
    platform::guardedRun(titulo,
                         [&] { SepararNumeroEnPartes(texto, strSeparadorDecimal(), signo, entero, digitos, 4); });
    platform::guardedRun(titulo, [&] { resultado = curFormarCurrency(signo, entero, digitos, p_variante); });
    platform::guardedRun(titulo, [&] { resultado = curRedondear(resultado, aInt16(p_lngDecimales), p_variante); });
    return resultado;
}

Currency curBAS_MEM_Currency(const QString& p_strValor, std::int32_t p_lngDecimales,
                             VarianteDesbordamiento p_variante) {
    Currency resultado;
    platform::guardedRun(QStringLiteral("(currency) BAS -> MEM"), [&] {
        QString texto = platform::upperCase(platform::trimBlanks(p_strValor));
        if (texto.isEmpty()) return;
        const QString separador = strSeparadorDecimal();
        // curPAN_MEM drops a "." that is not the separator, so without this swap "1234.56" would
        // be read as 123456.
        if (separador != QLatin1String(".")) {
            // Only the last point is taken as the decimal one; earlier ones are dropped later as
            // grouping, so "1.234.56" gives 1234.56.
            const int punto = texto.lastIndexOf(u'.');
            if (punto >= 0) texto.replace(punto, 1, separador);
        }
        resultado = curPAN_MEM(texto, p_lngDecimales, p_variante);
    });
    return resultado;
}

// ------------------------------------------------------ other kinds to text

QString strLNG_PAN_Long(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadorMiles, bool p_booRellenarCeros) {
    QString resultado;
    platform::guardedRun(QStringLiteral("LNG->PAN (long)"), [&] {
        const std::int32_t longitud = std::max(p_lngLongitud, 0);
        if (p_lngValor == 0 && !p_booMostrarCero) return;
        resultado = QString::number(p_lngValor);
        // The magnitude is taken in 64 bits because the lowest 32-bit value has no positive
        // counterpart in 32 bits. Both 42 and -42 in five places give "00042".
        if (p_booRellenarCeros && longitud > 0) {
            // A fixed-width field holds digits only; the sign is left out.
            QString digitos =
                QString::number(static_cast<std::int64_t>(p_lngValor) < 0 ? -static_cast<std::int64_t>(p_lngValor)
                                                                          : static_cast<std::int64_t>(p_lngValor));
            // A number wider than the field keeps its leading digits: 123456 in four places gives
            // "1234".
            if (digitos.size() > longitud) digitos = digitos.left(longitud);
            resultado = digitos.rightJustified(longitud, u'0');
        }
        // Filling zeros are grouped like any other digit: 1234 in six places gives "001.234".
        if (p_booSeparadorMiles) resultado = strPonerSeparadoresMiles(resultado);
    });
    return resultado;
}

QString strMEM_PAN_Boolean(bool p_booValor) { return p_booValor ? QStringLiteral("S") : QStringLiteral("N"); }

namespace {

// The first `longitud` units of the text, one fewer when the cut would
// fall between the two halves of a character outside the Basic
// Multilingual Plane: half a character is no character, and would reach
// the database as "?" or a replacement character.
QString strCortarEnCaracter(const QString& p_strTexto, qsizetype longitud) {
    // The bounds are tested first so that both index accesses stay inside the text.
    if (longitud > 0 && longitud < p_strTexto.size() && p_strTexto[longitud - 1].isHighSurrogate() &&
        p_strTexto[longitud].isLowSurrogate())
        --longitud;
    return p_strTexto.left(longitud);
}

}  // namespace

QString strMEM_PAN_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, const QString& p_strTipo) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->PAN (string)"), [&] {
        resultado = platform::trimBlanks(p_strValor);
        // Without a positive maximum the type is not looked at, so a date or time is then only
        // trimmed and not normalised.
        if (p_lngLongitudMaxima <= 0) return;
        const QString tipo = platform::upperCase(platform::trimBlanks(p_strTipo));
        if (tipo == QLatin1String("FECHA")) {
            // Dates and times ignore the maximum length, and a text that cannot be normalised
            // becomes empty.
            resultado = strNormalizarFecha(p_strValor);
        } else if (tipo == QLatin1String("HORA")) {
            resultado = strNormalizarHora(p_strValor);
        } else if (resultado.size() > p_lngLongitudMaxima) {
            // The cut can end on a blank, hence the second trim: "AB CD" cut to three gives "AB".
            resultado = platform::trimBlanks(strCortarEnCaracter(resultado, p_lngLongitudMaxima));
        }
    });
    return resultado;
}

// Dispatches on the kind held by the variant. A zero integer or amount becomes an empty text, not
// "0", and the number given has no effect on integers because filling is off, nor on truth values.
QString strMEM_BAS(const platform::Value& p_varValor, std::int32_t p_lngNumero) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->BAS"), [&] {
        if (const auto* l = std::get_if<std::int32_t>(&p_varValor))
            resultado = strLNG_PAN_Long(*l, p_lngNumero, false, false, false);
        else if (const auto* c = std::get_if<Currency>(&p_varValor))
            resultado = strMEM_BAS_Currency(*c, p_lngNumero, VarianteDesbordamiento::Simple);
        else if (const auto* s = std::get_if<QString>(&p_varValor))
            resultado = strMEM_PAN_String(*s, p_lngNumero, QString());
        else if (const auto* b = std::get_if<bool>(&p_varValor))
            resultado = strMEM_PAN_Boolean(*b);
        resultado = platform::trimBlanks(resultado);
    });
    return resultado;
}

namespace {

// The kind code the refusal box names: the value's Automation VARTYPE.
int codigoTipoVariable(const QVariant& v) {
    if (!v.isValid()) return 0;
    // Only a null pointer value gives 1; a null value of another type goes on to the code of that
    // type.
    if (v.isNull() && v.metaType().id() == QMetaType::Nullptr) return 1;
    switch (v.metaType().id()) {
    case QMetaType::Short: return 2;
    case QMetaType::Int: return 3;
    case QMetaType::Float: return 4;
    case QMetaType::Double: return 5;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return 7;
    case QMetaType::QString: return 8;
    case QMetaType::Bool: return 11;
    case QMetaType::Char:
    case QMetaType::SChar: return 16;
    case QMetaType::UChar: return 17;
    case QMetaType::UShort: return 18;
    case QMetaType::UInt: return 19;
    case QMetaType::LongLong: return 20;
    case QMetaType::ULongLong: return 21;
    default: return 12;
    }
}

}  // namespace

// Each accepted kind is wrapped explicitly in platform::Value, which selects the overload above.
// Types are matched exactly, without conversion, so a 64-bit integer is refused although its value
// might fit.
QString strMEM_BAS(const QVariant& p_varValor, std::int32_t p_lngNumero) {
    const int id = p_varValor.metaType().id();
    if (id == QMetaType::Int) return strMEM_BAS(platform::Value(std::int32_t(p_varValor.toInt())), p_lngNumero);
    if (id == QMetaType::Bool) return strMEM_BAS(platform::Value(p_varValor.toBool()), p_lngNumero);
    if (id == QMetaType::QString) return strMEM_BAS(platform::Value(p_varValor.toString()), p_lngNumero);
    // Currency is a user type without a built-in type id, so the meta types themselves are
    // compared.
    if (p_varValor.metaType() == QMetaType::fromType<Currency>())
        return strMEM_BAS(platform::Value(p_varValor.value<Currency>()), p_lngNumero);
    platform::showInformation(QString(),
                              QStringLiteral("Variable de tipo no tratable '%1'").arg(codigoTipoVariable(p_varValor)));
    return QString();
}

// ----------------------------------------------------- database text to MEM

bool booTipoFecha(const QString& p_strTipo) {
    return platform::upperCase(platform::trimBlanks(p_strTipo)) == QLatin1String("FEC");
}

QString strBAS_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, const QString& p_strTipo) {
    QString resultado;
    bool booFecha = false;
    // If the type cannot be examined the failure is shown and the result is empty, so the text is
    // never converted under a guessed type.
    if (!platform::guardedRun(QStringLiteral("(string) BAS -> MEM"), [&] { booFecha = booTipoFecha(p_strTipo); }))
        return resultado;
    return strBAS_MEM_String(p_strValor, p_lngLongitudMaxima, booFecha);
}

QString strBAS_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitudMaxima, bool p_booFecha) {
    QString resultado;
    platform::guardedRun(QStringLiteral("(string) BAS -> MEM"), [&] {
        resultado = platform::trimBlanks(p_strValor);
        if (p_booFecha) {
            // A date column ignores the maximum length; a text that strFechaDesdeSQL does not
            // accept becomes empty.
            resultado = strFechaDesdeSQL(resultado);
        } else if (p_lngLongitudMaxima > 0 && resultado.size() > p_lngLongitudMaxima) {
            resultado = platform::trimBlanks(strCortarEnCaracter(resultado, p_lngLongitudMaxima));
        }
    });
    return resultado;
}

std::int32_t lngBAS_MEM_Long(const QString& p_strValor, std::int32_t p_lngLongitudMaxima) {
    std::int32_t resultado = 0;
    platform::guardedRun(QStringLiteral("(long) BAS -> MEM"), [&] {
        // The text is cut to the maximum length before it is read, so "12345" with a length of 3
        // gives 123. "TXT" is passed so that it is not taken for a date.
        const QString texto = strBAS_MEM_String(p_strValor, p_lngLongitudMaxima, QStringLiteral("TXT"));
        if (texto.isEmpty()) return;
        const auto v =
            platform::toWholeNumber(platform::leadingNumber(texto), Rounding::HalfToEven,
                                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // Unlike parteEntera, a value out of range is reported here, and the caller then receives
        // 0.
        if (!v) throw OverflowError();
        resultado = static_cast<std::int32_t>(*v);
    });
    return resultado;
}

// True only for a single "S" in either case, blanks around it aside; "SI", "1" and the empty text
// are false.
bool booBAS_MEM_Boolean(const QString& p_strValor) {
    bool resultado = false;
    platform::guardedRun(QStringLiteral("(boolean) BAS -> MEM"), [&] {
        resultado =
            platform::trimBlanks(platform::upperCase(strBAS_MEM_String(p_strValor, 0, QStringLiteral("TXT")))) ==
            QLatin1String("S");
    });
    return resultado;
}

// --------------------------------------------------------------------- dates

void SepararFechaEnPartes(const QString& p_strFecha, std::int32_t& p_lngDia, std::int32_t& p_lngMes,
                          std::int32_t& p_lngAnyo) {
    p_lngDia = p_lngMes = p_lngAnyo = 0;
    QString texto = p_strFecha;
    // Six or eight bare digits are taken as day, month and year and given separators: "050324"
    // becomes "05-03-24".
    if ((texto.size() == 6 || texto.size() == 8) && std::all_of(texto.begin(), texto.end(), esDigito))
        texto = texto.left(2) + u'-' + texto.mid(2, 2) + u'-' + texto.mid(4);
    QString partes[3];
    int parte = 0;
    for (const QChar c : texto) {
        if (esDigito(c)) {
            partes[parte] += c;
        } else if (c == u'-' || c == u'/' || c == u'.') {
            // Separators after the second are ignored, and the digits behind them join the year.
            if (parte < 2) ++parte;
        }
    }
    p_lngDia = parteEntera(partes[0]);
    p_lngMes = parteEntera(partes[1]);
    p_lngAnyo = parteEntera(partes[2]);
    // Short years fall between 1951 and 2050: 24 gives 2024, 50 gives 2050 and 51 gives 1951. A
    // missing year reads as 0 and so becomes 2000.
    if (p_lngAnyo >= 0 && p_lngAnyo <= 50)
        p_lngAnyo += 2000;
    else if (p_lngAnyo >= 51 && p_lngAnyo <= 99)
        p_lngAnyo += 1900;
}

QString strFormatoFecha(const QDate& p_datFecha) {
    // The year limits keep the result at ten characters, which strFechaSQL relies on when it cuts
    // by position.
    if (!p_datFecha.isValid() || p_datFecha.year() < 1 || p_datFecha.year() > 9999) return QString();
    return dosCifras(p_datFecha.day()) + u'-' + dosCifras(p_datFecha.month()) + u'-' + cuatroCifras(p_datFecha.year());
}

// The strict counterpart of SepararFechaEnPartes. It does not expand short years, so "5-3-24" is
// the year 24 and gives "05-03-0024".
QString strFormatoFecha(const QString& p_strFecha) {
    // Day, month and year, in that order, between "/", "-" or "."; nothing else.
    const QString texto = platform::trimBlanks(p_strFecha);
    QString partes[3];
    int parte = 0;
    for (const QChar c : texto) {
        if (esDigito(c)) {
            partes[parte] += c;
        } else if ((c == u'/' || c == u'-' || c == u'.') && parte < 2 && !partes[parte].isEmpty()) {
            ++parte;
        } else {
            return QString();
        }
    }
    // All three parts are required, and the length limits also keep the toInt calls within range.
    if (parte != 2 || partes[2].isEmpty() || partes[0].size() > 2 || partes[1].size() > 2 || partes[2].size() > 4)
        return QString();
    // Days that do not exist, such as 31-02-2024, make an invalid QDate and so an empty text.
    return strFormatoFecha(QDate(partes[2].toInt(), partes[1].toInt(), partes[0].toInt()));
}

// Reads the text loosely, then passes the padded numbers through the strict form for the calendar
// check. "5/3/24" gives "05-03-2024", and "30-02-2024" gives an empty text.
QString strNormalizarFecha(const QString& p_strFecha) {
    const QString texto = platform::trimBlanks(p_strFecha);
    if (texto.isEmpty()) return QString();
    std::int32_t dia = 0, mes = 0, anyo = 0;
    SepararFechaEnPartes(texto, dia, mes, anyo);
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anyo < 1 || anyo > 9999) return QString();
    const QString formada = strFormatoFecha(dosCifras(dia) + u'/' + dosCifras(mes) + u'/' + cuatroCifras(anyo));
    std::int32_t d2 = 0, m2 = 0, a2 = 0;
    SepararFechaEnPartes(formada, d2, m2, a2);
    // The formatted date must split back into the same three numbers before it is returned.
    return formada.isEmpty() || d2 != dia || m2 != mes || a2 != anyo ? QString() : formada;
}

QString strFechaSQL(const QString& p_strFecha) {
    const QString f = strNormalizarFecha(p_strFecha);
    if (f.isEmpty()) return QString();
    // Cuts by position from the normalised form: "05-03-2024" gives "2024-03-05".
    return f.mid(6, 4) + u'-' + f.mid(3, 2) + u'-' + f.left(2);
}

QString strFechaDesdeSQL(const QString& p_strFecha) {
    const QString t = platform::trimBlanks(p_strFecha);
    // Exactly ten characters are required, so a date followed by a time gives an empty text. The
    // characters between the numbers are not checked.
    if (t.size() != 10) return QString();
    return strNormalizarFecha(t.mid(8, 2) + u'-' + t.mid(5, 2) + u'-' + t.left(4));
}

// Only reorders eight characters, day first, without checking them: "05032024" gives "20240305".
// The ten-character normalised form is refused, so separators must be removed beforehand.
QString strFechaAAAAMMDD(const QString& p_strFecha) {
    const QString t = platform::trimBlanks(p_strFecha);
    if (t.size() != 8) return QString();
    return t.mid(4, 4) + t.mid(2, 2) + t.left(2);
}

// --------------------------------------------------------------------- times

void SepararHoraEnPartes(const QString& p_strHora, std::int32_t& p_lngHora, std::int32_t& p_lngMinuto,
                         std::int32_t& p_lngSegundo) {
    QString partes[3];
    int parte = 0;
    for (const QChar c : p_strHora) {
        if (esDigito(c))
            partes[parte] += c;
        else if (c == u':' && parte < 2)
            ++parte;
    }
    p_lngHora = parteEntera(partes[0]);
    p_lngMinuto = parteEntera(partes[1]);
    p_lngSegundo = parteEntera(partes[2]);
}

QString strNormalizarHora(const QString& p_strHora) {
    const QString texto = platform::trimBlanks(p_strHora);
    if (texto.isEmpty()) return QString();
    std::int32_t h = 0, m = 0, s = 0;
    SepararHoraEnPartes(texto, h, m, s);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return QString();
    // The range check above guarantees two digits per part, so the result has eight characters:
    // "9:5" gives "09:05:00".
    return dosCifras(h) + u':' + dosCifras(m) + u':' + dosCifras(s);
}

QString strQuitarPuntoDecimal(const QString& p_strValor) {
    QString resultado;
    platform::guardedRun(QStringLiteral("strQuitarPuntoDecimal"), [&] {
        // Only the first point is removed; any later one stays in the text.
        const int punto = p_strValor.indexOf(u'.');
        if (punto >= 0) resultado = p_strValor.left(punto) + p_strValor.mid(punto + 1);
    });
    return resultado;
}

}  // namespace FuncConversionYColecciones
