/*
 * Reads decimal numbers out of text as a sign and two strings of digits, with no floating point in
 * between, so no digit is lost before rounding. Two of the readers take the number a text begins
 * with and give an empty one when there is none; the strict reader wants the whole trimmed text to
 * be a number. What they return can then go to the conversions to a whole number or to Currency,
 * which take the rounding rule from the caller.
 */
#include "common/platform/NumberText.h"

#include <algorithm>

namespace platform {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The blanks the runtime's Val passes over wherever they stand.
bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Puts a 0 before the point when there are no integer digits, so -.5 becomes "-0.5".
QString asPlainText(const DecimalText& n) {
    QString t = n.negative ? QStringLiteral("-") : QString();
    t += n.integerDigits.isEmpty() ? QStringLiteral("0") : n.integerDigits;
    if (!n.fractionDigits.isEmpty()) t += u'.' + n.fractionDigits;
    return t;
}

// The number as the runtime's Val reads it, without an exponent; `end` is
// where reading stopped.
DecimalText scanLeadingNumber(const QString& text, qsizetype& end) {
    // Blanks are dropped even between digits: " - 1 2.5x" gives a negative 12 and 5, with `end` at
    // the x. A second point stops the reading, so "1.2.3" gives 1.2.
    DecimalText out;
    bool signSeen = false, pointSeen = false, digitSeen = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isValBlank(c)) continue;
        if (!signSeen && !digitSeen && !pointSeen && (c == u'-' || c == u'+')) {
            signSeen = true;
            out.negative = c == u'-';
            continue;
        }
        if (isAsciiDigit(c)) {
            digitSeen = true;
            (pointSeen ? out.fractionDigits : out.integerDigits) += c;
            continue;
        }
        if (c == u'.' && !pointSeen) {
            pointSeen = true;
            signSeen = true;
            continue;
        }
        break;
    }
    end = i;
    // A sign or point without digits is no number; the reset also drops the sign, so "-abc" does
    // not come out as a negative zero.
    if (!digitSeen) out = DecimalText();
    return out;
}

}  // namespace

DecimalText leadingNumber(const QString& text) {
    qsizetype end = 0;
    return scanLeadingNumber(text, end);
}

DecimalText leadingNumberWithExponent(const QString& text) {
    qsizetype i = 0;
    DecimalText out = scanLeadingNumber(text, i);
    // Without mantissa digits the exponent is not looked at, so "E5" stays empty.
    if (out.integerDigits.isEmpty() && out.fractionDigits.isEmpty()) return out;
    // Past the mantissa: the exponent letter, then a sign and digits, blanks
    // passed over as everywhere else.
    auto skipBlanks = [&] {
        while (i < text.size() && isValBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i >= text.size() || !(text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) return out;
    ++i;
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Any exponent beyond this moves every digit out of every range the
    // callers test, so the count saturates there instead of overflowing.
    constexpr int kLimit = 1000;
    int power = 0;
    for (; i < text.size(); ++i) {
        if (isValBlank(text[i])) continue;
        if (!isAsciiDigit(text[i])) break;
        // Capped at each step, so the product never exceeds 10009 and fits an int however long the
        // exponent is.
        power = std::min(kLimit, power * 10 + (text[i].unicode() - u'0'));
    }
    if (negative) power = -power;
    // The exponent only moves the point within the joined digits, and zeros fill any gap.
    // "12.5E-3" has digits 125 and point 2 - 3 = -1, so one zero goes in front and the fraction is
    // 0125. "1.5E3" has point 4 in 15, which grows to 1500.
    QString digits = out.integerDigits + out.fractionDigits;
    qsizetype point = out.integerDigits.size() + power;
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    } else if (point > digits.size()) {
        digits.append(QString(point - digits.size(), u'0'));
    }
    // The zeros at the outer ends go, so "0E5" leaves both strings empty, which the conversions
    // below read as 0. A number without an exponent keeps its zeros, having returned earlier.
    out.integerDigits = digits.left(point);
    out.fractionDigits = digits.mid(point);
    while (!out.integerDigits.isEmpty() && out.integerDigits.front() == u'0') out.integerDigits.remove(0, 1);
    while (out.fractionDigits.endsWith(u'0')) out.fractionDigits.chop(1);
    return out;
}

// Blanks are accepted only at the ends. "5." and ".5" pass; "", "-", ".", "1 2" and "1E3" give
// nullopt.
std::optional<DecimalText> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    DecimalText out;
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        out.negative = t[i] == u'-';
        ++i;
    }
    for (; i < t.size() && isAsciiDigit(t[i]); ++i) out.integerDigits += t[i];
    if (i < t.size() && t[i] == u'.') {
        ++i;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i) out.fractionDigits += t[i];
    }
    if (i != t.size() || (out.integerDigits.isEmpty() && out.fractionDigits.isEmpty())) return std::nullopt;
    return out;
}

std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding) {
    // Leading zeros carry no magnitude; strip them so that long zero runs
    // do not look like an overflow.
    QString digits = number.integerDigits;
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    std::int64_t whole = 0;
    for (const QChar c : digits) {
        if (__builtin_mul_overflow(whole, 10, &whole) || __builtin_add_overflow(whole, c.unicode() - u'0', &whole))
            return std::nullopt;
    }
    // Compare the fraction with one half, digit by digit.
    int vsHalf = 0;  // -1 below, 0 exactly, +1 above
    const QString& f = number.fractionDigits;
    if (f.isEmpty()) {
        vsHalf = -1;
    } else if (f[0] != u'5') {
        vsHalf = f[0] > u'5' ? 1 : -1;
    } else {
        // A leading 5 is exactly one half only if zeros alone follow: 50 stays at 0, 501 goes
        // above.
        for (int i = 1; i < f.size(); ++i)
            if (f[i] != u'0') {
                vsHalf = 1;
                break;
            }
    }
    const bool fractionZero = [&] {
        for (const QChar c : f)
            if (c != u'0') return false;
        return true;
    }();
    // Rounding works on the magnitude, and the sign comes last. 2.5 becomes 3 with
    // HalfAwayFromZero and otherwise 2, the even neighbour; 3.5 becomes 4 either way.
    bool up = false;
    if (!fractionZero) {
        if (vsHalf > 0)
            up = true;
        else if (vsHalf == 0)
            up = rounding == Rounding::HalfAwayFromZero || (whole % 2 != 0);
    }
    if (up && __builtin_add_overflow(whole, 1, &whole)) return std::nullopt;
    // The magnitude is at most the largest 64-bit value, so the negation cannot overflow;
    // -9223372036854775808 has already been refused above.
    return number.negative ? -whole : whole;
}

std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding, std::int64_t minimum,
                                          std::int64_t maximum) {
    // The limits are inclusive and apply after rounding: with a maximum of 255, 255.4 passes as
    // 255 and 255.5 is refused as 256.
    const auto v = toWholeNumber(number, rounding);
    if (!v || *v < minimum || *v > maximum) return std::nullopt;
    return v;
}

std::optional<Currency> toCurrency(const DecimalText& number, Rounding rounding) {
    return Currency::parse(asPlainText(number), rounding);
}

}  // namespace platform
