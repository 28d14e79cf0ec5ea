/*
 * Turns texts typed into a return into whole numbers and amounts, reporting what does not fit as
 * an empty optional or as a FalloPRN.
 */
#include "printmod/ValorNumerico.h"

#include "printmod/FalloPRN.h"

#include <limits>

namespace printmod {

namespace {

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool esBlanco(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

std::optional<std::int64_t> lngValorEntero(const platform::DecimalText& p_Numero) {
    // Because of this check the rounding below has no fraction to decide: "12.00" gives 12, "12.5"
    // gives nothing.
    for (const QChar c : p_Numero.fractionDigits)
        if (c != u'0') return std::nullopt;
    return platform::toWholeNumber(p_Numero, platform::Rounding::HalfToEven);
}

platform::Currency curValorTexto(const QString& p_strTexto) {
    const auto importe =
        platform::toCurrency(platform::leadingNumberWithExponent(p_strTexto), platform::Rounding::HalfToEven);
    if (!importe) throw FalloPRN(QStringLiteral("Desbordamiento"));
    return *importe;
}

// Used as a presence test: four empty or zero parts add up to zero.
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
            // Testing after each digit also keeps the 64-bit value from overflowing on long input.
            if (valor > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
            continue;
        }
        if (esBlanco(c) || c == u'-' || c == u'.' || c == u'/' || c == u'(' || c == u')') continue;
        // A plus sign is accepted only before the first digit; later it ends the number, as other
        // characters do, so "94 ext 5" gives 94.
        if (c == u'+' && !booDigito) continue;
        break;
    }
    return static_cast<std::int32_t>(valor);
}

}  // namespace printmod
