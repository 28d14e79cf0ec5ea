/*
 * Converts texts to 32-bit integers and back for the database and the screens. Both text-to-number
 * functions pass through lngConvertir, which runs lngNumero inside a guarded step titled with the
 * public function's name, so a failure reaches the caller as 0.
 */
#include "writsmgr/BFG_FOR.h"

#include "common/platform/NumberText.h"
#include "common/platform/TextTrim.h"
#include "writsmgr/FalloEscritos.h"

#include <limits>
#include <optional>

namespace writsmgr::BFG_FOR {

namespace {

const QString kTitulo = QStringLiteral("Funciones generales de conversión de formatos");

// The number of a text; nullopt for none, a failure beyond 32 bits.
std::optional<std::int32_t> lngNumero(const QString& p_strValor) {
    // The runtime's trim takes blanks only: a tab or a line end around the
    // digits makes the text no number.
    const QString texto = platform::trimBlanks(p_strValor);
    if (texto != texto.trimmed()) return std::nullopt;
    const std::optional<platform::DecimalText> numero = platform::parseNumber(texto);
    if (!numero) return std::nullopt;
    // "2.5" gives 2 and "3.5" gives 4, while "2147483648" has no 32-bit result and becomes the
    // failure below.
    const std::optional<std::int64_t> entero =
        platform::toWholeNumber(*numero, platform::Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!entero) throw FalloEscritos(QStringLiteral("Desbordamiento"));
    return static_cast<std::int32_t>(*entero);
}

std::int32_t lngConvertir(const QString& p_strValor, const QString& p_strFuncion) {
    // A text that is no number becomes 0 without a failure; an overflow throws and leaves the step
    // with its fallback 0.
    return platform::guardedStep(kTitulo + u':' + p_strFuncion, std::int32_t{0},
                                 [&] { return lngNumero(p_strValor).value_or(0); });
}

}  // namespace

std::int32_t lngBAS_VAL(const QString& p_strValor) { return lngConvertir(p_strValor, QStringLiteral("lngBAS_VAL")); }

double lngPAN_VAL(const QString& p_strValor) {
    return static_cast<double>(lngConvertir(p_strValor, QStringLiteral("lngPAN_VAL")));
}

QString strLongVAL_PAN(std::int32_t p_lngValor) { return p_lngValor == 0 ? QString() : QString::number(p_lngValor); }

QString strLongBAS_PAN(const QString& p_strValor) {
    // lngBAS_VAL has already turned an overflow into 0, so it comes out as the empty text, just
    // like "0" or "abc".
    return platform::guardedStep(kTitulo + QStringLiteral(":strLongBAS_PAN"), QString(),
                                 [&] { return strLongVAL_PAN(lngBAS_VAL(p_strValor)); });
}

}  // namespace writsmgr::BFG_FOR
