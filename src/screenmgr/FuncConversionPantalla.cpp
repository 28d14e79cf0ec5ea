/*
 * Turns the values that objects hold into screen text, and screen text back into values. Going
 * out, strMEM_PAN picks a converter by the type the value really holds; coming back, varPAN_MEM
 * picks one by the name of the memory type. Currency, grouping, dates and times are handed to the
 * common conversion module, while lengths, zero filling and signs are largely settled here.
 * Nothing is kept between calls. Most converters set a default result before their guarded step,
 * so a failure inside still returns something usable.
 */
#include "screenmgr/FuncConversionPantalla.h"

#include "common/FuncConversionYColecciones.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "screenmgr/FalloPantallas.h"

#include <algorithm>
#include <limits>

namespace screenmgr {
namespace {

namespace conv = FuncConversionYColecciones;

// An empty text does not count as digits, so an empty code is never filled up with zeros. A sign,
// a separator or a digit outside ASCII 0 to 9 also fails the test.
bool esDigitos(const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The grouped form the screen gives a whole number ("1.234"), the rule the
// formatted text box keeps when the field is left: amounts and counts are
// read by it alike.
bool booFormaAgrupada(const QString& t) { return conv::booEnteroAgrupado(t); }

// A bare cast would turn 65538 into 2 without notice. The throw ends the guarded step of
// strMEM_PAN instead, and its result stays empty.
std::int16_t aInt16(std::int32_t v) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw FalloPantallas(platform::kErrOverflow);
    return static_cast<std::int16_t>(v);
}

}  // namespace

QString strMEM_PAN(const platform::Value& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                   bool p_booMostrarCero, bool p_booCodigo, bool p_booSeparadoresMiles,
                   const QString& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->PAN"), [&] {
        if (const auto* l = std::get_if<std::int32_t>(&p_varValor)) {
            // The integer and string converters take the zeros-after flag before the
            // zeros-in-front flag, the reverse of this function's own order. All are bool, so a
            // swapped pair would still compile.
            resultado = strLNG_PAN_Long(*l, p_lngLongitud, p_booMostrarCero, p_booSeparadoresMiles, p_booCodigo,
                                        p_booCerosDER, p_booCerosIZQ);
        } else if (const auto* c = std::get_if<platform::Currency>(&p_varValor)) {
            resultado = conv::strMEM_PAN_Currency(*c, p_booSeparadoresMiles, aInt16(p_lngDecimales), p_booMostrarCero);
        } else if (const auto* s = std::get_if<QString>(&p_varValor)) {
            resultado =
                strMEM_PAN_String(*s, p_lngLongitud, p_strFormatoGenerico, p_booCodigo, p_booCerosDER, p_booCerosIZQ);
        } else if (const auto* b = std::get_if<bool>(&p_varValor)) {
            resultado = conv::strMEM_PAN_Boolean(*b);
        }
    });
    return resultado;
}

QString strLNG_PAN_Long(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                        bool p_booSeparadoresMiles, bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ) {
    // Plain numbers and codes filled in front are the common module's form.
    if (!p_booCodigo || p_lngLongitud <= 0 || p_booCerosIZQ)
        return conv::strLNG_PAN_Long(p_lngValor, p_lngLongitud, p_booMostrarCero, p_booSeparadoresMiles,
                                     p_booCodigo && p_lngLongitud > 0);
    QString resultado;
    platform::guardedRun(QStringLiteral("LNG->PAN (long)"), [&] {
        // Leaving here comes before the filling, so a hidden zero stays empty instead of becoming
        // a row of zeros.
        if (p_lngValor == 0 && !p_booMostrarCero) return;
        // A code holds digits only, cut to its length or filled after.
        const std::int64_t valor = p_lngValor;
        // The value was widened to 64 bits because the lowest 32-bit integer has no positive
        // counterpart in 32 bits. The cut keeps the leading digits: 12345 with length 3 gives
        // "123".
        resultado = QString::number(valor < 0 ? -valor : valor).left(p_lngLongitud);
        if (p_booCerosDER) resultado = resultado.leftJustified(p_lngLongitud, u'0');
        // Grouping comes last, so the length counts digits only and the separators are added on
        // top of it.
        if (p_booSeparadoresMiles) resultado = conv::strPonerSeparadoresMiles(resultado);
    });
    return resultado;
}

QString strMEM_PAN_String(const QString& p_strValor, std::int32_t p_lngLongitud, const QString& p_strFormatoGenerico,
                          bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ) {
    QString resultado;
    platform::guardedRun(QStringLiteral("MEM->PAN (string)"), [&] {
        resultado = platform::trimBlanks(p_strValor);
        // Without a length the format is not looked at either: a date or time comes back merely
        // trimmed.
        if (p_lngLongitud <= 0) return;
        const QString generico = platform::upperCase(platform::trimBlanks(p_strFormatoGenerico));
        if (generico == QLatin1String("FECHA")) {
            resultado = conv::strNormalizarFecha(resultado);
        } else if (generico == QLatin1String("HORA")) {
            resultado = conv::strNormalizarHora(resultado);
        } else if (resultado.size() > p_lngLongitud) {
            // The cut can leave a blank at the end, hence the second trim: "AB CD" cut to 3 is "AB
            // " and ends as "AB".
            resultado = platform::trimBlanks(resultado.left(p_lngLongitud));
        } else if (resultado.size() < p_lngLongitud && p_booCodigo && esDigitos(resultado)) {
            // With length 5, "12" becomes "00012" when filled in front and "12000" when filled
            // after. With neither flag it stays "12".
            const QString relleno(p_lngLongitud - resultado.size(), u'0');
            if (p_booCerosIZQ) resultado = relleno + resultado;
            if (p_booCerosDER) resultado = resultado + relleno;
        }
    });
    return resultado;
}

platform::Value varPAN_MEM(QString& p_strValor, const QString& p_strTipoMemoria, std::int32_t p_lngLongitud,
                           std::int32_t p_lngDecimales, const QString& p_strFormatoGenerico, bool p_booPuntoComa,
                           bool p_booSigno) {
    // This changes the caller's own text, and every branch below reads the trimmed form.
    p_strValor = platform::trimBlanks(p_strValor);
    const QString tipo = platform::upperCase(platform::trimBlanks(p_strTipoMemoria));
    const auto conocido = platform::memoryTypeFromName(tipo);
    // The result starts as the zero of the named type, so a failed conversion still gives a value
    // of the type the caller expects. An unknown name starts with the text itself.
    platform::Value resultado = conocido ? platform::zeroValue(*conocido) : platform::Value(p_strValor);
    platform::guardedRun(QStringLiteral("PAN->MEM"), [&] {
        if (tipo == QLatin1String("CUR")) {
            // The point is replaced in a copy, so the caller's text keeps what the user typed.
            QString texto = p_strValor;
            // A Spanish reader takes a point followed by exactly three digits
            // for the thousands separator ("2.500" is two thousand five
            // hundred, as the screen itself writes it); only a point before
            // other than three digits can stand for the decimal comma.
            if (p_booPuntoComa && !booFormaAgrupada(texto)) texto = strPuntoAComa(texto);
            platform::Currency valor = conv::curPAN_MEM(texto, p_lngDecimales);
            // Where no sign is allowed, a negative amount becomes zero; its sign is not just
            // dropped.
            if (!p_booSigno && valor.isNegative()) valor = platform::Currency();
            resultado = valor;
        } else if (tipo == QLatin1String("LNG")) {
            std::int32_t valor = lngPAN_MEM_Long(p_strValor);
            if (!p_booSigno && valor < 0) valor = 0;
            resultado = valor;
        } else if (tipo == QLatin1String("STR")) {
            resultado = strPAN_MEM_String(p_strValor, p_lngLongitud, p_strFormatoGenerico);
        } else if (tipo == QLatin1String("BOO")) {
            resultado = booPAN_MEM_Boolean(p_strValor);
        } else {
            platform::showInformation(
                QString(), QStringLiteral("Variable de tipo no tratable '") + p_strTipoMemoria + QStringLiteral("'"));
        }
    });
    return resultado;
}

std::int32_t lngPAN_MEM_Long(const QString& p_strValor) {
    std::int32_t resultado = 0;
    platform::guardedRun(QStringLiteral("PAN->MEM (long)"), [&] {
        QString texto = platform::trimBlanks(p_strValor);
        // The screen groups whole numbers with "." (strLNG_PAN_Long); read
        // as the runtime reads plain numbers, 1.234 would come back as 1.
        if (booFormaAgrupada(texto)) texto.remove(u'.');
        // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
        const auto valor =
            platform::toWholeNumber(platform::leadingNumber(texto), platform::Rounding::HalfToEven,
                                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // No value means the number does not fit in 32 bits. The result is assigned only after
        // this check, so it stays 0.
        if (!valor) throw FalloPantallas(platform::kErrOverflow);
        resultado = static_cast<std::int32_t>(*valor);
    });
    return resultado;
}

// Follows the same steps as strMEM_PAN_String but never fills with zeros, so a short code is
// stored as typed.
QString strPAN_MEM_String(const QString& p_strValor, std::int32_t p_lngLongitud, const QString& p_strFormatoGenerico) {
    QString resultado;
    platform::guardedRun(QStringLiteral("PAN->MEM (string)"), [&] {
        resultado = platform::trimBlanks(p_strValor);
        if (p_lngLongitud <= 0) return;
        const QString generico = platform::upperCase(platform::trimBlanks(p_strFormatoGenerico));
        if (generico == QLatin1String("FECHA"))
            resultado = conv::strNormalizarFecha(resultado);
        else if (generico == QLatin1String("HORA"))
            resultado = conv::strNormalizarHora(resultado);
        else if (resultado.size() > p_lngLongitud)
            resultado = platform::trimBlanks(resultado.left(p_lngLongitud));
    });
    return resultado;
}

bool booPAN_MEM_Boolean(const QString& p_strValor) {
    // "s" and " S " are true; anything else, such as "SI", "1" or an empty text, is false without
    // a message.
    return platform::upperCase(platform::trimBlanks(p_strValor)) == QLatin1String("S");
}

QString strPuntoAComa(const QString& p_strValor) {
    // "2.50" becomes "2,50", while "1.234,5" and "1.234.567" come back unchanged. Grouping is not
    // checked here: "2.500" would become "2,500", which is why varPAN_MEM tests for the grouped
    // form first.
    if (p_strValor.count(u',') == 0 && p_strValor.count(u'.') == 1) {
        QString resultado = p_strValor;
        resultado.replace(u'.', u',');
        return resultado;
    }
    return p_strValor;
}

}  // namespace screenmgr
