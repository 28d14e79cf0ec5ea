#include "common/platform/NumberText.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The blanks the runtime's Val passes over wherever they stand.
bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool isExponentLetter(QChar c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }

// No number that a whole number, an amount or a double can hold has more
// than 309 integer digits, so an exponent is cut at a size that keeps the
// digits bounded while still reading as beyond every range.
constexpr qsizetype kMaxExponent = 1000;
// Below the smallest double (about 1E-324) the runtime reads 0.
constexpr qsizetype kMinPoint = -330;

// Moves the decimal point `exponent` places to the right (left when
// negative) over the number's digits.
void shiftPoint(DecimalText& number, qsizetype exponent) {
    if (exponent == 0) return;
    QString digits = number.integerDigits + number.fractionDigits;
    qsizetype point = number.integerDigits.size() + exponent;
    if (point < kMinPoint) {
        number = DecimalText();
        return;
    }
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (point > digits.size()) digits += QString(point - digits.size(), u'0');
    number.integerDigits = digits.left(point);
    number.fractionDigits = digits.mid(point);
}

int radixDigit(QChar c) {
    if (isAsciiDigit(c)) return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// "&H..." (hexadecimal), "&O..." or "&..." (octal): the runtime's integer
// literal, a 16-bit integer when it fits four hexadecimal digits and a
// 32-bit one when it fits eight, so negative when that size's top bit is
// set ("&HFFFF" is -1). Digits beyond 64 bits are not read.
DecimalText radixLiteral(const QString& s) {
    qsizetype i = 1;
    int radix = 8;
    if (i < s.size() && (s[i] == u'H' || s[i] == u'h')) {
        radix = 16;
        ++i;
    } else if (i < s.size() && (s[i] == u'O' || s[i] == u'o')) {
        ++i;
    }
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int d = radixDigit(s[i]);
        if (d < 0 || d >= radix || value > (UINT64_MAX >> 4)) break;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    }
    std::int64_t signedValue = static_cast<std::int64_t>(value);
    if (value <= 0xFFFF)
        signedValue = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    else if (value <= 0xFFFFFFFFu)
        signedValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    DecimalText out;
    out.negative = signedValue < 0;
    const std::uint64_t magnitude = signedValue < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(signedValue)
                                                    : static_cast<std::uint64_t>(signedValue);
    if (magnitude != 0)
        out.integerDigits = QString::number(magnitude);
    else
        out.negative = false;
    return out;
}

QString asPlainText(const DecimalText& n) {
    QString t = n.negative ? QStringLiteral("-") : QString();
    t += n.integerDigits.isEmpty() ? QStringLiteral("0") : n.integerDigits;
    if (!n.fractionDigits.isEmpty()) t += u'.' + n.fractionDigits;
    return t;
}

}  // namespace

DecimalText leadingNumber(const QString& text) {
    QString s;  // the text without its blanks, which Val skips wherever they stand
    s.reserve(text.size());
    for (const QChar c : text)
        if (!isValBlank(c)) s += c;
    const qsizetype n = s.size();
    if (n > 0 && s[0] == u'&') return radixLiteral(s);

    DecimalText out;
    qsizetype i = 0;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) out.negative = s[i++] == u'-';
    for (; i < n && isAsciiDigit(s[i]); ++i) out.integerDigits += s[i];
    if (i < n && s[i] == u'.')
        for (++i; i < n && isAsciiDigit(s[i]); ++i) out.fractionDigits += s[i];
    if (out.integerDigits.isEmpty() && out.fractionDigits.isEmpty()) return DecimalText();

    // An exponent counts only with a digit of its own: "1e" and "1e+" read 1.
    if (i < n && isExponentLetter(s[i])) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == u'-' || s[j] == u'+')) negativeExponent = s[j++] == u'-';
        if (j < n && isAsciiDigit(s[j])) {
            qsizetype exponent = 0;
            for (; j < n && isAsciiDigit(s[j]); ++j)
                exponent = std::min<qsizetype>(exponent * 10 + (s[j].unicode() - u'0'), kMaxExponent);
            shiftPoint(out, negativeExponent ? -exponent : exponent);
        }
    }
    return out;
}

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
        for (int i = 1; i < f.size(); ++i)
            if (f[i] != u'0') { vsHalf = 1; break; }
    }
    const bool fractionZero = [&] {
        for (const QChar c : f)
            if (c != u'0') return false;
        return true;
    }();
    bool up = false;
    if (!fractionZero) {
        if (vsHalf > 0) up = true;
        else if (vsHalf == 0) up = rounding == Rounding::HalfAwayFromZero || (whole % 2 != 0);
    }
    if (up && __builtin_add_overflow(whole, 1, &whole)) return std::nullopt;
    return number.negative ? -whole : whole;
}

std::optional<std::int64_t> toWholeNumber(const DecimalText& number, Rounding rounding, std::int64_t minimum,
                                          std::int64_t maximum) {
    const auto v = toWholeNumber(number, rounding);
    if (!v || *v < minimum || *v > maximum) return std::nullopt;
    return v;
}

std::optional<Currency> toCurrency(const DecimalText& number, Rounding rounding) {
    return Currency::parse(asPlainText(number), rounding);
}

}  // namespace platform
