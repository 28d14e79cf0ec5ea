#include "printmod/ValorNumerico.h"

#include "printmod/FalloPRN.h"

#include <limits>

namespace printmod {

namespace {

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool esBlanco(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool esExponente(QChar c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }

// The largest number a text may stand for has 309 integer digits; an
// exponent beyond any such number is cut short here so that no text can
// make the digits grow without bound.
constexpr qsizetype kMaxDigitosEnteros = 309;
constexpr qsizetype kMaxExponente = 100000;

QString sinCerosIzquierda(const QString& p_strDigitos) {
    qsizetype i = 0;
    while (i < p_strDigitos.size() && p_strDigitos[i] == u'0') ++i;
    return p_strDigitos.mid(i);
}

}  // namespace

platform::DecimalText numValorTexto(const QString& p_strTexto) {
    platform::DecimalText numero;
    bool booSigno = false, booPunto = false, booDigito = false;
    qsizetype i = 0;
    const qsizetype n = p_strTexto.size();
    for (; i < n; ++i) {
        const QChar c = p_strTexto[i];
        if (esBlanco(c)) continue;
        if (!booSigno && !booDigito && !booPunto && (c == u'-' || c == u'+')) {
            booSigno = true;
            numero.negative = c == u'-';
            continue;
        }
        if (esDigito(c)) {
            booDigito = true;
            (booPunto ? numero.fractionDigits : numero.integerDigits) += c;
            continue;
        }
        if (c == u'.' && !booPunto) {
            booPunto = true;
            booSigno = true;
            continue;
        }
        break;
    }
    if (!booDigito) return {};

    qsizetype exponente = 0;
    if (i < n && esExponente(p_strTexto[i])) {
        bool booSignoExp = false, booNegativoExp = false, booDigitoExp = false;
        for (++i; i < n; ++i) {
            const QChar c = p_strTexto[i];
            if (esBlanco(c)) continue;
            if (!booSignoExp && !booDigitoExp && (c == u'-' || c == u'+')) {
                booSignoExp = true;
                booNegativoExp = c == u'-';
                continue;
            }
            if (!esDigito(c)) break;
            booDigitoExp = true;
            exponente = std::min(exponente * 10 + (c.unicode() - u'0'), kMaxExponente);
        }
        if (booNegativoExp) exponente = -exponente;
    }
    if (exponente == 0) return numero;

    // The exponent moves the decimal point over the digits.
    QString digitos = numero.integerDigits + numero.fractionDigits;
    qsizetype punto = numero.integerDigits.size() + exponente;
    if (punto > digitos.size() + kMaxDigitosEnteros) throw FalloPRN(QStringLiteral("Desbordamiento"));
    if (punto < -kMaxDigitosEnteros) return platform::DecimalText{numero.negative, QStringLiteral("0"), QString()};
    if (punto < 0) {
        digitos.prepend(QString(-punto, u'0'));
        punto = 0;
    }
    if (punto > digitos.size()) digitos += QString(punto - digitos.size(), u'0');
    numero.integerDigits = digitos.left(punto);
    numero.fractionDigits = digitos.mid(punto);
    if (sinCerosIzquierda(numero.integerDigits).size() > kMaxDigitosEnteros)
        throw FalloPRN(QStringLiteral("Desbordamiento"));
    return numero;
}

std::optional<std::int64_t> lngValorEntero(const platform::DecimalText& p_Numero) {
    for (const QChar c : p_Numero.fractionDigits)
        if (c != u'0') return std::nullopt;
    return platform::toWholeNumber(p_Numero, platform::Rounding::HalfToEven);
}

platform::Currency curValorTexto(const QString& p_strTexto) {
    const auto importe = platform::toCurrency(numValorTexto(p_strTexto), platform::Rounding::HalfToEven);
    if (!importe) throw FalloPRN(QStringLiteral("Desbordamiento"));
    return *importe;
}

platform::Currency curSumaDatosBancarios(const QString& p_strEntidad, const QString& p_strSucursal,
                                         const QString& p_strDC, const QString& p_strCuenta) {
    return curValorTexto(p_strEntidad) + curValorTexto(p_strSucursal) + curValorTexto(p_strDC) +
           curValorTexto(p_strCuenta);
}

std::optional<std::int32_t> lngNumeroTelefono(const QString& p_strTelefono) {
    std::int64_t valor = 0;
    bool booDigito = false;
    for (const QChar c : p_strTelefono) {
        if (esDigito(c)) {
            booDigito = true;
            valor = valor * 10 + (c.unicode() - u'0');
            if (valor > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
            continue;
        }
        if (esBlanco(c) || c == u'-' || c == u'.' || c == u'/' || c == u'(' || c == u')') continue;
        if (c == u'+' && !booDigito) continue;
        break;
    }
    return static_cast<std::int32_t>(valor);
}

}  // namespace printmod
