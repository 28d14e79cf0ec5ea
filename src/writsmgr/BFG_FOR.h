#pragma once
// The writs library's number/text conversions between the database's text
// form, the screens' text form and 32-bit integers. A text is a number when
// it is one decimal number, blanks around it allowed ("42", " 0042 ",
// "-7", "12.5" with "." as the point, as the database and the object values
// write numbers); anything else, the empty text included, is 0. A number
// with decimals is rounded to the nearest whole number, halves to even, as
// the original's integer conversion did.

#include <QString>

#include <cstdint>

namespace writsmgr::BFG_FOR {

// The text as a 32-bit integer; 0 for an empty or non-numeric text, and 0
// after the "Funciones generales de conversión de formatos:lngBAS_VAL" box
// for a number beyond 32 bits.
std::int32_t lngBAS_VAL(const QString& p_strValor);
// The same number from a screen text, as a double-precision value.
double lngPAN_VAL(const QString& p_strValor);
// 0 gives the empty text; any other number its decimal digits.
QString strLongVAL_PAN(std::int32_t p_lngValor);
// strLongVAL_PAN of lngBAS_VAL.
QString strLongBAS_PAN(const QString& p_strValor);

}  // namespace writsmgr::BFG_FOR
