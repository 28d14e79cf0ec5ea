#pragma once
// Reading numbers out of text the way the original runtime did, without any
// double: the digits are kept as text and rounded digit by digit.
//
// leadingNumber() is the runtime's Val, the one reading of "the number a text
// begins with" in the system: blanks, tabs and line ends are skipped wherever
// they stand; then an optional sign, digits, one "." with decimal digits, and
// an exponent (the letter E or D, an optional sign and at least one digit);
// reading stops at the first other character, and no number at all reads as
// 0. "&H" and "&O" (or "&" alone) begin a hexadecimal or octal integer.
// "1E3" is 1000, "  12abc" 12, "1,5" 1, "1e" 1, "1d2" 100, "&H1F" 31.
// parseNumber() is the stricter reading of a whole-text conversion (CLng,
// CInt, CCur of a text): the text must be exactly one number.

#include "common/platform/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

struct DecimalText {
    bool negative = false;
    QString integerDigits;   // ASCII digits, possibly empty
    QString fractionDigits;  // ASCII digits after the ".", possibly empty
};

DecimalText leadingNumber(const QString& text);

// "[-+]digits[.digits]" or "[-+].digits", blanks around allowed; nullopt for
// anything else (the empty text included).
std::optional<DecimalText> parseNumber(const QString& text);

// The number rounded to a whole number; nullopt when it does not fit int64.
std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding);
// The whole number when it fits [minimum, maximum]; nullopt otherwise.
std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding, std::int64_t minimum,
                                          std::int64_t maximum);
// The number as currency, rounded to four decimals; nullopt beyond the range.
std::optional<Currency> toCurrency(const DecimalText& number, Rounding rounding);

}  // namespace platform
