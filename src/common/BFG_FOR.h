#pragma once
// Format conversions of typed text.

#include <QString>

namespace BFG_FOR {

// Splits a typed number into its sign ("+", "-" or ""), its integer digits
// and its decimal digits, skipping every other character (thousands points,
// blanks, letters). The decimal separator is "," when the text holds one;
// otherwise a single "." is the separator, and two or more "." are thousands
// points. "-1.234,56" gives "-", "1234", "56"; "1.5" gives "", "1", "5";
// "1.234.567" gives "", "1234567", "".
void voidTrocearNumero(const QString& p_strNumero, QString& p_strSigno, QString& p_strEntero, QString& p_strDecimal);

}  // namespace BFG_FOR
