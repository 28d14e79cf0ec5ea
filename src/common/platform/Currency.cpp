/*
 * Exact decimal money arithmetic on a 64-bit count of ten-thousandths, plus conversion to and from
 * text. Rounding by powers of ten goes through roundDivPow10, which hands a truncated quotient and
 * its remainder to roundQuotient; the product and quotient of two amounts repeat the same rule in
 * 128 bits. Arithmetic that leaves the 64-bit range throws OverflowError, while parse answers
 * nullopt instead. Amounts are immutable here: each operation builds a new Currency.
 */
#include "common/platform/Currency.h"

#include <limits>

namespace platform {
namespace {

// The index is the exponent. 10^18 is the largest power of ten a signed 64-bit integer holds, so
// callers must keep the index within 0..18.
constexpr std::int64_t kPow10[] = {1LL,
                                   10LL,
                                   100LL,
                                   1000LL,
                                   10000LL,
                                   100000LL,
                                   1000000LL,
                                   10000000LL,
                                   100000000LL,
                                   1000000000LL,
                                   10000000000LL,
                                   100000000000LL,
                                   1000000000000LL,
                                   10000000000000LL,
                                   100000000000000LL,
                                   1000000000000000LL,
                                   10000000000000000LL,
                                   100000000000000000LL,
                                   1000000000000000000LL};

// Throws on an overflow flag; the value is read only after the flag.
void throwIf(bool overflow) {
    if (overflow) throw OverflowError();
}

// Rounds the quotient q with remainder r of a division by d (d > 0).
std::int64_t roundQuotient(std::int64_t q, std::int64_t r, std::int64_t d, Rounding rounding) {
    if (r == 0) return q;
    // |r| < d; compare 2|r| with d without overflow.
    const std::uint64_t ar = r < 0 ? static_cast<std::uint64_t>(-(r + 1)) + 1 : static_cast<std::uint64_t>(r);
    const std::uint64_t ud = static_cast<std::uint64_t>(d);
    // The sign comes from r because q may have truncated to 0: -7 / 10 gives q = 0 and r = -7,
    // which must round to -1.
    const bool negative = r < 0;
    bool up;  // away from zero
    if (ar * 2 > ud)
        up = true;
    else if (ar * 2 < ud)
        up = false;
    else
        up = rounding == Rounding::HalfAwayFromZero || (q % 2 != 0);
    if (!up) return q;
    return negative ? q - 1 : q + 1;
}

}  // namespace

std::int64_t roundDivPow10(std::int64_t value, int digits, Rounding rounding) {
    if (digits <= 0) return value;
    if (digits > 18) return 0;
    const std::int64_t d = kPow10[digits];
    // C++ division truncates toward zero and the remainder takes the sign of value, which is what
    // roundQuotient expects. For 25 and one digit, q = 2 and r = 5 tie: 3 away from zero, 2 to
    // even.
    return roundQuotient(value / d, value % d, d, rounding);
}

Currency Currency::fromInteger(std::int64_t whole) {
    std::int64_t u = 0;
    throwIf(__builtin_mul_overflow(whole, kScale, &u));
    return Currency(u);
}

std::optional<Currency> Currency::parse(const QString& text, Rounding rounding) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    int wholeDigits = 0;
    // QChar::isDigit also accepts digits of other scripts, for which subtracting '0' would give a
    // wrong number, hence the ASCII test.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++wholeDigits) {
        if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, t[i].unicode() - '0', &whole))
            return std::nullopt;
    }
    std::int64_t frac = 0;  // in 10^-18 .. keep up to 18 digits, then round
    int fracDigits = 0;
    bool extraNonZero = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            // Eighteen digits are the most that surely fit in 64 bits; later ones are only checked
            // for being nonzero.
            if (fracDigits < 18) {
                frac = frac * 10 + (t[i].unicode() - '0');
                ++fracDigits;
            } else if (t[i] != QLatin1Char('0')) {
                extraNonZero = true;
            }
        }
    }
    // Leftover characters reject the text, and so does a lack of digits on both sides of the
    // point. "5." and ".5" pass; "-" and "1e3" do not.
    if (i != t.size() || (wholeDigits == 0 && fracDigits == 0)) return std::nullopt;
    // Magnitude in ten-thousandths; digits past the fourth decimal round it.
    std::int64_t u = 0;
    if (__builtin_mul_overflow(whole, kScale, &u)) return std::nullopt;
    // Scales the fraction to four decimals: "2.5" gives 5 * 1000 = 5000, and "1.23456" gives 23456
    // / 10 = 2345, leaving the 6 for the rounding below.
    std::int64_t fracUnits = fracDigits <= 4 ? frac * kPow10[4 - fracDigits] : frac / kPow10[fracDigits - 4];
    if (__builtin_add_overflow(u, fracUnits, &u)) return std::nullopt;
    if (fracDigits > 4) {
        const std::int64_t d = kPow10[fracDigits - 4];
        std::int64_t r = frac % d;
        if (r * 2 == d && extraNonZero) r += 1;  // digits past the 18th only break a tie
        // Rounding is done on the magnitude, before the sign is applied. "1.00005" arrives as u =
        // 10000, r = 5, d = 10, a tie: 10001 away from zero, 10000 to even.
        u = roundQuotient(u, r, d, rounding);
        if (u < 0) return std::nullopt;
    }
    return Currency(negative ? -u : u);
}

Currency Currency::rounded(int decimals, Rounding rounding) const {
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    const int digits = 4 - decimals;
    const std::int64_t q = roundDivPow10(units_, digits, rounding);
    std::int64_t u = 0;
    // Rounding up near the limit can pass the 64-bit range once scaled back, hence the check. In
    // the usual case 12.3456 to two decimals goes from 123456 units to q = 1235, then 123500.
    throwIf(__builtin_mul_overflow(q, kPow10[digits], &u));
    return Currency(u);
}

std::int64_t Currency::toInteger(Rounding rounding) const { return roundDivPow10(units_, 4, rounding); }

std::int32_t Currency::toInt32(Rounding rounding) const {
    const std::int64_t v = toInteger(rounding);
    // The range is tested after rounding, so 2147483647.5 rounded to even becomes 2147483648 and
    // throws.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw OverflowError();
    return static_cast<std::int32_t>(v);
}

QString Currency::toPlainText() const {
    QString s = toFixedText(4);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        // A whole amount such as "3.0000" has been cut to "3." by now. The point also stops the
        // loop above from eating zeros of the integer part.
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

QString Currency::toFixedText(int decimals, QChar point, Rounding rounding) const {
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    const std::int64_t scaled = roundDivPow10(units_, 4 - decimals, rounding);
    const bool negative = scaled < 0;
    // magnitude as unsigned to survive INT64_MIN
    const std::uint64_t mag =
        negative ? static_cast<std::uint64_t>(-(scaled + 1)) + 1 : static_cast<std::uint64_t>(scaled);
    const std::uint64_t div = static_cast<std::uint64_t>(kPow10[decimals]);
    QString out = QString::number(mag / div);
    if (decimals > 0) {
        out += point;
        // The padding keeps leading zeros of the decimals: 12.05 at two decimals leaves a
        // remainder of 5, which must print as "05".
        out += QString::number(mag % div).rightJustified(decimals, QLatin1Char('0'));
    }
    if (negative) out.prepend(QLatin1Char('-'));
    return out;
}

Currency Currency::operator-() const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    if (units_ == std::numeric_limits<std::int64_t>::min()) throw OverflowError();
    return Currency(-units_);
}

Currency Currency::operator+(Currency o) const {
    std::int64_t u = 0;
    throwIf(__builtin_add_overflow(units_, o.units_, &u));
    return Currency(u);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t u = 0;
    throwIf(__builtin_sub_overflow(units_, o.units_, &u));
    return Currency(u);
}

Currency Currency::operator*(std::int64_t factor) const {
    std::int64_t u = 0;
    // The factor is a plain whole number, not ten-thousandths, so the result is exact and needs no
    // rescaling: 1.5 times 2 is 15000 * 2 = 30000 units.
    throwIf(__builtin_mul_overflow(units_, factor, &u));
    return Currency(u);
}

Currency Currency::operator*(Currency o) const {
    // The raw product carries the scale twice and can need up to 127 bits, so it is formed in 128
    // and divided by kScale once.
    const __int128 p = static_cast<__int128>(units_) * o.units_;
    __int128 q = p / kScale, r = p % kScale;
    if (r != 0) {
        const __int128 ar = r < 0 ? -r : r;
        // Ties go to the even unit: 0.0001 * 0.5 gives q = 0 and stays 0, while 0.0003 * 0.5 gives
        // q = 1 and becomes 2 units.
        const bool up = ar * 2 > kScale || (ar * 2 == kScale && (q % 2 != 0));
        if (up) q += (r < 0 ? -1 : 1);
    }
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw OverflowError();
    return Currency(static_cast<std::int64_t>(q));
}

Currency Currency::dividedBy(Currency divisor, Rounding rounding) const {
    if (divisor.units_ == 0) throw std::domain_error("División por cero");
    // Dividing units by units cancels the scale, so the dividend is scaled up first: 1 / 3 becomes
    // 100000000 / 30000 = 3333 units, or 0.3333.
    const __int128 n = static_cast<__int128>(units_) * kScale;
    __int128 d = divisor.units_;
    __int128 q = n / d, r = n % d;
    if (r != 0) {
        const __int128 ar = r < 0 ? -r : r, ad = d < 0 ? -d : d;
        // The sign is taken from the operands, since q can be 0 and r follows only the dividend's
        // sign.
        const bool negative = (n < 0) != (d < 0);
        bool up;
        if (ar * 2 > ad)
            up = true;
        else if (ar * 2 < ad)
            up = false;
        else
            up = rounding == Rounding::HalfAwayFromZero || (q % 2 != 0);
        if (up) q += negative ? -1 : 1;
    }
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw OverflowError();
    return Currency(static_cast<std::int64_t>(q));
}

}  // namespace platform
