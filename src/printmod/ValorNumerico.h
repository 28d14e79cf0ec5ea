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

// The value when it is a whole number (no digit other than 0 after the
// point) within 64 bits; nullopt otherwise.
std::optional<std::int64_t> lngValorEntero(const platform::DecimalText& p_Numero);

// The value of the number the text begins with, its exponent included
// (platform::leadingNumberWithExponent), as an amount with four decimals;
// FalloPRN beyond the range of an amount.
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
