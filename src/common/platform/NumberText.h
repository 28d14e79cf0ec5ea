#pragma once
// Reading numbers out of text the way the original runtime did, without any
// double: the digits are kept as text and rounded digit by digit.
//
// leadingNumber() is the runtime's Val as this system reads plain numbers,
// the one reader of "the number a text begins with": blanks, tabs and line
// ends are skipped wherever they stand; then an optional sign, digits, and
// one "." with decimal digits; reading stops at the first other character
// (a comma, a second point, a letter, an exponent letter or "&" among them),
// and no number at all reads as 0. So "  12abc" is 12, "1,5" 1, "1E3" 1,
// "1d2" 1 and "&H1F" 0.
// leadingNumberWithExponent() is the print module's numeric value of a
// return's text: the same reading, then an optional exponent, the letter E
// or D (either case) with an optional sign and digits, so "1E3" is 1000,
// "1d-2" 0.01 and "1E" 1. Only that reader takes the exponent: everywhere
// else a letter ends the number.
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
DecimalText leadingNumberWithExponent(const QString& text);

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
