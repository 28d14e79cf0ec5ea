#pragma once
// Numbers read out of the texts of a return (periods, bank data, the
// telephone), kept as decimal digits so that no amount passes through a
// double.

#include "common/platform/Currency.h"
#include "common/platform/NumberText.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace printmod {

// The number a text begins with: blanks, tabs and line ends are skipped
// wherever they stand; then an optional sign, digits, an optional "." with
// digits and an optional exponent (the letter E or D, an optional sign and
// digits); reading stops at the first other character. A text that does
// not begin with a number reads as 0 ("1T" reads 1, "01M" reads 1, "2.5"
// reads 2.5, "1E3" reads 1000). An exponent that no number can carry
// raises FalloPRN.
platform::DecimalText numValorTexto(const QString& p_strTexto);

// The value when it is a whole number (no digit other than 0 after the
// point) within 64 bits; nullopt otherwise.
std::optional<std::int64_t> lngValorEntero(const platform::DecimalText& p_Numero);

// The value as an amount with four decimals; FalloPRN beyond the range of
// an amount.
platform::Currency curValorTexto(const QString& p_strTexto);

// The sum of the numbers the bank entity, branch, control digits and
// account begin with: above zero when the return carries a bank account.
// FalloPRN when the sum leaves the range of an amount.
platform::Currency curSumaDatosBancarios(const QString& p_strEntidad, const QString& p_strSucursal,
                                         const QString& p_strDC, const QString& p_strCuenta);

// A telephone as the number of all its digits run together: blanks and the
// separators "-", ".", "/", "(" and ")" between the digits (and a "+"
// before them) are passed over, and reading stops at any other character;
// no digit at all is 0. nullopt when the digits make a number beyond the
// signed 32-bit range.
std::optional<std::int32_t> lngNumeroTelefono(const QString& p_strTelefono);

}  // namespace printmod
