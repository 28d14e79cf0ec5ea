#pragma once
// Fixed-point currency: a 64-bit integer count of ten-thousandths, exactly
// like the original's Currency type. Arithmetic detects overflow and throws
// OverflowError inside a procedure (the procedure catches it at its edge and
// reports, as with any other run-time error). No double is involved in any
// money path: text is parsed and printed digit by digit.

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace platform {

class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Desbordamiento") {}
};

enum class Rounding {
    HalfAwayFromZero,  // the system's own money rounding
    HalfToEven,        // the original's integer conversions (CLng, CInt)
};

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    static Currency fromInteger(std::int64_t whole);  // throws OverflowError

    // Parses "[-+]digits[.digits]" (a "." decimal point, no grouping, blanks
    // around allowed). More than four decimals are rounded with `rounding`.
    // nullopt for anything else, or for a value out of range.
    static std::optional<Currency> parse(const QString& text, Rounding rounding = Rounding::HalfAwayFromZero);

    constexpr std::int64_t units() const { return units_; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    // Rounds to `decimals` (0..4) decimals.
    Currency rounded(int decimals, Rounding rounding = Rounding::HalfAwayFromZero) const;
    // Whole number, rounded as asked; throws OverflowError beyond int64.
    std::int64_t toInteger(Rounding rounding) const;
    // Whole number that must fit a 32-bit integer; throws OverflowError.
    std::int32_t toInt32(Rounding rounding) const;

    // Plain text: optional "-", integer digits, and "." with the decimals
    // only when there are any, trailing zeros dropped ("12.5", "-3", "0").
    QString toPlainText() const;
    // Always `decimals` decimals after rounding ("12.50" for 2).
    QString toFixedText(int decimals, QChar point = QLatin1Char('.'),
                        Rounding rounding = Rounding::HalfAwayFromZero) const;

    Currency operator-() const;
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(std::int64_t factor) const;
    // Product of two amounts, rounded back to four decimals (half to even, as
    // the original's currency multiplication does).
    Currency operator*(Currency o) const;
    // Quotient rounded to four decimals with `rounding`; throws
    // std::domain_error on division by zero.
    Currency dividedBy(Currency divisor, Rounding rounding = Rounding::HalfToEven) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr bool operator==(Currency a, Currency b) = default;

private:
    constexpr explicit Currency(std::int64_t u) : units_(u) {}
    std::int64_t units_ = 0;
};

// Divides `value` by 10^`digits` (digits 0..18), rounding the remainder.
std::int64_t roundDivPow10(std::int64_t value, int digits, Rounding rounding);

}  // namespace platform
